/*
 * The cases call OnStart directly on units of a ProcessTestBed, then read the results back from
 * the world's gold, the owner's HP, the heal number list and the recorded sounds. A recorded sound
 * serves as proof that the cast effects ran, so an early return shows up as an unchanged sound
 * count.
 */
#include "battle/skill/process/SkillWallProcesses.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/core/BattleWorld.h"
#include "battle/skill/DamageHelper.h"
#include "battle/testing/ProcessTestKit.h"

namespace battle {
namespace {

using testkit::ProcessTestBed;

TEST(SkillWallProcessesTest, AddGoldGivesTheWallItsExtraParamAndNobodyElse) {
  ProcessTestBed t;
  Actor& wall = t.Wall();
  wall.tags = FlagValue(config::UnitTag::Player);  // the bed's wall is not made by the wall rules
  Actor& enemy = t.AddEnemy(600);
  t.World().player().gold = 10;
  SkillData& onWall = t.AddSkill(wall, "SkillAddGoldProcess", {}, 2001);
  onWall.extraParam = 25;
  onWall.sfx = "sfx_gold";
  onWall.process->OnStart(onWall, wall);
  EXPECT_FLOAT_EQ(t.World().player().gold, 35);
  ASSERT_EQ(t.harness.audio->sounds.size(), 1u) << "the cast effects play";
  EXPECT_EQ(t.harness.audio->sounds[0].res, "sfx_gold");

  // The enemy lacks the Player tag, so OnStart returns before both the gold and the effects: gold
  // stays 35 and the sound count stays 1.
  SkillData& onEnemy = t.AddSkill(enemy, "SkillAddGoldProcess", {}, 2002);
  onEnemy.extraParam = 25;
  onEnemy.sfx = "sfx_gold";
  onEnemy.process->OnStart(onEnemy, enemy);
  EXPECT_FLOAT_EQ(t.World().player().gold, 35);
  EXPECT_EQ(t.harness.audio->sounds.size(), 1u);

  onWall.extraParam = std::nanf("");  // a broken row: the gold stays a number
  onWall.process->OnStart(onWall, wall);
  EXPECT_FLOAT_EQ(t.World().player().gold, 35);
}

TEST(SkillWallProcessesTest, AddHpPctHealsAShareOfTheMaximumAndOnlyTheWallShowsTheNumber) {
  struct Case {
    const char* name;
    bool wall;
    bool forbidHeal;
    std::int32_t atkType;
    float extraParam;
    double atOnce;   // added to HP now (a true attack)
    double pending;  // added to the frame's change
    bool number;
  };
  // With a maximum of 1000, a share of 0.25 gives 250. In the true attack row, 128 | 1 has the 128
  // bit set, so HP goes from 400 to 650 at once; the other rows leave HP at 400 and the amount
  // waits in hp.change. ForbidHeal hides the number but the 250 is still pending.
  const Case cases[] = {
      {"the wall", true, false, 0, 0.25f, 0, 250, true},
      {"the wall, true attack", true, false, 128 | 1, 0.25f, 250, 0, true},
      {"the wall under ForbidHeal", true, true, 0, 0.25f, 0, 250, false},
      {"an enemy", false, false, 0, 0.25f, 0, 250, false},
      {"a negative share", true, false, 0, -0.1f, 0, -100, false},
      {"a share that is not a number", true, false, 0, std::nanf(""), 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh bed for each row keeps HP, statuses and sounds of one case out of the next.
    ProcessTestBed t;
    t.Wall().tags = FlagValue(config::UnitTag::Player);
    Actor& owner = c.wall ? t.Wall() : t.AddEnemy(1000);
    owner.hp.max = 1000;
    owner.hp.val = 400;
    owner.hp.change = 0;
    if (c.forbidHeal) owner.status.Add(config::StatusTag::ForbidHeal, 1);
    SkillData& skill = t.AddSkill(owner, "SkillAddHpPctProcess", {}, 2003);
    skill.extraParam = c.extraParam;
    skill.atkType = c.atkType;
    skill.sfx = "sfx_heal";
    // The reference sees the count grow during OnStart; the copy in `before` is then the index of
    // the newly added number.
    const DamageData& damage = DamageHelper::Data(t.World());
    const std::int32_t before = damage.showHealCount;
    skill.process->OnStart(skill, owner);
    EXPECT_NEAR(owner.hp.val, 400 + c.atOnce, 1e-3);
    EXPECT_NEAR(owner.hp.change, c.pending, 1e-3);
    EXPECT_EQ(damage.showHealCount - before, c.number ? 1 : 0);
    if (c.number) {
      EXPECT_EQ(damage.showHealList[static_cast<std::size_t>(before)].value, 250);
      EXPECT_EQ(damage.showHealList[static_cast<std::size_t>(before)].display, DamageDisplay::Heal);
    }
    EXPECT_EQ(t.harness.audio->sounds.size(), std::isnan(c.extraParam) ? 0u : 1u) << "every owner plays the cast effects";
  }
}

}  // namespace
}  // namespace battle
