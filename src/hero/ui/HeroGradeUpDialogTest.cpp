/*
 * Drives the grade-up dialog and the hero message box through a test bed with a simulated game and
 * a stepped loop. Tests push heroes as JSON, some replace config tables with short CSV texts, and
 * then they open dialogs, tap controls and read the resulting fields. Opening, closing and
 * messages take loop steps, so checks on them come after a wait such as StepUntil or Settle.
 */
#include <gtest/gtest.h>

#include "config/HeroGradeTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "hero/testing/HeroListScreenBed.h"
#include "hero/ui/HeroDetailTabWidget.h"
#include "hero/ui/HeroDialog.h"
#include "hero/ui/HeroGradeUpDialog.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/VerticalAsset.h"

namespace hero {
namespace {

class HeroGradeUpDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("TextGradeUp,Grade up\n");
    bed_.LogIn();
  }
  // Waits for the uid as well as visibility, because the opener stores the uid only after the
  // dialog has opened. It returns what the last poll found, so callers check for null.
  std::shared_ptr<HeroGradeUpDialog> OpenFor(const std::string& uid) {
    OpenHeroGradeUpDialog(uid);
    std::shared_ptr<HeroGradeUpDialog> dialog;
    bed_.Loop().StepUntil([&] {
      dialog = ui::UIHelper::GetDialog<HeroGradeUpDialog>();
      return dialog && dialog->state == ui::State::Visible && dialog->_heroUID == uid;
    });
    return dialog;
  }
  HeroListScreenBed bed_;
};

// A cost entry of count 0 is left out of the level block's cells but shown on the dialog's button.
TEST_F(HeroGradeUpDialogTest, AZeroCountCostIsShownOnlyByTheDialogsButton) {
  // The need list reads as id and count pairs: item 7 with count 1, then item 8 with count 0. The
  // cost of going from grade 0 to 1 stands in the row of grade 1.
  player::LoadCsvText(config::HeroGradeTable::Instance(),
                      "Grade,MaxLevel,NeedItems\nint32,int32,list<int32>\ng,m,n\n,,\n0,10,\n1,20,\"7,1,8,0\"\n");
  // Gem 7 is a money: the item rules read its balance.
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\ni,t\n,\n7,100\n");
  // A balance of 1 just covers the one gem needed, and item 8 needs nothing, so the grade-up is
  // affordable.
  bed_.SetMoney(7, 1);
  // The hero is grade 0 at level 10, exactly that grade's cap. One level lower, Refresh would
  // return before working out the cost.
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("g1", 102, 3, 1, 0, 10) + "]}");
  auto dialog = OpenFor("g1");
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->needItems.size(), 2u);
  EXPECT_TRUE(dialog->canGradeUp);
  EXPECT_EQ(dialog->_upBtn->slots.itemNum->SelectedIndex(), 1);  // both positions shown
  EXPECT_EQ(dialog->_upBtn->slots.num2->Text().empty(), false);
  EXPECT_EQ(dialog->_upBtn->Title(), "Grade up");

  // Reaches the level block of the same hero through the list, to compare its count of cost cells
  // with the button's two.
  auto list = bed_.Open<HeroDialog>();
  bed_.Loop().StepFrames(2);
  HeroListScreenBed::Tap(dynamic_cast<HeorDialogItem*>(list->_list->GetItemAt(0))->roleItem);
  std::shared_ptr<HeroUpgradeDialog> page;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    page = ui::UIHelper::GetDialog<HeroUpgradeDialog>();
    return page && page->_heroWrapInfo.HasUID();
  }));
  // Only item 7 is counted here; the zero entry is left out, yet the hero still shows as ready to
  // grade up.
  EXPECT_EQ(page->_upgrade->SetConsumeItems(), 1);
  EXPECT_EQ(page->_upgrade->_canGradeUp->SelectedIndex(), 1);
  EXPECT_EQ(page->_upgrade->_upBtn->redDot->SelectedIndex(), 1);
}

// The lines read grade, level cap, then the attributes: each plain line shows before, the change and after
// in the attribute line's own texts.
TEST_F(HeroGradeUpDialogTest, TheAttributeLinesShowTheGradeAndTheLevelCapBeforeAndAfter) {
  player::LoadCsvText(config::HeroGradeTable::Instance(),
                      "Grade,MaxLevel,NeedItems\nint32,int32,list<int32>\ng,m,n\n,,\n0,10,\n1,20,\"7,1\"\n");
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("g1", 102, 3, 1, 0, 10) + "]}");
  auto dialog = OpenFor("g1");
  ASSERT_NE(dialog, nullptr);
  // Attribute lines may follow, so only the two leading ones are required.
  ASSERT_GE(dialog->_list->NumChildren(), 2);
  struct Want {
    const char* attr;
    const char* before;
    const char* change;
    const char* after;
  };
  // The change column is after minus before: 1 - 0 = 1 for the grade and 20 - 10 = 10 for the cap.
  // The labels are the text keys themselves, as SetUp supplies a text only for the button title.
  const Want wants[] = {{"Grade", "0", "1", "1"}, {"LevelMaxLimit", "10", "10", "20"}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* line = dialog->_list->GetChildAt(i)->AsCom();
    ASSERT_NE(line, nullptr);
    // A missing child or one of another type yields "(none)", so the test reports a readable
    // mismatch instead of reading through null.
    auto text = [line](const char* name) {
      auto* field = dynamic_cast<platform::GTextField*>(line->GetChild(name));
      return field ? field->Text() : std::string("(none)");
    };
    EXPECT_EQ(text("attr"), wants[i].attr);
    EXPECT_EQ(text("num1"), wants[i].before);
    EXPECT_EQ(text("num2"), wants[i].change);
    EXPECT_EQ(text("num3"), wants[i].after);
  }
}

