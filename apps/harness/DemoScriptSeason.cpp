// The tour's season: the season's screens and tabs opened from the main screen, the team
// adventure, the dice board walked with its pop-ups tapped away, and the season's entries opened.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateTabWidget.h"
#include "activity/QuestTemplate.h"
#include "activity/RankTemplate.h"
#include "activity/ads/AdPopups.h"
#include "activity/adventure/team/BambooSwordDialog.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/board/dice/MillionaireData.h"
#include "activity/board/dice/MillionaireDialog.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/pages/ShopTemplate.h"
#include "activity/travel/TravelEventDialogs.h"
#include "commerce/BuyCommonDialogs.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "core/Log.h"
#include "game/sweep/ScreenSweep.h"
#include "home/HomeServices.h"
#include "home/MainDialog.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/scene/AssetHelper.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace client {

// Runs as one chain: the season from the server, its main-screen entry, then quests, ranking,
// quests and shop from the same tab bar. The first wait or tap that fails ends it with false,
// leaving whatever is open on the screen; only the full chain reaches the closing of the dialogs,
// and the result is then that of the wait for the home screen.
platform::Task<bool> DemoScript::OpenSeason() {
  using namespace detail_DemoScript;
  // The demo activity: its SystemUnlock row ActivityTemplate1 names it, its season row is 7.
  constexpr std::int32_t kActivity = 1300;
  core::Log::Info("[Demo] asking the server for the seasons of activity " + std::to_string(kActivity));
  activity::ActivityTemplateHelper::GetServerList(kActivity);
  // The request above hands back no season here, so its arrival is seen by asking for the id until
  // it is above zero. The id is read again after the wait because the condition keeps none.
  auto opened = [&] { return activity::ActivityTemplateHelper::FindSeasonId(kActivity) > 0; };
  if (!co_await WaitFor(opened, "the pushed season")) co_return false;
  const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(kActivity);
  // The loop info may be null even with a season id, so the log line below adds turn and end time
  // only when it is there.
  const pbproto::ActivityLoopInfo* info = activity::ActivityTemplateHelper::GetLoopInfo(season);
  core::Log::Info(
      "[Demo] the server opened season " + std::to_string(season) + " of activity " + std::to_string(kActivity) +
      (info ? ", turn " + std::to_string(info->Turn) + ", play until " + std::to_string(info->EndTime) : std::string()));

  std::shared_ptr<home::MainDialog> main;
  widget::SysFuncButton* entry = nullptr;
  // Looks up the dialog and the button anew at every check, so a main screen rebuilt during the
  // wait leaves no stale pointer. `main` is kept outside the lambda to hold the dialog while the
  // raw `entry` is in use, and the config is part of the condition because the log line reads its
  // name without a check.
  auto unlocked = [&] {
    main = Visible<home::MainDialog>("MainDialog");
    entry = main && main->_list3 ? main->_list3->GetButton(config::SystemUnlockID::ActivityTemplate1) : nullptr;
    return entry && entry->Impl() && entry->Impl()->IsUnlock() && entry->Impl()->Config();
  };
  if (!co_await WaitFor(unlocked, "the season entry on the main screen")) co_return false;
  core::Log::Info("[Demo] the main screen shows the season entry \"" + entry->Impl()->Config()->BtnName +
                  "\"; its feature buttons:" + FeatureButtons(*main));
  if (!Click(entry, "the season entry")) co_return false;
  entry = nullptr;

  std::shared_ptr<activity::QuestTemplate> page;
  std::shared_ptr<activity::ActivityTemplateTabWidget> bar;
  // All three parts are needed: the page's season id and the bar's tab are dereferenced below
  // without another check. `bar` then stays held until the shop is done, since the tab taps go
  // through it.
  auto shown = [&] {
    page = Visible<activity::QuestTemplate>("QuestTemplate");
    bar = Visible<activity::ActivityTemplateTabWidget>("ActivityTemplateTabWidget");
    return page && bar && bar->Tab();
  };
  if (!co_await WaitFor(shown, "the season's page and its tab bar")) co_return false;
  co_await platform::Yield();  // the bar lists its tabs in the frame after it shows
  core::Log::Info("[Demo] the season entry opened QuestTemplate of season " + std::to_string(page->actParam.seasonID) +
                  " (current season " + std::to_string(activity::ActivityTemplateData::ActivitySeasonId) +
                  ") under ActivityTemplateTabWidget" +
                  (bar->Tab()->_tabList ? ", its bar lists " + std::to_string(bar->Tab()->_tabList->Count()) + " tabs of group " +
                                              std::to_string(bar->Tab()->_tabList->GroupID())
                                        : std::string()) +
                  "; dialog stack:" + DialogStack());
  // Each page of the bar in turn, from its tab: the ranking, then back to the quests.
  const auto tab = [&](int index, const char* what) {
    // Indexes count from zero. A missing list or an index past the last drawn tab becomes a null
    // target, so GetChildAt isn't asked for a child that isn't there: with two tabs drawn, index 2
    // gives null. Callers must pass no negative index, as that isn't checked.
    platform::GList* tabs = bar->Tab()->_tabList ? bar->Tab()->_tabList->Content() : nullptr;
    return Click(tabs && index < tabs->NumChildren() ? tabs->GetChildAt(index) : nullptr, what);
  };
  if (!tab(1, "the season bar's second tab")) co_return false;
  std::shared_ptr<activity::RankTemplate> rank;
  auto ranked = [&] {
    rank = Visible<activity::RankTemplate>("RankTemplate");
    // The dialog name alone isn't enough, as the same template can show another season; the season
    // id ties the page to the one opened above.
    return rank && rank->actParam.seasonID == season;
  };
  if (!co_await WaitFor(ranked, "the season's ranking page")) co_return false;
  // Gives up this coroutine's share of the page before the next tab is tapped, so the tour doesn't
  // keep a replaced page alive.
  rank.reset();
  if (!tab(0, "the season bar's first tab")) co_return false;
  auto quests = [&] {
    page = Visible<activity::QuestTemplate>("QuestTemplate");
    return page && page->actParam.seasonID == season;
  };
  if (!co_await WaitFor(quests, "the season's quest page again")) co_return false;
  core::Log::Info("[Demo] reach: season " + std::to_string(season) + "'s pages opened from its tab bar: QuestTemplate, " +
                  "RankTemplate and QuestTemplate again");
  core::Log::Info("[Demo] dialog stack over the season's quest page again:" + DialogStack());
  page.reset();
  // The season's shop, from the bar's third tab: its first goods row bought through the cell's buy
  // button and the purchase box's confirm button; the server's shop push counts the purchase.
  constexpr std::int32_t kGoods = 1;
  if (!tab(2, "the season bar's third tab")) co_return false;
  std::shared_ptr<activity::ShopTemplate> shop;
  auto shopShown = [&] {
    shop = Visible<activity::ShopTemplate>("ShopTemplate");
    // The shop must belong to this season and have at least one drawn row, because the search
    // below walks the drawn children and not the shop's data.
    return shop && shop->_seasonId == season && shop->_list && shop->_list->NumChildren() > 0;
  };
  if (!co_await WaitFor(shopShown, "the season's shop page and its goods")) co_return false;
  activity::TemplateShopItem* goods = nullptr;
  for (int i = 0; i < shop->_list->NumChildren() && !goods; ++i) {
    // A child of another cell type gives null from the cast and is passed over. The loop stops at
    // the first cell of the wanted goods; if none is drawn, `goods` stays null and the tap below
    // counts as not taken.
    auto* cell = dynamic_cast<activity::TemplateShopItem*>(shop->_list->GetChildAt(i));
    if (cell && cell->_shopId == kGoods) goods = cell;
  }
  // Must be read before the purchase, as the wait below looks for a rise and not for a fixed
  // count. If the goods were bought twice before, the count has to pass 2, so an earlier purchase
  // can't pass for this one.
  const std::int32_t boughtBefore = activity::ActivityTemplateHelper::GetBuyCount(season, kGoods);
  // The cell's buy control is a plain component with a tap listener, tapped as the finger taps it.
  const bool buyTaken = goods && goods->_btnBuy && goods->_btnBuy->FireClick();
  // Logged before the early return, so a failed tap still tells whether the cell was missing or
  // the click wasn't taken.
  core::Log::Info(std::string("[Demo] tap the buy button of the shop's first goods") +
                  (goods ? "" : " (no cell of goods " + std::to_string(kGoods) + ")") + (buyTaken ? "" : " (not taken)"));
  if (!buyTaken) co_return false;
  std::shared_ptr<commerce::BuyCommonDialog> box;
  auto boxShown = [&] {
    box = Visible<commerce::BuyCommonDialog>("BuyCommonDialog");
    return box != nullptr;
  };
  if (!co_await WaitFor(boxShown, "the purchase box of the shop's goods")) co_return false;
  if (!Click(box->_okBtn, "the purchase box's confirm button")) co_return false;
  box.reset();
  // The count comes from the activity data and not from the box, so closing the box alone doesn't
  // end the wait.
  auto bought = [&] { return activity::ActivityTemplateHelper::GetBuyCount(season, kGoods) > boughtBefore; };
  if (!co_await WaitFor(bought, "the server's shop push counting the purchase")) co_return false;
  core::Log::Info("[Demo] reach: season " + std::to_string(season) + "'s shop used: goods " + std::to_string(kGoods) +
                  " bought through its buy button, the server's shop push counts " +
                  std::to_string(activity::ActivityTemplateHelper::GetBuyCount(season, kGoods)) + " bought");
  // The shop and the bar are let go before the season's dialogs are closed, so no pointer held
  // here outlives that close by accident.
  shop.reset();
  bar.reset();
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"QuestTemplate", "ActivityTemplateTabWidget"}, "the season's page");
  co_return co_await std::move(home);
}

