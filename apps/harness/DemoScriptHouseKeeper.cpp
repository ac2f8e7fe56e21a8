// The tour's housekeeper: its world missions run with the cards set on its coach and daily plans.

#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "core/Log.h"
#include "home/housekeeper/HouseKeeperCoachItems.h"
#include "home/housekeeper/HouseKeeperCoachWidgets.h"
#include "home/housekeeper/HouseKeeperDialog.h"
#include "home/housekeeper/HouseKeeperOptionItems.h"
#include "home/housekeeper/HouseKeeperRoleDialog.h"
#include "home/housekeeper/HouseKeeperShopItem.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GRect.h"
#include "platform/uitk/Touches.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScript {

// The world cards of the grand housekeeper's list: its rhino hunt, its snake attack and its snow
// monster rally; null where the list holds none.
struct HouseKeeperWorldCards {
  home::HouseKeeperRhinoItem* rhino = nullptr;
  home::HouseKeeperSnakeItem* snake = nullptr;
  home::HouseKeeperSnowMonsterItem* snow = nullptr;
};

HouseKeeperWorldCards WorldCards(const home::HouseKeeperDialog& keeper) {
  HouseKeeperWorldCards cards;
  if (!keeper._list) return cards;
  for (int i = 0; i < keeper._list->NumChildren(); ++i) {
    platform::GObject* child = keeper._list->GetChildAt(i);
    if (auto* snow = dynamic_cast<home::HouseKeeperSnowMonsterItem*>(child)) {
      cards.snow = snow;
    } else if (auto* snake = dynamic_cast<home::HouseKeeperSnakeItem*>(child)) {
      cards.snake = snake;
    } else if (auto* rhino = dynamic_cast<home::HouseKeeperRhinoItem*>(child)) {
      cards.rhino = rhino;
    }
  }
  return cards;
}

// Taps a team's choice box and a level bar's plus, plus and minus, as a player sets a card's plan;
// the number of those taps the controls took.
int SetCardPlan(home::HouseKeeperCoachChoose* choose, home::HouseKeeperCoachBar* level, home::HouseKeeperCoachBar* times,
                const std::string& card) {
  int taken = 0;
  if (choose && Click(choose->_chooseItem, (card + "'s first team").c_str())) ++taken;
  if (level && Click(level->_addBtn, (card + "'s level plus").c_str())) ++taken;
  if (level && Click(level->_addBtn, (card + "'s level plus").c_str())) ++taken;
  if (level && Click(level->_minusBtn, (card + "'s level minus").c_str())) ++taken;
  if (times && Click(times->_addBtn, (card + "'s times plus").c_str())) ++taken;
  return taken;
}

