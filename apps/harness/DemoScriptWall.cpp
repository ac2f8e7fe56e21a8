// The tour's wall exchange: the main screen's wall button opens the wall's level screen under its
// tab bar; its exchange button (open from the wall level the parameters name) opens the exchange
// with the recipes the parameters offer and none chosen; the choose button opens the recipe choice,
// whose first recipe is tapped and confirmed; the exchange shows its cost and reward, and its get
// button sends the forge, whose count the server's answer brings back into the times text. The
// exchange's back button and the tab bar's back button lead home.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "home/wall/ItemSelectDialog.h"
#include "home/wall/WallInfoDialogs.h"
#include "home/wall/WallRefactor.h"
#include "home/wall/WallUpgradeDialogs.h"
#include "net/messages/player.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerValueData.h"
#include "ui/UIDialogManager.h"
#include "widget/MoneyResWidget.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptWall {

using detail_DemoScript::Click;
using detail_DemoScript::PageOf;
using detail_DemoScript::WaitUntil;

// The day's count of the recipe's exchanges as the server keeps it.
std::int32_t ForgeCount(std::int32_t recipe) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueItemForge, recipe) : -1;
}

// The recipe that melts wall shards (`ItemForge` 5), offered while the bag holds more than the wall's
// stars still need.
constexpr std::int32_t kShardRecipe = 5;

std::string TextOf(const platform::GTextField* text) { return text ? text->Text() : std::string("(none)"); }

// The exchange's choose button, then the choice's row of `recipe` (its first row for 0) tapped and
// its OK, and the wait until the exchange shows the recipe and `shown` holds (`what` names it); the
// recipe chosen, or 0 (logged) when a step does not come.
platform::Task<std::int32_t> ChooseRecipe(std::shared_ptr<home::WallExtraGetDialog> exchange, std::int32_t recipe,
                                          std::function<bool()> shown, std::string what) {
  using detail_DemoScript::Click;
  using detail_DemoScript::PageOf;
  using detail_DemoScript::WaitUntil;
  if (!Click(exchange->_btnChoose, "the exchange's choose button")) co_return 0;
  std::shared_ptr<home::ItemSelectDialog> choice;
  int row = -1;
  const auto offered = [&] {
    choice = DemoScript::Visible<home::ItemSelectDialog>("ItemSelectDialog");
    row = -1;
    if (!choice || !choice->_list) return false;
    for (std::size_t i = 0; i < choice->_itemForgeList.size() && row < 0; ++i) {
      if (recipe == 0 || choice->_itemForgeList[i] == recipe) row = static_cast<int>(i);
    }
    return row >= 0 && choice->_list->NumChildren() > row;
  };
  const std::string wanted =
      recipe == 0 ? "the exchange's recipe choice" : "the recipe choice offering recipe " + std::to_string(recipe);
  if (!co_await WaitUntil(offered, wanted)) co_return 0;
  const std::int32_t chosen = choice->_itemForgeList[static_cast<std::size_t>(row)];
  const std::string cell = "the recipe choice's recipe " + std::to_string(chosen);
  if (!detail_DemoScript::TapControl(choice->_list->GetChildAt(row), cell.c_str()) || choice->_itemForgeId != chosen) {
    core::Log::Error("[Demo] the recipe choice did not select recipe " + std::to_string(chosen));
    co_return 0;
  }
  if (!Click(choice->_getBtn, "the recipe choice's OK")) co_return 0;
  choice.reset();
  const auto onExchange = [&] {
    return !ui::UIDialogManager::Instance().GetDialog("ItemSelectDialog") && exchange->_itemForgeId == chosen &&
           PageOf(exchange->_hadItem) == 1 && shown();
  };
  if (!co_await WaitUntil(onExchange, what)) co_return 0;
  co_return chosen;
}

}  // namespace detail_DemoScriptWall