// Takes the same route as OpenSeason up to the entry's tap, with another activity and button, but
// opens a single page and taps nothing on it. The season must be known before the entry is
// awaited, because the log lines and the final close both use its id.
platform::Task<bool> DemoScript::OpenTeamAdventure() {
  using namespace detail_DemoScript;
  // The team adventure: its SystemUnlock row ActivityTemplate2 names it, its season row is 9.
  constexpr std::int32_t kActivity = 1020;
  core::Log::Info("[Demo] asking the server for the seasons of the team adventure " + std::to_string(kActivity));
  activity::ActivityTemplateHelper::GetServerList(kActivity);
  auto opened = [&] { return activity::ActivityTemplateHelper::FindSeasonId(kActivity) > 0; };
  if (!co_await WaitFor(opened, "the team-adventure season")) co_return false;
  const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(kActivity);

  std::shared_ptr<home::MainDialog> main;
  widget::SysFuncButton* entry = nullptr;
  auto unlocked = [&] {
    main = Visible<home::MainDialog>("MainDialog");
    entry = main && main->_list3 ? main->_list3->GetButton(config::SystemUnlockID::ActivityTemplate2) : nullptr;
    // The order of the tests matters: the button, then its implementation, then the unlock, then
    // the row, each guarding the next. The row must be there because its button name is logged
    // right after the wait.
    return entry && entry->Impl() && entry->Impl()->IsUnlock() && entry->Impl()->Config();
  };
  if (!co_await WaitFor(unlocked, "the team-adventure entry on the main screen")) co_return false;
  core::Log::Info("[Demo] the server opened team-adventure season " + std::to_string(season) + " in phase " +
                  std::to_string(static_cast<int>(activity::BambooSwordHelper::GetState(season))) +
                  (activity::BambooSwordHelper::IsOpen(season) ? ", its exploration window open" : "") +
                  "; the main screen shows its entry \"" + entry->Impl()->Config()->BtnName + "\"");
  if (!Click(entry, "the team-adventure entry")) co_return false;
  entry = nullptr;

  std::shared_ptr<activity::BambooSwordDialog> page =
      co_await WaitVisible<activity::BambooSwordDialog>("BambooSwordDialog", "the team adventure's main page");
  // A null page means the wait gave up, so there is no season id to report and the step fails
  // here.
  if (!page) co_return false;
  core::Log::Info("[Demo] the team-adventure entry opened BambooSwordDialog of season " +
                  std::to_string(page->actParam.seasonID) + "; dialog stack:" + DialogStack());
  page.reset();
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"BambooSwordDialog"}, "the team adventure", {}, "the team adventure's page");
  co_return co_await std::move(home);
}