// Taps the options of the housekeeper's daily cards as a player sets them: the shop card's own
// tick, its goods and refresh ticks and its refresh count's plus and minus, the two ticks of the
// two-option cards (the month sign-in, the babel tower) and of the clan sign-in; the number of
// those taps the controls took.
int SetDailyCards(const home::HouseKeeperDialog& keeper) {
  int taken = 0;
  const auto tap = [&taken](platform::GButton* button, const std::string& what) {
    if (button && Click(button, what.c_str())) ++taken;
  };
  if (!keeper._list) return taken;
  for (int i = 0; i < keeper._list->NumChildren(); ++i) {
    platform::GObject* child = keeper._list->GetChildAt(i);
    if (auto* shop = dynamic_cast<home::HouseKeeperShopItem*>(child)) {
      tap(shop->selectBtn, "the shop card's tick");
      tap(shop->_customSelectBtn, "the shop card's goods tick");
      tap(shop->_refreshBtn, "the shop card's refresh tick");
      tap(shop->_addBtn, "the shop card's refresh plus");
      tap(shop->_addBtn, "the shop card's refresh plus");
      tap(shop->_minusBtn, "the shop card's refresh minus");
    } else if (auto* twoTicks = dynamic_cast<home::HouseKeeperTwoTickItem*>(child)) {
      const std::string card =
          dynamic_cast<home::HouseKeeperMonthCardItem*>(child) ? "the month sign-in card" : "the babel tower card";
      tap(twoTicks->selectBtn, card + "'s first tick");
      tap(twoTicks->selectBtn1, card + "'s second tick");
    } else if (auto* clan = dynamic_cast<home::HouseKeeperClanSignInItem*>(child)) {
      tap(clan->selectBtn, "the clan sign-in card's first tick");
      tap(clan->selectBtn1, "the clan sign-in card's second tick");
    }
  }
  return taken;
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::RunHouseKeeperWorldMissions() {
  using namespace detail_DemoScript;
  // The housekeeper's figure on the main screen opens the housekeeper; with run reports held it
  // opens the grand housekeeper's goods.
  auto role = Visible<home::HouseKeeperRoleDialog>("HouseKeeperRoleDialog");
  platform::GObject* figure = role ? role->_houseKeeper : nullptr;
  const bool figureTapped = figure && figure->FireClick();
  core::Log::Info(std::string("[Demo] tap the main screen's housekeeper figure") + (figureTapped ? "" : " (not taken)"));
  role.reset();
  if (!figureTapped) co_return Shows(false, "the main screen's housekeeper figure");
  auto keeper = co_await WaitVisible<home::HouseKeeperDialog>("HouseKeeperDialog", "the grand housekeeper");
  if (!keeper) co_return false;
  // The daily page first: its cards' options set, then a run of them and its result.
  const auto daily = [&] { return keeper->_list && keeper->_list->NumChildren() > 0; };
  if (!co_await WaitFor(daily, "the housekeeper's daily cards")) co_return false;
  const int dailyTaps = SetDailyCards(*keeper);
  if (!co_await ChooseShopCardGoods(*keeper)) co_return false;
  co_await platform::Yield();
  if (!Click(keeper->_okBtn, "the housekeeper's run button")) co_return false;
  auto dailyResult = co_await WaitVisible<ui::UIDialog>("ResultDialog", "the housekeeper's daily result");
  if (!dailyResult) co_return false;
  dailyResult->Close();
  dailyResult.reset();
  const auto resultClosed = [] { return !ui::UIDialogManager::Instance().GetDialog("ResultDialog"); };
  if (!co_await WaitFor(resultClosed, "the daily result closed")) co_return false;
  platform::GObject* worldTab = keeper->_widget ? keeper->_widget->GetChild("worldTab") : nullptr;
  if (!Click(worldTab, "the housekeeper's world tab")) co_return false;
  const auto shown = [&] {
    const HouseKeeperWorldCards cards = WorldCards(*keeper);
    return cards.rhino && cards.snake && cards.snow;
  };
  if (!co_await WaitFor(shown, "the housekeeper's world cards")) co_return false;
  // The cards are found again after each wait: the list may make them anew when it refreshes.
  int taps = 0;
  {
    const HouseKeeperWorldCards cards = WorldCards(*keeper);
    home::HouseKeeperUnitCoach* team = cards.rhino->_coach1;
    taps +=
        SetCardPlan(team ? team->_choose : nullptr, team ? team->_bar1 : nullptr, team ? team->_bar2 : nullptr, "the rhino card");
    taps += SetCardPlan(cards.snake->_chooseItem1, cards.snake->_bar1, cards.snake->_bar2, "the snake card");
    taps += SetCardPlan(cards.snow->_chooseItem1, cards.snow->_bar1, cards.snow->_bar2, "the snow monster card");
  }
  co_await platform::Yield();
  if (!Click(keeper->_okBtn, "the housekeeper's run button")) co_return false;
  auto result = co_await WaitVisible<ui::UIDialog>("ResultDialog", "the housekeeper's result");
  if (!result) co_return false;
  result->Close();
  keeper->Close();
  // The screen shows the housekeeper's last report over itself when it opens; the player closes it.
  if (auto report = Visible<ui::UIDialog>("HouseKeeperReportDialog")) report->Close();
  core::Log::Info(
      "[Demo] reach: grand housekeeper's world missions planned: the rhino, snake and snow monster "
      "cards took " +
      std::to_string(taps) +
      " taps, and the run showed its result, after the daily "
      "cards took " +
      std::to_string(dailyTaps) + " taps and their run showed its result");
  std::vector<std::string> gone{"HouseKeeperDialog", "ResultDialog", "HouseKeeperReportDialog"};
  const bool home = co_await WaitHome(std::move(gone), "the grand housekeeper");
  co_return home;
}
// The main screen's housekeeper figure dragged by a finger to the middle of the screen, away from
// both edges, its home spot and the bottom bar, and let go there: it flies up or down to its home
// spot's height, lands and walks home, where the figure shows again.
platform::Task<bool> DemoScript::FlyHouseKeeperHome() {
  using namespace detail_DemoScript;
  auto role = Visible<home::HouseKeeperRoleDialog>("HouseKeeperRoleDialog");
  platform::GObject* figure = role ? role->_houseKeeper : nullptr;
  if (!figure || !figure->Visible() || !role->_widget) co_return Shows(false, "the main screen's housekeeper figure");
  const auto [x, y] = platform::touch::Centre(*figure);
  const platform::Vector2 middle =
      platform::LocalToGlobal(*role->_widget, {role->_widget->Width() / 2, role->_widget->Height() / 2});
  core::Log::Info("[Demo] drag the main screen's housekeeper figure to the middle of the screen");
  platform::touch::Down(*figure, x, y);
  co_await platform::Yield();
  platform::touch::MoveTo(*figure, (x + middle.x) / 2, (y + middle.y) / 2);
  co_await platform::Yield();
  platform::touch::MoveTo(*figure, middle.x, middle.y);
  co_await platform::Yield();
  platform::touch::Up(*figure, middle.x, middle.y);
  co_await platform::Yield();
  if (figure->Visible()) {
    core::Log::Error("[Demo] the housekeeper figure let go in the middle of the screen did not fly home");
    co_return false;
  }
  const auto home = [&role] { return role->_houseKeeper && role->_houseKeeper->Visible(); };
  if (!co_await WaitFor(home, "the housekeeper figure back on its home spot")) co_return false;
  const bool atHome =
      role->_bornPos && role->_houseKeeper->X() == role->_bornPos->X() && role->_houseKeeper->Y() == role->_bornPos->Y();
  role.reset();
  if (!atHome) {
    core::Log::Error("[Demo] the housekeeper figure came back beside its home spot");
    co_return false;
  }
  core::Log::Info(
      "[Demo] reach: housekeeper figure let go in the middle of the main screen flew and walked back to its home spot");
  co_return true;
}

}  // namespace client
