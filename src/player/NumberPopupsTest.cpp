/*
 * Runs the population and town rating pop-ups on a stepped test loop and reads their labels and
 * pages as the animation advances. Each test opens a dialog through the fixture, calls Assign,
 * checks the texts set at once, then steps until a page, text or state is reached. The two dialogs
 * end differently: one closes, the other only hides its content.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "platform/uitk/UIPackage.h"
#include "player/PopulationPopups.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace player {
namespace {

// Holds the test bed with its loop and dialog rows, and one made-up component that serves both
// dialogs.
class NumberPopupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pkg = platform::UIPackage::AddPackage("Camp");
    auto child = [](std::string name) {
      platform::ObjectDesc d;
      d.name = std::move(name);
      d.type = "text";
      return d;
    };
    platform::ObjectDesc popup;
    // Three pages are needed because the tests expect indexes up to 2.
    popup.controllers.push_back({"state", {"a", "b", "c"}});
    popup.transitions = {{"in", 0.1}};
    popup.children = {child("beforeRating"), child("afterRatingUp"), child("afterRatingDown"), child("finish")};
    pkg->AddComponentDesc("Popup", popup);
    for (const char* name : {"PopulationDialog", "TownRatingTipDialog"}) {
      ui::UITemplateRow& row = bed_.Rows()[name];
      row.Name = name;
      row.Package = {"Camp"};
      row.Component = "Popup";
      row.Layer = ui::DialogLayer::Popop;
    }
  }
  // Opening is a task, so the loop must be stepped until it completes. If it never does, the
  // expectation fails and null comes back, which the callers assert on before using the dialog.
  template <class T>
  std::shared_ptr<T> Open() {
    auto task = ui::UIHelper::OpenDialog<T>();
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }

  PlayerTestBed bed_;
};

TEST_F(NumberPopupsTest, APopulationDropShowsZeroAndRollsDownThenCloses) {
  auto pop = Open<PopulationDialog>();
  ASSERT_NE(pop, nullptr);
  pop->Assign(120, 100);
  EXPECT_FALSE(pop->_isUp);
  EXPECT_EQ(pop->_beforeRating->Text(), "[color=#fffa71,#ffffff]120[/color]");
  EXPECT_EQ(pop->_afterRatingDown->Text(), "[color=#e33b35,#ff7d6e]0[/color]");  // 0, not the difference
  EXPECT_EQ(pop->_state->SelectedIndex(), 0);
  bed_.Loop().StepFrames(30);  // half of the second's pause
  EXPECT_EQ(pop->_finish->Text(), "");
  EXPECT_EQ(pop->_state->SelectedIndex(), 0);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return pop->_state->SelectedIndex() == 1; }));
  bed_.Loop().StepFrames(2);
  // Only the leading 1 is checked, since the exact number depends on the frame; every whole value
  // from 120 down to 100 starts with it.
  EXPECT_EQ(pop->_finish->Text().find("[color=#fffa71,#ffffff]1"), 0u);  // rolling down from 120
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return pop->_finish->Text() == "[color=#fffa71,#ffffff]100[/color]"; }));
  EXPECT_NE(pop->state, ui::State::Close);  // closes a quarter second after the roll
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return pop->state == ui::State::Close; }));
}

TEST_F(NumberPopupsTest, ATownRatingRiseRollsAfterASecondAndHidesItsContent) {
  auto tip = Open<TownRatingTipDialog>();
  ASSERT_NE(tip, nullptr);
  tip->Assign(10, 25);
  EXPECT_EQ(tip->_beforeRating->Text(), "[color=#fffa71,#ffffff]10[/color]");
  // The change is shown in full at once, 25 - 10 = 15; it is the rating label that rolls, reaching
  // 25 by the time the content is hidden.
  EXPECT_EQ(tip->_afterRatingUp->Text(), "[color=#34f465,#84fe3c]+15[/color]");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return tip->_state->SelectedIndex() == 2; }));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !tip->Content->Visible(); }));
  EXPECT_EQ(tip->_beforeRating->Text(), "[color=#fffa71,#ffffff]25[/color]");
  EXPECT_NE(tip->state, ui::State::Close);  // kept for the next rating

  // Not visible: the roll runs but writes nothing.
  tip->Assign(40, 50);
  EXPECT_TRUE(tip->Content->Visible());
  tip->Hide();
  // Long enough for the pause and the roll to pass, so a label still at 40 shows that writes were
  // held back, not that the roll had yet to start.
  bed_.Loop().Settle(std::chrono::milliseconds(2600));
  EXPECT_EQ(tip->_beforeRating->Text(), "[color=#fffa71,#ffffff]40[/color]");
}

// Ratings and counts at the int64's ends: the change shown is held there, never wrapped.
TEST_F(NumberPopupsTest, ChangesBetweenTheInt64sEndsAreHeld) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int64_t>::max();
  auto tip = Open<TownRatingTipDialog>();
  ASSERT_NE(tip, nullptr);
  // The true difference is about twice what an int64 holds, so the label must show the highest
  // int64 with a plus sign. A wrapped subtraction would give -1 and turn this rise into a drop.
  tip->Assign(kLow, kHigh);
  EXPECT_EQ(tip->_afterRatingUp->Text(), "[color=#34f465,#84fe3c]+" + UITextHelper::GetFight(kHigh) + "[/color]");
  // Assigned again while the first change is still running: the opposite extreme must select the
  // falling page.
  tip->Assign(kHigh, kLow);
  EXPECT_EQ(tip->_state->SelectedIndex(), 1);
  auto pop = Open<PopulationDialog>();
  ASSERT_NE(pop, nullptr);
  pop->Assign(kLow, kHigh);
  EXPECT_TRUE(pop->_afterRatingUp->Text().find(UITextHelper::GetFight(kHigh)) != std::string::npos);
}

}  // namespace
}  // namespace player
