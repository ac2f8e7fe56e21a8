// The tour's babel tower: opened by its button in the main screen's column on the chest floor, the
// start button takes the chest (the server shows its items and moves the account to the next
// floor), then on the battle floor the same button opens the tower's line-up, closed by its back
// button; the ticket cell's add button offers a ticket purchase, which the tour confirms (the
// server counts the purchase of the day); the line-up's fight button then sends the challenge, whose
// rounds the server gives as a replay, played to its result screen, whose back button returns to
// the tower's screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "commerce/BuyCommonDialogs.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "modes/babel/BabelTowerDialog.h"
#include "modes/babel/BabelTowerHelper.h"
#include "modes/lineup/ContestGroupDialogs.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "player/PlayerValueData.h"
#include "quest/MsgDialog.h"
#include "replay/ui/CombatGameOverDialog.h"
#include "ui/UIDialogManager.h"
#include "view/scene/SceneHelper.h"
#include "widget/MoneyResWidget.h"

namespace client {

namespace detail_DemoScriptBabel {

bool InCombat() { return view::SceneHelper::HasScene(core::SceneType::Combat, true); }

std::int32_t TicketsBought() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent
             ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeCount, 0)
             : 0;
}

}  // namespace detail_DemoScriptBabel

platform::Task<bool> DemoScript::ClimbBabelTower() {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitUntil;
  using detail_DemoScriptBabel::InCombat;
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  if (!detail_DemoScript::OpenByEntry(config::SystemUnlockID::BabelTower, "the babel tower")) co_return false;
  std::shared_ptr<modes::BabelTowerDialog> tower;
  const auto atChest = [&] {
    tower = Visible<modes::BabelTowerDialog>("BabelTowerDialog");
    return tower && tower->_startBtn && tower->btnState == 1;
  };
  if (!co_await WaitUntil(atChest, "the babel tower's screen on its chest floor")) co_return false;
  const std::int32_t chestFloor = modes::BabelTowerHelper::CurrentAwardId();
  if (!Click(tower->_startBtn, "the babel tower's start button on the chest floor")) co_return false;
  // The chest's animation runs before the draw goes to the server, which then moves the floor on.
  const auto atBattle = [&] {
    tower = Visible<modes::BabelTowerDialog>("BabelTowerDialog");
    return tower && modes::BabelTowerHelper::CurrentAwardId() > chestFloor && tower->btnState == 4;
  };
  if (!co_await WaitUntil(atBattle, "the babel tower's next floor, a battle with free challenges")) co_return false;
  const std::int32_t battleFloor = modes::BabelTowerHelper::CurrentAwardId();
  if (!Click(tower->_startBtn, "the babel tower's start button on the battle floor")) co_return false;
  std::shared_ptr<modes::BabelGroupDialog> group;
  const auto grouped = [&] { return (group = Visible<modes::BabelGroupDialog>("BabelGroupDialog")) != nullptr; };
  if (!co_await WaitUntil(grouped, "the babel tower's line-up")) co_return false;
  if (!Click(group->_backBtn, "the babel line-up's back button")) co_return false;
  group.reset();
  if (!co_await WaitUntil([&] { return !dialogs.GetDialog("BabelGroupDialog") && atBattle(); },
                          "the babel line-up closed over the tower's screen"))
    co_return false;

  // The ticket cell's add button: the purchase of one ticket, confirmed.
  platform::GObject* add = tower->_moneyRes ? tower->_moneyRes->GetChild("addBtn") : nullptr;
  if (!Click(add, "the babel tower's ticket add button")) co_return false;
  std::shared_ptr<commerce::BuyCommonDialog> buy;
  const auto offered = [&] { return (buy = Visible<commerce::BuyCommonDialog>("BuyCommonDialog")) != nullptr; };
  if (!co_await WaitUntil(offered, "the babel ticket purchase")) co_return false;
  const std::int32_t before = detail_DemoScriptBabel::TicketsBought();
  if (!Click(buy->_okBtn, "the babel ticket purchase's OK")) co_return false;
  buy.reset();
  if (!co_await WaitUntil([before] { return detail_DemoScriptBabel::TicketsBought() > before; },
                          "the server's count of the babel tickets bought"))
    co_return false;
  if (auto open = Visible<commerce::BuyCommonDialog>("BuyCommonDialog")) open->Close();
  const std::int32_t bought = detail_DemoScriptBabel::TicketsBought();

  // The challenge: the line-up's fight button (an empty seat asks first, and the tour confirms),
  // the server's result of the two rounds is replayed to its result screen, whose back button
  // returns to the tower's screen.
  if (!co_await WaitUntil([&] { return !dialogs.GetDialog("BuyCommonDialog") && atBattle(); },
                          "the tower's screen after the purchase"))
    co_return false;
  if (!Click(tower->_startBtn, "the babel tower's start button for the challenge")) co_return false;
  if (!co_await WaitUntil(grouped, "the babel tower's line-up again")) co_return false;
  if (!Click(group->_fightBtn, "the babel line-up's fight button")) co_return false;
  group.reset();
  std::shared_ptr<replay::BabelTowerGameOverDialog> result;
  bool askedEmpty = false;
  const auto over = [&] {
    if (auto box = Visible<quest::MsgDialog>("MsgDialog"); box && !askedEmpty) {
      askedEmpty = true;
      platform::GObject* ok = box->Content ? box->Content->GetChild("okBtn") : nullptr;
      if (!ok && box->Content) ok = box->Content->GetChildByPath("widget.okBtn");
      Click(ok, "OK of the babel line-up's empty-seat question");
    }
    result = Visible<replay::BabelTowerGameOverDialog>("BabelTowerGameOverDialog");
    return result && InCombat();
  };
  if (!co_await WaitUntil(over, "the babel challenge's replay to its result screen")) co_return false;
  const int resultPage = result->_state ? result->_state->SelectedIndex() : -1;
  if (!Click(result->_backBtn, "the babel result's back button")) co_return false;
  result.reset();
  if (!co_await WaitUntil([] { return !InCombat(); }, "the end of the babel replay")) co_return false;
  if (!co_await WaitUntil([&] { return (tower = Visible<modes::BabelTowerDialog>("BabelTowerDialog")) != nullptr; },
                          "the babel tower's screen the result's back button jumps to"))
    co_return false;
  core::Log::Info("[Demo] reach: the babel tower opened from the main screen: the chest of floor " + std::to_string(chestFloor) +
                  " taken by the start button, floor " + std::to_string(battleFloor) +
                  "'s line-up opened by it and closed, a ticket bought from the ticket cell (" + std::to_string(bought) +
                  " bought today), the challenge fought from the line-up" + (askedEmpty ? " (its empty seats confirmed)" : "") +
                  ", replayed to its result screen (page " + std::to_string(resultPage) +
                  ") and back on the tower's screen by its back button");
  if (!Click(tower->_backBtn, "the babel tower's back button")) co_return false;
  tower.reset();
  std::vector<std::string> gone{"BabelTowerDialog", "BabelGroupDialog", "BuyCommonDialog", "BabelTowerGameOverDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the babel tower");
}

}  // namespace client
