// Opens the totem reveal dialog (GachaAwardDialog, or brings the open one back) for the draw
// result CollectionData marked in this frame's pushes: the data node merges and marks, this agent
// node shows. Wired at start-up beside the draw nodes.
//
//   core::AgentModule::Game().AddNode<activity::CollectionRewardPresenter>();   // preloaded
//   // TotemAwardNotify -> CollectionData::ShowInfos -> the reveal dialog with those totems
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace activity {

class CollectionRewardPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace activity
