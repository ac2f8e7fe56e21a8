// The tap sweep through the real start-up: a screen's controls tapped through the toolkit's tap, a
// screen that a tap closed opened again for the controls after it, home back after each screen.
#include "game/sweep/TapSweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/testing/BootedGameTest.h"
#include "ui/UIDialogManager.h"

namespace game {
namespace {

class TapSweepTest : public BootedGameTest {
 protected:
  TapSweepReport Sweep(std::vector<std::string> names) {
    auto sweep = TapSweep::Run(std::move(names));
    EXPECT_TRUE(bed.StepUntil([&] { return sweep.IsCompleted(); }, 3000));
    return sweep.IsCompleted() ? sweep.Result() : TapSweepReport{};
  }
};

const TapSweepTap* Find(const TapSweepScreen& screen, const std::string& control) {
  auto it = std::find_if(screen.taps.begin(), screen.taps.end(), [&](const TapSweepTap& t) { return t.control == control; });
  return it == screen.taps.end() ? nullptr : &*it;
}

// Both buttons of the message box close it: the second is tapped on a second opening, and each is
// tapped once.
TEST_F(TapSweepTest, AScreenATapClosedIsOpenedAgainForTheControlsAfterIt) {
  const TapSweepReport report = Sweep({"MsgDialog"});
  ASSERT_EQ(report.screens.size(), 1u);
  const TapSweepScreen& box = report.screens[0];
  EXPECT_TRUE(box.shown);
  EXPECT_TRUE(box.backHome);
  for (const char* button : {"widget.okBtn", "widget.cancelBtn"}) {
    SCOPED_TRACE(button);
    const TapSweepTap* tap = Find(box, button);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->did, TapSweepTap::Did::Closed);
    EXPECT_FALSE(tap->threw);
    EXPECT_EQ(std::count_if(box.taps.begin(), box.taps.end(), [&](const TapSweepTap& t) { return t.control == button; }), 1);
  }
  EXPECT_TRUE(report.Threw().empty());
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("MsgDialog"), nullptr) << "closed after its taps";
}

// A report's figures: every tap that did nothing is either listed display-only or named.
TEST(TapSweepReportTest, TheReachNamesEveryIdleTapThatIsNotListed) {
  TapSweepReport report;
  TapSweepScreen screen;
  screen.name = "S";
  TapSweepTap idle;
  idle.control = "frame";
  TapSweepTap listed;
  listed.control = "icon";
  TapSweepTap opened;
  opened.control = "btnGo";
  opened.did = TapSweepTap::Did::Opened;
  opened.detail = "T";
  TapSweepTap empty = opened;
  empty.control = "btnEmpty";
  empty.openedShown = false;
  screen.taps = {idle, listed, opened, empty};
  report.screens.push_back(screen);
  const std::vector<std::string> lines = report.Summary({"S/icon"});
  EXPECT_EQ(report.Tapped(), 4);
  EXPECT_EQ(report.Worked(), 1) << "an opened screen that shows nothing did not do what it is for";
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "[Taps] reach: 4 controls tapped on 1 screens, 1 did what they are for, 1 listed display-only, 1 did "
                      "nothing unlisted, 0 hidden when their turn came"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Taps] did nothing, not listed display-only: S/frame"), lines.end());
}

}  // namespace
}  // namespace game