platform::Task<bool> DemoScript::ExchangeAtWall() {
  using namespace detail_DemoScriptWall;
  if (!Click(detail_DemoScript::MainScreenButton(config::SystemUnlockID::WallLevelUp), "the main screen's wall button"))
    co_return false;
  std::shared_ptr<home::WallSkinUpgradeDialog> wall;
  std::shared_ptr<home::WallTabWidget> tabs;
  const auto wallShown = [&] {
    wall = Visible<home::WallSkinUpgradeDialog>("WallSkinUpgradeDialog");
    tabs = nullptr;
    if (wall) {
      for (const auto& widget : wall->widgets()) {
        if (auto found = std::dynamic_pointer_cast<home::WallTabWidget>(widget)) tabs = found;
      }
    }
    return wall && tabs && tabs->_backBtn && wall->_refactorBtn && wall->_refactorBtn->Content() &&
           PageOf(wall->_refactorBtn->_lock) == 1;
  };
  if (!co_await WaitUntil(wallShown, "the wall screen with its exchange button open")) co_return false;

  // The exchange, with the offered recipes and none chosen yet.
  if (!Click(wall->_refactorBtn->Content(), "the wall screen's exchange button")) co_return false;
  std::shared_ptr<home::WallExtraGetDialog> exchange;
  if (!co_await WaitUntil(
          [&] {
            exchange = Visible<home::WallExtraGetDialog>("WallExtraGetDialog");
            return exchange && !exchange->refactorList.empty() && exchange->refactorType == home::RefactorType::Wall &&
                   PageOf(exchange->_hadItem) == 0;
          },
          "the wall's exchange with no recipe chosen"))
    co_return false;
  const std::size_t offered = exchange->refactorList.size();

  // The recipe choice: its first recipe tapped, then its OK.
  const std::int32_t recipe = co_await ChooseRecipe(
      exchange, 0, [&] { return PageOf(exchange->_enough) == 0; }, "the chosen recipe on the exchange, its cost owned");
  if (recipe == 0) co_return false;
  const std::string cost = TextOf(exchange->_needNum);
  const std::string reward = TextOf(exchange->_rewardNum);
  const std::string timesBefore = TextOf(exchange->_times);
  const std::int32_t countBefore = ForgeCount(recipe);

  // The exchange made: the server's count of the recipe comes back into the times text.
  if (!Click(exchange->_getBtn, "the exchange's get button")) co_return false;
  if (!co_await WaitUntil([&] { return ForgeCount(recipe) > countBefore && TextOf(exchange->_times) != timesBefore; },
                          "the exchange's count from the server"))
    co_return false;
  core::Log::Info("[Demo] reach: wall exchange made from the wall screen's exchange button: recipe " + std::to_string(recipe) +
                  " of " + std::to_string(offered) + " chosen, cost " + cost + " for " + reward + ", times " + timesBefore +
                  " then " + TextOf(exchange->_times));

  // The shard recipe: the bag holds more wall shards than the wall's stars still need, so the choice
  // offers the recipe and the exchange shows the surplus beside its cost.
  if (co_await ChooseRecipe(
          exchange, kShardRecipe, [&] { return exchange->_moneyWall && exchange->_moneyWall->Visible(); },
          "the wall shard recipe on the exchange with its surplus") == 0)
    co_return false;
  core::Log::Info("[Demo] reach: wall shard recipe chosen on the exchange, surplus " + TextOf(exchange->_moneyWall->num) +
                  " shown beside its cost " + TextOf(exchange->_needNum));

  if (!Click(exchange->_backBtn, "the exchange's back button")) co_return false;
  exchange.reset();
  if (!co_await WaitUntil([] { return !ui::UIDialogManager::Instance().GetDialog("WallExtraGetDialog"); },
                          "the exchange to close"))
    co_return false;
  if (!Click(tabs->_backBtn, "the wall tab bar's back button")) co_return false;
  tabs.reset();
  wall.reset();
  std::vector<std::string> gone{"WallSkinUpgradeDialog", "WallExtraGetDialog", "ItemSelectDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the wall's exchange", {}, {});
}

}  // namespace client
