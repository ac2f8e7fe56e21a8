/*
 * Checks the title screen and the handbook against small tables built in the fixture, with the
 * companions' records coming in as server pushes. The tests open a screen, assign a companion
 * where the screen takes one, push new records or reload a table, and compare the texts and
 * controller pages of the cells. Several checks follow a push or a reload without another Assign,
 * which proves that the screen follows the data by itself.
 */
#include "companion/beauty/BeautyGoodNameDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/beauty/BeautyWidgets.h"
#include "companion/testing/CompanionTestBed.h"
#include "core/GameAgent.h"
#include "platform/uitk/Controller.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/ButtonWithRedDot.h"

namespace companion {
namespace {

class BeautyGoodNameDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddBeautyScreens();
    bed_.AddTitleScreens();
    // A single row from aptitude 0 gives all four companions quality 2, so quality plays no part
    // in these tests.
    CompanionTestBed::LoadAptitudeQualities("0,2\n");
    // ID,SeasonLimit,Season,Aptitude,UnlockType,UnlockValue,Name,Icon
    CompanionTestBed::LoadNamedBeauties("1,1,0,0,1,10,Ann,\n2,1,0,0,1,10,Bea,\n3,1,0,0,1,10,Cat,\n4,1,0,0,1,10,Dee,\n");
    // ID,Name,StudentName,Knowledge,Intimacy,Quality,NeedUnlockBeauty
    std::string levels;
    // Level n asks for 10n intimacy and 10n knowledge, and one obtained companion, or five at
    // level 10. Its two names differ in their letter, Tn and Sn, so a check can tell which one a
    // cell shows.
    for (int level = 1; level <= 10; ++level) {
      levels += std::to_string(level) + ",T" + std::to_string(level) + ",S" + std::to_string(level) + "," +
                std::to_string(level * 10) + "," + std::to_string(level * 10) + ",2," + (level == 10 ? "5" : "1") + "\n";
    }
    CompanionTestBed::LoadNamedGoodLevels(levels);
    // ID,Level,AdditionValue: the bonus of companion 1 changes at levels 1, 5 and 10.
    std::string additions;
    for (int level = 1; level <= 10; ++level) {
      // Levels 1 to 4 give 1, levels 5 to 9 give 2 and level 10 gives 3. A row exists for every
      // level, so the repeated values have to be dropped by the code under test.
      additions += "1," + std::to_string(level) + "," + (level < 5 ? "1" : level < 10 ? "2" : "3") + "\n";
    }
    CompanionTestBed::LoadGoodAdditions(additions);
    bed_.LogIn("t-ann");
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("BeautyGoodNameDialog", true);
    ui::UIHelper::CloseDialog("BeautyHandbookDialog", true);
    bed_.Settle();
  }
  // Builds the JSON of one record. RedPoint is fixed to true so that the tests can show where the
  // screens do not take their red dot from it.
  static std::string Rec(int id, bool unlock, int goodLevel, int intimacy, int knowledge) {
    return "{\"ID\": " + std::to_string(id) + ", \"Knowledge\": " + std::to_string(knowledge) +
           ", \"Intimacy\": " + std::to_string(intimacy) + ", \"GoodLevel\": " + std::to_string(goodLevel) +
           ", \"Unlock\": " + (unlock ? "true" : "false") +
           ", \"EncounterValue\": 0, \"HaveFunCount\": 0, \"UnlockTime\": 0, \"RedPoint\": true, \"ExAptitude\": 0}";
  }
  void Records(const std::string& list) { bed_.Push("BeautyNotify", "{\"isInit\": false, \"infoList\": [" + list + "]}"); }
  // Null when the opening does not complete or the screen is of another type, so the tests assert
  // on it first.
  template <class T>
  std::shared_ptr<T> OpenByName(const char* name) {
    auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig(name), {});
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return std::dynamic_pointer_cast<T>(task.Result());
  }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }
  // Index 0 is intimacy, 1 knowledge and 2 the number of companions obtained.
  static UnitBeautyPropValueItem* Requirement(BeautyGoodNameDialog& d, int i) {
    return dynamic_cast<UnitBeautyPropValueItem*>(d._propList->GetChildAt(i));
  }
  // Index 0 is the line of the title names, 1 the line of the bonus with its help button.
  static UnitBeautyNamePropItem* Line(BeautyGoodNameDialog& d, int i) {
    return dynamic_cast<UnitBeautyNamePropItem*>(d._list->GetChildAt(i));
  }

  CompanionTestBed bed_;
};

