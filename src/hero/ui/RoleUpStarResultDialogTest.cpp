/*
 * Drives the three growth result dialogs through a test bed, with small tables loaded from text
 * and heroes pushed as server messages. The fixture prepares one hero before and after a rise from
 * 5 stars to 7 with sub-star 1; each test opens a dialog, calls Assgin and reads the bound
 * controls directly. Tests that need other skills or grades load those tables again before Assgin,
 * which reads them at that moment.
 */
#include <gtest/gtest.h>

#include "config/HeroGradeTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/RoleUpStarResultDialog.h"
#include "hero/ui/Skill_HighLevel_Panel.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitSkill.h"
#include "hero/ui/UnitStarQuality.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapMask.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Holds the same hero twice, as before_ with 5 stars and as after_ with 7 stars and sub-star 1, so
// that a rise can be replayed without a server.
class StarResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,2,0,5,16,1,,Ann,icon101,,\n");
    // Group 100 gains a variant at 7.1, group 300 one at 6.0.
    player::LoadCsvText(config::SkillTable::Instance(),
                        "ID,BaseID,ShowGroup,Name,HeroID,UnlockStar,UnlockSubStar,UnlockGrade\n"
                        "int32,int32,int32,string,int32,int32,int32,int32\na,b,c,d,e,f,g,h\n,,,,,,,\n"
                        "100,100,100,A,101,0,0,0\n101,100,100,A7,101,7,1,0\n"
                        "300,300,300,C,101,0,0,0\n301,300,300,C6,101,6,0,0\n");
    // The first four lines are the table's head, with column names and types on top; the data
    // begins with the fifth, here the single row for skill 100.
    player::LoadCsvText(config::SkillShowTable::Instance(), "ID,SkillType\nint32,int32\na,b\n,\n100,0\n");
    bed_.LogIn();
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5) + "]}");
    // Wrapped before the second push, which sends the same uid with new stars. The wrap keeps its
    // 5 stars afterwards, as the star counts in the first test show.
    before_ = HeroWrapInfo(bed_.Agent().Get<HeroData>().heroDict.at("a"));
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 7, 0, 0, "\"SubStar\": 1") + "]}");
    after_ = HeroWrapInfo(bed_.Agent().Get<HeroData>().heroDict.at("a"));
  }
  HeroCollectionScreenBed bed_;
  HeroWrapInfo before_, after_;
};

TEST_F(StarResultTest, StarLineFirstAndTheStepSkillThenTheNextStarsAfterTwoExchanges) {
  auto d = bed_.Open<RoleUpStarResultDialog>();
  ASSERT_TRUE(d);
  int closed = 0;
  d->Assgin(before_, after_, [&] { ++closed; });
  EXPECT_EQ(d->_role1->stars->list->NumItems(), 5);
  EXPECT_EQ(d->_role2->stars->list->NumItems(), 1);  // 7 stars: one on the second row
  EXPECT_EQ(d->_role2->stars->state->SelectedIndex(), 1);
  // No attribute rows: the star line alone, drawn with the stars before and after.
  ASSERT_EQ(d->_list->NumItems(), 1);
  auto* line = d->_list->GetItemAt(0)->AsCom();
  EXPECT_EQ(line->GetController("state")->SelectedIndex(), 0);
  EXPECT_EQ(dynamic_cast<UnitStarQuality*>(line->GetChild("star1"))->list->NumItems(), 5);
  EXPECT_EQ(dynamic_cast<UnitStarQuality*>(line->GetChild("star2"))->state->SelectedIndex(), 1);
  // The skill of step (7, 1): group 100, levels counted up to 5 and to 7 stars.
  EXPECT_EQ(d->_skill1->_skillId, 100);
  // The upgrade of group 100 needs step (7, 1), which 5 stars do not reach, so the count is 0 and
  // the level 0 + 1.
  EXPECT_EQ(d->_skill1->skillLevel->Text(), "Lv.1");
  EXPECT_EQ(d->_skill2->skillLevel->Text(), "Lv.1");  // 7.1 is not reached at sub-star 0
  // The first tap moves page 0 to 1 and draws the PvP skill; the second returns to 0 and draws PvE
  // again, this time through RefreshSkill instead of Assgin.
  HeroCollectionScreenBed::Tap(d->_exchangeBtn);
  EXPECT_EQ(d->_page->SelectedIndex(), 1);
  HeroCollectionScreenBed::Tap(d->_exchangeBtn);
  EXPECT_EQ(d->_page->SelectedIndex(), 0);
  // Back on the PvE view the skill is that of step (6, 0).
  EXPECT_EQ(d->_skill1->_skillId, 300);
  // Group 300 has its upgrade at (6, 0). Seven stars are past it, so the count is 1 and the level
  // 2.
  EXPECT_EQ(d->_skill2->skillLevel->Text(), "Lv.2");
  EXPECT_TRUE(d->_arrow->Visible());
  HeroCollectionScreenBed::Tap(d->_backBtn);
  // Both taps end in DoClose. The first has already emptied the callback, so the second cannot
  // raise the counter.
  ui::testkit::TapMask();  // the mask too, while it still shows
  EXPECT_EQ(closed, 1);    // the callback runs once
}

