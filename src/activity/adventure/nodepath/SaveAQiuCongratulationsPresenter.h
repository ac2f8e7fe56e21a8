// Opens the rescue's congratulations screen ("SaveAQiuCongratulationsDialog") for the reward
// displays SaveAQiuData kept from this frame's pushes, each after its wait: the data node merges
// and marks, this agent node shows. Wired at start-up beside the rescue's nodes.
//
//   core::AgentModule::Game().AddNode<activity::SaveAQiuCongratulationsPresenter>();   // preloaded
//   // ActivitySaveBeatNotify -> SaveAQiuData::Congratulations -> the screen, with its rewards
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
#pragma once

#include "core/GameAgentNode.h"

namespace activity {

class SaveAQiuCongratulationsPresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace activity
