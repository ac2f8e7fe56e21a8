/*
 * Drives the high-level star page through an opened HeroStarUpDialog, with small config tables
 * loaded from text and hero records pushed as JSON. Show pushes the heroes, selects one and
 * refreshes the tab; the tests then tap controls and read controller pages, tips and captured
 * requests. They cover the layout for a given sub-star, previewing a later step, and the redraw
 * after a result dialog closes. Dialogs, tips and requests arrive over later frames, so the tests
 * step the bed until they appear.
 */
#include <gtest/gtest.h>

#include "config/HeroAwakeTable.h"
#include "config/HeroStarTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "hero/ui/RoleUpStarResultDialog.h"
#include "hero/ui/StarUpHighLevelPage.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "widget/ButtonWithRedDot.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Stars 14 and 15 have five sub-star rows each; every step costs item 7 × 5 and one copy at 14.
class StarUpHighLevelPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,4,0,5,16,1,,Ann,icon101,,\n102,4,0,5,16,1,,Bea,icon102,,\n");
    // The list cells below are quoted because their own commas would otherwise split them into
    // extra columns.
    std::string rows = "Star,SubStar,Season,NeedItems,NeedSameHero\nint32,int32,int32,list<int32>,list<int32>\na,b,c,d,e\n,,,,\n";
    for (int star : {14, 15}) {
      for (int sub = 0; sub < 5; ++sub) {
        rows += std::to_string(star) + "," + std::to_string(sub) + ",1,\"7,5\",\"14,1\"\n";
      }
    }
    // Star 16 has one row and no copy cost, so the last sub-star of 15 still has a step to lead
    // to.
    rows += "16,0,1,\"7,5\",\n";
    player::LoadCsvText(config::HeroStarTable::Instance(), rows);
    config::HeroStarTable::Instance().SetMaxStar(99);
    player::LoadCsvText(config::HeroAwakeTable::Instance(), "Level,NeedItems\nint32,list<int32>\nl,n\n,\n1,\"7,5\"\n");
    config::HeroAwakeTable::Instance().SetMaxAwake(99);
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Quality,Value1,Value2,Style\n"
                        "int32,ItemType,ItemSubType,int32,int32,int32,ItemStyle\n"
                        "id,t,s,q,v1,v2,st\n,,,,,,\n7,1,1,1,0,0,1\n");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog")});
    bed_.AddRow("ItemSourceDialog", "Empty");
    bed_.LogIn();
  }
  // The stage is shared by the whole process and a closing result turns its touch off, so a test
  // that stops midway would leave later tests unable to tap.
  void TearDown() override { platform::Stage::Inst().SetTouchable(true); }

  // Opens the tab on the first call and reuses it afterwards, so a second call in the same test
  // also checks that the page redraws cleanly over another hero's state.
  void Show(const std::string& heroes, const std::string& selectUid) {
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + heroes + "]}");
    bed_.BrowseHeroes(selectUid);
    if (!tab_) tab_ = bed_.Open<HeroStarUpDialog>();
    ASSERT_TRUE(tab_);
    tab_->Refresh();
    ASSERT_TRUE(tab_->_starUpHL);
  }
  StarUpHighLevelPage& Page() { return *tab_->_starUpHL; }
  static std::string Sub(int subStar) { return "\"SubStar\": " + std::to_string(subStar); }
  // One controller page per button, left to right: 0 ahead, 1 selected, 2 done.
  std::vector<int> ButtonStates() {
    std::vector<int> out;
    for (Btn_Star* b : Page()._btnStar) out.push_back(b->_state->SelectedIndex());
    return out;
  }
  std::vector<int> LineStates() {
    std::vector<int> out;
    for (Line_Star* l : Page()._lineStar) out.push_back(l->_state->SelectedIndex());
    return out;
  }

  HeroCollectionScreenBed bed_;
  std::shared_ptr<HeroStarUpDialog> tab_;
};

