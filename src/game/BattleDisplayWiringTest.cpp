#include "game/BattleDisplayWiring.h"

#include <gtest/gtest.h>

#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletServices.h"
#include "battle/skill/SkillServices.h"
#include "game/testing/BootTestBed.h"

namespace game {
namespace {

TEST(BattleDisplayWiringTest, TheStartUpGivesSkillsAndBuffsTheirEffects) {
  battle::ScopedSkillServices skills{battle::SkillServices{}};
  battle::ScopedBulletServices bullets{battle::BulletServices{}};
  battle::ScopedBuffServices buffs{battle::BuffServices{}};
  BootTestBed bed;
  EXPECT_TRUE(battle::SkillServices::Installed().PlayShake);
  EXPECT_TRUE(battle::BuffServices::Installed().SetAttachModel);
}

}  // namespace
}  // namespace game
