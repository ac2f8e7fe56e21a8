// Opens the reward box for the clan discount awards ClanData kept from this frame's pushes: the
// data node merges and marks, this agent node shows. Wired at start-up beside the clan nodes.
//
//   core::AgentModule::Game().AddNode<clan::ClanAwardPresenter>();   // preloaded with the game
//   // ItemShowNotify of the clan discount -> ClanData::DiscountAwards -> the reward box
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace clan {

class ClanAwardPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace clan
