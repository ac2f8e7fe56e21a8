#include "activity/adventure/nodepath/SaveAQiuCongratulationsPresenter.h"

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "core/Log.h"
#include "core/NodeIns.h"
#include "platform/tasks/Delay.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_SaveAQiuCongratulationsPresenter {

// Opens the congratulations screen with the main screen's page argument and hands it the
// rewards; a missing screen is logged by the dialog manager.
platform::Task<> OpenCongratulations(SaveAQiuCongratulation shown) {
  if (shown.waitMs > 0) co_await platform::Delay(shown.waitMs / 1000.0);
  std::shared_ptr<ui::UIDialog> dialog = co_await ui::UIHelper::OpenDialog<ui::UIDialog>(
      ui::UIHelper::GetConfig(SaveAQiuData::kCongratulationsDialog), std::any(SaveAQiuHelper::actParam));
  auto* target = dynamic_cast<ISaveAQiuCongratulations*>(dialog.get());
  if (!target) {
    if (dialog) core::Log::Error("[SaveAQiuData] the congratulations screen takes no rewards");
    co_return;
  }
  target->Assign(std::move(shown.rewards), shown.showType, shown.monsterId, shown.damage);
}

}  // namespace detail_SaveAQiuCongratulationsPresenter

void SaveAQiuCongratulationsPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  SaveAQiuData* rescue = core::NodeIns<SaveAQiuData>::node.Get();
  if (!rescue) return;
  if (rescue->Congratulations.empty()) return;
  // Taken before the screens are started, so that none is started twice.
  for (SaveAQiuCongratulation& shown : std::exchange(rescue->Congratulations, {})) {
    detail_SaveAQiuCongratulationsPresenter::OpenCongratulations(std::move(shown)).Forget();
  }
}

}  // namespace activity
