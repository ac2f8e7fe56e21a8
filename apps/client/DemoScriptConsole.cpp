// The tour's developer console loop (developer builds only): five quick taps in the screen's
// bottom-left corner open the console, as its corner gesture does; the player turns to its log,
// test and command pages by the tab bar, filters, searches, copies and clears the log, opens the
// currency and chapter pickers and the GM command list from the command page and closes each by
// its Close button, switches the network log on and off again, and closes the console by its
// Close tab. The command page's buttons that
// send GM commands, switch servers or leave the game are not pressed: the tour's state stays as
// the loops before left it.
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
}  // namespace detail_DemoScriptConsole

platform::Task<bool> DemoScript::OpenDeveloperConsole() {
  using namespace detail_DemoScriptConsole;
  using platform::Input;
  using platform::InputEvent;
  if (!core::ConsoleManager::Instance()) {
    core::Log::Error("[Demo] the developer console was not made at start-up");
    co_return false;
  }
  // The corner gesture: five taps, each a finger down and up in two frames.
  const platform::Vector2 corner{4.0f, static_cast<float>(platform::Screen::Height()) - 4.0f};
  for (int tap = 0; tap < 5; ++tap) {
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
  core::Log::Info("[Demo] five taps in the screen's bottom-left corner");
  const std::function<bool()> shown = ConsoleShown;
  if (!co_await WaitFor(shown, "the developer console", {})) co_return false;
  if (!co_await ClickAndSee("Loggin", "复制")) co_return false;
  // The log page: its copy, page and filter buttons, and a search typed into its box and cleared.
  // Each filter switched off and on again: its caption changes in the pass after the one that
  // took the click.
  for (const char* caption : {"复制", "下一页", "上一页", "● Log", "◌ Log", "● Warn", "◌ Warn", "● Error", "◌ Error",
                              "◌ 区分大小写"}) {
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
                  "turned by their tabs, ") + std::to_string(pickers) +
                  " pickers and the GM command list opened and closed, the log " + (copied ? "copied, " : "") +
                  "filtered, searched and cleared, then closed by its Close tab");
  co_return true;
}

}  // namespace client