TEST_F(BeautyGoodNameDialogTest, TheNextTitleStopsAtTheHighestAndAPushRedrawsInItsFrame) {
  // Companion 1 stands one step below the highest title. Level 10 needs 100 intimacy, 100
  // knowledge and five companions; it has 200, 40 and three, so only the first is met.
  Records(Rec(1, true, 9, 200, 40) + "," + Rec(2, true, 1, 0, 0) + "," + Rec(3, true, 1, 0, 0));
  auto d = OpenByName<BeautyGoodNameDialog>("BeautyGoodNameDialog");
  ASSERT_NE(d, nullptr);
  d->Assign(1);
  EXPECT_EQ(d->nextLevel, 10);
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_curName->_levelName->Text(), "T9");
  EXPECT_EQ(d->_nextName->_levelName->Text(), "T10");
  ASSERT_EQ(d->_propList->NumChildren(), 3);
  EXPECT_EQ(Requirement(*d, 0)->_showText->Text(), "200/100");
  // Page 0 marks a met requirement and page 1 an unmet one.
  EXPECT_EQ(Requirement(*d, 0)->_state->SelectedIndex(), 0);
  EXPECT_EQ(Requirement(*d, 1)->_showText->Text(), "40/100");
  EXPECT_EQ(Requirement(*d, 1)->_state->SelectedIndex(), 1);
  // Three obtained of the five needed: not met.
  EXPECT_EQ(Requirement(*d, 2)->_showText->Text(), "3/5");
  EXPECT_EQ(Requirement(*d, 2)->_state->SelectedIndex(), 1);
  EXPECT_EQ(Requirement(*d, 2)->_text->SelectedIndex(), 2);
  // The lines take the S name of the same rows from which the two large name cells take the T
  // name.
  EXPECT_EQ(Line(*d, 0)->_cur->_levelName->Text(), "S9");
  EXPECT_EQ(Line(*d, 0)->_next->_levelName->Text(), "S10");
  EXPECT_EQ(Line(*d, 1)->_state->SelectedIndex(), 1);
  // The upgrade dot follows the three requirements: it stays off here although the record's own
  // RedPoint is true.
  EXPECT_EQ(d->_btnUpgrade->redDot->SelectedIndex(), 0);

  // The request goes out although the requirements are not met.
  Tap(d->_btnUpgrade->Content());
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 1));
  const auto sent = bed_.Sent<pbproto::BeautyRequest>("BeautyRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::BeautyRequestType::BeautyReqGoodLevelUp);
  // The id in the message is the one given to Assign.
  EXPECT_EQ(sent[0].beautyID(), 1);

  // The push of the highest title: next stays at 10, the highest-title pages, no red dot.
  Records(Rec(1, true, 10, 200, 200));
  // Read straight after the push, with no Assign and no settling in between.
  EXPECT_EQ(d->curLevel, 10);
  EXPECT_EQ(d->nextLevel, 10);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_curName->_levelName->Text(), "T10");
  EXPECT_EQ(Line(*d, 0)->_state2->SelectedIndex(), 1);
  // The requirements still come from level 10, since next is held there; only the companion's
  // knowledge has moved, from 40 to 200.
  EXPECT_EQ(Requirement(*d, 1)->_showText->Text(), "200/100");

  // A title at the int's end (the server's): the highest, not an overflow.
  Records(Rec(1, true, 2147483647, 200, 200));
  // Adding one to this level would leave the int32 range, so the value shows that the comparison
  // with the highest level comes first.
  EXPECT_EQ(d->nextLevel, 10);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
}

TEST_F(BeautyGoodNameDialogTest, TheBonusButtonShowsTheStepsWhereTheBonusChanges) {
  Records(Rec(1, true, 5, 0, 0));
  auto d = OpenByName<BeautyGoodNameDialog>("BeautyGoodNameDialog");
  ASSERT_NE(d, nullptr);
  d->Assign(1);
  // A met title requirement set shows the red dot.
  Records(Rec(1, true, 5, 60, 60));
  // Level 6 asks for 60, 60 and one companion. The record has exactly that, so a value equal to
  // the need counts as met.
  EXPECT_EQ(d->_btnUpgrade->redDot->SelectedIndex(), 1);
  ASSERT_NE(Line(*d, 1)->_btnTips, nullptr);
  Tap(Line(*d, 1)->_btnTips);
  EXPECT_TRUE(d->_showProp->Visible());
  EXPECT_EQ(d->_tips->SelectedIndex(), 1);
  // The ten addition rows shrink to the three at which the value changes.
  ASSERT_EQ(d->_showProp->_valueList->NumChildren(), 3);
  std::vector<int> active;
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    auto* step = dynamic_cast<UnitBeautySkillEffect*>(d->_showProp->_valueList->GetChildAt(i));
    active.push_back(step->_state->SelectedIndex());
    names.push_back(step->_beautyName->Text());
  }
  // At level 5 the steps of levels 1 and 5 are reached, the one of level 10 is not.
  EXPECT_EQ(active, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(names, (std::vector<std::string>{"T1", "T5", "T10"}));
}

