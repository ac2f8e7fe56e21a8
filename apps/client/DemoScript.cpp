/*
 * Plays the client from the login screen through the server choice, the main screen and one
 * section battle, then quits the application. Each step has the same shape: poll a condition frame
 * by frame, read or tap the dialog it found, then wait for what the tap should bring up. The
 * polled conditions reassign a shared pointer captured by reference, so a wait that succeeds
 * leaves the dialog ready for the lines after it. A wait that runs out of time ends the run early.
 * A tap that is not taken does not end it by itself; it shows up as the next wait giving up.
 */
#include "DemoScript.h"

#include <memory>
#include <string>

#include "battle/core/BattleWorld.h"
#include "battle/core/TimeHelper.h"
#include "battle/ui/BattleDialog.h"
#include "battle/ui/GameOverDialog.h"
#include "config/SystemUnlock.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "home/HomeTabWidget.h"
#include "home/MainDialog.h"
#include "login/LoginDialog.h"
#include "login/SelectServerDialog.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/chapter/ChapterHelper.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "ui/UIDialogManager.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace client {

namespace detail_DemoScript {
// Gives up after a minute of game time, so that a stuck run ends with a clear line.
platform::Task<bool> WaitFor(const std::function<bool()>& done, const char* what) {
  const double start = platform::Time::RealtimeSinceStartupAsDouble();
  // The condition is tested before the first yield, so one that already holds costs no frame, and
  // one that comes true late still wins over the time limit.
  while (!done()) {
    if (platform::Time::RealtimeSinceStartupAsDouble() - start > 60.0) {
      core::Log::Error(std::string("[Demo] gave up waiting for ") + what);
      co_return false;
    }
    co_await platform::Yield();
  }
  co_return true;
}

// Null covers three cases alike: no dialog of that name, a dialog of another type, and one that is
// not in the Visible state. Callers can therefore poll it without telling them apart.
template <class T>
std::shared_ptr<T> Visible(const char* name) {
  auto dialog = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
  return dialog && dialog->state == ui::State::Visible ? dialog : nullptr;
}

// A null control or one that is not a button fails the cast and is logged as not taken, so callers
// may pass a pointer that could be null.
bool Click(platform::GObject* control, const char* what) {
  auto* button = dynamic_cast<platform::GButton*>(control);
  const bool clicked = button && button->FireClick();
  core::Log::Info(std::string("[Demo] tap ") + what + (clicked ? "" : " (not taken)"));
  return clicked;
}
}  // namespace detail_DemoScript

// Returns without waiting for the tour, which carries on over later frames and reports success
// through Finished.
void DemoScript::Start() { Run().Forget(); }

// Each heading starts with a line break, so the text can be appended straight to a log line's
// title. Locked features are listed too, with a mark.
std::string DemoScript::FeatureButtons(const home::MainDialog& main) {
  std::string out;
  auto column = [&](const char* name, const widget::SystemFuncList* list) {
    out += std::string("\n  ") + name + ":";
    if (!list || list->FinaList().empty()) {
      out += " (none)";
      return;
    }
    for (const auto& h : list->FinaList()) {
      // Entries without a configuration have no name to print. A list holding nothing else leaves
      // its heading bare, without "(none)".
      if (!h || !h->Config()) continue;
      out += " " + h->Config()->Name + (h->IsUnlock() ? "" : " (locked)");
    }
  };
  column("left column", main._list1.get());
  column("column 2", main._list2.get());
  column("column 3", main._list3.get());
  out += "\n  home tabs:";
  if (auto bar = std::dynamic_pointer_cast<home::HomeTabWidget>(ui::UIDialogManager::Instance().GetDialog("HomeTabWidget"))) {
    for (const widget::SysFuncButton* tab : bar->tabBtns) {
      if (!tab || !tab->Impl() || !tab->Impl()->Config()) continue;
      out += " " + tab->Impl()->Config()->Name + (tab->Selected() ? " (selected)" : "");
    }
  }
  return out;
}

// Mask dialogs are left out. Layer and state are printed as the numbers of their enum values.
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

