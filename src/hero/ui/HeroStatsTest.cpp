/*
 * Drives the hero summary panel and the attribute sheet with small CSV tables and one owned hero,
 * then reads back what cells and dialogs display. The fixture loads the tables before it logs in
 * and pushes the hero, so a test starts with hero 101 at star 5. Tests call Assign, tap cells and
 * step the bed until the dialog they expect is open and filled. The config tables are shared
 * instances, so a test that loads one again replaces the rows the fixture put there.
 */
#include <gtest/gtest.h>

#include "config/AttributeTextTable.h"
#include "config/CombatSkillTable.h"
#include "config/SkillTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroStats.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/UnitSkill.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Hero 101 (MaxStar 7): the PvE group 100 with a variant at star 7, the PvP base 900.
class HeroStatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,4,0,5,7,1,,Ann,a.png,,m101\n");
    // The first four lines of each CSV are header lines; data starts on the fifth. Rows 100 and
    // 101 share group 100, so they make one icon, and the star decides its level: star 5 reaches
    // only row 100 (Lv.1), star 7 also reaches row 101 (Lv.2).
    player::LoadCsvText(config::SkillTable::Instance(),
                        "ID,BaseID,ShowGroup,Name,HeroID,UnlockStar,UnlockSubStar,UnlockGrade\n"
                        "int32,int32,int32,string,int32,int32,int32,int32\na,b,c,d,e,f,g,h\n,,,,,,,\n"
                        "100,100,100,A,101,0,0,0\n101,100,100,A7,101,7,0,0\n");
    // Row 901 names 900 as its base, so only row 900, which is its own base, becomes a PvP icon.
    player::LoadCsvText(config::CombatSkillTable::Instance(),
                        "ID,BaseID,HeroID\nint32,int32,int32\ni,b,h\n,,\n900,900,101\n901,900,101\n");
    // The rows cover the sorting into lists: Attack is base only, HPMax is base and also PvP
    // through ShowType 1, NoSuchType is not base and so lands in the advanced list, and Hidden is
    // show-only and lands in none.
    player::LoadCsvText(config::AttributeTextTable::Instance(),
                        "Attr,Name,IsBase,ShowType,ShowOnly,Desc\nstring,string,bool,int32,bool,string\n"
                        "a,n,b,s,o,d\n,,,,,\nAttack,Atk,true,0,false,Hits\nHPMax,HP,true,1,false,Life\n"
                        "NoSuchType,X,false,0,false,\nHidden,H,true,0,true,\n");
    bed_.LogIn();
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5) + "]}");
  }
  static UnitSkill* Icon(platform::GList* list, int i) { return dynamic_cast<UnitSkill*>(list->GetChildAt(i)); }

  HeroCollectionScreenBed bed_;
};

TEST_F(HeroStatsTest, PveIconsOpenAtLevelZeroPvpAtOneAndPreviewCountsTheMaximumStar) {
  auto stats = std::dynamic_pointer_cast<HeroStats2>(platform::UIPackage::CreateObject("Role", "Unit_Stats2"));
  ASSERT_TRUE(stats);
  stats->Assign(HeroWrapInfo(bed_.Agent().Get<HeroData>().heroDict.at("a")), false);
  ASSERT_EQ(stats->pveList->NumItems(), 1);   // one row per group
  ASSERT_EQ(stats->pvpLlist->NumItems(), 1);  // base rows only
  ASSERT_TRUE(Icon(stats->pveList, 0)->skillLevel);
  EXPECT_EQ(Icon(stats->pveList, 0)->skillLevel->Text(), "Lv.1");  // the star-7 variant is not reached at 5

  // The wait tests the skill id as well as the dialog, because the dialog can be registered before
  // its skill is assigned.
  HeroCollectionScreenBed::Tap(Icon(stats->pveList, 0));
  std::shared_ptr<SkillDetailDialog> pve;
  ASSERT_TRUE(bed_.StepUntil([&] {
    pve = std::dynamic_pointer_cast<SkillDetailDialog>(ui::UIDialogManager::Instance().GetDialog("SkillDetailDialog"));
    return pve && pve->_skillId == 100;
  }));
  EXPECT_EQ(pve->_skillLevel, 0);
  EXPECT_FALSE(pve->_showUnlock);
  HeroCollectionScreenBed::Tap(Icon(stats->pvpLlist, 0));
  std::shared_ptr<PvpSkillDetailDialog> pvp;
  ASSERT_TRUE(bed_.StepUntil([&] {
    pvp = std::dynamic_pointer_cast<PvpSkillDetailDialog>(ui::UIDialogManager::Instance().GetDialog("PvpSkillDetailDialog"));
    return pvp && pvp->_skillId == 900;
  }));
  EXPECT_EQ(pvp->_skillLevel, 1);

  // The PvP tab, then a new Assign: back on the PvE tab; in preview every icon is unlocked at
  // the maximum star's level.
  HeroCollectionScreenBed::Tap(stats->skillTabList->GetChildAt(1));
  EXPECT_EQ(stats->page->SelectedIndex(), 1);
  // Built from the config id alone, with no owned record. Preview counts the hero at MaxStar 7, so
  // the star-7 variant now applies.
  stats->Assign(HeroWrapInfo(101), true);
  EXPECT_EQ(stats->page->SelectedIndex(), 0);
  EXPECT_EQ(Icon(stats->pveList, 0)->skillLevel->Text(), "Lv.2");
  EXPECT_EQ(Icon(stats->pveList, 0)->state->SelectedIndex(), 1);
  EXPECT_EQ(Icon(stats->pvpLlist, 0)->state->SelectedIndex(), 1);
}

