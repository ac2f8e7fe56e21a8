/*
 * Checks the reward track on a small package built in code, so no resource file is needed. The
 * fixture loads three milestones, wraps a track component and records claims; each test assigns a
 * progress value and then reads the bar, the list and the boxes, or taps a box and looks at what
 * was claimed or opened. List indices count the blank entry, so with it box 1 is the first
 * milestone, and without it box 0 is.
 */
#include "contest/arena/CommonRewardCamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/ArenaDailyChallengeTable.h"
#include "config/SeasonRewardCampData.h"
#include "contest/testing/ArenaTestBed.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"

namespace contest {
namespace {

using platform::testkit::Node;

// The two box resources in Common, their reward cell, and a track whose list is `width` wide.
std::shared_ptr<platform::GObject> MakeTrack(float width) {
  // The package registry outlives a single call, so a second track, or the next test, reuses
  // "Common" instead of adding it again.
  auto common = platform::UIPackage::GetByName("Common");
  if (!common) common = platform::UIPackage::AddPackage("Common");
  platform::ObjectDesc cell;
  cell.children = {Node("icon", "loader"), Node("num", "text")};
  common->AddComponentDesc("Unit_TrackItem", cell);
  platform::ObjectDesc box;
  // The tests read "state" by page index: 0 is not reached, 1 reached and unclaimed, 2 claimed.
  box.controllers = {{"state", {"0", "1", "2"}}, {"showAward", {"0", "1"}}, {"lock", {"0", "1"}}, {"isDouble", {"0", "1"}}};
  box.children = {Node("num", "text"), Node("numText", "text"), Node("title", "text"),
                  Node("list", "list", "ui://Common/Unit_TrackItem")};
  common->AddComponentDesc("Btn_CommonRewardBox", box);
  // Both resources get the same description, so only a box's ResourceURL tells the last box from
  // the others.
  common->AddComponentDesc("Btn_CommonRewardBox2", box);
  CommonRewardBox::Register("ui://Common/Btn_CommonRewardBox");
  CommonRewardBox::Register("ui://Common/Btn_CommonRewardBox2");
  item::UnitItem::Register("ui://Common/Unit_TrackItem");
  platform::ObjectDesc track;
  platform::ObjectDesc list = Node("list", "list");
  // The gap between the boxes is worked out from this width, so it decides every X position the
  // spreading test expects.
  list.width = width;
  track.children = {list, Node("num", "text"), Node("bar", "progress")};
  common->AddComponentDesc("TestRewardTrack", track);
  return platform::UIPackage::CreateObject("Common", "TestRewardTrack");
}

// Holds one track over the milestones 3, 6 and 10. The received_ set plays the server's claimed
// list, and claims_ records the ids passed to the claim callback; a claim doesn't add to
// received_, so a tapped box stays claimable.
class CommonRewardCampTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ArenaTestBed::LoadDailyChallenges("3,\"2001,5\"\n6,\"2001,10,2002,1\"\n10,\"2001,20\"\n");
    // These pointers go into the table's own rows, so the table must not be loaded again while a
    // test still passes steps_ to Assign.
    for (const auto& row : config::ArenaDailyChallengeTable::Instance().RawData()) steps_.push_back(&row);
    root_ = MakeTrack(700);
    camp_ = ui::UIObjectWrap<platform::GComponent>::Create<CommonRewardCamp>(root_.get());
    ASSERT_TRUE(camp_ && camp_->_list && camp_->_bar && camp_->_num);
  }
  void TearDown() override {
    // GoogleTest runs TearDown even when an ASSERT in SetUp has failed, so camp_ may still be null
    // here.
    if (camp_) camp_->Dispose();
  }

  void Assign(std::int32_t value, bool blank, std::vector<const config::IRewardCampData*> steps) {
    // The lambdas look at received_ when they are called, not when they are made, so a test fills
    // the set before it assigns.
    camp_->Assign(
        steps, value, [this](const config::IRewardCampData* d) { return received_.count(d->Id()) > 0; },
        [this](const config::IRewardCampData* d) { claims_.push_back(d->Id()); }, nullptr, blank);
  }
  void Assign(std::int32_t value, bool blank = true) { Assign(value, blank, steps_); }
  // Gives null when the entry is no CommonRewardBox; StatePage and Click go straight through the
  // result, so their index must name an existing box.
  CommonRewardBox* Box(int index) { return dynamic_cast<CommonRewardBox*>(camp_->_list->GetItemAt(index)); }
  int StatePage(int index) { return Box(index)->_state->SelectedIndex(); }
  void Click(int index) { EXPECT_TRUE(Box(index)->FireClick()); }

  // Members are destroyed in reverse order: the wrapper goes before the component it was made on,
  // and the test bed goes last.
  ArenaTestBed bed_;
  std::vector<const config::IRewardCampData*> steps_;
  std::shared_ptr<platform::GObject> root_;
  std::shared_ptr<CommonRewardCamp> camp_;
  std::set<std::int32_t> received_;
  std::vector<std::int32_t> claims_;
};

