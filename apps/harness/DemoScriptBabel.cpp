// The tour's babel tower: opened by its button in the main screen's column on the chest floor, the
// start button takes the chest (the server shows its items and moves the account to the next
// floor), then on the battle floor the same button opens the tower's line-up, closed by its back
// button; the ticket cell's add button offers a ticket purchase, which the tour confirms (the
// server counts the purchase of the day).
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
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "player/PlayerValueData.h"
#include "ui/UIDialogManager.h"
#include "widget/MoneyResWidget.h"

namespace client {

namespace detail_DemoScriptBabel {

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
  core::Log::Info("[Demo] reach: the babel tower opened from the main screen: the chest of floor " + std::to_string(chestFloor) +
                  " taken by the start button, floor " + std::to_string(battleFloor) +
                  "'s line-up opened by it and closed, a ticket bought from the ticket cell (" +
                  std::to_string(detail_DemoScriptBabel::TicketsBought()) + " bought today)");
  tower = Visible<modes::BabelTowerDialog>("BabelTowerDialog");
  if (!Click(tower ? tower->_backBtn : nullptr, "the babel tower's back button")) co_return false;
  tower.reset();
  std::vector<std::string> gone{"BabelTowerDialog", "BabelGroupDialog", "BuyCommonDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the babel tower");
}

}  // namespace client
