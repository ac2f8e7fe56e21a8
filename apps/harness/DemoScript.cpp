/*
 * Plays the client by itself from the login screen to the program's end. The steps are coroutines
 * that share one pattern: tap a control, poll a condition until the expected dialog is there with
 * its data, log what it shows, and return false when something does not come. Run logs in first,
 * since the other steps need the main screen, then takes one path: a sweep, the views, the
 * returning player or the long table of tour steps. PlayStep wraps each step and notes in static
 * members where a run stopped; Finished carries the outcome past the quit. Dialog handles are
 * refetched after waits, because a screen may have been closed or rebuilt meanwhile.
 */
#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activity/ads/AdPopups.h"
#include "activity/draws/ActivityButterflyDreamTreeDialog.h"
#include "battle/core/BattleWorld.h"
#include "config/SystemUnlock.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "game/DialogRegistry.h"
#include "game/sweep/DataGaps.h"
#include "game/sweep/MiniGameSweep.h"
#include "game/sweep/ScreenSweep.h"
#include "game/sweep/TapSweep.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/ui/HeroAltarDialog.h"
#include "hero/ui/HeroBagDialog1.h"
#include "hero/ui/HeroDetailTabWidget.h"
#include "hero/ui/HeroDialog.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "hero/ui/UpgradePage.h"
#include "home/HomeServices.h"
#include "home/HomeTabWidget.h"
#include "home/MainDialog.h"
#include "home/idle/IdleNode.h"
#include "item/ItemData.h"
#include "item/ItemServices.h"
#include "login/LoginDialog.h"
#include "login/LoginServices.h"
#include "login/SelectServerDialog.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Delay.h"
#include "player/PlayerData.h"
#include "quest/SystemTipDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"
#include "view/scene/AssetHelper.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace client {

namespace detail_DemoScript {

// The names of the dialogs that became visible in this run, as the tour's reach counts them.
std::set<std::string>& OpenedNames() {
  // A set, so a dialog opened many times in a run counts once in the reach.
  static std::set<std::string> names;
  return names;
}

}  // namespace detail_DemoScript

// Meant to be called once: a second call would wrap the recorder around itself and start a second
// run beside the first.
void DemoScript::Start() {
  detail_DemoScript::RegisterStandInArt();
  // Chained after the listeners already there (the audio helper's).
  auto previous = ui::UIDialog::OnOpenDialog;
  // The earlier listener is captured by copy, because the local is gone once Start returns while
  // the lambda stays installed. The name is recorded before that listener runs, and an empty
  // listener is skipped.
  ui::UIDialog::OnOpenDialog = [previous](ui::UIDialog& dialog) {
    detail_DemoScript::OpenedNames().insert(dialog.dialogName);
    if (previous) previous(dialog);
  };
  // Nothing awaits the run, so its result cannot come back as a return value; it is left in the
  // static members that Run and PlayStep set.
  Run().Forget();
}

// Counts from the registered types and not from the opened names, so a dialog that opened without
// being registered adds nothing. With A, B and C registered and A, B and X opened, the line says 2
// of 3.
void DemoScript::LogReach() {
  int reached = 0;
  const std::vector<ui::DialogType> types = game::DialogRegistry::Types();
  for (const ui::DialogType& t : types) reached += detail_DemoScript::OpenedNames().count(t.name) ? 1 : 0;
  core::Log::Info("[Demo] reach: the tour opened " + std::to_string(reached) + " of " + std::to_string(types.size()) +
                  " registered screens");
}

