/*
 * Drives the console through a simulated player: touches, clicks and log lines go in, a stepped
 * frame lets the console draw, and the checks read the GUI's recorded labels and the console's own
 * state. The fixture sets the build's code name before it creates the console, and its helpers
 * tap, write lines, run a drawing pass and pick out what was shown. Clicks are queued ahead of the
 * frame that consumes them, so a check belongs after the pass.
 */
#include "core/ConsoleManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/BootConfig.h"
#include "core/ConsoleHelper.h"
#include "core/Log.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/imgui/GUI.h"

namespace core {
namespace {

class ConsoleManagerTest : public ::testing::Test {
 protected:
  explicit ConsoleManagerTest(GameCodeName codeName = GameCodeName::Dev) {
    auto config = std::make_shared<BootConfig>();
    config->CodeName = codeName;
    BootConfig::instance = config;
    platform::GUI::Reset();
    ConsoleHelper::ResetOpen();
    console_ = &ConsoleManager::Create();
  }
  ~ConsoleManagerTest() override {
    BootConfig::instance.reset();
    ConsoleHelper::ResetOpen();
    platform::GUI::Reset();
  }

  // One tap of a frame at the point, then `gap` seconds without a touch.
  void ConsoleTap(float x, float y, double gap) {
    platform::Touch touch;
    touch.position = {x, y};
    touch.phase = platform::TouchPhase::Began;
    platform::Input::Inject(platform::InputEvent::Touches({touch}));
    player_.Step(0.01);
    platform::Input::Inject(platform::InputEvent::Touches({}));
    // The tap's own frame is taken off the gap, so consecutive taps begin exactly `gap` seconds
    // apart; `gap` must be greater than 0.01.
    player_.Step(gap - 0.01);
  }
  void ConsoleLines(int n, LogLevel level = LogLevel::Info) {
    for (int i = 1; i <= n; ++i) console_->Write(level, "line " + std::to_string(i));
  }
  // One drawing pass with the given clicks.
  void ConsolePass(std::vector<std::string> clicks = {}) {
    for (auto& c : clicks) platform::GUI::Current().Click(std::move(c));
    player_.Step(0.01);
  }
  // Only labels with one of these two prefixes count as log lines, so a message written by a test
  // must start with one to be seen here.
  std::vector<std::string> ConsoleShownLines() {
    std::vector<std::string> out;
    for (const std::string& label : platform::GUI::Current().Labels())
      if (label.rfind("line ", 0) == 0 || label.rfind("msg ", 0) == 0) out.push_back(label);
    return out;
  }
  // Empty when no recorded label starts with the page prefix.
  std::string ConsolePageLabel() {
    for (const std::string& label : platform::GUI::Current().Labels())
      if (label.rfind("页数", 0) == 0) return label;
    return {};
  }