TEST_F(StarUpHighLevelPageTest, TheButtonsAndLinesFollowTheSubStarAndTheNextStep) {
  Show(HT::Hero("a", 101, 14, 1, 900, Sub(2)) + ", " + HT::Hero("b", 101, 14, 1, 900, Sub(4)), "a");
  EXPECT_EQ(tab_->_starupType->SelectedIndex(), 1);
  ASSERT_EQ(Page()._btnStar.size(), 5u);
  ASSERT_EQ(Page()._lineStar.size(), 4u);
  // At sub-star 2 buttons 0 and 1 are done and button 2 is the step on offer, which leads to
  // sub-star 3.
  EXPECT_EQ(ButtonStates(), (std::vector<int>{2, 2, 1, 0, 0}));
  // A line is lit only between two done buttons, so two done buttons give one lit line.
  EXPECT_EQ(LineStates(), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(Page().curIndex, 1);
  EXPECT_EQ(Page().nextStar, 14);
  EXPECT_EQ(Page().nextSubStar, 3);
  EXPECT_FALSE(Page()._hasStarRow);
  EXPECT_EQ(Page()._list->NumItems(), static_cast<int>(Page()._attrDatas.size()));
  EXPECT_EQ(Page()._name->Text(), "星晖 3");

  // The last row of a star leads to the next star's first, with a star row.
  Show(HT::Hero("a", 101, 14, 1, 900, Sub(2)) + ", " + HT::Hero("b", 101, 14, 1, 900, Sub(4)), "b");
  EXPECT_EQ(Page().nextStar, 15);
  EXPECT_EQ(Page().nextSubStar, 0);
  EXPECT_TRUE(Page()._hasStarRow);
  // The star row takes one list entry on top of the attribute rows.
  EXPECT_EQ(Page()._list->NumItems(), static_cast<int>(Page()._attrDatas.size()) + 1);
  EXPECT_EQ(Page()._name->Text(), "升星");
  EXPECT_EQ(ButtonStates(), (std::vector<int>{2, 2, 2, 2, 1}));
}

TEST_F(StarUpHighLevelPageTest, APreviewRefusesToSendAndSurvivesTheSkillSwitch) {
  // With 100 of item 7 against a cost of 5, the item cost cannot be what stops the send; only the
  // preview can.
  bed_.Hero().SetItems({{"i7", 7, 100, false}});
  Show(HT::Hero("a", 101, 14, 1, 900, Sub(2)) + ", " + HT::Hero("c", 101, 14, 0, 10), "a");
  HeroCollectionScreenBed::Tap(Page()._btnStar[0]);  // a done step: nothing
  EXPECT_FALSE(Page().isPre);
  HeroCollectionScreenBed::Tap(Page()._btnStar[4]);
  EXPECT_TRUE(Page().isPre);
  // Button i stands for the step to sub-star i + 1; the last button, index 4, passes the end of
  // star 14 and so means 15 with sub-star 0.
  EXPECT_EQ(Page().nextStar, 15);
  EXPECT_EQ(Page().nextSubStar, 0);
  // Only the selected mark moves, from button 2 to button 4; the done buttons keep showing the
  // hero's real progress.
  EXPECT_EQ(ButtonStates(), (std::vector<int>{2, 2, 0, 0, 1}));

  bed_.Tap(Page()._upBtn->Content());
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "StarUpHLPreviewDesc");
  ASSERT_GE(Page()._roleList->NumItems(), 1);
  // A material card is refused in a preview as well, with a second tip and no selection dialog.
  HeroCollectionScreenBed::Tap(Page()._roleList->GetChildAt(0));
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Tips().size() >= 2; }));
  EXPECT_EQ(bed_.Tips().back(), "StarUpHLPreviewDesc");
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("HeroSelectDialog"));

  // Switching the skill page redraws the skill only; target and button marks of the preview must
  // stay.
  HeroCollectionScreenBed::Tap(Page()._exchangeBtn);
  EXPECT_EQ(Page()._page->SelectedIndex(), 1);
  EXPECT_TRUE(Page().isPre);
  EXPECT_EQ(Page().nextStar, 15);
  EXPECT_EQ(ButtonStates(), (std::vector<int>{2, 2, 0, 0, 1}));

  // The current step's button leaves the preview; the step then goes out with its target.
  HeroCollectionScreenBed::Tap(Page()._btnStar[2]);
  EXPECT_FALSE(Page().isPre);
  EXPECT_EQ(Page().nextSubStar, 3);
  bed_.Tap(Page()._upBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("HeroStarUpRequest", 1));
  const auto sent = bed_.Hero().Requests<pbproto::HeroStarUpRequest>("HeroStarUpRequest");
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].HeroParamList.size(), 1u);
  // Hero c, the other copy of 101 at star 14, was put into the material slot without any tap on a
  // card.
  EXPECT_EQ(sent[0].HeroParamList[0].sameHeroList, (std::vector<std::string>{"c"}));
  EXPECT_EQ(sent[0].HeroParamList[0].targetStar(), 14);
  EXPECT_EQ(sent[0].HeroParamList[0].targetSubStar(), 3);
}