namespace detail_DemoScript {

// Waits until the main screen's season column shows the entry `id` unlocked with its row; the button,
// for a tap in the frame the wait ends (null, with the wait's Error line, when it never comes).
platform::Task<widget::SysFuncButton*> WaitSeasonEntry(config::SystemUnlockID id, std::string what) {
  widget::SysFuncButton* entry = nullptr;
  auto unlocked = [&] {
    // The dialog is held only for the length of one check, so the button handed back is a bare
    // pointer with nothing here keeping it alive. Callers should read or tap it before they wait
    // again, and they clear it after the tap.
    std::shared_ptr<home::MainDialog> main = Visible<home::MainDialog>("MainDialog");
    entry = main && main->_list3 ? main->_list3->GetButton(id) : nullptr;
    return entry && entry->Impl() && entry->Impl()->IsUnlock() && entry->Impl()->Config();
  };
  // `what` is taken by value, so its text lives in this coroutine's frame and the pointer from
  // c_str() stays good through the whole wait.
  if (!co_await WaitFor(unlocked, what.c_str())) co_return nullptr;
  co_return entry;
}

// Taps the stack's mask under `dialog` (the player's tap beside a pop-up); false when it has none.
// The mask tapped is the one right under the pop-up, the one that covers the screen beside it.
bool TapMaskUnder(const ui::UIDialog& dialog) {
  const std::shared_ptr<ui::UIDialog> mask = MaskUnder(dialog);
  // False covers three cases: no mask, a mask without content, and a click that wasn't taken. The
  // caller can treat them alike and try again at its next check.
  return mask && mask->Content && mask->Content->FireClick();
}

}  // namespace detail_DemoScript

