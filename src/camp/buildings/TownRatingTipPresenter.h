// Opens the town rating tip ("TownRatingTipDialog") for the score rises SlgBSumData kept from this
// frame's pushes, unless the population growth tip is up: the data node merges and marks, this
// agent node shows. Wired at start-up beside the camp nodes.
//
//   core::AgentModule::Game().AddNode<camp::TownRatingTipPresenter>();   // preloaded with the game
//   // CampScoreUpdateNotify 100 -> 120 -> SlgBSumData::ScoreRises -> the tip rolls from 100
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace camp {

class TownRatingTipPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace camp