TEST_F(StarResultTest, AStepWithoutAStarSkillHidesBothIcons) {
  auto d = bed_.Open<RoleUpStarResultDialog>();
  ASSERT_TRUE(d);
  // Gives the icons a skill first, so the checks below prove that a later Assgin hides them and
  // not merely that they were never shown.
  d->Assgin(after_, after_, nullptr);  // step (7, 1) from 7: group 100 still
  HeroWrapInfo eight = after_;
  // The loaded skill rows have upgrades at (6, 0) and (7, 1) only, so a rise to 8 stars finds base
  // id 0.
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 8) + "]}");
  eight = HeroWrapInfo(bed_.Agent().Get<HeroData>().heroDict.at("a"));
  d->Assgin(after_, eight, nullptr);
  EXPECT_FALSE(d->_skill1->Visible());
  EXPECT_FALSE(d->_skill2->Visible());
  EXPECT_TRUE(ui::testkit::TapMask());  // no callback: simply closes
  // The state is read after two frames, not straight after the tap, to give the close time to
  // finish.
  bed_.StepFrames(2);
  EXPECT_NE(d->state, ui::State::Visible);
}

TEST_F(StarResultTest, TheGradeResultListsTheGradeAndLevelCapFirstAndTheUnlockedSkill) {
  // Grades 0 and 1 both have a row, so the hero at grade 0 gets a known cap on each side: 20
  // before and 40 after.
  player::LoadCsvText(config::HeroGradeTable::Instance(), "Grade,MaxLevel\nint32,int32\ng,m\n,\n0,20\n1,40\n");
  player::LoadCsvText(config::SkillTable::Instance(),
                      "ID,ShowGroup,Name,HeroID,UnlockGrade\nint32,int32,string,int32,int32\na,b,c,d,e\n,,,,\n"
                      "500,500,Gift,101,1\n501,501,Later,101,1\n");
  auto d = bed_.Open<RoleUpGradeResultDialog>();
  ASSERT_TRUE(d);
  d->Assgin(before_);
  // A lower bound, because attribute lines may follow the two fixed ones.
  ASSERT_GE(d->_attrDatas.size(), 2u);
  EXPECT_TRUE(d->_attrDatas[0].notAttr);
  EXPECT_EQ(d->_attrDatas[0].name, "Grade");
  EXPECT_EQ(d->_attrDatas[0].after.value, 1);
  EXPECT_EQ(d->_attrDatas[1].name, "LevelMaxLimit");
  EXPECT_EQ(d->_attrDatas[1].before.value, 20);
  EXPECT_EQ(d->_attrDatas[1].after.value, 40);
  // At most one unlocked skill: the first of the grade's rows.
  ASSERT_EQ(d->_skills->NumItems(), 1);
  EXPECT_EQ(d->_hasNewSkill->SelectedIndex(), 1);
  // The cast succeeds only if the list built its row as the registered SkillItem class.
  auto* row = dynamic_cast<RoleUpGradeResultDialog::SkillItem*>(d->_skills->GetItemAt(0));
  ASSERT_TRUE(row && row->_skillName);
  EXPECT_EQ(row->_skillName->Text(), "Gift");
}

// The skill table loaded again after the grade result drew: its skill line drawn again shows the
// new load's name, and a load without the skill leaves the line as drawn.
TEST_F(StarResultTest, TheGradeResultsSkillDrawnAfterAReloadReadsTheNewRow) {
  player::LoadCsvText(config::HeroGradeTable::Instance(), "Grade,MaxLevel\nint32,int32\ng,m\n,\n0,20\n1,40\n");
  const std::string head = "ID,ShowGroup,Name,HeroID,UnlockGrade\nint32,int32,string,int32,int32\na,b,c,d,e\n,,,,\n";
  player::LoadCsvText(config::SkillTable::Instance(), head + "500,500,Gift,101,1\n");
  auto d = bed_.Open<RoleUpGradeResultDialog>();
  ASSERT_TRUE(d);
  d->Assgin(before_);
  ASSERT_EQ(d->_skills->NumItems(), 1);
  const auto name = [&] {
    auto* row = dynamic_cast<RoleUpGradeResultDialog::SkillItem*>(d->_skills->GetItemAt(0));
    return row && row->_skillName ? row->_skillName->Text() : std::string("<none>");
  };
  ASSERT_EQ(name(), "Gift");
  player::LoadCsvText(config::SkillTable::Instance(), head + "500,500,Grand gift,101,1\n");
  // Loading the table does not redraw the list; this runs the renderer again, which looks id 500
  // up in the new load.
  d->_skills->RefreshVirtualList();
  EXPECT_EQ(name(), "Grand gift");
  // This load holds only skill 501 while the dialog still remembers 500, so the renderer finds no
  // row and returns early.
  player::LoadCsvText(config::SkillTable::Instance(), head + "501,501,Later,101,1\n");
  d->_skills->RefreshVirtualList();
  EXPECT_EQ(name(), "Grand gift") << "no row any more: the line stays as drawn";
}

TEST_F(StarResultTest, TheSubStarResultNamesTheStepAndShowsItsStarSkill) {
  auto d = bed_.Open<RoleUpSubStarResultDialog>();
  ASSERT_TRUE(d && d->_skillpanel);
  int closed = 0;
  d->Assgin(before_, after_, [&] { ++closed; });
  // The number is the new sub-star, 1, put into the first entry of StarUpNames.
  EXPECT_EQ(d->_name->Text(), "星晖 1");
  EXPECT_EQ(d->_skillpanel->_state->SelectedIndex(), 0);  // step (7, 1) unlocks A7
  EXPECT_EQ(d->_skillpanel->_name->Text(), "A7");
  // The mask leads to DoClose as well, so the caller's callback runs here without a back button.
  EXPECT_TRUE(ui::testkit::TapMask());
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace hero
