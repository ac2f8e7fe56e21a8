#include "game/BattleScreensWiring2.h"

#include <gtest/gtest.h>

#include "battle/ui/BattleScreenServices.h"
#include "config/WallSkinTable.h"
#include "game/testing/BootTestBed.h"
#include "player/testing/PlayerTestBed.h"

namespace game {
namespace {

TEST(BattleScreensWiring2Test, TheStartUpFindsTheWallSkinOfAWallSkill) {
  battle::BattleScreenServices::Reset();
  BootTestBed bed;
  player::LoadCsvText(config::WallSkinTable::Instance(), "ID,SkillID\nint32,list<int32>\na,b\n,\n7,\"70,71\"\n8,80\n");
  const auto& lookUp = battle::BattleScreenServices::Get().wallIdBySkill;
  ASSERT_TRUE(lookUp);
  EXPECT_EQ(lookUp(71), 7);
  EXPECT_EQ(lookUp(80), 8);
  EXPECT_EQ(lookUp(99), 0);
  config::WallSkinTable::Instance().Unload();
}

}  // namespace
}  // namespace game
