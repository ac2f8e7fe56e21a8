/*
 * Drives the totem and breakthrough screens against a test bed: a test stages the owned items and
 * a halidom level, opens the screen, then checks controller pages, texts and the requests sent.
 * The level table makes a wrong row visible in the result, since attributes grow with the level
 * and the second cost item sits on two levels only. Opening, pushes and requests take frames to
 * arrive, so the tests step the bed until a condition holds before they read the widgets.
 */
#include "gear/halidoms/ui/HalidomTotemDialog.h"

#include <gtest/gtest.h>

#include "gear/halidoms/ui/HalidomWidgets.h"
#include "gear/testing/HalidomScreenBed.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/halidom.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace {

using TBed = HalidomScreenBed;

// Halidom 1: levels 1 to 30, level 20 a key point; each level costs 901 x 2, levels 14 and 15
// also 902 x 1; level l gives attack percent l / 100 and attack l x 10.
std::string TotemLevels() {
  // Both list columns are quoted because they hold commas themselves. Level 14 gives
  // 1,14,"6,0.140000,0,140","901,2,902,1",0 and level 20 is the one row ending in 1.
  std::string rows;
  for (int l = 1; l <= 30; ++l) {
    rows += "1," + std::to_string(l) + ",\"6," + std::to_string(l / 100.0) + ",0," + std::to_string(l * 10) + "\",\"901,2" +
            (l == 14 || l == 15 ? ",902,1" : "") + "\"," + (l == 20 ? "1" : "0") + "\n";
  }
  return rows;
}

class HalidomTotemDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts();  // "LevelText" reads "Lv.{0}"
    bed_.LogIn();
  }
  // The level is pushed before the dialog opens, so the first draw already has it. Waiting for
  // halidomId == 1 matters because the field starts at 0 and a visible dialog may not have its
  // halidom yet. The dialog found by the last poll is returned and can be null, so callers assert
  // it first.
  std::shared_ptr<HalidomTotemDialog> OpenAt(std::int32_t level) {
    bed_.Halidoms(TBed::Halidom(1, level));
    hero::OpenDialogAs<IHalidomIdDialog>("HalidomTotemDialog", [](IHalidomIdDialog& d) { d.Assgin(1); });
    std::shared_ptr<HalidomTotemDialog> d;
    bed_.StepUntil([&] {
      d = ui::UIHelper::GetDialog<HalidomTotemDialog>();
      return d && d->state == ui::State::Visible && d->halidomId == 1;
    });
    return d;
  }
  // Null when the item is not an attribute line.
  static UnitHalidomAttrLine* Line(platform::GList* list, int i) {
    return dynamic_cast<UnitHalidomAttrLine*>(list->GetItemAt(i));
  }

  TBed bed_{TotemLevels(), "", 10};
};

TEST_F(HalidomTotemDialogTest, AFiveLevelJumpPricesTheNextFiveRows) {
  bed_.Owned(901, 100);
  bed_.Owned(902, 10);
  auto d = OpenAt(13);
  ASSERT_TRUE(d && d->_costList && d->_halidom);
  EXPECT_TRUE(d->canUpFiveTimes);
  EXPECT_EQ(d->_stateFive->SelectedIndex(), 1);
  EXPECT_EQ(d->_nextLevel->Text(), "Lv.18");
  EXPECT_EQ(d->_curLevel->Text(), "Lv.13");
  // The price sums the rows to be reached, 14 to 18, not the current row 13: 5 x 2 of item 901,
  // and one 902 from each of rows 14 and 15.
  EXPECT_EQ(d->_levelUpCost, (std::vector<std::int32_t>{901, 10, 902, 2}));
  ASSERT_EQ(d->_costList->Content()->NumItems(), 2);
  EXPECT_EQ(d->_bar->Value(), 3);
  EXPECT_EQ(d->_bar->Max(), 9);
  EXPECT_EQ(d->_title->Text(), "H1");
  EXPECT_EQ(d->_img->Url(), "img1");
  // The statue is drawn large and does not react to taps.
  EXPECT_EQ(d->_halidom->_measure->SelectedIndex(), 1);
  EXPECT_FALSE(d->_halidom->Touchable());
  // Row 18's attributes beside row 13's.
  ASSERT_EQ(d->_attrList->NumItems(), 2);
  // The table holds the percentage as a fraction, so 0.13 reads 13.00%.
  EXPECT_EQ(Line(d->_attrList, 0)->_num2->Text(), "13.00%");
  EXPECT_EQ(Line(d->_attrList, 0)->_num3->Text(), "18.00%");
  EXPECT_EQ(Line(d->_attrList, 1)->_stateLevelMax->SelectedIndex(), 0);
  TBed::Tap(d->_btnSoul->Content());
  ASSERT_TRUE(bed_.WaitRequests("HalidomRequest", 1));
  auto sent = bed_.Requests<pbproto::HalidomRequest>("HalidomRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::HalidomRequestType::HalidomReqLevelUpFive);
  EXPECT_EQ(sent[0].halidomID, 1);
}

TEST_F(HalidomTotemDialogTest, ABreakthroughIsASingleLevelAndItsStarPushOpensTheCelebration) {
  bed_.Owned(901, 100);
  auto d = OpenAt(19);
  ASSERT_TRUE(d);
  // Item 901 is plentiful, so it is the key point at level 20, the very next level, that rules out
  // the five-level jump here.
  EXPECT_FALSE(d->canUpFiveTimes);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_nextLevel->Text(), "Lv.20");
  EXPECT_EQ(d->_levelUpCost, (std::vector<std::int32_t>{901, 2}));
  EXPECT_EQ(d->_btnTupo->redDot->SelectedIndex(), 1);
  TBed::Tap(d->_btnTupo->Content());
  ASSERT_TRUE(bed_.WaitRequests("HalidomRequest", 1));
  EXPECT_EQ(bed_.Requests<pbproto::HalidomRequest>("HalidomRequest")[0].reqType, pbproto::HalidomRequestType::HalidomReqLevelUp);
  // The push that raises the stars opens the breakthrough screen on this halidom.
  bed_.Halidoms(TBed::Halidom(1, 20), false);
  std::shared_ptr<HalidomBreakThroughDialog> up;
  // Visibility alone is not enough: nextStars starts at 0 and is 2 only once the screen has been
  // given the halidom.
  ASSERT_TRUE(bed_.StepUntil([&] {
    up = ui::UIHelper::GetDialog<HalidomBreakThroughDialog>();
    return up && up->state == ui::State::Visible && up->nextStars == 2;
  }));
  EXPECT_EQ(up->curStars, 1);
  EXPECT_EQ(up->_curImage->Url(), "img1");
  ASSERT_EQ(up->_attrList->NumItems(), 2);
  UnitHalidomAttrLine* pct = Line(up->_attrList, 0);
  // The three numbers are before, gain and after, 0.19 + 0.01 = 0.20, from rows 19 and 20.
  EXPECT_EQ(pct->_num1->Text(), "19.00%");
  EXPECT_EQ(pct->_num2->Text(), "1.00%");
  EXPECT_EQ(pct->_num3->Text(), "20.00%");
  EXPECT_EQ(d->_curLevel->Text(), "Lv.20");
  // A push without a new star refreshes the totem only.
  up->Close();
  // Lets the close finish first, so that a visible state after the next push could only come from
  // a reopening.
  bed_.StepFrames(2);
  bed_.Halidoms(TBed::Halidom(1, 21), false);
  ASSERT_TRUE(bed_.StepUntil([&] { return d->_curLevel->Text() == "Lv.21"; }));
  EXPECT_NE(up->state, ui::State::Visible);
}

