// The tour's pass screen: the trial tower's privilege button opens the pass screen on the trial
// pass; the player turns each of its kind tabs (the client parameter BattlePassTab: main, liveness,
// trial, thousand draw, arena), each showing its first pass with its time left where the login
// holds the pass's record (the liveness tab shows the running season's pass, whose first level the
// player claims), then turns back to the trial tab, whose go button leads to the trial tower again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "commerce/BattlePassComponent.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/BattlePassItem.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgentBase.h"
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

// The season track's first level row on the pass screen's level list; null when none is drawn.
commerce::BattlePassItem* FirstLevel(const commerce::BattlePassComponent& pass) {
  if (!pass._list) return nullptr;
  for (int i = 0; i < pass._list->NumChildren(); ++i) {
    if (pass._list->ChildIndexToItemIndex(i) == 0) return dynamic_cast<commerce::BattlePassItem*>(pass._list->GetChildAt(i));
  }
  return nullptr;
}

}  // namespace detail_DemoScriptPass

platform::Task<bool> DemoScript::TurnPassTabs() {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  using detail_DemoScriptPass::FirstLevel;
  using detail_DemoScriptPass::KindTab;
  constexpr auto kTrial = static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassTrial);
  constexpr auto kLiveness = static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassLiveness);
  constexpr auto kSeason = static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassSeason);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) co_return false;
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
  std::string claimed = "none";
  for (std::int32_t kind : kinds) {
    const std::string what = "the pass screen's tab of kind " + std::to_string(kind);
    if (!TapControl(KindTab(*pass, kind), what.c_str())) co_return false;
    // During a season the liveness tab stands for the season's pass.
    const std::int32_t shown = kind == kLiveness && pass->_seasonId > 0 ? kSeason : kind;
    if (pass->_type != shown) {
      core::Log::Error("[Demo] " + what + " left the screen on kind " + std::to_string(pass->_type));
      co_return false;
    }
    turned += (turned.empty() ? "" : ", ") + std::to_string(kind) + " (pass " + std::to_string(pass->_id) + ", " +
              std::to_string(pass->_battlePasses.size()) + " levels)";
    if (shown != kSeason) continue;
    // The season track's first level, reached by the login's record, is claimed from its free cell.
    commerce::BattlePassItem* level = FirstLevel(*pass);
    if (!level || !level->_item1 || !TapControl(level->_item1->Content(), "the season pass's first level's free reward"))
      co_return false;
    const auto taken = [&] { return commerce::BattlePassHelper::GetRewardState(*agent, pass->_id, 1, 0, false, kSeason) == 2; };
    if (!co_await WaitUntil(taken, "the server's answer to the season pass level's claim")) co_return false;
    claimed = "level 1 of pass " + std::to_string(pass->_id);
  }
  if (!TapControl(KindTab(*pass, kTrial), "the pass screen's trial tab again") || pass->_type != kTrial) co_return false;
  if (!Click(pass->_btnGo, "the trial pass's go button")) co_return false;
  pass.reset();
  const auto backAtTower = [&] { return !ui::UIDialogManager::Instance().GetDialog("BattlePassComponent") && towerShown(); };
  if (!co_await WaitUntil(backAtTower, "the trial tower's screen after the trial pass's go button")) co_return false;
  tower.reset();
  core::Log::Info("[Demo] reach: the pass screen's tabs turned from the trial tower's pass button: kinds " + turned +
                  ", the season pass's claim: " + claimed + ", the trial pass's go button back at the trial tower");
  std::vector<std::string> opened{"TowerDialog", "BattlePassComponent", "AssistNavDialog"};
  co_return co_await detail_DemoScript::LeaveAssist(std::move(opened), "the pass screen");
}

}  // namespace client
