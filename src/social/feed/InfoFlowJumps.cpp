// The feed's jumps to the camp and the warning screens (InfoFlowHelper's), beside the screens
// rather than in the feed's data node.
#include <memory>
#include <string>
#include <utility>

#include "config/SystemUnlockID.h"
#include "login/HomeTabHelper.h"
#include "social/feed/InfoFlowData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace social {

namespace detail_InfoFlowJumps {

// The name is taken by value because a coroutine keeps its own copy of such a parameter across
// suspension, where a reference could dangle. A config without a DialogName gives null, and the
// callers stop or carry on from there.
platform::Task<std::shared_ptr<ui::UIDialog>> OpenFeedTarget(std::string name) {
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  if (config.DialogName.empty()) co_return nullptr;
  co_return co_await ui::UIDialogManager::Instance().Open(std::move(config), ui::UIDialog::Args{});
}

}  // namespace detail_InfoFlowJumps

platform::Task<void> InfoFlowHelper::JumpToSlBAsync(std::int32_t pointTo) {
  auto dialog = co_await detail_InfoFlowJumps::OpenFeedTarget("SLBDialog");
  if (!dialog) co_return;
  // Set only once the dialog is open, so a failed jump leaves the previous target and the home tab
  // as they were.
  PointToID = pointTo;
  if (auto* camp = dynamic_cast<IBuildingPointer*>(dialog.get())) camp->PointToID(pointTo);
  login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::Building);
}

platform::Task<void> InfoFlowHelper::JumpToWarningAsync() {
  login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::SlgWorld);
  if (!goToWorld) co_return;
  // Awaited so that the warning dialog opens after the world is shown, not underneath the change
  // of screen.
  co_await goToWorld();
  co_await detail_InfoFlowJumps::OpenFeedTarget("SlgWarningDialog");
}

void InfoFlowHelper::JumpToSlB(std::int32_t pointTo) { JumpToSlBAsync(pointTo).Forget(); }

void InfoFlowHelper::JumpToWarning() { JumpToWarningAsync().Forget(); }

}  // namespace social