// The combat skill table loaded again while the panel shows: the PvP list drawn again shows the new
// load's row (its icon), and a load without the row leaves the cell as drawn.
TEST_F(HeroStatsTest, ThePvpSkillsDrawnAfterAReloadReadTheNewRows) {
  const std::string head = "ID,BaseID,HeroID,Icon\nint32,int32,int32,string\ni,b,h,c\n,,,\n";
  player::LoadCsvText(config::CombatSkillTable::Instance(), head + "900,900,101,icon_a\n");
  auto stats = std::dynamic_pointer_cast<HeroStats2>(platform::UIPackage::CreateObject("Role", "Unit_Stats2"));
  ASSERT_TRUE(stats);
  stats->Assign(HeroWrapInfo(bed_.Agent().Get<HeroData>().heroDict.at("a")), false);
  ASSERT_EQ(stats->pvpLlist->NumItems(), 1);
  // Fetches the cell anew on each call, since a refresh may put another object at that index. The
  // placeholder text makes a missing cell fail the comparison instead of crashing.
  const auto icon = [&] {
    UnitSkill* cell = Icon(stats->pvpLlist, 0);
    return cell && cell->icon ? cell->icon->Url() : std::string("<none>");
  };
  ASSERT_EQ(icon(), "icon_a");
  player::LoadCsvText(config::CombatSkillTable::Instance(), head + "900,900,101,icon_b\n");
  stats->pvpLlist->RefreshVirtualList();
  EXPECT_EQ(icon(), "icon_b");
  // The panel still holds id 900 from Assign, so the new base row 901 is not picked up by a mere
  // refresh.
  player::LoadCsvText(config::CombatSkillTable::Instance(), head + "901,901,101,icon_c\n");
  stats->pvpLlist->RefreshVirtualList();
  EXPECT_EQ(icon(), "icon_b") << "no row any more: the cell stays as drawn";
}

TEST_F(HeroStatsTest, TheSheetShowsAMissingAttributeAsZeroAndExplainsATappedLine) {
  auto sheet = bed_.Open<StatsDialog>();
  ASSERT_TRUE(sheet);
  pbproto::AttributeInfo attack;
  // Type 0 pairs with the Attack row, as the 250 found in the first line shows. HPMax gets no
  // entry at all, which is the missing case.
  attack.Type = 0;
  attack.Value = 250;
  sheet->Assign(std::vector<pbproto::AttributeInfo>{attack});
  ASSERT_EQ(sheet->list1->NumItems(), 2);  // Attack, HPMax (the show-only row is left out)
  ASSERT_EQ(sheet->list2->NumItems(), 1);  // the row that names no attribute type
  ASSERT_EQ(sheet->list3->NumItems(), 1);  // HPMax
  auto num = [](platform::GObject* row) { return dynamic_cast<platform::GTextField*>(row->AsCom()->GetChild("num"))->Text(); };
  // Searches for the digits only, so the format around the number may change freely.
  EXPECT_NE(num(sheet->list1->GetChildAt(0)).find("250"), std::string::npos);
  // HPMax stands in both the base and the PvP list, and both lines must print the same zero.
  EXPECT_EQ(num(sheet->list1->GetChildAt(1)), num(sheet->list3->GetChildAt(0)));
  EXPECT_NE(num(sheet->list1->GetChildAt(1)).find('0'), std::string::npos);
  EXPECT_TRUE(num(sheet->list2->GetChildAt(0)).empty());  // left as it was

  HeroCollectionScreenBed::Tap(sheet->list1->GetChildAt(0));
  std::shared_ptr<RoleStatsDialog> explain;
  ASSERT_TRUE(bed_.StepUntil([&] {
    explain = std::dynamic_pointer_cast<RoleStatsDialog>(ui::UIDialogManager::Instance().GetDialog("RoleStatsDialog"));
    // Waiting for a non-empty description makes sure the text has been assigned, not just the
    // dialog opened.
    return explain && !explain->desc->Text().empty();
  }));
  EXPECT_EQ(explain->name->Text(), "Atk");
  EXPECT_EQ(explain->desc->Text(), "Hits");
}

}  // namespace
}  // namespace hero
