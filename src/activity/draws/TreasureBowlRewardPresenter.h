// Opens the shared reward box for the settled boards' rewards TreasureBowlData kept from this
// frame's pushes, one second after they came: the data node merges and marks, this agent node
// shows. Wired at start-up beside the draw nodes.
//
//   core::AgentModule::Game().AddNode<activity::TreasureBowlRewardPresenter>();   // preloaded
//   // ItemShowNotify of show type 28 -> TreasureBowlData::Rewards -> the reward box a second later
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace activity {

class TreasureBowlRewardPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace activity
