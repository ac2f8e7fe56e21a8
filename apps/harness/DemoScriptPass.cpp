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
#include "activity/ActivityTemplateHelper.h"
#include "activity/pages/BattlePassTemplate.h"
#include "commerce/BattlePassComponent.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/BattlePassItem.h"
#include "config/ActivityBattlePassTable.h"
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

// The drawn row of the harvest's pass page for level `index` of the pass whose own number (the
// id's last three digits) is `pass`; null when the list draws none.
activity::TemplateBattlePassItem* PassPageRow(const activity::BattlePassTemplate& page, std::int32_t pass, std::int32_t index) {
  if (!page._list) return nullptr;
  for (std::size_t i = 0; i < page._passKeys.size(); ++i) {
    if (page._passKeys[i].id % 1000 != pass || page._passKeys[i].index != index) continue;
    auto* row = dynamic_cast<activity::TemplateBattlePassItem*>(page._list->GetItemAt(static_cast<int>(i)));
    return row && row->_pass && row->_pass->ID == page._passKeys[i].id && row->_pass->Index == index ? row : nullptr;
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

platform::Task<bool> DemoScript::ClaimHarvestEventPass() {
  using activity::ActivityTemplateHelper;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  using detail_DemoScriptPass::PassPageRow;
  constexpr std::int32_t kEventPass = 4;  // the harvest's event pass (BattlePassActivity rows)
  const bool tabbed = co_await detail_DemoScript::OpenSeasonTab(config::SystemUnlockID::ActivityABO1, "harvest",
                                                                "BattlePassTemplate", "pass page");
  if (!tabbed) co_return false;
  std::shared_ptr<activity::BattlePassTemplate> page;
  const auto listed = [&] {
    page = Visible<activity::BattlePassTemplate>("BattlePassTemplate");
    return page && page->_list && !page->_passKeys.empty();
  };
  if (!co_await WaitUntil(listed, "the harvest's pass page with its levels")) co_return false;
  // The page stands on its first pass; the event pass's levels are further down its list, where
  // the player scrolls.
  int first = -1;
  for (std::size_t i = 0; i < page->_passKeys.size() && first < 0; ++i) {
    if (page->_passKeys[i].id % 1000 == kEventPass) first = static_cast<int>(i);
  }
  if (first < 0) {
    core::Log::Error("[Demo] the harvest's pass page lists no level of the event pass");
    co_return false;
  }
  co_await detail_DemoScript::ScrollIntoView(*page->_list, first, true);
  std::int32_t id = 0;
  std::int32_t type = 0;
  const auto drawn = [&] {
    page = Visible<activity::BattlePassTemplate>("BattlePassTemplate");
    activity::TemplateBattlePassItem* row = page ? PassPageRow(*page, kEventPass, 2) : nullptr;
    if (!row || !row->_item1 || !PassPageRow(*page, kEventPass, 1)) return false;
    id = row->_pass->ID;
    type = static_cast<std::int32_t>(row->_pass->Type);
    return true;
  };
  const auto rows = [&] {
    std::string out = page ? "drawn:" : "no page";
    for (int i = 0; page && page->_list && i < page->_list->NumChildren(); ++i) {
      auto* r = dynamic_cast<activity::TemplateBattlePassItem*>(page->_list->GetChildAt(i));
      out += " " + std::to_string(page->_list->ChildIndexToItemIndex(i)) + "=" +
             (r && r->_pass ? std::to_string(r->_pass->ID) + "/" + std::to_string(r->_pass->Index) : "?");
    }
    return out;
  };
  if (!co_await detail_DemoScript::WaitFor(drawn, "the harvest's pass page scrolled to the event pass's levels", rows))
    co_return false;
  const auto taken = [&id, &type](std::int32_t index, bool paid) {
    return ActivityTemplateHelper::GetRewardState(id, index, 0, paid, static_cast<pbproto::BattlePassType>(type)) == 2;
  };
  // The free line: level 2 is reached and not taken.
  if (!TapControl(PassPageRow(*page, kEventPass, 2)->_item1->Content(), "the event pass's level 2 free reward")) co_return false;
  if (!co_await WaitUntil([&] { return taken(2, false); }, "the server's answer to the free line's claim")) co_return false;
  // The paid line, bought: levels 1 and 2 are reached and neither is taken.
  activity::TemplateBattlePassItem* row = PassPageRow(*page, kEventPass, 1);
  if (!row || !row->_item2 || !TapControl(row->_item2->Content(), "the event pass's level 1 paid reward")) co_return false;
  if (!co_await WaitUntil([&] { return taken(1, true) && taken(2, true); }, "the server's answer to the paid line's claim"))
    co_return false;
  page.reset();
  core::Log::Info("[Demo] reach: the harvest's pass page from its tab bar: pass " + std::to_string(id) +
                  " free level 2 and paid levels 1 and 2 claimed from their cells");
  ActivityTemplateHelper::CloseAllDialog(ActivityTemplateHelper::FindSeasonId(1204), 0, false);
  auto home = detail_DemoScript::WaitHome({"BattlePassTemplate", "ActivityTemplateTabWidget"}, "the harvest's pass page", {}, {});
  co_return co_await std::move(home);
}

}  // namespace client