// The title steps loaded again while they are shown: a step drawn again reads the new load's
// rows, and the steps of a companion the new load no longer has are left as they are.
TEST_F(BeautyGoodNameDialogTest, AStepDrawnAfterAReloadReadsTheNewRows) {
  Records(Rec(1, true, 5, 0, 0));
  auto d = OpenByName<BeautyGoodNameDialog>("BeautyGoodNameDialog");
  ASSERT_NE(d, nullptr);
  d->Assign(1);
  platform::GList* steps = d->_showProp ? d->_showProp->_valueList : nullptr;
  ASSERT_TRUE(steps);
  ASSERT_EQ(steps->NumChildren(), 3);
  const auto names = [&] {
    std::vector<std::string> out;
    for (int i = 0; i < steps->NumChildren(); ++i) {
      auto* step = dynamic_cast<UnitBeautySkillEffect*>(steps->GetChildAt(i));
      out.push_back(step && step->_beautyName ? step->_beautyName->Text() : "<none>");
    }
    return out;
  };
  ASSERT_EQ(names(), (std::vector<std::string>{"T1", "T5", "T10"}));
  // The bonus now changes at levels 1, 3 and 10.
  std::string additions;
  for (int level = 1; level <= 10; ++level) {
    // Level 3 now starts the bonus of 2 in place of level 5, so the number of steps stays three
    // and only the middle one differs.
    additions += "1," + std::to_string(level) + "," + (level < 3 ? "1" : level < 10 ? "2" : "3") + "\n";
  }
  CompanionTestBed::LoadGoodAdditions(additions);
  // Redraws the existing cells without an Assign, so the renderer has to fetch the rows itself.
  steps->RefreshVirtualList();
  EXPECT_EQ(names(), (std::vector<std::string>{"T1", "T3", "T10"}));
  // This load has rows for companion 2 only. Companion 1 then has no steps, each index is out of
  // bounds, and the cells keep their former text.
  CompanionTestBed::LoadGoodAdditions("2,1,1\n");
  steps->RefreshVirtualList();
  EXPECT_EQ(names(), (std::vector<std::string>{"T1", "T3", "T10"}));
}

TEST_F(BeautyGoodNameDialogTest, TheHandbookListsTheHighestTitleFirstWithItsCompanions) {
  // Replaces the fixture's ten titles with six: quality 2 up to level 4, 3 at level 5 and 4 at
  // level 6.
  CompanionTestBed::LoadNamedGoodLevels(
      "1,T1,S1,0,0,2,0\n2,T2,S2,0,0,2,0\n3,T3,S3,0,0,2,0\n4,T4,S4,0,0,2,0\n"
      "5,T5,S5,0,0,3,0\n6,T6,S6,0,0,4,0\n");
  // Companions 1 and 2 share the highest title although 2 is not obtained; 3 holds the lowest
  // title, and 4 has level 0, for which there is no row.
  Records(Rec(1, true, 6, 0, 0) + "," + Rec(2, false, 6, 0, 0) + "," + Rec(3, true, 1, 0, 0) + "," + Rec(4, true, 0, 0, 0));
  auto d = OpenByName<BeautyHandbookDialog>("BeautyHandbookDialog");
  ASSERT_NE(d, nullptr);
  bed_.Settle();
  ASSERT_EQ(d->_showList->NumChildren(), 6);
  auto* first = dynamic_cast<UnitBeautyShowWithQualityItem*>(d->_showList->GetChildAt(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_qualityShow->_levelName->Text(), "T6");
  // Quality 4 shows page 2 of the fame controller.
  EXPECT_EQ(first->_qualityShow->_fame->SelectedIndex(), 2);
  ASSERT_EQ(first->_showBeautyList->NumChildren(), 2);  // obtained or not
  auto* cell = dynamic_cast<UnitBeautyShowItem*>(first->_showBeautyList->GetChildAt(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->_redDot->SelectedIndex(), 0);  // hidden although the record has its red point
  auto* lowest = dynamic_cast<UnitBeautyShowWithQualityItem*>(d->_showList->GetChildAt(5));
  EXPECT_EQ(lowest->_qualityShow->_levelName->Text(), "T1");
  EXPECT_EQ(lowest->_showBeautyList->NumChildren(), 1);  // the level-0 record is under no title

  // A full push replaces the records; the row redrawn on a scroll reads the new ones by id.
  EXPECT_EQ(first->beautyIds, (std::vector<std::int32_t>{1, 2}));
  bed_.Push("BeautyNotify", "{\"isInit\": true, \"infoList\": [" + Rec(1, true, 6, 77, 0) + "," + Rec(2, false, 6, 0, 0) + "," +
                                Rec(5, true, 2, 0, 0) + "]}");
  // Only the inner list is redrawn; the row is not assigned again, so its stored ids must lead to
  // the new records.
  first->_showBeautyList->RefreshVirtualList();
  ASSERT_EQ(first->_showBeautyList->NumChildren(), 2);
  auto* redrawn = dynamic_cast<UnitBeautyShowItem*>(first->_showBeautyList->GetChildAt(0));
  ASSERT_TRUE(redrawn && redrawn->_loveCount);
  // The first push gave companion 1 no intimacy, so 77 can only come from the record that replaced
  // it.
  EXPECT_EQ(redrawn->_loveCount->Text(), "77");
}

}  // namespace
}  // namespace companion