namespace detail_DemoScript {

// The screens of the sweep's shard, narrowed to SweepOnly when given; the world-map tools open over
// the entered world map, whose stand-in art is registered here.
std::vector<std::string> SweptNames() {
  // The shard is cut first and SweepOnly applied to it afterwards, so a listed name that belongs
  // to another shard is not swept by this one. An empty SweepOnly leaves the shard whole.
  std::vector<std::string> names = game::ScreenSweep::Names(DemoScript::SweepShard, DemoScript::SweepShards);
  const auto& only = DemoScript::SweepOnly;
  if (!only.empty()) {
    // Erases what is not listed, so the survivors keep the sweep's order and not the order in
    // which SweepOnly gives them.
    std::erase_if(names, [&](const std::string& n) { return std::find(only.begin(), only.end(), n) == only.end(); });
  }
  // Both sweeps call this function to build the argument of their Run, so the art is registered
  // before either of them opens a screen.
  RegisterWorldStandIns();
  return names;
}

// The edit distance of two names, letters compared without their case.
std::size_t NameDistance(std::string_view a, std::string_view b) {
  // One row of the edit distance table is enough: after round i, row[j] is the distance between
  // the first i letters of a and the first j of b. It starts as round 0, where j letters must be
  // inserted. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, and the last cell gives 1.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // The cell up and to the left is kept before row[0] is overwritten; the first column needs it
    // for its comparison.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // The old value is saved because the next column needs it as its diagonal, and the line that
      // stores the minimum destroys it.
      const std::size_t above = row[j];
      // The casts matter: std::tolower is undefined for a negative value, which a plain char
      // outside ASCII can be.
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
      // The three candidates are dropping a letter of a, inserting a letter of b, and going on
      // from the diagonal, which is free when the letters match and costs 1 when one replaces the
      // other.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Refuses the SweepOnly names that are no registered screen and no swept mini-game: each is named
// with the names that lie close to it (at most five), so that a misspelt name is not a sweep of
// nothing that passes. True when every name fits.
bool SweepOnlyNamesFit() {
  // Shard 0 of 1 is the whole list, so a name that another shard sweeps is not refused here.
  std::vector<std::string> all = game::ScreenSweep::Names(0, 1);
  for (std::string& g : game::MiniGameSweep::Games(0, 1)) all.push_back(std::move(g));
  bool fit = true;
  for (const std::string& name : DemoScript::SweepOnly) {
    // The match is exact, unlike the distance: a name that differs just in its case is refused,
    // but the right spelling has distance 0 and so heads the suggestions.
    if (std::find(all.begin(), all.end(), name) != all.end()) continue;
    // The loop goes on after a misfit, so one run reports every wrong name and not just the first.
    fit = false;
    std::vector<std::pair<std::size_t, std::string>> near;
    for (const std::string& n : all) {
      const std::size_t d = NameDistance(name, n);
      // The allowed distance grows with the name: 3 for names of up to 15 letters, 4 from 16
      // letters, 5 from 20. A short name can thus still be matched, and a long one may have more
      // slips.
      if (d <= std::max<std::size_t>(3, name.size() / 4)) near.emplace_back(d, n);
    }
    // Pairs sort by distance first and by name among equals, so the five that are printed are the
    // closest ones and their order is the same in each run.
    std::sort(near.begin(), near.end());
    std::string names;
    for (std::size_t i = 0; i < near.size() && i < 5; ++i) names += (i ? ", " : "") + near[i].second;
    core::Log::Error("[Sweep] --sweep-only names no registered screen or mini-game: " + name +
                     (names.empty() ? std::string(" (none lies close)") : " (did you mean: " + names + "?)"));
  }
  return fit;
}

}  // namespace detail_DemoScript

// Sweeps the shard's screens, then its mini-games, and logs both reports. Error lines alone do not
// make the result false; it depends on the three conditions of the last line.
platform::Task<bool> DemoScript::Sweep() {
  auto report = co_await game::ScreenSweep::Run(detail_DemoScript::SweptNames());
  for (const std::string& line : report.Summary()) core::Log::Info(line);
  for (const std::string& line : report.FrameCosts()) core::Log::Info(line);
  for (const std::string& line : report.ScreenLines()) core::Log::Info(line);
  const std::set<std::string> known(SweepKnown.begin(), SweepKnown.end());
  std::string clean;
  for (const game::ScreenSweepEntry& e : report.screens) {
    // Errors of a screen that is not in SweepKnown are left out of ToleratedErrors. If a listed
    // screen logged 3 error lines and an unlisted one 2, the count grows by 3.
    if (!known.count(e.name)) continue;
    // Collects listed screens that ran without an error line, which shows which entries of
    // SweepKnown are no longer needed.
    if (e.errors.empty()) clean += " " + e.name;
    ToleratedErrors += static_cast<int>(e.errors.size());
  }
  core::Log::Info("[Sweep] " + std::to_string(ToleratedErrors) + " error lines of the screens listed with their reason" +
                  (clean.empty() ? std::string() : "; listed but without errors now:" + clean));
  // The shard's mini-games, each reached from its entrance and its first move taken.
  std::vector<std::string> gameNames = game::MiniGameSweep::Games(SweepShard, SweepShards);
  if (!SweepOnly.empty()) {
    // Screens and mini-games share the one SweepOnly list, so a list that names just screens
    // leaves no games here, and a list of just games leaves no screens above.
    std::erase_if(gameNames,
                  [](const std::string& n) { return std::find(SweepOnly.begin(), SweepOnly.end(), n) == SweepOnly.end(); });
  }
  auto games = co_await game::MiniGameSweep::Run(std::move(gameNames));
  for (const std::string& line : games.Summary()) core::Log::Info(line);
  // Every parameter and text the swept screens read has its value in the sample data.
  const game::DataGaps gaps = game::DataGaps::Now();
  gaps.Log();
  // The logs above are already written when this is decided, so a failing shard still leaves its
  // full report.
  co_return report.NotBackHome().empty() && games.Failed().empty() && gaps.Empty();
}

// Goes over the same screens as Sweep but taps their controls, and leaves the mini-games out.
// Controls listed in DisplayOnly are handed to the report, which also names the entries that no
// longer match.
platform::Task<bool> DemoScript::SweepTaps() {
  auto report = co_await game::TapSweep::Run(detail_DemoScript::SweptNames());
  const std::set<std::string> displayOnly(DisplayOnly.begin(), DisplayOnly.end());
  for (const std::string& line : report.Summary(displayOnly)) core::Log::Info(line);
  // A display-only line whose control this shard's screens no longer have: a warning, for the list
  // to be mended, not a fault of the taps.
  for (const std::string& line : report.Stale(displayOnly))
    core::Log::Warn("[Taps] listed display-only, never met by the sweep: " + line);
  // The Error lines of the taps are the report's faults, named with their control above; the run
  // fails on a handler that threw, a stack away from home or a sanitizer report.
  ToleratedErrors += report.errorLines;
  core::Log::Info("[Taps] " + std::to_string(report.errorLines) + " error lines while the screens were tapped");
  // What the taps read that the sample data lacks (a text a tapped control's box shows, a rule it
  // reads): named one a line, and the shard fails on any, as after the tour and the screen sweep.
  const game::DataGaps gaps = game::DataGaps::Now();
  gaps.Log();
  // Stale display-only lines and plain error lines have no part in the result, so neither fails
  // the shard.
  co_return report.NotBackHome().empty() && report.Threw().empty() && gaps.Empty();
}

// Builds the text for the log: one line for each column and one for the home tabs. A locked entry
// is still listed, with its mark, so a missing name means that the entry is not in the column or
// has no configuration.
std::string DemoScript::FeatureButtons(const home::MainDialog& main) {
  std::string out;
  auto column = [&](const char* name, const widget::SystemFuncList* list) {
    out += std::string("\n  ") + name + ":";
    // A column that does not exist and one without entries read the same in the log.
    if (!list || list->FinaList().empty()) {
      out += " (none)";
      return;
    }
    for (const auto& h : list->FinaList()) {
      if (!h || !h->Config()) continue;
      out += " " + h->Config()->Name + (h->IsUnlock() ? "" : " (locked)");
    }
  };
  column("left column", main._list1.get());
  column("column 2", main._list2.get());
  column("column 3", main._list3.get());
  out += "\n  home tabs:";
  // The cast gives null when the tab bar is not open or is of another type; the line of tabs then
  // stays empty. The shared pointer keeps the bar alive while its raw button pointers are read.
  if (auto bar = std::dynamic_pointer_cast<home::HomeTabWidget>(ui::UIDialogManager::Instance().GetDialog("HomeTabWidget"))) {
    for (const widget::SysFuncButton* tab : bar->tabBtns) {
      if (!tab || !tab->Impl() || !tab->Impl()->Config()) continue;
      out += " " + tab->Impl()->Config()->Name + (tab->Selected() ? " (selected)" : "");
    }
  }
  return out;
}

// Returns the whole text of the first matching tip. An empty result means no tip dialog, no match
// or an empty prefix; the empty prefix is turned away because every text begins with it.
std::string DemoScript::TipStarting(const std::string& prefix) {
  auto tips = Visible<quest::SystemTipDialog>("SystemTipDialog");
  if (!tips || prefix.empty()) return {};
  for (const quest::TipInfo& tip : tips->Tips()) {
    // Searching backwards from position 0 can match at position 0 alone, so this is a test for the
    // beginning that does not scan the whole text.
    if (tip.tip.rfind(prefix, 0) == 0) return tip.tip;
  }
  return {};
}

// Each entry begins with a line break, so the text can follow a label in one log call, and it is
// empty when no dialog is listed. Mask dialogs are skipped.
std::string DemoScript::DialogStack() {
  std::string out;
  for (const auto& d : ui::UIDialogManager::Instance().GetUIStack().GetDialogList()) {
    if (!d || d->IsMaskDialog()) continue;
    out += "\n  " + d->dialogName + " layer " + std::to_string(static_cast<int>(d->Params.Layer)) + " state " +
           std::to_string(static_cast<int>(d->state)) + " stack " + std::to_string(d->StackID) + " depth " +
           std::to_string(d->Depth);
  }
  return out;
}

// Gives a text that can be compared between two moments: it is equal when the same dialogs stand
// in the same order with the same layers and states. DialogStack would not do for this, since it
// prints the stack numbers and depths.
std::string DemoScript::HomeShape() {
  // Every shown dialog by name and layer, and whether it is in the main screen's stack: the stack
  // numbers themselves change with every rebuild.
  std::shared_ptr<ui::UIDialog> main = ui::UIDialogManager::Instance().GetDialog("MainDialog");
  std::string out;
  for (const auto& d : ui::UIDialogManager::Instance().GetUIStack().GetDialogList()) {
    if (!d || d->IsMaskDialog()) continue;
    // Without a main screen no entry gets the suffix, so such a shape also differs from one taken
    // at home.
    out += "\n  " + d->dialogName + " layer " + std::to_string(static_cast<int>(d->Params.Layer)) + " state " +
           std::to_string(static_cast<int>(d->state)) + (main && d->StackID == main->StackID ? " in the main stack" : "");
  }
  return out;
}

// Takes the way of a player: the agreement, the server list, the first server, the start button.
// It returns true only when the main screen, the feature entries and the idle battle are all
// there, because the steps after it tap those entries at once.
platform::Task<bool> DemoScript::LogIn() {
  using detail_DemoScript::Click;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  std::shared_ptr<login::LoginDialog> screen;
  // The test also fetches: each poll looks the dialog up anew and stores it in screen, so after a
  // successful wait the handle is the one that passed. Capturing by reference works because the
  // locals live in the coroutine's frame during the wait.
  auto answered = [&] {
    screen = Visible<login::LoginDialog>("LoginDialog");
    return screen && screen->_okBtn && screen->_okBtn->Visible() && screen->ShownPlayerData();
  };
  if (!co_await WaitFor(answered, "the login screen's server")) {
    // Which part of the wait never came, for a run that ends here.
    net::LoginNode* node = net::LoginHelper::Node();
    // The handle still holds what the last poll found, which may be null, so each part is tested
    // again before it is read.
    core::Log::Info(std::string("[Demo] the login screen ") + (screen ? "is open" : "is not open") +
                    (screen && screen->_okBtn && screen->_okBtn->Visible() ? ", its start button shown" : "") +
                    (screen && screen->ShownPlayerData() ? ", a server shown" : ", no server shown") + "; the server query " +
                    (!node ? "has no login node"
                           : std::string(node->Completed ? "ended" : "runs") +
                                 (net::LoginHelper::IsLogined() ? "" : ", no account") +
                                 (node->error.empty() ? "" : ", error: " + node->error)));
    co_return false;
  }
  core::Log::Info("[Demo] the login screen shows server " + std::to_string(screen->ShownPlayerData()->id));
  // Tapped only while unticked, since another tap could take the tick away again.
  if (screen->_saveBtn && !screen->_saveBtn->Selected()) Click(screen->_saveBtn, "the agreement box");
  if (net::LoginHelper::USE_SDK) {
    // The handle is let go before the account switch and fetched again after it, so the code below
    // does not work on a login screen that was replaced.
    screen.reset();
    const bool switched = co_await SwitchPlatformAccount();
    screen = Visible<login::LoginDialog>("LoginDialog");
    if (!switched || !screen) co_return false;
  }
  // Two detours for a returning player, in this order: the accounts are typed, then the full
  // server is tried. The screen is looked up again when both are over, and a missing one ends the
  // login.
  if (Returning) {
    screen.reset();
    const bool typed = co_await TypeDeveloperAccounts();
    if (!typed) co_return false;
    const bool tried = co_await TryFullServer();
    screen = Visible<login::LoginDialog>("LoginDialog");
    if (!tried || !screen) co_return false;
  }

  // The result of the tap is not read: if the widget is missing or the tap does nothing, the wait
  // for the list ends the step.
  Click(screen->_server ? screen->_server->Content() : nullptr, "the server widget");
  std::shared_ptr<login::SelectServerDialog> list;
  // Waiting for the dialog alone would be too early: the first entry is tapped next, so the list
  // must have its data and that entry.
  auto listed = [&] {
    list = Visible<login::SelectServerDialog>("SelectServerDialog");
    return list && list->ServerData() && list->ItemAt(0);
  };
  if (!co_await WaitFor(listed, "the server list")) {
    co_return false;
  }
  core::Log::Info("[Demo] the server list opened on tab \"" + list->TabTitle(list->SelectTab()) + "\" with " +
                  std::to_string(list->ServerList().size()) + " servers");
  // Noted before the tap, because the list handle is dropped afterwards and the wait below
  // compares the answer with this id.
  const int picked = list->ServerList().front().id;
  Click(list->ItemAt(0)->Content(), "the first server");
  list.reset();

  // The pick empties the node's answer and asks the front server again: wait for the new one.
  auto reanswered = [&] {
    // The login screen still shows the earlier server for a while, so each condition rules out a
    // state in between: the list is closed, the query has ended, the server shown is the picked
    // one, its address has arrived and the start button is back.
    screen = Visible<login::LoginDialog>("LoginDialog");
    net::LoginNode* node = net::LoginHelper::Node();
    return screen && node && node->Completed && !ui::UIDialogManager::Instance().GetDialog("SelectServerDialog") &&
           screen->ShownPlayerData() && screen->ShownPlayerData()->id == picked && !screen->ShownPlayerData()->addr.empty() &&
           screen->_okBtn->Visible();
  };
  if (!co_await WaitFor(reanswered, "the picked server's answer")) {
    co_return false;
  }
  core::Log::Info("[Demo] dialog stack at the login screen:" + DialogStack());
  Click(screen->_okBtn, "the start button");
  screen.reset();

  std::shared_ptr<home::MainDialog> main;
  // Both the main screen and its tab bar must be visible, since the later steps use the bar to
  // move about.
  auto home = [&] {
    main = Visible<home::MainDialog>("MainDialog");
    return main && Visible<home::HomeTabWidget>("HomeTabWidget");
  };
  auto homeDetail = [] { return "scene " + platform::SceneManager::GetActiveScene().Name() + ", dialogs:" + DialogStack(); };
  if (!co_await WaitFor(home, "the main screen", homeDetail)) {
    co_return false;
  }
  // The home node loads one handler's configuration per frame: wait until every one has had its turn.
  auto loaded = [] {
    for (const auto& h : unlock::SysFuncHelper::List())
      if (h && !h->bootTryLoadedCfg) return false;
    // An empty list counts as not loaded. The loop finds nothing to object to in it, so without
    // this test the wait would end before the entries exist.
    return !unlock::SysFuncHelper::List().empty();
  };
  // Which entries never had their turn, for a run that ends here.
  auto waiting = [] {
    const auto& list = unlock::SysFuncHelper::List();
    std::string names;
    int left = 0;
    for (const auto& h : list) {
      if (!h || h->bootTryLoadedCfg) continue;
      // All waiting entries are counted but the first eight are named: with 11 left the text has
      // eight names and ends in dots.
      if (++left <= 8) names += " " + (h->Config() ? h->Config()->Name : std::string("?"));
    }
    // The home node begins its pass once the idle battle's map has loaded.
    const auto& mapLoaded = login::LoginServices::Get().isMapLoaded;
    // The callback for the map is tested before it is called, as it may not be set; in that case
    // the text says nothing about the map.
    return std::to_string(left) + " of " + std::to_string(list.size()) + " not loaded:" + names + (left > 8 ? " ..." : "") +
           (mapLoaded && !mapLoaded() ? "; the idle map has not loaded" : "");
  };
  if (!co_await WaitFor(loaded, "the feature entries", waiting)) {
    co_return false;
  }
  for (int i = 0; i < 3; ++i) co_await platform::Yield();
  core::Log::Info("[Demo] the main screen is open; its feature buttons:" + FeatureButtons(*main));
  core::Log::Info("[Demo] dialog stack at home:" + DialogStack());
  // The idle battle behind the main screen: its world, built from the seated heroes on the chapter's map.
  auto idleWorld = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && agent->Get<home::IdleNode>().world != nullptr;
  };
  if (!co_await WaitFor(idleWorld, "the idle battle")) {
    co_return false;
  }
  {
    // The reference stays in a block without an await, so the world cannot be exchanged between
    // two polls while it is still being read.
    const battle::BattleWorld& idle = *core::GameAgent::Default()->Get<home::IdleNode>().world;
    core::Log::Info("[Demo] the idle battle behind the main screen: " + idle.battleUid + ", " +
                    std::to_string(idle.heroList.Count()) + " seats");
  }
  co_return true;
}

