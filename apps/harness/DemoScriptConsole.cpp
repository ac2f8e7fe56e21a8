// The tour's developer console loop (developer builds only): five quick taps in the screen's
// bottom-left corner open the console, as its corner gesture does; the player turns to its log,
// test and command pages by the tab bar, filters, searches, copies and clears the log, opens the
// currency and chapter pickers and the GM command list from the command page and closes each by
// its Close button, switches the network log on and off again, and closes the console by its
// Close tab. The command page's buttons that
// send GM commands, switch servers or leave the game are not pressed: the tour's state stays as
// the loops before left it. In a stage battle the command page draws the battle's rows: the tour
// uses those that leave the battle's end to the battle (the losing map still loses by itself).
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/ConsoleManager.h"
#include "core/Log.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/imgui/GUI.h"
#include "platform/tasks/Delay.h"

namespace client {

namespace detail_DemoScriptConsole {
using detail_DemoScript::WaitFor;

// The first button of the console's last pass whose caption starts with `prefix`, or empty.
std::string ButtonStarting(const std::string& prefix) {
  for (const std::string& caption : platform::GUI::Current().Buttons())
    if (caption.rfind(prefix, 0) == 0) return caption;
  return {};
}

// A click on the console's control of that caption, taken by its next pass; then a wait for `shown`
// (a text the click brings up), false with an Error line when it does not come.
platform::Task<bool> ClickAndSee(std::string caption, std::string shown) {
  core::Log::Info("[Demo] tap the console's \"" + caption + "\"");
  platform::GUI::Current().Click(caption);
  const std::function<bool()> seen = [shown] {
    return !platform::GUI::Current().HasPendingInput() && platform::GUI::Current().Shows(shown);
  };
  const std::string what = "the console's " + shown;
  const bool ok = co_await WaitFor(seen, what.c_str(), {});
  co_return ok;
}

bool SubWindowShown() {
  core::ConsoleManager* console = core::ConsoleManager::Instance();
  return console && console->subWindowDrawFunc != nullptr;
}

// A click on the open sub-window's Close button (the pass's second "Close": the tab bar's comes
// first), then a wait until the sub-window is gone.
platform::Task<bool> CloseSubWindow(const char* what) {
  platform::GUI::Current().Click("Close", 1);
  const std::function<bool()> gone = [] { return !platform::GUI::Current().HasPendingInput() && !SubWindowShown(); };
  const bool ok = co_await WaitFor(gone, what, {});
  co_return ok;
}

bool ConsoleShown();
bool SubWindowShown();

// A click on the console's button of that caption, then a wait for the sub-window it opens.
platform::Task<bool> ClickAndOpen(std::string caption) {
  core::Log::Info("[Demo] tap the console's \"" + caption + "\"");
  platform::GUI::Current().Click(caption);
  const std::function<bool()> open = [] { return !platform::GUI::Current().HasPendingInput() && SubWindowShown(); };
  const std::string what = "the console's sub-window of " + caption;
  const bool ok = co_await WaitFor(open, what.c_str(), {});
  co_return ok;
}

// The console's corner gesture: `taps` taps in the screen's bottom-left corner (or top-left), each a
// finger down and up in two frames. Five open the console; once it has been opened, the first tap
// after a pause only starts the count again, so a gesture that opens it again takes six.
platform::Task<void> CornerGesture(int taps = 5, bool top = false) {
  using platform::Input;
  using platform::InputEvent;
  const platform::Vector2 corner{4.0f, top ? 4.0f : static_cast<float>(platform::Screen::Height()) - 4.0f};
  for (int tap = 0; tap < taps; ++tap) {
    platform::Touch down;
    down.fingerId = 0;
    down.position = corner;
    down.phase = platform::TouchPhase::Began;
    Input::Inject(InputEvent::Touches({down}));
    co_await platform::Yield();
    platform::Touch up = down;
    up.phase = platform::TouchPhase::Ended;
    Input::Inject(InputEvent::Touches({up}));
    co_await platform::Yield();
  }
}

bool ConsoleShown() {
  core::ConsoleManager* console = core::ConsoleManager::Instance();
  return console && console->isShowConsonle();
}

// The command page's resolution report: its button opens the message box titled "分辨率" with the
// render path, the device's screen, the rendering resolution with its ratios and the engine's
// screen; the box's OK closes it.
platform::Task<std::optional<std::string>> ShowResolutionReport() {
  core::Log::Info("[Demo] tap the console's \"打印分辨率\"");
  platform::GUI::Current().Click("打印分辨率");
  const std::string box = "MsgDialog", what = "the console's resolution report";
  const std::optional<std::string> report = co_await detail_DemoScript::ConfirmBox(box, what);
  co_return report;
}

// The console opened by its corner gesture over a running stage battle, turned to its command
// page, which then draws the battle's rows. The gesture taps the top-left corner: the bottom-left
// one holds the battle screen's pause button, which a tap there would press.
platform::Task<bool> OpenBattleRows() {
  co_await CornerGesture(6, true);
  const std::function<bool()> shown = ConsoleShown;
  if (!co_await WaitFor(shown, "the developer console over the battle", {})) co_return false;
  const bool ok = co_await ClickAndSee("Command", "一键死亡");
  co_return ok;
}
}  // namespace detail_DemoScriptConsole

platform::Task<bool> DemoScript::CheatInBattle() {
  using namespace detail_DemoScriptConsole;
  if (!core::ConsoleManager::Instance()) {
    core::Log::Error("[Demo] the developer console was not made at start-up");
    co_return false;
  }
  if (!co_await OpenBattleRows()) co_return false;
  // The skill builds' picker opened, the sample's build that asks for nothing (1001: the first
  // hero's, no hero level, no skill before it) granted from it, and the picker closed.
  if (!co_await ClickAndOpen("英雄技能选择")) co_return false;
  std::string granted;
  for (const platform::GUI::Control& control : platform::GUI::Current().Controls()) {
    if (control.kind != platform::GUI::Kind::SelectionGrid) continue;
    for (const std::string& item : control.items)
      if (item.size() >= 6 && item.compare(item.size() - 6, 6, "(1001)") == 0) granted = item;
  }
  if (!granted.empty()) {
    core::Log::Info("[Demo] tap the console's skill build \"" + granted + "\"");
    platform::GUI::Current().Click(granted);
    const std::function<bool()> taken = [] { return !platform::GUI::Current().HasPendingInput(); };
    if (!co_await WaitFor(taken, "the console's skill build picker to take the choice", {})) co_return false;
  }
  if (!co_await CloseSubWindow("the console's skill build picker to close")) co_return false;
  // Each of these acts on the battle and hides the console, which the gesture brings back.
  int cheats = 0;
  for (const char* caption : {"关闭技能模型", "启用技能模型", "清除CD:5f", "特殊"}) {
    core::Log::Info(std::string("[Demo] tap the console's \"") + caption + "\"");
    platform::GUI::Current().Click(caption);
    const std::function<bool()> hidden = [] { return !platform::GUI::Current().HasPendingInput() && !ConsoleShown(); };
    if (!co_await WaitFor(hidden, "the console to hide after its battle row", {})) co_return false;
    ++cheats;
    if (!co_await OpenBattleRows()) co_return false;
  }
  // The wall's level raised (the console stays: the offer this brings holds the battle until the
  // player takes a card), then the console closed by its Close tab; the battle goes on to its end.
  if (!co_await ClickAndSee("一键升级", "一键死亡")) co_return false;
  platform::GUI::Current().Click("Close");
  const std::function<bool()> closed = [] { return !platform::GUI::Current().HasPendingInput() && !ConsoleShown(); };
  if (!co_await WaitFor(closed, "the console over the battle to close", {})) co_return false;
  core::Log::Info(
      "[Demo] reach: the developer console's battle rows used over a running battle: "
      "the skill build picker opened" +
      (granted.empty() ? std::string() : ", a build granted") + ", " + std::to_string(cheats) +
      " rows that hide the console, the wall levelled, then closed");
  co_return true;
}

platform::Task<bool> DemoScript::OpenDeveloperConsole() {
  using namespace detail_DemoScriptConsole;
  if (!core::ConsoleManager::Instance()) {
    core::Log::Error("[Demo] the developer console was not made at start-up");
    co_return false;
  }
  co_await CornerGesture();
  core::Log::Info("[Demo] five taps in the screen's bottom-left corner");
  const std::function<bool()> shown = ConsoleShown;
  if (!co_await WaitFor(shown, "the developer console", {})) co_return false;
  if (!co_await ClickAndSee("Loggin", "复制")) co_return false;
  // The log page: its copy, page and filter buttons, and a search typed into its box and cleared.
  // Each filter switched off and on again: its caption changes in the pass after the one that
  // took the click.
  for (const char* caption :
       {"复制", "下一页", "上一页", "● Log", "◌ Log", "● Warn", "◌ Warn", "● Error", "◌ Error", "◌ 区分大小写"}) {
    co_await platform::Yield();
    if (ButtonStarting(caption).empty()) continue;
    if (!co_await ClickAndSee(caption, "复制")) co_return false;
  }
  platform::GUI::Current().Type(0, "Demo");
  if (!co_await ClickAndSee("● 区分大小写", "复制")) co_return false;
  if (!co_await ClickAndSee("X", "复制")) co_return false;
  const bool copied = !platform::GUI::Current().systemCopyBuffer.empty();
  // The copied log is kept; the page's lines are cleared, and the page shows the lines logged since.
  if (!co_await ClickAndSee("清除全部日志", "复制")) co_return false;
  if (!co_await ClickAndSee("Test", "Test")) co_return false;
  if (!co_await ClickAndSee("Command", "打印分辨率")) co_return false;
  const std::optional<std::string> report = co_await ShowResolutionReport();
  if (!report) co_return false;
  if (report->find("Res:") == std::string::npos || report->find(" ratio:") == std::string::npos) {
    core::Log::Error("[Demo] the console's resolution report gave no rendering resolution: \"" + *report + "\"");
    co_return false;
  }
  std::string reportLine = *report;
  std::replace(reportLine.begin(), reportLine.end(), '\n', ' ');
  core::Log::Info("[Demo] reach: the console's resolution report shown and closed: " + reportLine);
  int pickers = 0;
  for (const char* prefix : {"货币:", "关卡:"}) {
    const std::string caption = ButtonStarting(prefix);
    if (caption.empty()) continue;
    if (!co_await ClickAndOpen(caption)) co_return false;
    if (!co_await CloseSubWindow("the console's picker to close")) co_return false;
    ++pickers;
  }
  if (!co_await ClickAndOpen("GM指令")) co_return false;
  if (!co_await CloseSubWindow("the console's GM list to close")) co_return false;
  const std::string netLog = ButtonStarting("网络日志:");
  if (!netLog.empty()) {
    const std::string other = netLog == "网络日志:True" ? "网络日志:False" : "网络日志:True";
    if (!co_await ClickAndSee(netLog, other)) co_return false;
    // Long enough for a heartbeat and its answer (one each five seconds) to go through the log.
    co_await platform::DelayFrames(200);
    if (!co_await ClickAndSee(other, netLog)) co_return false;
  }
  platform::GUI::Current().Click("Close");
  const std::function<bool()> closed = [] { return !ConsoleShown(); };
  if (!co_await WaitFor(closed, "the developer console to close", {})) co_return false;
  core::Log::Info(std::string("[Demo] reach: the developer console opened by its corner gesture: its log, test and command pages "
                              "turned by their tabs, ") +
                  std::to_string(pickers) + " pickers and the GM command list opened and closed, the log " +
                  (copied ? "copied, " : "") + "filtered, searched and cleared, then closed by its Close tab");
  co_return true;
}

}  // namespace client
