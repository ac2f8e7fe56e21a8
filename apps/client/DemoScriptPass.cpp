// The tour's pass screen: the trial tower's privilege button opens the pass screen on the trial
// pass; the player turns each of its kind tabs (the client parameter BattlePassTab: main, trial,
// thousand draw, arena), each showing its first pass with its time left where the login holds the
// pass's record, then turns back to the trial tab, whose go button leads to the trial tower again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "commerce/BattlePassComponent.h"
#include "config/SystemUnlockID.h"
#include "core/Log.h"
#include "modes/tower/TowerDialog.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScriptPass {

// The tab of pass kind `kind` on the pass screen's tab list; null when the list draws none.
platform::GObject* KindTab(const commerce::BattlePassComponent& pass, std::int32_t kind) {
  if (!pass._tabList) return nullptr;
  for (std::size_t i = 0; i < pass.parametertable.size(); ++i) {
    if (pass.parametertable[i] == kind && static_cast<int>(i) < pass._tabList->NumItems())
      return pass._tabList->GetItemAt(static_cast<int>(i));
  }
  return nullptr;
}

}  // namespace detail_DemoScriptPass

platform::Task<bool> DemoScript::TurnPassTabs() {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  using detail_DemoScriptPass::KindTab;
  constexpr auto kTrial = static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassTrial);
  if (!co_await detail_DemoScript::TapAssistEntry(config::SystemUnlockID::Tower, "trial tower")) co_return false;
  std::shared_ptr<modes::TowerDialog> tower;
  const auto towerShown = [&] { return (tower = Visible<modes::TowerDialog>("TowerDialog")) != nullptr; };
  if (!co_await WaitUntil(towerShown, "the trial tower's screen")) co_return false;
  if (!Click(tower->_TowerPrivilege, "the trial tower's pass button")) co_return false;
  tower.reset();
  std::shared_ptr<commerce::BattlePassComponent> pass;
  const auto onTrial = [&] {
    pass = Visible<commerce::BattlePassComponent>("BattlePassComponent");
    return pass && pass->_type == kTrial && KindTab(*pass, kTrial) != nullptr;
  };
  if (!co_await WaitUntil(onTrial, "the pass screen on the trial pass")) co_return false;
  const std::vector<std::int32_t> kinds = pass->parametertable;
  std::string turned;
  for (std::int32_t kind : kinds) {
    const std::string what = "the pass screen's tab of kind " + std::to_string(kind);
    if (!TapControl(KindTab(*pass, kind), what.c_str())) co_return false;
    if (pass->_type != kind) {
      core::Log::Error("[Demo] " + what + " left the screen on kind " + std::to_string(pass->_type));
      co_return false;
    }
    turned += (turned.empty() ? "" : ", ") + std::to_string(kind) + " (pass " + std::to_string(pass->_id) + ", " +
              std::to_string(pass->_battlePasses.size()) + " levels)";
  }
  if (!TapControl(KindTab(*pass, kTrial), "the pass screen's trial tab again") || pass->_type != kTrial) co_return false;
  if (!Click(pass->_btnGo, "the trial pass's go button")) co_return false;
  pass.reset();
  const auto backAtTower = [&] {
    return !ui::UIDialogManager::Instance().GetDialog("BattlePassComponent") && towerShown();
  };
  if (!co_await WaitUntil(backAtTower, "the trial tower's screen after the trial pass's go button")) co_return false;
  tower.reset();
  core::Log::Info("[Demo] reach: the pass screen's tabs turned from the trial tower's pass button: kinds " + turned +
                  ", the trial pass's go button back at the trial tower");
  std::vector<std::string> opened{"TowerDialog", "BattlePassComponent", "AssistNavDialog"};
  co_return co_await detail_DemoScript::LeaveAssist(std::move(opened), "the pass screen");
}

}  // namespace client