namespace detail_DemoScript {

// Runs one step of the run under its name: on a false result the run's end names it with the
// first Error line it logged (DemoScript::StoppedAt).
platform::Task<bool> PlayStep(const char* name, platform::Task<bool> (*play)()) {
  // Set before the step is called. The step comes as a function pointer and not as a ready task,
  // so none of its code can run under the previous step's name.
  DemoScript::CurrentStep = name;
  // The number of error lines so far is also the index of the first one this step may log: after 4
  // earlier lines the step's first is at index 4. Without a counter set it is 0.
  const int before = DemoScript::ErrorLines ? DemoScript::ErrorLines() : 0;
  const bool ok = co_await play();
  if (!ok) {
    DemoScript::StoppedAt = name;
    DemoScript::StoppedAtError = before;
  }
  co_return ok;
}

}  // namespace detail_DemoScript

// Chooses what the program does and ends it on every path through Quit. A new kind of run needs
// its place in the order of the branches and has to go through PlayStep, or a stop in it would not
// be named.
platform::Task<> DemoScript::Run() {
  using detail_DemoScript::PlayStep;
  // Checked before the login, so a misspelt name ends the run at once. Runs without a sweep skip
  // the check.
  if (SweepShards > 0 && !detail_DemoScript::SweepOnlyNamesFit()) {
    Finished = false;
    platform::Application::Quit();
    co_return;
  }
  const bool in = co_await PlayStep("LogIn", &LogIn);
  if (!in) {
    platform::Application::Quit();
    co_return;
  }
  // The runs that take the tour's place after home, each ending the program.
  bool done = false;
  // The order decides when several switches are set: a sweep goes before the views, and the views
  // before the returning player. Taps has no effect without shards.
  if (SweepShards > 0 && Taps) {
    done = co_await PlayStep("SweepTaps", &SweepTaps);
  } else if (SweepShards > 0) {
    done = co_await PlayStep("Sweep", &Sweep);
  } else if (Views) {
    done = co_await PlayStep("PlayViews", &PlayViews);
  } else if (Returning) {
    done = co_await PlayStep("ComeBack", &ComeBack);
  } else {
    // The tour's steps in their order. One await per statement: GCC 12 mis-sequences awaits inside a
    // short-circuit condition (a later step started while an earlier one was still suspended).
    static constexpr struct {
      // The name is what a stopped run reports, so it must be changed together with the function
      // beside it. The table is static and constant, and so takes no room in the coroutine's
      // frame.
      const char* name;
      platform::Task<bool> (*play)();
    } kTour[] = {
        {"OpenSevenDayPages", &OpenSevenDayPages},
        {"Tour", &Tour},
        {"PlaySection", &PlaySection},
        {"PlayTestFight", &PlayTestFight},
        {"VisitBase", &VisitBase},
        {"VisitWorld", &VisitWorld},
        {"OpenTileDetails", &OpenTileDetails},
        {"ZoomOverWorld", &ZoomOverWorld},
        {"FollowGuide", &FollowGuide},
        {"Summon", &Summon},
        {"PlayMiniGame", &PlayMiniGame},
        {"PlayConnectGame", &PlayConnectGame},
        {"PlayMiniGamesByHand", &PlayMiniGamesByHand},
        {"PlayChainShooter", &PlayChainShooter},
        {"PlayGamesToTheirResults", &PlayGamesToTheirResults},
        {"PlayMiniGamesPastFirstMoves", &PlayMiniGamesPastFirstMoves},
        {"PlayBricks", &PlayBricks},
        {"OpenSeason", &OpenSeason},
        {"OpenTeamAdventure", &OpenTeamAdventure},
        {"WalkDiceBoard", &WalkDiceBoard},
        {"OpenSeasonEntries", &OpenSeasonEntries},
        {"PlaySeasonDraws", &PlaySeasonDraws},
        {"WalkRescuePath", &WalkRescuePath},
        {"ExploreTeamAdventure", &ExploreTeamAdventure},
        {"DigTreasureFloor", &DigTreasureFloor},
        {"AutoDigTreasureFloor", &AutoDigTreasureFloor},
        {"PlayBoardSeasons", &PlayBoardSeasons},
        {"SailTradeMap", &SailTradeMap},
        {"TradeAtPawnShop", &TradeAtPawnShop},
        {"BuildOnBoard", &BuildOnBoard},
        {"PlayDrawWheel", &PlayDrawWheel},
        {"PlayNewHeroDraw", &PlayNewHeroDraw},
        {"BuyHarvestGifts", &BuyHarvestGifts},
        {"PlayFlipCard", &PlayFlipCard},
        {"ExchangeHarvestCollection", &ExchangeHarvestCollection},
        {"PlayDreamTreePages", &PlayDreamTreePages},
        {"PlaySummonTabs", &PlaySummonTabs},
        {"SkipTenDrawReveal", &SkipTenDrawReveal},
        {"ClaimSignIn", &ClaimSignIn},
        {"DrawDreamTree", &DrawDreamTree},
        {"ClaimIdle", &ClaimIdle},
        {"ClaimBuildingBox", &ClaimBuildingBox},
        {"ChatAndMail", &ChatAndMail},
        {"PlayArena", &PlayArena},
        {"HomeMusic", &HomeMusic},
        {"ShowEquipDetail", &ShowEquipDetail},
        {"ClaimQuest", &ClaimQuest},
        {"ClimbAchievements", &ClimbAchievements},
        {"VisitMarkList", &VisitMarkList},
        {"OpenFriendInvite", &OpenFriendInvite},
        {"OpenTempleAchievements", &OpenTempleAchievements},
        {"PlayMergeDefence", &PlayMergeDefence},
        {"PlayGridRoom", &PlayGridRoom},
        {"PlayMiniGameHeroTrial", &PlayMiniGameHeroTrial},
        {"PlayNewHeroDiaryTrial", &PlayNewHeroDiaryTrial},
        {"VisitBattleExperience", &VisitBattleExperience},
        {"WalkTravelBoard", &WalkTravelBoard},
        {"TrainCompanionSkill", &TrainCompanionSkill},
        {"StudyWithStudent", &StudyWithStudent},
        {"TakeGlacierShrine", &TakeGlacierShrine},
        {"ReplayChampRecords", &ReplayChampRecords},
        {"VisitRankings", &VisitRankings},
        {"ClimbBabelTower", &ClimbBabelTower},
        {"FightForMiningPit", &FightForMiningPit},
        {"ComposeCampPart", &ComposeCampPart},
        {"ExchangeAtWall", &ExchangeAtWall},
        {"LeaveMessageOnVisitedBoard", &LeaveMessageOnVisitedBoard},
        {"OpenPlayerSurvey", &OpenPlayerSurvey},
        {"DressCoachInSkin", &DressCoachInSkin},
        {"ShowOwnedDecorations", &ShowOwnedDecorations},
        {"OpenSelectBox", &OpenSelectBox},
        {"TapSelectBoxChoices", &TapSelectBoxChoices},
        {"PickFromSelectBox", &PickFromSelectBox},
        {"ClaimTimeGiftDay", &ClaimTimeGiftDay},
        {"TapTimeGiftDay", &TapTimeGiftDay},
        {"OpenBagPiecesAndRankRewards", &OpenBagPiecesAndRankRewards},
        {"PlayBagPages", &PlayBagPages},
        {"ShowBagKindTips", &ShowBagKindTips},
        {"ComposeAndDecomposeJewels", &ComposeAndDecomposeJewels},
        {"FlyHouseKeeperHome", &FlyHouseKeeperHome},
        {"RunHouseKeeperWorldMissions", &RunHouseKeeperWorldMissions},
        {"StrengthenGem", &StrengthenGem},
        {"SeatAltarHero", &SeatAltarHero},
        {"TendAltarCells", &TendAltarCells},
        {"BreakSpareHero", &BreakSpareHero},
        {"ShowHighStarArenaSkill", &ShowHighStarArenaSkill},
        {"ShowLackedHeroSkin", &ShowLackedHeroSkin},
        {"RiseHighStarHero", &RiseHighStarHero},
        {"AwakeTopStarHero", &AwakeTopStarHero},
        {"EnchantWornEquipment", &EnchantWornEquipment},
        {"ForgeWornEquipment", &ForgeWornEquipment},
        {"AwakenWornEquipment", &AwakenWornEquipment},
        {"OpenWornPetFromHeroDetail", &OpenWornPetFromHeroDetail},
        {"TrainPet", &TrainPet},
        {"ArrangeArtifactContract", &ArrangeArtifactContract},
        {"AppointContractCaptain", &AppointContractCaptain},
        {"AwakenArtifact", &AwakenArtifact},
        {"ShowArtifactStageSkills", &ShowArtifactStageSkills},
        {"EngraveHalidomAdvanced", &EngraveHalidomAdvanced},
        {"SmeltForgeStones", &SmeltForgeStones},
        {"BondSpareHeroes", &BondSpareHeroes},
        {"RiseStarWithMaterial", &RiseStarWithMaterial},
        {"RiseStarFromRiseScreen", &RiseStarFromRiseScreen},
        {"PlayDailyDungeon", &PlayDailyDungeon},
        {"PlayTrialTower", &PlayTrialTower},
        {"TurnPassTabs", &TurnPassTabs},
        {"ClaimHarvestEventPass", &ClaimHarvestEventPass},
        {"CommendFromCentralCastle", &CommendFromCentralCastle},
        {"PlayTemple", &PlayTemple},
        {"CollectFromResources", &CollectFromResources},
        {"RiseStarWithSameHero", &RiseStarWithSameHero},
        {"GradeUpCappedHero", &GradeUpCappedHero},
        {"ShowSameRaceCard", &ShowSameRaceCard},
        {"LoseConnection", &LoseConnection},
        {"OpenServicesFromSettings", &OpenServicesFromSettings},
        {"DressProfile", &DressProfile},
        {"RenameFromProfile", &RenameFromProfile},
        {"TalkInChat", &TalkInChat},
        {"TapFeedEntries", &TapFeedEntries},
        {"ReadChatHistory", &ReadChatHistory},
        {"ReportFromChatCard", &ReportFromChatCard},
        {"VisitFriends", &VisitFriends},
        {"ReadWorldMails", &ReadWorldMails},
        {"OpenDeveloperConsole", &OpenDeveloperConsole},
        {"FoldMainColumn", &FoldMainColumn},
    };
    // True until a step fails. The first failure ends the loop, because the next step would start
    // on whatever screen the failed one left open.
    done = true;
    for (const auto& step : kTour) {
      const bool ok = co_await PlayStep(step.name, step.play);
      if (!ok) {
        done = false;
        break;
      }
    }
    if (done) {
      // Written after a complete tour only; a count from a run that stopped early would say little
      // about what the tour can reach.
      LogReach();
      game::DataGaps::Now().Log();
    }
  }
  // Set before Quit, so that whatever reads the result once the program winds down finds it in
  // place.
  Finished = done;
  platform::Application::Quit();
}

