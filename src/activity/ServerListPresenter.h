// Opens the server-list dialog ("XFSDialog") for the cross-server seasons' server lists
// ActivityTemplateData kept from this frame's pushes: the data node merges and marks, this agent
// node shows. Wired at start-up beside the activity nodes.
//
//   core::AgentModule::Game().AddNode<activity::ServerListPresenter>();   // preloaded with the game
//   // ActivityLoopServerListNotify {3, 1, 2} -> ActivityTemplateData::ServerLists -> the dialog
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace activity {

class ServerListPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace activity