// Every failed wait quits the application and returns before Finished is set, so Finished tells a
// completed tour from an abandoned one.
platform::Task<> DemoScript::Run() {
  using detail_DemoScript::Click;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  std::shared_ptr<login::LoginDialog> screen;
  auto answered = [&] {
    screen = Visible<login::LoginDialog>("LoginDialog");
    return screen && screen->_okBtn && screen->_okBtn->Visible() && screen->ShownPlayerData();
  };
  if (!co_await WaitFor(answered, "the login screen's server")) {
    platform::Application::Quit();
    co_return;
  }
  core::Log::Info("[Demo] the login screen shows server " + std::to_string(screen->ShownPlayerData()->id));
  if (screen->_saveBtn && !screen->_saveBtn->Selected()) Click(screen->_saveBtn, "the agreement box");

  // Without a server widget the tap gets null and is logged as not taken; the wait for the server
  // list then runs out and ends the tour.
  Click(screen->_server ? screen->_server->Content() : nullptr, "the server widget");
  std::shared_ptr<login::SelectServerDialog> list;
  auto listed = [&] {
    list = Visible<login::SelectServerDialog>("SelectServerDialog");
    return list && list->ServerData() && list->ItemAt(0);
  };
  if (!co_await WaitFor(listed, "the server list")) {
    platform::Application::Quit();
    co_return;
  }
  core::Log::Info("[Demo] the server list opened on tab \"" + list->TabTitle(list->SelectTab()) + "\" with " +
                  std::to_string(list->ServerList().size()) + " servers");
  // The id is copied out before the tap because the list pointer is dropped right after it, while
  // the next wait still compares against this id.
  const int picked = list->ServerList().front().id;
  Click(list->ItemAt(0)->Content(), "the first server");
  list.reset();

  // The pick empties the node's answer and asks the front server again: wait for the new one.
  auto reanswered = [&] {
    screen = Visible<login::LoginDialog>("LoginDialog");
    net::LoginNode* node = net::LoginHelper::Node();
    // The id check keeps an answer for the earlier server from passing: with 7 picked and 5 still
    // shown, the wait goes on. The server list must also be gone and the address filled in before
    // the start button is tapped.
    return screen && node && node->Completed && !ui::UIDialogManager::Instance().GetDialog("SelectServerDialog") &&
           screen->ShownPlayerData() && screen->ShownPlayerData()->id == picked &&
           !screen->ShownPlayerData()->addr.empty() && screen->_okBtn->Visible();
  };
  if (!co_await WaitFor(reanswered, "the picked server's answer")) {
    platform::Application::Quit();
    co_return;
  }
  core::Log::Info("[Demo] dialog stack at the login screen:" + DialogStack());
  Click(screen->_okBtn, "the start button");
  screen.reset();

  std::shared_ptr<home::MainDialog> main;
  auto home = [&] {
    main = Visible<home::MainDialog>("MainDialog");
    return main && Visible<home::HomeTabWidget>("HomeTabWidget");
  };
  if (!co_await WaitFor(home, "the main screen")) {
    platform::Application::Quit();
    co_return;
  }
  // The home node loads one handler's configuration per frame: wait until every one has had its turn.
  auto loaded = [] {
    for (const auto& h : unlock::SysFuncHelper::List())
      if (h && !h->bootTryLoadedCfg) return false;
    // An empty list passes the loop above untouched, so it is refused here; otherwise the wait
    // would end before any handler existed.
    return !unlock::SysFuncHelper::List().empty();
  };
  if (!co_await WaitFor(loaded, "the feature entries")) {
    platform::Application::Quit();
    co_return;
  }
  for (int i = 0; i < 3; ++i) co_await platform::Yield();
  core::Log::Info("[Demo] the main screen is open; its feature buttons:" + FeatureButtons(*main));
  core::Log::Info("[Demo] dialog stack at home:" + DialogStack());
  if (!co_await PlaySection()) {
    platform::Application::Quit();
    co_return;
  }
  Finished = true;
  platform::Application::Quit();
}

// Returns false as soon as one wait gives up and leaves quitting to Run.
platform::Task<bool> DemoScript::PlaySection() {
  using detail_DemoScript::Click;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  core::Log::Info("[Demo] starting the current section " + std::to_string(modes::ChapterHelper::CurSection()));
  modes::ChapterHelper::StartSection();
  std::shared_ptr<battle::BattleDialog> battleDialog;
  auto fighting = [&] {
    battleDialog = Visible<battle::BattleDialog>("BattleDialog");
    return battleDialog && battleDialog->World();
  };
  if (!co_await WaitFor(fighting, "the battle screen")) co_return false;
  // This is a plain pointer taken from the dialog, so battleDialog is held until the last use of
  // world below.
  battle::BattleWorld* world = battleDialog->World();
  core::Log::Info("[Demo] the battle of map " + std::to_string(world->map.mapId) + " runs");
  // A few quick seconds of the battle, then the developer's victory.
  battle::TimeHelper::SetGameSpeed(world, 4.0f);
  // Ends early if the battle has decided itself. Otherwise the clock must pass the minimum
  // duration by half a second: with a minimum of 10, the time must exceed 10.5.
  auto ripe = [&] { return world->result != 0 || world->time > world->Params().BattleMinDurationTime + 0.5f; };
  if (!co_await WaitFor(ripe, "the battle clock")) co_return false;
  // Only an undecided battle is given a result; one that ended by itself keeps its own.
  if (world->result == 0) world->result = 1;
  battleDialog.reset();
  std::shared_ptr<battle::GameOverDialog> result;
  auto answered = [&] {
    result = Visible<battle::GameOverDialog>("GameOverDialog");
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // The screen and the server's award notice are separate conditions, and both must hold before
    // the awards are counted.
    return result && agent && agent->Get<modes::BattleEndAwardData>().BattleEndNotify().has_value();
  };
  if (!co_await WaitFor(answered, "the result screen and the server's answer")) co_return false;
  core::Log::Info("[Demo] the result screen shows " + std::to_string(result->ItemDatas().size()) + " awards");
  Click(result->_okBtn, "OK on the result screen");
  result.reset();
  // The main dialog being visible is not enough: the battle dialog must also have stopped being
  // visible.
  auto home = [] { return Visible<home::MainDialog>("MainDialog") && !Visible<battle::BattleDialog>("BattleDialog"); };
  if (!co_await WaitFor(home, "the main screen after the battle")) co_return false;
  core::Log::Info("[Demo] back at home after the section battle");
  co_return true;
}

}  // namespace client
