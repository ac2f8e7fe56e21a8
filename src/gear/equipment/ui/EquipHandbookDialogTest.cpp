/*
 * Exercises the equipment handbook against small config tables, driving it by taps on a screen
 * test bed. SetUp loads the tables and logs in, the test opens the dialog, and the checks read its
 * fields and texts directly. The piece given to Assign sets the grade that later tab taps look
 * for, so the steps build on each other and their order matters.
 */
#include "core/GameAgent.h"
#include "gear/equipment/ui/EquipHandbookDialog.h"

#include <gtest/gtest.h>

#include "config/AttributeTextTable.h"
#include "config/EquipTable.h"
#include "config/EquipWordTable.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "gear/testing/EquipScreenBed.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace {

class EquipHandbookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // In each table the first four lines are names, types and two more header lines, so data
    // starts on the fifth. ForceFactor 1 makes a piece's base power equal its Attack.
    player::LoadCsvText(config::AttributeTextTable::Instance(),
                        "Attr,Index,ForceFactor\nstring,int32,double\na,i,f\n,,\nAttack,0,1\n");
    // Weapons 1 (5/3), 2 (4/1), 3 (5/4); clothes 4 (5/3), 5 (6/1); trousers 6 (4/1). 1 carries word 7.
    player::LoadCsvText(config::EquipTable::Instance(),
                        "ID,Type,Quality,Star,Attack,Word,Name\nint32,int32,int32,int32,double,int32,string\n"
                        "a,b,c,d,e,f,g\n,,,,,,\n"
                        "1,1,5,3,300,7,Sword\n2,1,4,1,100,0,Club\n3,1,5,4,400,0,Axe\n"
                        "4,2,5,3,350,0,Mail\n5,2,6,1,500,0,Plate\n6,3,4,1,90,0,Greaves\n");
    player::LoadCsvText(config::EquipWordTable::Instance(),
                        "ID,Race,AdditionType,AdditionValue\nint32,int32,int32,double\na,b,c,d\n,,,\n7,2,1,0.1\n");
    bed_.LogIn();
  }
  // The tables are shared instances, so rows left loaded would reach the next test.
  void TearDown() override {
    config::AttributeTextTable::Instance().Unload();
    config::EquipTable::Instance().Unload();
    config::EquipWordTable::Instance().Unload();
  }
  static std::vector<std::int32_t> Ids(const EquipHandbookDialog& d) {
    std::vector<std::int32_t> out;
    for (const auto& e : d.wrapInfos) out.push_back(e.ID());
    return out;
  }
  // Tab names count from 1 and controller pages from 0: tab2 is page 1.
  platform::GObject* Tab(const EquipHandbookDialog& d, int n) {
    return d.Content->GetChild("widget")->AsCom()->GetChild("tab" + std::to_string(n));
  }

  EquipScreenBed bed_;
};

TEST_F(EquipHandbookTest, ATabSwitchKeepsTheGradeOrFallsToIdZeroKeepingTheDetails) {
  auto d = bed_.Open<EquipHandbookDialog>();
  ASSERT_TRUE(d);
  d->Assign(1);
  EXPECT_EQ(Ids(*d), (std::vector<std::int32_t>{2, 1, 3}));  // by quality, then star
  EXPECT_EQ(d->select, 1);
  EXPECT_EQ(d->page->SelectedIndex(), 0);
  EXPECT_EQ(d->itemName->Text(), "Sword");
  // The base power, without the word's bonus.
  EXPECT_EQ(d->itemScore->Text(), player::UITextHelper::GetFight(std::int64_t{300}));

  EquipScreenBed::Tap(Tab(*d, 2));
  EXPECT_EQ(d->page->SelectedIndex(), 1);
  EXPECT_EQ(d->equipID, 4);  // clothes of quality 5, star 3
  EXPECT_EQ(d->itemName->Text(), "Mail");
  EXPECT_EQ(d->bagList->NumItems(), 2);

  EquipScreenBed::Tap(Tab(*d, 3));  // trousers have no 5/3 piece
  // A miss clears the id alone: the name and the two clothes cells stay from the page before.
  EXPECT_EQ(d->equipID, 0);
  EXPECT_EQ(d->itemName->Text(), "Mail");
  EXPECT_EQ(d->bagList->NumItems(), 2);

  EquipScreenBed::Tap(Tab(*d, 1));
  EXPECT_EQ(d->equipID, 1);  // the grade stays 5/3 through the miss
  EXPECT_EQ(d->itemName->Text(), "Sword");
  // A tap on a cell selects that piece.
  d->Assign(2);
  // Assign(2) has put the selection on index 0, so the tap on index 2, which holds piece 3, must
  // move it.
  auto* cell = d->bagList->GetItemAt(2);
  ASSERT_NE(cell, nullptr);
  EquipScreenBed::Tap(cell);
  EXPECT_EQ(d->equipID, 3);
  EXPECT_EQ(d->select, 2);
  EXPECT_EQ(d->itemName->Text(), "Axe");
}

}  // namespace
}  // namespace gear