// Throws the die until the server's lap number changes or the throws run out, then requires
// exactly one round: the lap changed, the hero back on the first cell, and the rolled points
// adding up to the ring. It depends on rolls that land on the start; a round that ends past it is
// reported as an error.
platform::Task<bool> DemoScript::WalkDiceBoard() {
  using namespace detail_DemoScript;
  // The harvest: its SystemUnlock row ActivityABO1 names it, its season row is 4; the dice board is
  // the TemplatePlay6 tab of its tab bar.
  constexpr std::int32_t kActivity = 1204;
  constexpr int kMaxThrows = 12;
  // Unlike the two steps above, nothing here asks the server for the season, so it must be known
  // before this step runs. The id is read once and compared with the quest page's below; one read
  // too early would keep that wait from ending.
  const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(kActivity);
  widget::SysFuncButton* entry =
      co_await WaitSeasonEntry(config::SystemUnlockID::ActivityABO1, "the harvest's entry on the main screen");
  if (!entry) co_return false;
  core::Log::Info("[Demo] the main screen shows the harvest's entry \"" + entry->Impl()->Config()->BtnName + "\" of season " +
                  std::to_string(season));
  if (!Click(entry, "the harvest's entry")) co_return false;
  entry = nullptr;

  std::shared_ptr<activity::ActivityTemplateTabWidget> bar;
  // The tab list must have rows as well as exist, since the dice tab is looked up in them. The
  // page is only checked and not kept; the bar is kept for the tap on its tab.
  auto shown = [&] {
    auto page = Visible<activity::QuestTemplate>("QuestTemplate");
    bar = Visible<activity::ActivityTemplateTabWidget>("ActivityTemplateTabWidget");
    return page && page->actParam.seasonID == season && bar && bar->Tab() && bar->Tab()->_tabList &&
           bar->Tab()->_tabList->Count() > 0;
  };
  if (!co_await WaitFor(shown, "the harvest's quest page and its tab bar")) co_return false;
  co_await platform::Yield();  // the bar lists its tabs in the frame after it shows
  int diceTab = -1;
  // A reference into the tab list's own rows, so `bar` must stay held until the search and the tap
  // are done.
  const auto& rows = bar->Tab()->_tabList->CfgList();
  // The row's position is used as the tab's child index, which relies on the bar drawing its tabs
  // in row order. If the dice board is in row 5, child 5 is tapped; if no row names it, -1 remains
  // and the tap below gets a null target.
  for (std::size_t i = 0; i < rows.size() && diceTab < 0; ++i) {
    if (rows[i]->Dialog == "MillionaireDialog") diceTab = static_cast<int>(i);
  }
  platform::GList* tabs = bar->Tab()->_tabList->Content();
  if (!Click(tabs && diceTab >= 0 && diceTab < tabs->NumChildren() ? tabs->GetChildAt(diceTab) : nullptr,
             "the harvest bar's dice board tab")) {
    co_return false;
  }
  bar.reset();
  // The condition asks for the hero and the wood die because the lines below read the hero's cell
  // without a check. The board stays held through the whole walk, since the waits inside the loop
  // read it by reference.
  std::shared_ptr<activity::MillionaireDialog> board = co_await WaitVisible<activity::MillionaireDialog>(
      "MillionaireDialog", "the harvest's dice board", [](const activity::MillionaireDialog& d) { return d.hero && d.midDice; });
  if (!board) co_return false;
  // The cell and the lap are taken before the first throw; the loop's end and the final test are
  // both measured against them.
  const std::int32_t startCell = board->hero->GridID;
  const std::int32_t startLap = activity::MillionaireHelper::GetGameTurn();
  const std::int32_t ring = activity::MillionaireDialog::MaxGridID;
  core::Log::Info("[Demo] the harvest's dice board shows " + std::to_string(board->grids.size()) + " cells, the hero on cell " +
                  std::to_string(startCell) + " of lap " + std::to_string(startLap) + ", " +
                  std::to_string(activity::MillionaireHelper::GetFreeTimes()) + " free throws; dialog stack:" + DialogStack());

  // Each throw of the wood die: the server's roll, the dice animation, the walk with its stops, and
  // the event and upgrade pop-ups the walk opens, each closed by a tap beside it.
  int throws = 0;
  int steps = 0;
  std::vector<std::string> popups;
  // Two ways out: the lap moves on, or the limit of 12 throws is reached with the lap unchanged.
  // The limit keeps a board whose lap never changes from throwing for ever, and the test after the
  // loop tells the two apart.
  while (throws < kMaxThrows && activity::MillionaireHelper::GetGameTurn() == startLap) {
    const std::int32_t from = board->hero->GridID;
    if (!Click(board->midDice ? board->midDice->Content() : nullptr, "the dice board's wood die")) co_return false;
    ++throws;
    // The start of the walk has to be seen first. Without this wait, the next one could find the
    // hero still standing on the old cell and take the throw as finished before it began.
    auto rolled = [&] { return board->Walking(); };
    if (!co_await WaitFor(rolled, "the server's roll of the wood die")) co_return false;
    // Read only after the walk has started, when the number belongs to this throw; read before, it
    // could still be that of the previous one.
    const std::int32_t point = activity::MillionaireHelper::GetLastDiceNum();
    // A pop-up counts as closed once it has left the screen after the tap beside it.
    std::shared_ptr<ui::UIDialog> tapped;
    std::string tappedName;
    auto walked = [&] {
      // Runs before the search for pop-ups, so a closed one is recorded and its slot freed in the
      // same check that may tap the next.
      if (tapped && tapped->state != ui::State::Visible) {
        popups.push_back(tappedName);
        tapped.reset();
      }
      for (const char* name : {"MillionaireEventDialog", "MillionaireUpgradeDialog"}) {
        auto popup = Visible<ui::UIDialog>(name);
        // While one pop-up is closing no other is tapped, nor the same one again. Without the test
        // on `tapped`, every check during the closing would tap the mask once more.
        if (!popup || tapped) continue;
        // When the tap isn't taken, `tapped` stays empty, so the pop-up is tried again at the next
        // check instead of being counted as closed.
        if (!TapMaskUnder(*popup)) continue;
        tapped = popup;
        tappedName = name;
        core::Log::Info(std::string("[Demo] tap beside ") + name);
      }
      // The walk can't count as done while a tapped pop-up is still leaving, so its name is in the
      // list before the next throw.
      if (tapped) return false;
      // Standing still isn't enough, as the hero also stops on the way; its cell must match the
      // server's current cell too.
      return !board->Walking() && board->hero->GridID == activity::MillionaireHelper::GetCurGridID();
    };
    if (!co_await WaitFor(walked, "the hero's walk of the roll", [&] {
          return "on cell " + std::to_string(board->hero->GridID) + ", goal " + std::to_string(board->hero->TargetID) +
                 ", the server's cell " + std::to_string(activity::MillionaireHelper::GetCurGridID());
        })) {
      co_return false;
    }
    // Adds the rolled points and not the difference of the cells, because cell numbers start again
    // after a round. On a ring of 24, for instance, a roll of 4 from cell 22 ends on a lower
    // number, and the difference would come out negative.
    steps += point;
    core::Log::Info("[Demo] threw " + std::to_string(point) + " with the wood die: the hero walked from cell " +
                    std::to_string(from) + " to cell " + std::to_string(board->hero->GridID) + " (lap " +
                    std::to_string(activity::MillionaireHelper::GetGameTurn()) + ", " +
                    std::to_string(activity::MillionaireHelper::GetFreeTimes()) + " free throws left)");
  }
  // Each test catches another failure: the lap unchanged after the last throw, the hero past or
  // short of its first cell, and points that don't add up to one round. On a ring of 24, for
  // instance, rolls adding up to 26 may change the lap but leave the hero two cells too far.
  if (activity::MillionaireHelper::GetGameTurn() == startLap || board->hero->GridID != startCell || steps != ring) {
    core::Log::Error("[Demo] the dice board's walk did not come round: " + std::to_string(throws) + " throws, " +
                     std::to_string(steps) + " steps of a ring of " + std::to_string(ring) + ", the hero on cell " +
                     std::to_string(board->hero->GridID) + " of lap " +
                     std::to_string(activity::MillionaireHelper::GetGameTurn()));
    co_return false;
  }
  std::string closed;
  // The names stand in closing order and repeat, one for each time a pop-up was closed.
  for (const std::string& name : popups) closed += (closed.empty() ? "" : ", ") + name;
  core::Log::Info("[Demo] reach: dice board of season " + std::to_string(season) + " walked to its end: " +
                  std::to_string(throws) + " throws of its wood die took the hero round its " + std::to_string(ring) +
                  " cells from cell " + std::to_string(startCell) + " back to cell " + std::to_string(board->hero->GridID) +
                  ", the server's lap " + std::to_string(activity::MillionaireHelper::GetGameTurn()) +
                  ", the pop-ups closed by a tap beside them: " + (closed.empty() ? "none" : closed));
  board.reset();
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"MillionaireDialog", "QuestTemplate", "ActivityTemplateTabWidget"}, "the dice board");
  co_return co_await std::move(home);
}

