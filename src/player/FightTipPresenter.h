// Opens the power pop-up ("FightTipDialog") for the power changes PlayerData kept from this frame's
// profile pushes: the data node merges and marks, this agent node shows. Wired at start-up beside
// the number pop-ups.
//
//   core::AgentModule::Game().AddNode<player::FightTipPresenter>();   // preloaded with the game
//   // PlayerInfoNotify moving the power 1000 -> 1500 -> PlayerData::ForceChanges -> the pop-up
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace player {

class FightTipPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace player
