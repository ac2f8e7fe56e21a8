/*
 * Checks that the outcome pop-ups open by themselves when their server push arrives, and that they
 * show the right values. No test calls Assign: each pushes a message, settles, and then looks the
 * dialog up by name in the dialog manager. Base aptitude is 40 for both companions and the quality
 * step lies at 44, so small extra values cross it.
 */
#include "companion/beauty/BeautyResultDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/beauty/BeautyWidgets.h"
#include "companion/testing/CompanionTestBed.h"
#include "config/BeautyTable.h"
#include "core/GameAgent.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace companion {
namespace {

class BeautyResultDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddBeautyScreens();
    bed_.AddResultScreens();
    // The step at 44 falls between the totals 43 and 45 used below, so the two cells must differ
    // in quality.
    CompanionTestBed::LoadAptitudeQualities("0,2\n44,3\n");
    // Four heading lines come before the data, with column names and types first; the two
    // companions follow.
    player::LoadCsvText(config::BeautyTable::Instance(),
                        "ID,SeasonLimit,Quality,Aptitude,@Name,HeadIcon,WholeIcon\n"
                        "int32,int32,int32,int32,string,string,string\na,b,c,d,e,f,g\n,,,,,,\n"
                        "1,1,3,40,Ann,head_ann,whole_ann\n2,1,4,40,Bea,head_bea,bea_withSPmodel\n");
    bed_.LogIn("t-ann");
  }
  void TearDown() override {
    // A pop-up left open would be found by the next test's lookup.
    for (const char* name : {"BeautyPromoteDialog", "BeautyQualityImprovementDialog", "BeautyRevealDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    bed_.Settle();
  }
  template <class T>
  std::shared_ptr<T> Shown(const char* name) {
    // Gives null both when no such dialog is open and when it is of another type, so a null result
    // can stand for "not opened".
    return std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
  }
  // The red point is always set, which lets a test prove that the quality screen hides it.
  void Record(int id, int exAptitude) {
    bed_.Push("BeautyNotify", "{\"isInit\": false, \"infoList\": [{\"ID\": " + std::to_string(id) +
                                  ", \"Knowledge\": 0, \"Intimacy\": 0, \"GoodLevel\": 1, \"Unlock\": true, "
                                  "\"EncounterValue\": 0, \"HaveFunCount\": 0, \"UnlockTime\": 0, \"RedPoint\": true, "
                                  "\"ExAptitude\": " +
                                  std::to_string(exAptitude) + "}]}");
  }

  CompanionTestBed bed_;
};

TEST_F(BeautyResultDialogsTest, AGiftOfBothKindsShowsOneCellPerValueOnItsPage) {
  bed_.Push("BeautyGivingGiftResultNotify", R"({"Results": [{"ID": 1, "Value": 30, "ValueType": 1},
      {"ID": 2, "Value": 5, "ValueType": 2}]})");
  bed_.Settle();
  auto d = Shown<BeautyPromoteDialog>("BeautyPromoteDialog");
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_showList->NumChildren(), 2);
  auto* first = dynamic_cast<UnitBeautyIconHeadItem*>(d->_showList->GetChildAt(0));
  auto* second = dynamic_cast<UnitBeautyIconHeadItem*>(d->_showList->GetChildAt(1));
  ASSERT_NE(first, nullptr);
  // Value type 1 selects page 0 and type 2 page 1.
  EXPECT_EQ(first->_state->SelectedIndex(), 0);
  EXPECT_EQ(first->_getText->Text(), "+30");
  EXPECT_EQ(first->_icon->Url(), "head_ann");
  // The quality pages start at quality 2, so Ann's 3 is page 1.
  EXPECT_EQ(first->_quality->SelectedIndex(), 1);
  EXPECT_EQ(second->_state->SelectedIndex(), 1);
  EXPECT_EQ(second->_getText->Text(), "+5");
}

// A rise to the largest aptitude the server can send: the total with the row's base holds at
// the int's largest instead of overflowing.
TEST_F(BeautyResultDialogsTest, ARiseToTheLargestAptitudeHoldsItsTotal) {
  // Sets the starting value; without it the large value would be the first one seen and would open
  // nothing.
  Record(1, 3);
  bed_.Settle();
  Record(1, 2147483647);
  bed_.Settle();
  auto d = Shown<BeautyQualityImprovementDialog>("BeautyQualityImprovementDialog");
  ASSERT_NE(d, nullptr);
  // 3 extra on the base of 40.
  EXPECT_EQ(d->_attrValue->Text(), "43");
  EXPECT_EQ(d->_nextValue->Text(), "2147483647");
}

TEST_F(BeautyResultDialogsTest, AnAptitudeRiseShowsBothTotalsWithTheirOwnQualities) {
  Record(1, 3);  // the first value seen announces nothing
  bed_.Settle();
  EXPECT_EQ(Shown<BeautyQualityImprovementDialog>("BeautyQualityImprovementDialog"), nullptr);
  Record(1, 5);
  bed_.Settle();
  auto d = Shown<BeautyQualityImprovementDialog>("BeautyQualityImprovementDialog");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_attrValue->Text(), "43");
  EXPECT_EQ(d->_nextValue->Text(), "45");
  ASSERT_EQ(d->_list->NumChildren(), 2);
  auto* before = dynamic_cast<UnitBeautyShowItem*>(d->_list->GetChildAt(0));
  auto* after = dynamic_cast<UnitBeautyShowItem*>(d->_list->GetChildAt(1));
  EXPECT_EQ(before->_aptitude->Text(), "43");
  // Each cell takes its quality from its own total: 43 stays under the step, 45 passes it.
  EXPECT_EQ(before->_quality->SelectedIndex(), 0);  // below 44: quality 2
  EXPECT_EQ(after->_aptitude->Text(), "45");
  EXPECT_EQ(after->_quality->SelectedIndex(), 1);  // quality 3
  // The record's red point is set, yet the cell must not show it.
  EXPECT_EQ(after->_redDot->SelectedIndex(), 0);
}

TEST_F(BeautyResultDialogsTest, ATalkReachingOneCompanionRevealsItAndSPAnywhereLoadsAModel) {
  struct Case {
    int id;
    int page;
  };
  // Bea's icon has SP in the middle of its name, so a check of only the start or end would miss
  // it.
  for (const Case& c : std::vector<Case>{{1, 0}, {2, 1}}) {
    bed_.Push("BeautyConspireResultNotify", "{\"ConspireList\": [{\"ID\": " + std::to_string(c.id) + ", \"Knowledge\": 12}]}");
    bed_.Settle();
    auto d = Shown<BeautyRevealDialog>("BeautyRevealDialog");
    ASSERT_NE(d, nullptr);
    // A talk that reached a single companion opens the reveal screen instead of the confide one.
    EXPECT_FALSE(ui::UIHelper::ContainsDialog("BeautyConfideDialog"));
    EXPECT_EQ(d->_wholeShow->SelectedIndex(), c.page) << c.id;
    EXPECT_EQ(d->_showText->Text(), "12");
    EXPECT_TRUE(d->_heartVfx->Visible());
    // Only the flat picture goes through this loader, so its address is checked on page 0 alone.
    if (c.page == 0) {
      EXPECT_EQ(d->_beautyLoader->Url(), "whole_ann");
    }
    // Closing by tap also clears the way for the next case, whose lookup must find a newly opened
    // dialog.
    EXPECT_TRUE(d->_click->FireClick());
    bed_.Settle();
    EXPECT_FALSE(ui::UIHelper::ContainsDialog("BeautyRevealDialog"));
  }
}

}  // namespace
}  // namespace companion