// The bar fills one unit per reached box and moves linearly towards the next (thresholds 3, 6, 10
// after the blank start).
TEST_F(CommonRewardCampTest, TheBarSitsOnReachedBoxesAndMovesBetweenThem) {
  // Value 4 has reached one box and is (4 - 3) / (6 - 3) of the way to the next: 1.333. Value 8
  // has reached two and is (8 - 6) / (10 - 6) further: 2.5. At 99 there is no next box, so the bar
  // stops at 3.
  const struct {
    std::int32_t value;
    double bar;
  } cases[] = {{0, 0.0}, {1, 1.0 / 3}, {3, 1.0}, {4, 1.0 + 1.0 / 3}, {6, 2.0}, {8, 2.5}, {10, 3.0}, {99, 3.0}};
  for (const auto& c : cases) {
    Assign(c.value);
    // Four entries, the blank one included, leave three steps between them.
    EXPECT_EQ(camp_->_bar->Max(), 3) << c.value;
    EXPECT_NEAR(camp_->_bar->Value(), c.bar, 1e-9) << c.value;
    EXPECT_EQ(camp_->_num->Text(), std::to_string(c.value));
  }
}

TEST_F(CommonRewardCampTest, TheBlankEntryIsHiddenAndTheBoxesShowTheirStates) {
  received_ = {3};
  Assign(6);
  ASSERT_EQ(camp_->_list->NumItems(), 4);
  EXPECT_FALSE(camp_->_list->GetItemAt(0)->Visible());
  // A value of 6 also reaches threshold 3, so being claimed takes precedence over being reached.
  EXPECT_EQ(StatePage(1), 2) << "claimed";
  EXPECT_EQ(StatePage(2), 1) << "exactly at its threshold";
  EXPECT_EQ(StatePage(3), 0);
  EXPECT_EQ(Box(2)->_list->NumItems(), 2);
  // Box 3 is the milestone 10, so this "3" is the list position and not the milestone's id.
  EXPECT_EQ(Box(3)->CustomData(), "3");
  EXPECT_EQ(Box(3)->ResourceURL(), "ui://Common/Btn_CommonRewardBox2") << "the last box";
  EXPECT_EQ(Box(1)->ResourceURL(), "ui://Common/Btn_CommonRewardBox");
}

// A track without the blank start: below the first threshold the bar is negative (shown empty).
TEST_F(CommonRewardCampTest, WithoutTheBlankEntryTheBarStartsAtTheFirstBox) {
  Assign(0, false);
  EXPECT_EQ(camp_->_bar->Max(), 2);
  // With nothing reached the bar stands a whole unit before box 0; reaching 3 brings it to exactly
  // 0.
  EXPECT_NEAR(camp_->_bar->Value(), -1.0, 1e-9);
  Assign(3, false);
  EXPECT_NEAR(camp_->_bar->Value(), 0.0, 1e-9);
}

TEST_F(CommonRewardCampTest, OneOrNoEntryKeepsTheBarAtZeroAndSpreadsNothing) {
  Assign(50, false, {steps_[0]});
  // One entry leaves no step, yet the maximum is kept at 1 instead of 0. The value stays 0
  // although 50 is far past the threshold.
  EXPECT_EQ(camp_->_bar->Max(), 1);
  EXPECT_EQ(camp_->_bar->Value(), 0);
  EXPECT_EQ(StatePage(0), 1) << "the box still shows its state";
  EXPECT_EQ(camp_->columnGap, 0);
  Assign(50, false, {});
  EXPECT_EQ(camp_->_bar->Value(), 0);
  EXPECT_EQ(camp_->_list->NumItems(), 0);
}

// (width − 100) / (n − 1) − 100, truncated toward zero: 700 wide, 4 entries: 100; 3 entries: 200.
// The gap places the boxes: box k at k * (100 + gap), the first at the list's start and the last
// touching its end (up to the truncation).
TEST_F(CommonRewardCampTest, TheGapSpreadsTheBoxesOverTheListsWidth) {
  auto xs = [](const CommonRewardCamp& camp) {
    std::vector<float> out;
    for (int k = 0; k < camp._list->NumItems(); ++k) out.push_back(camp._list->GetItemAt(k)->X());
    return out;
  };
  Assign(0);
  EXPECT_EQ(camp_->columnGap, 100);
  EXPECT_EQ(xs(*camp_), (std::vector<float>{0, 200, 400, 600}));
  Assign(0, false);
  EXPECT_EQ(camp_->columnGap, 200);
  EXPECT_EQ(xs(*camp_), (std::vector<float>{0, 300, 600}));
  // The second track needs its own root, held in a local that outlives the wrapper, and is
  // disposed by hand because TearDown only knows camp_.
  std::shared_ptr<platform::GObject> narrowRoot = MakeTrack(650);
  auto narrow = ui::UIObjectWrap<platform::GComponent>::Create<CommonRewardCamp>(narrowRoot.get());
  narrow->Assign(
      steps_, 0, [](const config::IRewardCampData*) { return false; }, [](const config::IRewardCampData*) {}, nullptr, true);
  EXPECT_EQ(narrow->columnGap, 83) << "550 / 3 - 100 = 83.3";
  // Boxes stand 100 + 83 = 183 apart; the last one ends at 549 + 100 = 649, one short of the width
  // because of the dropped fraction.
  EXPECT_EQ(xs(*narrow), (std::vector<float>{0, 183, 366, 549}));
  narrow->Dispose();
  // A single box stays at the start.
  Assign(0, false, {steps_[0]});
  EXPECT_EQ(xs(*camp_), (std::vector<float>{0}));
}

