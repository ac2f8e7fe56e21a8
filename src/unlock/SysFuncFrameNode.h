// The agent node that ends the frame of every feature entry handler, in every scene: each
// handler's IsDirty is cleared and its red-dot history shifted once per frame, whichever scene
// runs and whether or not the home node steps the handlers. The game's agent preloads it, and the
// handler registry asks the default agent for it whenever it makes a handler, so it is there
// wherever handlers are (test beds with agents of their own included).
//
//   core::AgentModule::Game().AddNode<unlock::SysFuncFrameNode>();   // at start-up
#pragma once

#include "core/GameAgentNode.h"

namespace unlock {

class SysFuncFrameNode : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void OnEndOfFrame() override;
};

}  // namespace unlock