namespace detail_DemoScript {

// "id x need (owned n)" for each cost entry, the owned count as every screen reads it.
std::string Costs(const std::vector<std::pair<std::int32_t, std::int64_t>>& costs) {
  // The text is also the test for the first entry, which gets no comma. For 5 x 20 with 35 owned
  // and 6 x 1 with none it gives "5 x20 (owned 35), 6 x1 (owned 0)"; no costs give "none".
  std::string out;
  for (const auto& [id, need] : costs) {
    out += (out.empty() ? "" : ", ") + std::to_string(id) + " x" + std::to_string(need) + " (owned " +
           std::to_string(hero::HeroServices::MoneyNum(id)) + ")";
  }
  return out.empty() ? "none" : out;
}

}  // namespace detail_DemoScript

// Walks the hero screens in one chain: list, detail, star-up page, bag, home, altar. The order
// matters, as each screen is opened from a control of one before it. The list's handle is kept
// through the detail pages because its bag button is needed after them.
platform::Task<bool> DemoScript::Tour() {
  using namespace detail_DemoScript;
  core::GameAgent* agent = core::GameAgent::Default();
  // Shows hands its condition back, so passing false names what is missing and fails the step in
  // one statement.
  if (!agent) co_return Shows(false, "the game agent");
  const hero::HeroData& heroes = agent->Get<hero::HeroData>();
  core::Log::Info("[Demo] the server pushed " + std::to_string(heroes.heroList.size()) + " heroes, " +
                  std::to_string(agent->Get<item::ItemData>().itemInfos.size()) + " bag items, chapter " +
                  std::to_string(agent->Get<player::PlayerData>().info.sectionID));

  // The hero list: the seated heroes with their level-up costs.
  auto list = co_await OpenHeroList();
  if (!list || !Shows(list->_wrapInfos && !list->_wrapInfos->empty(), "the hero list")) co_return false;
  std::string rows;
  for (int i = 0; list->_list && i < list->_list->NumChildren(); ++i) {
    // Children that are not hero rows give null and are skipped. A missing list control ends the
    // loop at once, which leaves the rows out of the log but does not fail the step.
    auto* row = dynamic_cast<hero::HeorDialogItem*>(list->_list->GetChildAt(i));
    if (!row) continue;
    rows += "\n  " + row->_heroUID + " " + Text(row->level) + ", next levels " + std::to_string(row->state.canLvUpCount) +
            ", cost " + Costs(row->state.needItems);
  }
  core::Log::Info("[Demo] the hero list shows " + std::to_string(list->_wrapInfos->size()) + " seated heroes, level total " +
                  Text(list->_totalLevel) + ", hero tab red dot " +
                  (home::HomeServices::Get().heroes.mainHeroRedPoint() ? "on" : "off") + ":" + rows);

  // A hero's detail and its level-up page, from the first row's portrait.
  if (!TapHeroRow(*list, 0)) co_return false;
  std::shared_ptr<hero::HeroUpgradeDialog> detail;
  if (!co_await WaitFor(
          [&] {
            // The dialog can be visible before its page has a hero, so the wait goes on until the
            // page carries an id.
            detail = Visible<hero::HeroUpgradeDialog>("HeroUpgradeDialog");
            return detail && detail->_upgrade && !detail->_upgrade->_heroUID.empty();
          },
          "the hero detail"))
    co_return false;
  // This refers into the dialog, which detail keeps alive; it is not used again after the log line
  // below.
  const hero::UpgradePage& page = *detail->_upgrade;
  const auto maxAttrs = hero::HeroServices::Get().heroMaxAttrs(page._heroWrapInfo.ID());
  if (!Shows(!maxAttrs.empty(), "the max-level preview")) co_return false;
  std::string attrs;
  for (const auto& [type, value] : maxAttrs)
    attrs += " " + std::to_string(type) + "=" + std::to_string(static_cast<long long>(value));
  core::Log::Info("[Demo] the hero detail shows " + page._heroUID + " level " + std::to_string(page.state.level) +
                  ", level-up cost " + Costs(page.state.needItems) + ", max-level preview" + attrs +
                  "; the roster check counts " + std::to_string(item::ItemServices::Get().HeroCount()) + " heroes");

  // The star-up page of the same hero, from the detail's star-up tab.
  auto detailTabs = Visible<hero::HeroDetailTabWidget>("HeroDetailTabWidget");
  // With the tab bar or its star-up tab missing, Click gets null and the step ends here.
  if (!Click(detailTabs && detailTabs->starup ? detailTabs->starup->Content() : nullptr, "the hero detail's star-up tab"))
    co_return Shows(false, "the hero detail's star-up tab");
  detailTabs.reset();
  auto star = co_await WaitVisible<hero::HeroStarUpDialog>("HeroStarUpDialog", "the star-up page",
                                                           [](const hero::HeroStarUpDialog& d) { return d._starUp != nullptr; });
  if (!star || !Shows(!star->_starUp->_heroUID.empty(), "the star-up page")) co_return false;
  // Copied into a vector because Costs takes that type and the page keeps its needs in its own
  // container.
  std::vector<std::pair<std::int32_t, std::int64_t>> starCosts(star->_starUp->_needItems.begin(),
                                                               star->_starUp->_needItems.end());
  core::Log::Info("[Demo] the star-up page shows " + star->_starUp->_heroUID + " at star " +
                  std::to_string(star->_starUp->_heroWrapInfo.Star()) + (star->_starUp->_isMaxStar ? " (max)" : "") + ", cost " +
                  Costs(starCosts) + ", " + std::to_string(star->_starUp->_cardList.size()) + " hero cards asked");
  star->Close();
  // The detail's tab bar closes every detail page, as its back button does.
  if (auto tabs = Visible<hero::HeroDetailTabWidget>("HeroDetailTabWidget")) {
    // The bar is looked up anew, as the earlier handle was released before the star-up page
    // opened.
    tabs->CloseAll();
  } else {
    // Without a tab bar just the detail itself is left to close.
    detail->Close();
  }

  // The hero bag, from the hero list's bag button.
  if (!Click(list->_bagBtn ? list->_bagBtn->Content() : nullptr, "the hero list's bag button"))
    co_return Shows(false, "the hero list's bag button");
  auto bag = co_await WaitVisible<hero::HeroBagDialog1>("HeroBagDialog1", "the hero bag",
                                                        [](const hero::HeroBagDialog1& d) { return !d._wrapInfos.empty(); });
  if (!bag) co_return false;
  core::Log::Info("[Demo] the hero bag shows " + std::to_string(bag->_wrapInfos.size()) + " heroes, count " +
                  Text(bag->_heroCount));
  bag->Close();
  bag.reset();
  // Read from the player's data and not from a screen, so the hero bag can be closed before this
  // check.
  const auto& items = agent->Get<item::ItemData>().itemInfos;
  if (!Shows(!items.empty(), "the bag")) co_return false;
  std::string bagLine;
  for (const auto& info : items)
    bagLine += " " + info.ItemUid + " (" + std::to_string(info.ItemID) + ") x" + std::to_string(info.Num);
  core::Log::Info("[Demo] the bag holds" + bagLine);

  // Back home by the main tab.
  list.reset();
  const std::vector<std::string> heroScreens = {"HeroBagDialog1", "HeroUpgradeDialog", "HeroDetailTabWidget", "HeroDialog"};
  if (!co_await LeaveAssist(heroScreens, "the hero screens")) co_return false;

  // The altar, from its main-screen button.
  auto altar = co_await OpenFromFeature<hero::HeroAltarDialog>(config::SystemUnlockID::HeroAltar, "HeroAltarDialog", "the altar");
  if (!altar || !Shows(altar->_heroPage && altar->_heroPage->_list && altar->_heroPage->_list->NumItems() > 0, "the altar"))
    co_return false;
  core::Log::Info("[Demo] the altar shows " + Text(altar->_heroPage->_level) + ", " +
                  std::to_string(altar->_heroPage->_list->NumItems()) + " cells, " +
                  std::to_string(agent->Get<hero::HeroData>().altarSlots.size()) + " of them the player's");
  // Closed and released before the wait for home, so the step holds no handle to the altar while
  // it goes away.
  altar->Close();
  altar.reset();
  std::vector<std::string> altarScreens{"HeroAltarDialog"};
  if (!co_await WaitHome(std::move(altarScreens), "the altar")) co_return false;
  core::Log::Info("[Demo] back home; dialog stack:" + DialogStack());
  co_return true;
}
}  // namespace client