TEST_F(HalidomTotemDialogTest, TheTopLevelShowsAFullBarAndTheMaximumLook) {
  auto d = OpenAt(30);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_levelMax->SelectedIndex(), 1);
  EXPECT_EQ(d->_bar->Value(), 9);
  EXPECT_EQ(d->_bar->Max(), 9);
  ASSERT_EQ(d->_attrList->NumItems(), 2);
  EXPECT_EQ(Line(d->_attrList, 1)->_stateLevelMax->SelectedIndex(), 1);
  // With no row above level 30, the second number falls back to the text of a zero value.
  EXPECT_EQ(Line(d->_attrList, 1)->_num3->Text(), player::UITextHelper::GetAttrValue(0, 0.0));
  // The cost shown is the top row's.
  EXPECT_EQ(d->_levelUpCost, (std::vector<std::int32_t>{901, 2}));
}

TEST_F(HalidomTotemDialogTest, ALevelAtTheIntMaximumIsHeldNotOverflowed) {
  // The server's level is any int32: the target level of the largest is held at the int's end.
  auto d = OpenAt(2147483647);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_levelMax->SelectedIndex(), 1);
}

// The breakthrough screen of a level at the int's low end: the level before it is held there.
TEST_F(HalidomTotemDialogTest, TheBreakthroughOfALevelAtTheIntMinimumIsHeld) {
  // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
  // spelled as one negated int literal.
  bed_.Halidoms(TBed::Halidom(1, -2147483647 - 1));
  auto opening = ui::UIHelper::OpenDialog<HalidomBreakThroughDialog>();
  ASSERT_TRUE(bed_.StepUntil([&] { return opening.IsCompleted(); }));
  std::shared_ptr<HalidomBreakThroughDialog> up = opening.Result();
  ASSERT_TRUE(up);
  up->Assign(1);
  // The table has no rows at such levels, so there is no attribute to list.
  EXPECT_EQ(up->_attrList->NumItems(), 0);
}

TEST_F(HalidomTotemDialogTest, AShortSecondItemOpensItsSourceAndSendsNothing) {
  bed_.Owned(901, 100);
  auto d = OpenAt(13);
  ASSERT_TRUE(d);
  // Same level as the five-level test, but no 902 is owned, so the offer drops to the single row
  // 14.
  EXPECT_FALSE(d->canUpFiveTimes);
  ASSERT_EQ(d->_levelUpCost, (std::vector<std::int32_t>{901, 2, 902, 1}));
  EXPECT_EQ(d->_costList->Content()->GetItemAt(1)->AsCom()->GetController("state")->SelectedIndex(), 1);
  TBed::Tap(d->_btnSoul->Content());
  std::shared_ptr<item::ItemSourceDialog> source;
  ASSERT_TRUE(bed_.StepUntil([&] {
    source = ui::UIHelper::GetDialog<item::ItemSourceDialog>();
    return source && source->_info.ID() == 902;
  }));
  // The tap must stop at the source screen: 901 is covered, 902 is not, and one short item is
  // enough to hold the request back.
  EXPECT_EQ(bed_.RequestCount("HalidomRequest"), 0u);
}

}  // namespace
}  // namespace gear
