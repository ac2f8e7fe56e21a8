// The agent node that ends the frame of every feature entry handler, in every scene: each
// handler's IsDirty is cleared and its red-dot history shifted once per frame, whichever scene
// runs and whether or not the home node steps the handlers. The handler registry asks the default
// agent for it whenever it makes a handler, so it is there wherever handlers are.
//
//   agent.Get<unlock::SysFuncFrameNode>();   // done by SysFuncHelper when it makes a handler
#pragma once

#include "core/GameAgentNode.h"

namespace unlock {

class SysFuncFrameNode : public core::GameAgentNode {
 protected:
  void OnEndOfFrame() override;
};

}  // namespace unlock
