#include "camp/buildings/TownRatingTipPresenter.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "camp/buildings/SlgBSumData.h"
#include "core/NodeIns.h"
#include "platform/tasks/Delay.h"
#include "player/PopulationPopups.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {

namespace detail_TownRatingTipPresenter {

// The tip opens a frame after the push and rolls from the score before it.
platform::Task<> ShowRatingTip(std::int64_t before, std::int64_t after) {
  co_await platform::Yield();
  auto tip = co_await ui::UIHelper::OpenDialog<player::TownRatingTipDialog>();
  if (tip) tip->Assign(before, after);
}

}  // namespace detail_TownRatingTipPresenter

void TownRatingTipPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  SlgBSumData* sum = core::NodeIns<SlgBSumData>::node.Get();
  if (!sum) return;
  if (sum->ScoreRises.empty()) return;
  // Taken whether shown or not: a rise while the population growth tip is up shows nothing.
  const std::vector<std::pair<std::int64_t, std::int64_t>> rises = std::exchange(sum->ScoreRises, {});
  for (const auto& [before, after] : rises) {
    if (ui::UIDialogManager::Instance().IsOpeningOrOpend("PopulationGrowthTipDialog")) continue;
    detail_TownRatingTipPresenter::ShowRatingTip(before, after).Forget();
  }
}

}  // namespace camp
