// The enemy line-up of a babel tower floor: the second page shows the floor's second battle, a
// robot of three heroes leaves the last two cells empty, and a floor without a row changes nothing.
#include <gtest/gtest.h>

#include "config/BabelTowerRobotHeroTable.h"
#include "config/BabelTowerRobotTable.h"
#include "config/BabelTowerTable.h"
#include "modes/battle/EnemyLineupDialog.h"
#include "modes/lineup/GroupTabs.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"

namespace modes {
namespace {

TEST(EnemyLineupDialogTest, ThePagesShowTheFloorsTwoBattlesAndAMissingFloorChangesNothing) {
  ModeScreensBed bed;
  player::LoadCsvText(config::BabelTowerTable::Instance(),
                      "ID,Season,BattleID1,BattleID2,HeroLevel\nint32,int32,string,string,int32\ni,s,a,b,h\n,,,,\n"
                      "4,1,R1,R2,30\n");
  player::LoadCsvText(config::BabelTowerRobotTable::Instance(),
                      "UID,HeroIds\nstring,list<int32>\nu,h\n,\nR1,\"1,2,3,4,5\"\nR2,\"3,9,2,1\"\n");
  player::LoadCsvText(config::BabelTowerRobotHeroTable::Instance(),
                      "ID,HeroId,HeroStar\nint32,int32,int32\ni,h,s\n,,\n1,501,5\n2,502,5\n3,503,5\n4,504,5\n5,505,5\n");
  bed.LogIn();
  auto dialog = bed.Open<EnemyLineupDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(4);
  ASSERT_EQ(dialog->_showHeros.size(), 5u);
  EXPECT_EQ(dialog->_cells[0]->Info()->HeroID, 501);
  dialog->_page->SetSelectedIndex(1);
  // Robot hero 9 has no row: three heroes, the last two cells empty.
  ASSERT_EQ(dialog->_showHeros.size(), 3u);
  EXPECT_EQ(dialog->_cells[0]->Info()->HeroID, 503);
  EXPECT_EQ(dialog->_cells[2]->Info()->HeroID, 501);
  EXPECT_EQ(dialog->_cells[3]->Info(), nullptr);
  EXPECT_EQ(dialog->_cells[4]->Info(), nullptr);
  EXPECT_EQ(dialog->_cells[0]->Info()->Level, 30);
  dialog->Assign(99);
  EXPECT_EQ(dialog->_showHeros.size(), 3u);
  EXPECT_EQ(dialog->_cells[0]->Info()->HeroID, 503);
  for (auto* t :
       std::initializer_list<data::Table<>*>{&config::BabelTowerTable::Instance(), &config::BabelTowerRobotTable::Instance(),
                                             &config::BabelTowerRobotHeroTable::Instance()}) {
    t->Unload();
  }
}

}  // namespace
}  // namespace modes