TEST_F(CommonRewardCampTest, ACompletedBoxClaimsAndOthersToggleTheirRewards) {
  received_ = {3};
  Assign(6);
  // Box 2 has threshold 6 and is not in received_, so the tap claims it.
  Click(2);
  EXPECT_EQ(claims_, (std::vector<std::int32_t>{6}));
  EXPECT_EQ(camp_->showAwardIndex, -1) << "a claim opens nothing";
  Click(3);
  EXPECT_EQ(camp_->showAwardIndex, 3);
  EXPECT_EQ(Box(3)->_showAward->SelectedIndex(), 1);
  // Box 1 is reached but already claimed, so its tap opens the rewards instead of claiming again.
  Click(1);
  EXPECT_EQ(camp_->showAwardIndex, 1) << "one open at a time";
  EXPECT_EQ(Box(3)->_showAward->SelectedIndex(), 0);
  Click(1);
  EXPECT_EQ(camp_->showAwardIndex, -1);
  EXPECT_EQ(claims_.size(), 1u);
}

// The track keeps copies of its milestones: entries gone after the assign (a reload's old rows,
// here objects the test frees) are never read again by a drawing or a tap.
TEST_F(CommonRewardCampTest, TheTrackDrawsAndClaimsFromItsOwnCopiesOfTheEntries) {
  auto first = std::make_unique<config::SeasonRewardCampData>(3, std::vector<config::ItemEntity>{{2001, 5}});
  auto second = std::make_unique<config::SeasonRewardCampData>(6, std::vector<config::ItemEntity>{{2001, 10}, {2002, 1}});
  Assign(6, true, {first.get(), second.get()});
  first.reset();
  second.reset();
  // Forces every visible box to be drawn again after the originals are gone; a kept pointer would
  // be read here.
  camp_->_list->RefreshVirtualList();
  EXPECT_EQ(StatePage(1), 1);
  EXPECT_EQ(Box(2)->_list->NumItems(), 2);
  Click(1);
  EXPECT_EQ(claims_, (std::vector<std::int32_t>{0})) << "the copy's id";
  Click(2);
  EXPECT_EQ(claims_.size(), 2u);
}

// Equal thresholds: no step to move along, the bar stays on the reached box.
TEST_F(CommonRewardCampTest, EqualThresholdsMakeNoDivisionByZero) {
  // Value 3 reaches both boxes at threshold 3, so the bar counts from box 1 and adds (3 - 3) / (6
  // - 3) = 0.
  Assign(3, false, {steps_[0], steps_[0], steps_[1]});
  EXPECT_TRUE(std::isfinite(camp_->_bar->Value()));
  EXPECT_NEAR(camp_->_bar->Value(), 1.0, 1e-9);
  // Below two equal thresholds only a finite result is required; the exact position is left open.
  Assign(2, false, {steps_[0], steps_[0]});
  EXPECT_TRUE(std::isfinite(camp_->_bar->Value()));
}

TEST_F(CommonRewardCampTest, TheBoxShowsItsThresholdLockAndDoubleMarks) {
  Assign(0);
  CommonRewardBox* box = Box(1);
  EXPECT_FALSE(box->_num->Text().empty());
  // The argument runs opposite to the page: false selects page 1 and true page 0.
  box->SetLock(false);
  EXPECT_EQ(box->_lock->SelectedIndex(), 1);
  box->SetLock(true);
  EXPECT_EQ(box->_lock->SelectedIndex(), 0);
  box->SetDouble(true);
  EXPECT_EQ(box->_isDouble->SelectedIndex(), 1);
  box->Assign(steps_[0], 7, false);
  EXPECT_EQ(box->_state->SelectedIndex(), 0) << "a page the controller lacks: the first";
  // Null data is accepted and empties the reward list.
  box->Assign(nullptr, -1, false);
  EXPECT_EQ(box->_list->NumItems(), 0);
}

}  // namespace
}  // namespace contest
