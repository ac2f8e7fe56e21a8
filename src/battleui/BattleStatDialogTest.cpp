#include <gtest/gtest.h>

#include <cstdlib>

#include "battleui/BattleScreenServices.h"
#include "battleui/BattleStatDialog.h"
#include "battleui/testing/BattleScreensBed.h"
#include "config/HeroTable.h"
#include "config/SkillTable.h"
#include "config/WallSkinTable.h"
#include "core/testing/LogCapture.h"
#include "data/testing/KnownTables.h"
#include "hero/ui/UnitRole.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace battle {
namespace {

GameOverDamageEntry Hero(std::int32_t heroId, double damage) {
  GameOverDamageEntry e;
  e.key.heroId = heroId;
  e.key.isHero = true;
  e.key.level = 10;
  e.key.star = 3;
  e.damage = damage;
  return e;
}

GameOverDamageEntry Wall(std::int32_t skillId, double damage) {
  GameOverDamageEntry e;
  e.key.wallSkillId = skillId;
  e.damage = damage;
  return e;
}

std::string Text(platform::GTextField* t) { return t ? t->Text() : "<none>"; }
int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

// The dialog over the battle package, with the real hero and item cells of the common package.
class BattleStatDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Common.json");
    hero::UnitRole::RegisterAll();
    item::UnitItem::Register("ui://Common/Unit_Item");
    bed_.LogIn();
    player::LoadCsvText(config::HeroTable::Instance(), "ID,Name\nint32,string\na,b\n,\n1201,Ann\n1202,Bo\n1203,Cy\n");
    player::LoadCsvText(config::SkillTable::Instance(), "ID,HeroID\nint32,int32\na,b\n,\n21,0\n");
    player::LoadCsvText(config::WallSkinTable::Instance(),
                        "ID,Name,Quality,Icon\nint32,string,int32,string\na,b,c,d\n,,,\n7,Frost Wall,4,ui://Icons/wall7\n");
    BattleScreenServices::Get().wallIdBySkill = [](std::int32_t skill) { return skill == 21 ? 7 : skill == 22 ? 8 : 0; };
  }
  void TearDown() override {
    config::HeroTable::Instance().Unload();
    config::SkillTable::Instance().Unload();
    config::WallSkinTable::Instance().Unload();
  }
  std::shared_ptr<BattleStatDialog> Open(const std::vector<GameOverDamageEntry>& damage) {
    ui::UIHelper::OpenDialog<BattleStatDialog>().Forget();
    auto dialog = bed_.WaitOpen<BattleStatDialog>("BattleStatDialog");
    if (dialog) dialog->Assign(damage);
    return dialog;
  }
  static RoleDamage* Row(BattleStatDialog& d, int index) {
    return d._widget && d._widget->list ? dynamic_cast<RoleDamage*>(d._widget->list->GetItemAt(index)) : nullptr;
  }

  BattleScreensBed bed_;
};

TEST_F(BattleStatDialogTest, RowsStandHighestFirstScaledToTheTopHeroWhoseTiesAreBothMarked) {
  // The map's first hero dealt nothing; a wall skill out-damaged every hero; two heroes tie on top.
  auto dialog = Open({Hero(1203, 0), Hero(1201, 300), Wall(21, 500), Hero(1202, 300)});
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_widget, nullptr);
  ASSERT_EQ(dialog->_widget->list->NumItems(), 4);
  EXPECT_EQ(dialog->_widget->_mvpUid.key.heroId, 1201);

  RoleDamage* wall = Row(*dialog, 0);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(Text(wall->heroname), "Frost Wall");
  EXPECT_EQ(Page(wall->_style), 1);
  EXPECT_EQ(Page(wall->_state), 0);  // no MVP mark on a wall skill
  auto* wallItem = dynamic_cast<item::UnitItem*>(wall->item);
  ASSERT_NE(wallItem, nullptr);
  ASSERT_NE(wallItem->icon, nullptr);
  EXPECT_EQ(wallItem->icon->Url(), "ui://Icons/wall7");
  EXPECT_EQ(Page(wallItem->rank), 4);
  EXPECT_DOUBLE_EQ(wall->exp->Max(), 300);  // the bars are scaled to the MVP
  EXPECT_DOUBLE_EQ(wall->exp->Value(), 500);
  EXPECT_EQ(Text(wall->num), "45.45%");
  EXPECT_EQ(Text(wall->force), "500");

  for (int i : {1, 2}) {
    RoleDamage* row = Row(*dialog, i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Page(row->_style), 0);
    EXPECT_EQ(Page(row->_state), 1) << "row " << i;
    EXPECT_EQ(Text(row->num), "27.27%");
  }
  EXPECT_EQ(Text(Row(*dialog, 1)->heroname), "Ann");
  EXPECT_EQ(Text(Row(*dialog, 2)->heroname), "Bo");
  auto* role = dynamic_cast<hero::UnitRole*>(Row(*dialog, 1)->role);
  ASSERT_NE(role, nullptr);
  EXPECT_NE(Text(role->heroName).find("Ann"), std::string::npos);

  RoleDamage* idle = Row(*dialog, 3);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(Text(idle->heroname), "Cy");
  EXPECT_EQ(Text(idle->num), "0%");
  EXPECT_DOUBLE_EQ(idle->exp->Value(), 0);
  EXPECT_EQ(Page(idle->_state), 0);
}

TEST_F(BattleStatDialogTest, NoDamageAtAllMarksNoOneAndAnUnknownWallSkillKeepsItsName) {
  auto dialog = Open({Hero(1201, 0), Hero(1202, 0), Wall(22, 0), Wall(23, 0)});
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_widget->list->NumItems(), 4);
  for (int i = 0; i < 4; ++i) {
    RoleDamage* row = Row(*dialog, i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->num), "0%") << i;
    EXPECT_EQ(Page(row->_state), 0) << i;
    if (!row->heroname) continue;
    // Skill 22's skin 8 has no row and skill 23 no skin: their names stay as they were.
    if (Page(row->_style) == 1) {
      EXPECT_EQ(row->heroname->Text(), "");
    }
  }
}

// The wall skins' table is loaded by the screen itself (a battle loads none of it). The bed has no
// table files, so the load the screen asks for shows as its file's not-found line.
TEST_F(BattleStatDialogTest, OpeningLoadsTheWallSkinTableItself) {
  data::testing_records::KnownTables known({&config::WallSkinTable::Instance()});
  core::LogCapture log;
  ui::UIHelper::OpenDialog<BattleStatDialog>().Forget();
  EXPECT_TRUE(bed_.StepUntil([&] { return log.Count("LoadTable WallSkin.") > 0; }));
}

TEST_F(BattleStatDialogTest, AnEmptyMapShowsAnEmptyListAndATapOutsideCloses) {
  auto dialog = Open({});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_widget->list->NumItems(), 0);
  dialog->Assign({Wall(21, 10)});  // no hero at all: the first entry is the MVP
  EXPECT_EQ(dialog->_widget->_mvpUid.key.wallSkillId, 21);
  EXPECT_EQ(Page(Row(*dialog, 0)->_state), 0);
  EXPECT_TRUE(ui::testkit::TapMask());
  EXPECT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("BattleStatDialog"); }));
}

}  // namespace
}  // namespace battle