TEST_F(StarUpHighLevelPageTest, ASubStarResultFillsTheLineWithInputHeldOff) {
  Show(HT::Hero("a", 101, 14, 1, 900, Sub(2)), "a");
  // The same hero is pushed one sub-star further, which stands in for the server's answer to a
  // rise.
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 14, 1, 900, Sub(3)) + "]}");
  std::shared_ptr<RoleUpSubStarResultDialog> result;
  // Waiting for the callback as well as the dialog matters, because closing before it is set would
  // not start the page's redraw.
  ASSERT_TRUE(bed_.StepUntil([&] {
    result = std::dynamic_pointer_cast<RoleUpSubStarResultDialog>(
        ui::UIDialogManager::Instance().GetDialog("RoleUpSubStarResultDialog"));
    return result != nullptr && result->_callback != nullptr;
  }));
  // The page keeps its old copy while the result is open; the difference between copy and record
  // is what the animation needs.
  EXPECT_EQ(Page()._heroWrapInfo.SubStar(), 2);
  result->DoClose();
  EXPECT_FALSE(platform::Stage::Inst().Touchable());
  // Right after the close the line is still unlit: its page changes only when the fill has ended.
  EXPECT_EQ(Page()._lineStar[1]->_state->SelectedIndex(), 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return Page()._lineStar[1]->_state->SelectedIndex() == 1; }));
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  EXPECT_EQ(Page()._btnStar[2]->vfxPlays, 1);
  EXPECT_EQ(Page()._heroWrapInfo.SubStar(), 3);
  // The redraw runs after the fill, so button 3 is now the selected step.
  EXPECT_EQ(ButtonStates(), (std::vector<int>{2, 2, 2, 1, 0}));
  EXPECT_EQ(Page().nextSubStar, 4);
}

TEST_F(StarUpHighLevelPageTest, AResultFromTheFirstSubStarRefreshesAtOnce) {
  Show(HT::Hero("a", 101, 14, 1, 900), "a");
  // At sub-star 0 there is no line before the next button, which -1 stands for.
  EXPECT_EQ(Page().curIndex, -1);
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 14, 1, 900, Sub(1)) + "]}");
  std::shared_ptr<RoleUpSubStarResultDialog> result;
  ASSERT_TRUE(bed_.StepUntil([&] {
    result = std::dynamic_pointer_cast<RoleUpSubStarResultDialog>(
        ui::UIDialogManager::Instance().GetDialog("RoleUpSubStarResultDialog"));
    return result != nullptr && result->_callback != nullptr;
  }));
  result->DoClose();
  // With no line to fill, input is never left off and the new record shows as soon as the result
  // closes.
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  EXPECT_EQ(Page()._heroWrapInfo.SubStar(), 1);
  EXPECT_EQ(Page().nextSubStar, 2);
}

}  // namespace
}  // namespace hero