// With no row above the hero's grade, Refresh returns after the first cell. The second cell
// therefore keeps its empty uid and no attribute lines are made.
TEST_F(HeroGradeUpDialogTest, AtTheHighestGradeOnlyTheFirstHeroCellIsFilled) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("top", 101, 3, 1, 2, 30) + "]}");
  auto dialog = OpenFor("top");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dynamic_cast<RecordingRole*>(dialog->_role1)->uid, "top");
  EXPECT_TRUE(dynamic_cast<RecordingRole*>(dialog->_role1)->hasName);
  EXPECT_EQ(dynamic_cast<RecordingRole*>(dialog->_role2)->uid, "");
  EXPECT_TRUE(dialog->_attrDatas.empty());
}

// Short of the grade's cost the button sends nothing and opens the source of the first short item.
TEST_F(HeroGradeUpDialogTest, AShortGradeUpOpensTheItemSourceAndStaysOpen) {
  // The hero is at its level cap but the test grants no items or money, so the cost is what stops
  // the grade-up.
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("g1", 102, 3, 1, 0, 10) + "]}");
  auto dialog = OpenFor("g1");
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->canGradeUp);
  EXPECT_EQ(dialog->_upBtn->grey->SelectedIndex(), 1);
  HeroListScreenBed::Tap(dialog->_upBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); }));
  // Lets messages still under way arrive first; otherwise an empty request list could just mean it
  // was checked too early.
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Game().ReceivedOf("HeroRequest").empty());
  EXPECT_EQ(dialog->state, ui::State::Visible);
}

// A hero that leaves the roster while its detail is open: the page keeps what it showed and
// the tab bar closes every page, without an error in any handler.
TEST_F(HeroGradeUpDialogTest, AHeroGoneFromTheNodeClosesTheDetailPages) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("h1", 101, 3, 1) + "]}");
  auto list = bed_.Open<HeroDialog>();
  bed_.Loop().StepFrames(2);
  HeroListScreenBed::Tap(dynamic_cast<HeorDialogItem*>(list->_list->GetItemAt(0))->roleItem);
  std::shared_ptr<HeroUpgradeDialog> page;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    page = ui::UIHelper::GetDialog<HeroUpgradeDialog>();
    // The tab bar must be visible before the hero is removed, or the later wait for it to close
    // could succeed without it ever having opened.
    return page && page->_heroWrapInfo.HasUID() && ui::UIHelper::IsDialogVisible<HeroDetailTabWidget>();
  }));
  auto grade = OpenFor("h1");
  ASSERT_NE(grade, nullptr);
  // An update with isInit false changes the present roster, here by deleting h1, rather than
  // sending a whole new one.
  bed_.PushHeroes(R"({"isInit": false, "delList": ["h1"]})");
  ASSERT_TRUE(bed_.Loop().StepUntil([] {
    return !ui::UIHelper::IsOpeningOrOpend<HeroUpgradeDialog>() && !ui::UIHelper::IsOpeningOrOpend<HeroDetailTabWidget>();
  }));
  // The shared pointer keeps the page object alive after it closes, so its last hero can still be
  // read.
  EXPECT_EQ(page->_heroWrapInfo.UID(), "h1");
  EXPECT_EQ(grade->_heroUID, "h1");  // the grade-up dialog stays as it was
}

// Covers two rounds: OK runs its action once and closes the box, then the back button closes it
// without running either action.
TEST_F(HeroGradeUpDialogTest, TheHeroMessageBoxRunsItsActionsOnce) {
  int ok = 0, cancel = 0;
  auto box = bed_.Open<HeroMsgDialog>();
  ASSERT_NE(box, nullptr);
  box->Setup(
      "", "Swap them?", [&] { ++ok; }, [&] { ++cancel; });
  EXPECT_EQ(box->_title->Text(), "Note");  // an empty title keeps the package's
  EXPECT_EQ(box->_text->Text(), "Swap them?");
  HeroListScreenBed::Tap(box->_okBtn);
  EXPECT_EQ(ok, 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::IsOpeningOrOpend<HeroMsgDialog>(); }));

  // Opened again only after the first box has closed, so this round also passes through OnOpen
  // with new callbacks.
  box = bed_.Open<HeroMsgDialog>();
  box->Setup(
      "Title", "Again?", [&] { ++ok; }, [&] { ++cancel; });
  EXPECT_EQ(box->_title->Text(), "Title");
  HeroListScreenBed::Tap(box->_backBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::IsOpeningOrOpend<HeroMsgDialog>(); }));
  // The count of 1 is still the one from the first round.
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 0);
}

}  // namespace
}  // namespace hero
