// Shows the month cards' expiry notice for a card push MonthCardData marked in this frame, while
// the main screen is visible: the data node merges and marks, this agent node shows. Wired at
// start-up beside the cash store.
//
//   core::AgentModule::Game().AddNode<commerce::MonthCardNoticePresenter>();   // preloaded
//   // MonthCardNotify with the main screen up -> MonthCardHelper::CheckActiveOutTime -> the notice
//
// It looks in the frame's late step, after every push of the frame's per-frame step was merged.
// MonthCardHelper::CheckActiveOutTime, the notice itself, is defined beside it.
#pragma once

#include "core/GameAgentNode.h"

namespace commerce {

class MonthCardNoticePresenter : public core::GameAgentNode, public core::IPreloadNode {
 protected:
  void LateUpdate() override;
};

}  // namespace commerce