// Handles the entries one after the other: find the button, work out the main page from the
// config, tap, check the page for content, then close all it opened and wait for the home screen.
// One entry that fails ends the step with false, and the later ones aren't tried.
platform::Task<bool> DemoScript::OpenSeasonEntries() {
  using namespace detail_DemoScript;
  // The main screen's season buttons that no other step of the tour opens, each with its activity.
  using Id = config::SystemUnlockID;
  const std::vector<Id> entries = {Id::ActivityTemplate4,
                                   Id::ActivityTemplate5,
                                   Id::ActivityTemplate7,
                                   Id::ActivityTemplate8,
                                   Id::ActivityTemplate6,
                                   Id::ActivityNewYear,
                                   Id::ActSeasonPreview,
                                   Id::TemplateSeasonBox,
                                   Id::ActKitchen,
                                   Id::ActHunting,
                                   Id::ActivitySpring,
                                   Id::ActivityXDJ,
                                   Id::TemplateHalloweenBP,
                                   Id::TemplateMultiPass,
                                   Id::ActivityPawnShopPlay,
                                   Id::Trade,
                                   Id::ActivityEnterSaveAQiu,
                                   Id::ActivityABO2,
                                   Id::ActivityABO3,
                                   Id::ActivityDouble11,
                                   Id::ActivityActive,
                                   Id::ActivityBambooSwordPlay};
  std::string opened;
  for (const Id id : entries) {
    widget::SysFuncButton* entry =
        co_await WaitSeasonEntry(id, "the season entry " + std::to_string(static_cast<int>(id)) + " on the main screen");
    if (!entry) co_return false;
    // Guards the read of Param[0] below, which is the activity whose season is looked up.
    if (entry->Impl()->Config()->Param.empty()) {
      core::Log::Error("[Demo] the season entry " + entry->Impl()->Config()->Name + " names no activity");
      co_return false;
    }
    // Copied into a string of its own, because the name is still needed after the tap, when
    // `entry` has been cleared.
    const std::string name = entry->Impl()->Config()->Name;
    const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(entry->Impl()->Config()->Param[0]);
    const config::ActivitySeason* row = activity::ActivityTemplateHelper::GetSeasonConfig(season);
    // A season without a row, a row without an unlock table and a table without a main entry all
    // end as null, so the one test below covers them together with an empty dialog name.
    const config::ActivitySystemUnlock* mainRow =
        row && row->ActivitySystemUnlockTable() ? row->ActivitySystemUnlockTable()->GetBySysTag(config::ActivitySysTag::Main)
                                                : nullptr;
    if (!mainRow || mainRow->Dialog.empty()) {
      core::Log::Error("[Demo] the season entry " + name + " leads to season " + std::to_string(season) +
                       ", which has no main page");
      co_return false;
    }
    const std::string page = mainRow->Dialog;
    // Taken before the tap, so that what the entry opens can be told from what was already there.
    // Holding the dialogs as shared pointers also keeps their addresses from being reused, which
    // the comparison by pointer below needs.
    const std::vector<std::shared_ptr<ui::UIDialog>> before = ui::UIDialogManager::Instance().GetUIStack().GetDialogList();
    if (!Click(entry, ("the season entry " + name).c_str())) co_return false;
    entry = nullptr;
    std::shared_ptr<ui::UIDialog> shown =
        co_await WaitVisible<ui::UIDialog>(page.c_str(), ("the main page of " + name + "'s season").c_str());
    if (!shown) co_return false;
    // Checked while the page is up and its pointer held. The result is logged first and judged
    // afterwards, so an empty page leaves both its opening and the error in the log.
    const bool content = game::ScreenSweep::ShowsContent(*shown);
    shown.reset();
    core::Log::Info("[Demo] the season entry " + name + " opened " + page + " of season " + std::to_string(season) +
                    " (current season " + std::to_string(activity::ActivityTemplateData::ActivitySeasonId) + ")" +
                    (content ? ", with content from the data" : ", showing nothing of the data"));
    if (!content) {
      core::Log::Error("[Demo] the main page " + page + " of " + name + "'s season shows nothing of the data");
      co_return false;
    }
    opened += (opened.empty() ? "" : ", ") + name + " " + page;
    // The season's pages, and what the page opened beside itself at its first show (a rules box, a
    // settlement of rounds not yet seen).
    std::vector<std::string> beside;
    // Must run before the close below, which changes the stack. Masks and the page itself are left
    // out, and the rest is compared by pointer, so a second dialog with the name of one already
    // open still counts as new. Only names are kept, so the list keeps no dialog alive.
    for (const auto& d : ui::UIDialogManager::Instance().GetUIStack().GetDialogList()) {
      if (!d || d->IsMaskDialog() || d->dialogName == page) continue;
      if (std::find(before.begin(), before.end(), d) == before.end()) beside.push_back(d->dialogName);
    }
    activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
    // These are closed by name after the season's own close, so a box that close leaves open
    // doesn't stay over the main screen for the next entry.
    for (const std::string& other : beside) ui::UIHelper::CloseDialog(other);
    // The next entry's button is sought on the main screen, so the loop goes on only once this
    // wait succeeds.
    auto home = WaitHome({page, "ActivityTemplateTabWidget"}, page);
    if (!co_await std::move(home)) co_return false;
  }
  // Reached only when every entry has passed, so the line lists the whole tour of entries and no
  // partial one.
  core::Log::Info(
      "[Demo] reach: the main screen's season entries opened their seasons' main pages, each with content from "
      "the data: " +
      opened);
  co_return true;
}
}  // namespace client