  // As a member it is built before the constructor body and destroyed after the destructor body,
  // so the player exists both when Create makes the console and while the shared state is reset.
  platform::TestPlayer player_;
  ConsoleManager* console_ = nullptr;
};

TEST_F(ConsoleManagerTest, FiveQuickCornerTapsOpenTheConsoleHalfASecondAfterTheLast) {
  const float h = static_cast<float>(platform::Screen::Height());
  for (int i = 0; i < 4; ++i) ConsoleTap(10, 10, 0.3);
  EXPECT_FALSE(console_->isShowConsonle());
  ConsoleTap(10, h - 10, 0.3);  // the upper-left box counts too
  EXPECT_FALSE(console_->isShowConsonle());
  // Brings the time since the fifth tap to 0.3 + 0.25 = 0.55 s, just past the half second.
  player_.Step(0.25);
  EXPECT_TRUE(console_->isShowConsonle());
}

TEST_F(ConsoleManagerTest, ASixthTapPostponesTheOpening) {
  for (int i = 0; i < 5; ++i) ConsoleTap(10, 10, 0.3);
  ConsoleTap(10, 10, 0.3);  // 0.3 s after the fifth: the fifth's wait is void
  // This is 0.6 s after the fifth tap, so a wait still running from it would have opened the
  // console by now; the sixth tap is only 0.3 s old.
  EXPECT_FALSE(console_->isShowConsonle());
  player_.Step(0.3);
  EXPECT_TRUE(console_->isShowConsonle());
}

TEST_F(ConsoleManagerTest, SlowTapsAndTapsOutsideTheCornersNeverOpenIt) {
  const int w = platform::Screen::Width();
  const int h = platform::Screen::Height();
  for (int i = 0; i < 10; ++i) ConsoleTap(10, 10, 0.6);
  player_.Step(1.0);
  EXPECT_FALSE(console_->isShowConsonle());
  // Clears whatever the slow taps counted, so that the zero checked at the end speaks for the
  // outside taps alone.
  ConsoleHelper::ResetOpen();
  // Six taps 0.1 s apart are enough and quick enough to open the console, which leaves their
  // position as the only reason it stays closed.
  for (int i = 0; i < 6; ++i) ConsoleTap(static_cast<float>(w / 7), 10, 0.1);  // x = W/7 is outside
  for (int i = 0; i < 6; ++i) ConsoleTap(10, static_cast<float>(h / 2), 0.1);  // middle of the left edge
  player_.Step(1.0);
  EXPECT_FALSE(console_->isShowConsonle());
  EXPECT_EQ(ConsoleHelper::ClickBtnCount, 0);
}

TEST_F(ConsoleManagerTest, KeepsTheLastTwoThousandLinesOfTheLog) {
  Log::Info("msg first");
  ASSERT_FALSE(console_->allLogs().empty());
  EXPECT_EQ(console_->allLogs().back().msg, "msg first");
  ConsoleLines(2001);
  const auto logs = console_->allLogs();
  ASSERT_EQ(logs.size(), 2000u);
  EXPECT_EQ(logs.front().msg, "line 2");
  EXPECT_EQ(logs.back().msg, "line 2001");
}

TEST_F(ConsoleManagerTest, TheLogPagePagesFiltersAndSearches) {
  console_->SetShowConsonle(true);
  ConsolePass({"Loggin"});
  ConsolePass({"清除全部日志"});
  ConsoleLines(45);
  ConsolePass();
  // The page label is drawn above the lines and lags one pass behind them, so a new total needs
  // this second pass to appear in it.
  ConsolePass();
  EXPECT_EQ(ConsolePageLabel(), "页数 <1/3>");
  EXPECT_EQ(ConsoleShownLines().size(), 20u);
  ConsolePass({"下一页"});
  ConsolePass({"下一页"});
  // The lines below the buttons show the new page at once; the label above them from the next pass.
  EXPECT_EQ(ConsoleShownLines(), (std::vector<std::string>{"line 41", "line 42", "line 43", "line 44", "line 45"}));
  EXPECT_EQ(console_->GetAllLog().front(), "[Info] line 41");
  ConsolePass({"下一页"});  // not beyond the last page
  ConsolePass();
  EXPECT_EQ(ConsolePageLabel(), "页数 <3/3>");
  EXPECT_EQ(ConsoleShownLines().size(), 5u);

  ConsolePass({"清除全部日志"});
  ConsolePass();
  EXPECT_EQ(ConsolePageLabel(), "页数 <1/1>");
  // The expected page totals fit count / 20 + 1 in whole numbers: 45 lines give 3, none give 1,
  // and 40 give 3 although they fill exactly two pages.
  ConsoleLines(40);
  ConsolePass();
  ConsolePass();
  EXPECT_EQ(ConsolePageLabel(), "页数 <1/3>");

  // Level filters: Warn lines hidden while "Warn" is off.
  ConsolePass({"清除全部日志"});
  console_->Write(LogLevel::Warn, "msg warn");
  console_->Write(LogLevel::Error, "msg error");
  console_->Write(LogLevel::Trace, "msg trace");
  // The mark in the button's text shows the filter's state, so switching off and switching on
  // click different texts. The Trace line stays visible because the Warn switch does not govern
  // it.
  ConsolePass({"● Warn"});
  EXPECT_FALSE(console_->_warn);
  EXPECT_EQ(ConsoleShownLines(), (std::vector<std::string>{"msg error", "msg trace"}));
  ConsolePass({"◌ Warn"});
  EXPECT_EQ(ConsoleShownLines().size(), 3u);
  // The green channel tells the two styles apart. The loop checks nothing for a text it does not
  // find, so it relies on the count of three above to prove that both lines were drawn.
  const auto& controls = platform::GUI::Current().Controls();
  for (const auto& c : controls) {
    if (c.text == "msg error") {
      EXPECT_EQ(c.style.textColor.g, 0.0f);
    }
    if (c.text == "msg warn") {
      EXPECT_EQ(c.style.textColor.g, 1.0f);
    }
  }
}

TEST_F(ConsoleManagerTest, SearchIgnoresCaseUnlessAskedAndCopiesThePage) {
  console_->SetShowConsonle(true);
  ConsolePass({"Loggin"});
  ConsolePass({"清除全部日志"});
  console_->Write(LogLevel::Info, "msg ABC up");
  console_->Write(LogLevel::Info, "msg abc low");
  console_->Write(LogLevel::Info, "msg other");
  platform::GUI::Current().Type(0, "abc");
  ConsolePass();
  EXPECT_EQ(ConsoleShownLines(), (std::vector<std::string>{"msg ABC up", "msg abc low"}));
  ConsolePass({"◌ 区分大小写"});
  EXPECT_EQ(ConsoleShownLines(), (std::vector<std::string>{"msg abc low"}));
  // The copy takes the form of GetAllLog, with the level in front, and holds only the line that
  // passed the search.
  ConsolePass({"复制"});
  EXPECT_EQ(platform::GUI::Current().systemCopyBuffer, "[Info] msg abc low");
  ConsolePass({"X"});
  EXPECT_EQ(console_->_searchKey, "");
  // The case switch is still on here, but an empty key filters nothing, so all three lines return.
  EXPECT_EQ(ConsoleShownLines().size(), 3u);
}

TEST_F(ConsoleManagerTest, ClosingASubWindowPassesTheSelectionOfThatPass) {
  console_->SetShowConsonle(true);
  int chosen = -1;
  // Shared so that the selection outlives a single call: the draw function runs anew in every pass
  // and must start from the last choice.
  auto selection = std::make_shared<int>(0);
  console_->OpenSubWindow(
      [selection](platform::GUIRect) {
        *selection = platform::GUI::Current().SelectionGrid(*selection, {"a", "b", "c"}, 1);
        return *selection;
      },
      [&](int result) { chosen = result; }, "");
  ConsolePass();
  EXPECT_TRUE(platform::GUI::Current().Shows("SubWindows"));
  platform::GUI::Current().Click("Close", 1);  // the first "Close" is the main window's tab
  // Both clicks land in one pass. The result must be 2, the index of "c", and not the 0 that was
  // selected before this pass.
  ConsolePass({"c"});
  EXPECT_EQ(chosen, 2);
  EXPECT_FALSE(console_->isSubWindows);
  ConsolePass();
  EXPECT_FALSE(platform::GUI::Current().Shows("SubWindows"));
}

TEST_F(ConsoleManagerTest, TheLayoutScalesWithTheScreenHeight) {
  platform::Screen::SetResolution(1000, 1700, true);
  console_->SetShowConsonle(true);
  ConsolePass();
  // 1700 / 850 = 2, which doubles the control height from 50 to 100 and the font from 20 to 40,
  // while the window's margin stays at 10 pixels.
  EXPECT_FLOAT_EQ(console_->controlScale, 2.0f);
  EXPECT_EQ(console_->childControlHeight, 100);
  EXPECT_EQ(platform::GUI::Current().skin.button.fontSize, 40);
  EXPECT_EQ(console_->windowRect0, (platform::GUIRect{10, 10, 980, 1680}));
  platform::Screen::SetResolution(1000, 850, true);
  // Back at scale 1 the sizes return to 50 and 20, so they must be computed from the base values
  // and not from the previous layout.
  ConsolePass();
  EXPECT_EQ(console_->childControlHeight, 50);
  EXPECT_EQ(platform::GUI::Current().skin.label.fontSize, 20);
}

TEST_F(ConsoleManagerTest, TheCloseTabHidesItAndEveryWriteIsAnnounced) {
  std::vector<bool> seen;
  const int id = ConsoleManager::AddOnConsoleChangeVisble([&](ConsoleManager&, bool v) { seen.push_back(v); });
  console_->SetShowConsonle(true);
  console_->SetShowConsonle(true);
  ConsolePass({"Close"});
  EXPECT_FALSE(console_->isShowConsonle());
  EXPECT_EQ(console_->curPageIdx, 0);
  // Handlers are registered statically and this one refers to the local `seen`, so it has to be
  // removed before the test returns. The write that follows must leave no fourth entry.
  ConsoleManager::RemoveOnConsoleChangeVisble(id);
  console_->SetShowConsonle(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

class ConsoleManagerReleaseTest : public ConsoleManagerTest {
 protected:
  // The code name goes through the base constructor because the console is created there, after
  // the configuration is set.
  ConsoleManagerReleaseTest() : ConsoleManagerTest(GameCodeName::Release) {}
};

TEST_F(ConsoleManagerReleaseTest, AReleaseBuildNeverShowsTheConsoleNorCapturesLines) {
  Log::Info("msg in release");
  console_->Write(LogLevel::Error, "msg direct");
  EXPECT_TRUE(console_->allLogs().empty());
  // More taps than the gesture needs; the zero count below shows that they are not even counted in
  // this build.
  for (int i = 0; i < 6; ++i) ConsoleTap(10, 10, 0.1);
  player_.Step(1.0);
  EXPECT_FALSE(console_->isShowConsonle());
  console_->SetShowConsonle(true);
  EXPECT_FALSE(console_->isShowConsonle());
  EXPECT_EQ(ConsoleHelper::ClickBtnCount, 0);
}

}  // namespace
}  // namespace core
