/*
 * Drives the skill icon and skill cell through CollegeBed: a test pushes skill levels and a
 * research, pins the server clock, builds the widget from its package item, assigns a skill and
 * reads back pages, texts and bar values. The clock is set again after the pushes, because they
 * step frames that move it on. Frames are then played by hand by calling OnUpdate at chosen
 * seconds around the research's end.
 */
#include <gtest/gtest.h>

#include "camp/college/WarCollegeWidgets.h"
#include "camp/college/testing/CollegeBed.h"
#include "platform/uitk/Controller.h"

namespace camp {
namespace {

class WarCollegeWidgetsTest : public ::testing::Test {
 protected:
  // A wrong registered class makes the cast null; EXPECT only records that and null is still
  // returned, so the tests assert the pointer before using it.
  template <class T>
  std::shared_ptr<T> Make(const std::string& item) {
    holder_.push_back(bed_.Create(item));
    auto cell = std::dynamic_pointer_cast<T>(holder_.back());
    EXPECT_NE(cell, nullptr) << item;
    return cell;
  }
  CollegeBed bed_;
  // Declared after bed_, so it is destroyed first and its references to the components go while
  // the bed still stands.
  std::vector<std::shared_ptr<platform::GComponent>> holder_;
};

TEST_F(WarCollegeWidgetsTest, TheIconShowsThePlaceholderOrTheLearnedState) {
  bed_.Talents(R"({"Id": 101, "Level": 3}, {"Id": 102, "Level": 1})");
  auto icon = Make<UnitWarCollegeStudyIcon>("Unit_StudyIcon");
  ASSERT_TRUE(icon);
  struct Case {
    std::int32_t id;
    bool showState;
    int page;
    const char* url;
  };
  // Skill 103 is missing from the push, so it counts as level 0 and showState decides between page
  // 0 and page 1. Skill 102 at 1 of 2 is page 1, skill 101 at 3 of 3 is page 2.
  const Case cases[] = {
      {0, true, 0, kWarCollegeEmptyIcon},  {0, false, 0, kWarCollegeEmptyIcon}, {103, false, 0, "ui://college/103"},
      {103, true, 1, "ui://college/103"},  // not learned, level-1 row
      {102, false, 1, "ui://college/102"}, {101, false, 2, "ui://college/101"}, {101, true, 2, "ui://college/101"},
  };
  for (const Case& c : cases) {
    // The icon is reused, so it starts each case on page 2; an Assign that left the page alone
    // would then fail wherever page 0 or 1 is expected.
    icon->state->SetSelectedIndex(2);
    icon->Assign(c.id, c.showState);
    EXPECT_EQ(icon->state->SelectedIndex(), c.page) << c.id << " " << c.showState;
    EXPECT_EQ(icon->img->Url(), c.url) << c.id;
  }
}

TEST_F(WarCollegeWidgetsTest, CellsShowTheirLevelAndEveryCellCountsTowardTheRunningResearch) {
  bed_.Talents(R"({"Id": 101, "Level": 1}, {"Id": 103, "Level": 1})");
  const std::int64_t end = bed_.Now() + 40;
  bed_.Research(101, end);
  bed_.SetNow(end - 40);
  auto studied = Make<WarCollegeBuffCamp>("Unit_BuffCamp");
  auto other = Make<WarCollegeBuffCamp>("Unit_BuffCamp");
  auto top = Make<WarCollegeBuffCamp>("Unit_BuffCamp");
  auto fresh = Make<WarCollegeBuffCamp>("Unit_BuffCamp");
  ASSERT_TRUE(studied && other && top && fresh);
  // Four situations side by side: 101 is being researched, 102 was never pushed (level 0), 103
  // stands at its only level, and 999 has no rows.
  studied->Assign(101);
  other->Assign(102);
  top->Assign(103);
  fresh->Assign(999);  // no rows at all

  EXPECT_EQ(studied->state->SelectedIndex(), 1);
  EXPECT_EQ(studied->redDot->SelectedIndex(), 0);
  EXPECT_EQ(studied->name->Text(), "Drill");
  EXPECT_EQ(studied->num->Text(), "(1/3)");
  // Level 2 takes 200 s at rate 2: 100 s, of which 60 have passed.
  EXPECT_EQ(studied->_durationTime, 100);
  EXPECT_EQ(studied->bar->Max(), 100);
  EXPECT_EQ(studied->bar->Value(), 60);

  EXPECT_EQ(other->state->SelectedIndex(), 0);
  EXPECT_EQ(other->num->Text(), "(0/2)");
  EXPECT_EQ(other->icon->Url(), "ui://college/102");
  EXPECT_EQ(other->bar->Value(), 50 - 40);  // its own 50 s toward the other skill's end
  EXPECT_EQ(top->state->SelectedIndex(), 3);
  EXPECT_EQ(top->_durationTime, 1);  // no next row
  EXPECT_EQ(fresh->_durationTime, 1);
  EXPECT_EQ(fresh->state->SelectedIndex(), 0);

  // Per frame every cell follows the running research's clock, with one bar tween a second.
  bed_.SetNow(end - 30);
  studied->OnUpdate();
  other->OnUpdate();
  // Holding the old tween keeps its address taken, so the later inequality can only mean that a
  // new tween was made.
  const auto tween = studied->BarTween();
  ASSERT_NE(tween, nullptr);
  EXPECT_NE(other->BarTween(), nullptr);
  studied->OnUpdate();
  EXPECT_EQ(studied->BarTween(), tween);
  bed_.SetNow(end - 29);
  studied->OnUpdate();
  EXPECT_NE(studied->BarTween(), tween);
  // Once the research's time has passed, the other cell forgets it too, keeping its own page.
  bed_.SetNow(end + 1);
  other->OnUpdate();
  EXPECT_EQ(other->_researchUnixTime, -1);
  EXPECT_EQ(other->state->SelectedIndex(), 0);
  EXPECT_EQ(other->redDot->SelectedIndex(), 0);
}

TEST_F(WarCollegeWidgetsTest, TheResearchedCellTurnsLearnedWithTheRedDotInTheFrameItsTimePasses) {
  bed_.Talents(R"({"Id": 101, "Level": 1})");
  const std::int64_t end = bed_.Now() + 2;
  bed_.Research(101, end);
  bed_.SetNow(end - 2);
  auto cell = Make<WarCollegeBuffCamp>("Unit_BuffCamp");
  ASSERT_TRUE(cell);
  cell->Assign(101);
  struct Step {
    std::int64_t at;
    int state, redDot;
    std::int64_t kept;
  };
  // The last second counts as research: at end the page is still 1 and the end time is kept. Only
  // at end + 1 does one OnUpdate switch to page 2, light the dot and reset the kept time to -1.
  for (const Step& s : {Step{end - 1, 1, 0, end}, Step{end, 1, 0, end}, Step{end + 1, 2, 1, -1}}) {
    bed_.SetNow(s.at);
    cell->OnUpdate();
    EXPECT_EQ(cell->state->SelectedIndex(), s.state) << s.at - end;
    EXPECT_EQ(cell->redDot->SelectedIndex(), s.redDot) << s.at - end;
    EXPECT_EQ(cell->_researchUnixTime, s.kept) << s.at - end;
  }
  // Assigned again after the end, before the collect: still learned with its red dot.
  cell->Assign(101);
  EXPECT_EQ(cell->state->SelectedIndex(), 2);
  EXPECT_EQ(cell->redDot->SelectedIndex(), 1);
}

}  // namespace
}  // namespace camp
