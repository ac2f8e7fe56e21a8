#include "activity/draws/TreasureBowlRewardPresenter.h"

#include <utility>
#include <vector>

#include "activity/draws/TreasureBowlData.h"
#include "core/NodeIns.h"
#include "platform/tasks/Delay.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_TreasureBowlRewardPresenter {

// The board's settling plays out before its rewards show.
platform::Task<> OpenRewardsLater(std::vector<pbproto::ItemShowInfo> rewards) {
  co_await platform::Delay(1.0);
  ui::UIHelper::OpenGetRewardDialog(std::move(rewards), {}).Forget();
}

}  // namespace detail_TreasureBowlRewardPresenter

void TreasureBowlRewardPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  TreasureBowlData* bowl = core::NodeIns<TreasureBowlData>::node.Get();
  if (!bowl) return;
  if (bowl->Rewards.empty()) return;
  // Taken before the boxes are started, so that none is started twice.
  for (std::vector<pbproto::ItemShowInfo>& rewards : std::exchange(bowl->Rewards, {})) {
    detail_TreasureBowlRewardPresenter::OpenRewardsLater(std::move(rewards)).Forget();
  }
}

}  // namespace activity
