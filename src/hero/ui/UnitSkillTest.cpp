#include <gtest/gtest.h>

#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "core/testing/LogCapture.h"
#include "data/testing/KnownTables.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/Skill_HighLevel_Panel.h"
#include "hero/ui/UnitSkill.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Hero 101: group 100 with star variants at 7 and at 9 (sub-star 2); group 200 without a
// SkillShow row.
class GrowthSkillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,2,0,5,16,1,,Ann,icon101,,\n");
    player::LoadCsvText(config::SkillTable::Instance(),
                        "ID,BaseID,ShowGroup,Name,HeroID,UnlockStar,UnlockSubStar,UnlockGrade,Icon,LongDesc\n"
                        "int32,int32,int32,string,int32,int32,int32,int32,string,string\n"
                        "a,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                        "100,100,100,Base,101,0,0,0,icon100,base text\n"
                        "101,100,100,S7,101,7,0,0,icon101,seven text\n"
                        "102,100,100,S9,101,9,2,0,icon102,nine text\n"
                        "200,200,200,Other,101,0,0,0,icon200,other text\n"
                        "201,200,200,O7,101,7,0,0,icon201,other seven\n");
    player::LoadCsvText(config::SkillShowTable::Instance(),
                        "ID,SkillType,SkyType,Tag\nint32,int32,int32,int32\na,b,c,d\n,,,\n100,1,1,2\n");
    bed_.LogIn();
    PushHero(9, 1);
  }
  void PushHero(int star, int subStar) {
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" +
                    HT::Hero("a", 101, star, 0, 0, "\"SubStar\": " + std::to_string(subStar)) + "]}");
  }
  std::shared_ptr<UnitSkill> Icon() {
    return std::dynamic_pointer_cast<UnitSkill>(platform::UIPackage::CreateObject("Common", "Unit_Skill"));
  }

  HeroCollectionScreenBed bed_;
};

TEST_F(GrowthSkillTest, IconStateAndBadgeFollowTheHeroAndTheLevel) {
  struct Case {
    std::int32_t skill, level;
    const char* uid;
    int state, badge;
    const char* text;
  };
  auto icon = Icon();
  ASSERT_TRUE(icon);
  for (const Case& c : std::vector<Case>{{100, 2, "", 1, 1, "Lv.2"},      // no hero meant: unlocked
                                         {100, 0, "", 1, 0, "Lv.0"},      // level 0: no badge, text kept
                                         {101, 2, "a", 1, 1, "Lv.2"},     // at 9 stars, the 7-star variant
                                         {102, 3, "a", 0, 0, "Lv.3"}}) {  // 9.1 is below the variant's 9.2
    icon->Assign(c.skill, c.level, c.uid);
    EXPECT_EQ(icon->state->SelectedIndex(), c.state) << c.skill << " " << c.uid;
    EXPECT_EQ(icon->level->SelectedIndex(), c.badge) << c.skill << " " << c.uid;
    EXPECT_EQ(icon->skillLevel->Text(), c.text);
  }
  EXPECT_EQ(icon->icon->Url(), "icon102");
  PushHero(10, 0);  // one star higher, whatever the sub-star
  icon->Assign(102, 3, "a");
  EXPECT_EQ(icon->state->SelectedIndex(), 1);
  icon->Assign(100, 1, "");
  EXPECT_EQ(icon->type->SelectedIndex(), 1);
  EXPECT_EQ(icon->ultimate->SelectedIndex(), 2);
}

// The detail reads the Skill rows for its variant lists and loads them itself. The bed has no
// table files, so the load it asks for shows as its file's not-found line.
TEST_F(GrowthSkillTest, DetailLoadsTheSkillTableItself) {
  data::testing_records::KnownTables known({&config::SkillTable::Instance()});
  core::LogCapture log;
  ASSERT_TRUE(bed_.Open<SkillDetailDialog>());
  EXPECT_EQ(log.Count("LoadTable Skill."), 1u);
}

TEST_F(GrowthSkillTest, DetailListsTheVariantsLockedForTheGivenStep) {
  auto detail = bed_.Open<SkillDetailDialog>();
  ASSERT_TRUE(detail);
  detail->Assign(100, 1, false, 9, 1, 0);
  EXPECT_EQ(detail->skillName->Text(), "Base");
  EXPECT_EQ(detail->desc->Text(), "base text");
  EXPECT_EQ(detail->tip->Text(), "PvpSkillDetailGradeTip");  // no star needed: the grade tip
  EXPECT_EQ(detail->unlock->SelectedIndex(), 1);
  EXPECT_EQ(detail->skill->state->SelectedIndex(), 2);
  ASSERT_EQ(detail->list->NumItems(), 2);
  auto unlockOf = [&](int row) { return detail->list->GetItemAt(row)->AsCom()->GetController("unlock")->SelectedIndex(); };
  auto textOf = [&](int row, const char* child) {
    return static_cast<platform::GTextField*>(detail->list->GetItemAt(row)->AsCom()->GetChild(child))->Text();
  };
  EXPECT_EQ(unlockOf(0), 1);
  EXPECT_EQ(unlockOf(1), 0);
  EXPECT_EQ(textOf(0, "star"), "SkillUnlockTitle");
  EXPECT_EQ(textOf(1, "star"), "SkillUnlockSubTitle");
  detail->Assign(100, 1, false, 10, 0, 0);
  EXPECT_EQ(unlockOf(1), 1);
  detail->Assign(100, 1, true, 1, 0, 0);  // everything shown unlocked
  EXPECT_EQ(unlockOf(0), 1);
  EXPECT_EQ(unlockOf(1), 1);
}

TEST_F(GrowthSkillTest, PanelShowsTheStarSkillOfEachUnlockStep) {
  auto panel = std::dynamic_pointer_cast<Skill_HighLevel_Panel>(platform::UIPackage::CreateObject("Role", "Unit_StarUpSkill"));
  ASSERT_TRUE(panel && panel->_skill1);
  struct Case {
    int star, subStar;
    const char* name;
    const char* level;
  };
  for (const Case& c : std::vector<Case>{{7, 0, "S7", "Lv.2"}, {9, 2, "S9", "Lv.3"}}) {
    panel->SetSkill(101, 100, c.star, c.subStar, "a");
    EXPECT_EQ(panel->_state->SelectedIndex(), 0);
    EXPECT_EQ(panel->_name->Text(), c.name);
    EXPECT_EQ(panel->_skill1->skillLevel->Text(), c.level);
    EXPECT_EQ(panel->_type->Text(), "被动");
    EXPECT_EQ(panel->_style->SelectedIndex(), 2);
    EXPECT_EQ(panel->_skill1->state->SelectedIndex(), 1);
  }
  // No star skill at this step: the icon hides, the texts stay.
  panel->SetSkill(101, 0, 8, 0, "a");
  EXPECT_EQ(panel->_state->SelectedIndex(), 1);
  EXPECT_FALSE(panel->_skill1->Visible());
  EXPECT_EQ(panel->_name->Text(), "S9");
  // A group without its SkillShow row: logged, the type and style stay, the name is shown.
  core::LogCapture log;
  panel->SetSkill(101, 200, 7, 0, "a");
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[SkillShowTable] not found config : 200"));
  EXPECT_EQ(panel->_name->Text(), "O7");
  EXPECT_EQ(panel->_type->Text(), "被动");
}

}  // namespace
}  // namespace hero
