// The tour's camp building upgrade: the first-aid post's screen shows what its next level needs in
// its limit widget; the widget's upgrade button opens the upgrade confirmation, whose button asks
// the server to start the upgrade, and the running upgrade's speed-up button opens the speed-up
// screen.
#include <functional>
#include <memory>
#include <string>

#include "DemoScript.h"
#include "camp/base/SLBDialog.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/base/SlgCampHuds.h"
#include "camp/base/SlgWorkingUnits.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgFirstAidDialog.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/buildings/SlgUpgradeDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScript {
// DemoScript.cpp's wait, bounded on both clocks, with its Error line when it gives up.
platform::Task<bool> WaitFor(const std::function<bool()>& done, const char* what, std::function<std::string()> detail);
}  // namespace detail_DemoScript

namespace detail_DemoScriptCamp {

constexpr std::int32_t kFirstAidPost = 11201;
// The limit widget's pages: the next level can be started (1), the upgrade runs (2).
constexpr std::int32_t kCanUpgrade = 1;
constexpr std::int32_t kUpgrading = 2;

// A coroutine of its own, so that the condition lives as long as the wait.
platform::Task<bool> WaitFor(std::function<bool()> done, const char* what) {
  co_return co_await detail_DemoScript::WaitFor(done, what, {});
}

// The first-aid post's screen's limit widget while the screen is shown; null otherwise.
camp::UnitSlgLimitItem* Limit() {
  auto screen = DemoScript::Visible<camp::SlgFirstAidDialog>("SlgFirstAidDialog");
  return screen ? screen->_limit : nullptr;
}

platform::Task<bool> Closed(const char* name) {
  if (auto screen = ui::UIDialogManager::Instance().GetDialog(name)) screen->Close();
  co_return co_await WaitFor([name] { return !ui::UIDialogManager::Instance().GetDialog(name); }, name);
}

}  // namespace detail_DemoScriptCamp

platform::Task<bool> DemoScript::UpgradeFirstAidPost(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCamp;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !base._panel) {
    core::Log::Error("[Demo] the base screen has no HUD panel or no player for the first-aid post's upgrade");
    co_return false;
  }
  auto hudMade = [&] {
    const auto hud = base._panel->_dict.find(kFirstAidPost);
    return hud != base._panel->_dict.end() && hud->second;
  };
  if (!co_await WaitFor(hudMade, "the first-aid post's HUD item")) co_return false;
  if (!TapButton(base._panel->_dict.find(kFirstAidPost)->second.get(), "the first-aid post's HUD item")) co_return false;
  auto canUpgrade = [] {
    camp::UnitSlgLimitItem* limit = Limit();
    return limit && limit->slgBuildingId == kFirstAidPost && limit->curState == kCanUpgrade;
  };
  if (!co_await WaitFor(canUpgrade, "the first-aid post's limit widget offering its next level")) co_return false;
  const std::int32_t level = Limit()->curLevel;
  const std::size_t costs = Limit()->_levelUpCost.size() / 2;
  if (!TapButton(Limit()->_btnUpgrade, "the limit widget's upgrade button")) co_return false;
  std::shared_ptr<camp::SlgUpgradeDialog> confirm;
  auto confirmShown = [&] {
    confirm = Visible<camp::SlgUpgradeDialog>("SlgUpgradeDialog");
    return confirm && confirm->_slgBuildingId == kFirstAidPost && confirm->_upGradeBtn;
  };
  if (!co_await WaitFor(confirmShown, "the first-aid post's upgrade confirmation")) co_return false;
  if (!TapButton(confirm->_upGradeBtn, "the upgrade confirmation's button")) co_return false;
  confirm.reset();
  // The server's answer starts the upgrade: the screen redraws its limit widget as running.
  auto upgrading = [&] {
    camp::UnitSlgLimitItem* limit = Limit();
    return camp::SlgBuildingHelper::InLevelUpState(*agent, kFirstAidPost) && limit && limit->curState == kUpgrading;
  };
  if (!co_await WaitFor(upgrading, "the first-aid post's upgrade running on its screen")) co_return false;
  if (!TapButton(Limit()->_btnSpeedUp, "the limit widget's speed-up button")) co_return false;
  std::shared_ptr<camp::SlgItemSpeedDetailDialog> speed;
  auto speedShown = [&] {
    speed = Visible<camp::SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
    return speed != nullptr;
  };
  if (!co_await WaitFor(speedShown, "the first-aid post's speed-up screen")) co_return false;
  speed.reset();
  if (!co_await Closed("SlgItemSpeedDetailDialog")) co_return false;
  if (!co_await Closed("SlgFirstAidDialog")) co_return false;
  // Back on the base screen, the post's HUD item shows the running upgrade; its unit's tap asks for
  // the speed-up screen as well (or for help, while friends could still help).
  auto hudUnit = [&]() -> camp::SlgCommonWorkingUnit* {
    if (!base._panel) return nullptr;
    const auto it = base._panel->_dict.find(kFirstAidPost);
    auto* hud = it != base._panel->_dict.end() ? dynamic_cast<camp::SlgFirstAidHud*>(it->second.get()) : nullptr;
    return hud && hud->work._working && hud->work._working->SelectedIndex() == 1 ? hud->work._speedWork.get() : nullptr;
  };
  if (!co_await WaitFor([&] { return hudUnit() && hudUnit()->_click; }, "the first-aid post's HUD item showing its upgrade"))
    co_return false;
  const bool asksHelp = hudUnit()->_state && hudUnit()->_state->SelectedIndex() == 0;
  if (!TapButton(hudUnit()->_click, "the first-aid post's HUD upgrade unit")) co_return false;
  if (!asksHelp) {
    if (!co_await WaitFor(speedShown, "the speed-up screen from the HUD item")) co_return false;
    speed.reset();
    if (!co_await Closed("SlgItemSpeedDetailDialog")) co_return false;
  }
  core::Log::Info("[Demo] reach: camp building upgrade started from its screen's limit widget: first-aid post " +
                  std::to_string(kFirstAidPost) + " from level " + std::to_string(level) + " (" +
                  std::to_string(costs) + " cost), its speed-up screen opened from the widget and " +
                  (asksHelp ? "help asked from its HUD item" : "from its HUD item"));
  co_return true;
}

}  // namespace client
