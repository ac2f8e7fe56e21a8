/*
 * Checks that the process classes are wired up and that a world-wide process changes a real
 * bullet's damage. The first test walks the installed registry, the second fills scoped service
 * sets and calls through their slots, and the third sends one bullet into two enemies and records
 * the attributes that reach the damage step.
 */
#include "battle/skill/process/BuiltInSkillProcesses.h"

#include <gtest/gtest.h>

#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/BulletServices.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/skill/SkillServices.h"
#include "battle/skill/process/GlobalProcessHelper.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/ProcessTestKit.h"

namespace battle {
namespace {

TEST(ProcessInstallTest, EveryListedSkillBulletAndGlobalClassHasAFactory) {
  const ProcessRegistry& r = ProcessRegistry::Installed();
  for (const ProcessClass& c : r.Classes()) {
    // Global and bullet classes are checked whatever their space, skill classes only in
    // Game.Battle.
    const bool mine = c.family == ProcessFamily::Global || c.family == ProcessFamily::Bullet ||
                      (c.family == ProcessFamily::Skill && c.space == "Game.Battle");
    if (mine) {
      EXPECT_TRUE(static_cast<bool>(c.make)) << c.name;
    }
  }
}

TEST(ProcessInstallTest, TheSlotsReachTheAimingRulesAndTheGlobalRelays) {
  testkit::ProcessTestBed t;
  // The scopes must be open before InstallProcessServices, which writes into the installed sets.
  // The process slots start out empty, so a filled one proves that this call filled it; the other
  // two sets start as copies.
  ScopedProcessServices emptyProcesses{ProcessServices{}};
  ScopedBulletServices scopedBullets{BulletServices::Installed()};
  ScopedSkillServices scopedSkills{SkillServices::Installed()};
  InstallProcessServices();
  BattleWorld& w = t.World();
  const ProcessServices& p = ProcessServices::Installed();
  for (bool filled : {static_cast<bool>(p.FindEnemy), static_cast<bool>(p.FindNearestEnemy), static_cast<bool>(p.FindMinYEnemy),
                      static_cast<bool>(p.FindAllEnemy), static_cast<bool>(p.GetRandomPosYAxis), static_cast<bool>(p.GetRandomX),
                      static_cast<bool>(p.GetMaxDensityPos), static_cast<bool>(p.DoDamage)}) {
    EXPECT_TRUE(filled);
  }
  t.AddEnemy(100, {0, 9, 0});
  t.AddEnemy(100, {4, 3, 0});
  // The last argument is the lowest float, so there is no lower bound. The enemy at height 3 has
  // index 1.
  EXPECT_EQ(p.FindMinYEnemy(w, false, 12, -3.4028235e38f), 1);
  // From (0, 8) the first enemy is 1 away. The second is about 6.4 away, beyond the range of 5.
  EXPECT_EQ(p.FindNearestEnemy(w, {0, 8, 0}, 5, false, -3.4028235e38f), 0);
  std::vector<std::int32_t> all;
  EXPECT_TRUE(p.FindAllEnemy(w, all, false, 10, -3.4028235e38f));
  EXPECT_EQ(all, (std::vector<std::int32_t>{0, 1}));
  EXPECT_TRUE(static_cast<bool>(BulletServices::Installed().OnBulletCalcDamage));
  ASSERT_TRUE(static_cast<bool>(SkillServices::Installed().ApplyGlobalProcess));
  // Emptied first, so that the size of 1 below comes from this Apply alone.
  w.globalProcessList.clear();
  SkillServices::Installed().ApplyGlobalProcess(w, "Global3012");
  EXPECT_EQ(w.globalProcessList.size(), 1u);
}

TEST(ProcessInstallTest, AHookRegisteredTwiceAddsItsBonusToABulletHitOnce) {
  std::vector<double> damageFinal;
  BulletServices bullets;
  bullets.OnBulletCalcDamage = &GlobalProcessHelper::ProcessOnBulletCalcDamage;
  // Runs after the relay, so it sees DamageFinal with any bonus already added. It deals no damage
  // itself.
  bullets.DoDamage = [&damageFinal](BattleWorld&, Attribute& a, Actor&, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    damageFinal.push_back(a[AttributeType::DamageFinal]);
  };
  ScopedBulletServices scoped{bullets};
  testkit::ProcessTestBed t(
      [](testkit::InMemoryBattleTables& tables) { tables.Add(testkit::BulletRowOf(3001, {"BulletDamageOnHit"})); });
  BattleWorld& w = t.World();
  w.globalProcessList.clear();
  // The second entry finds the process already listed and is dropped; otherwise the frozen enemy's
  // hit would record 1.0.
  const std::vector<std::string> canvas = {"Global14013", "Global14013"};
  GlobalProcessHelper::Apply(w, &canvas);
  Actor& free = t.AddEnemy(100, {0, 5, 0});
  Actor& frozen = t.AddEnemy(100, {1, 5, 0});
  // Global14013 asks for both tags, so only this enemy counts as controlled.
  frozen.status.Add(config::StatusTag::ForbidSkill, 1);
  frozen.status.Add(config::StatusTag::ForbidMove, 1);
  const std::int32_t uid =
      BulletHelper::CreateBulletF(w.heroBulletList, w, IDType::HeroBullet, false, BulletHelper::GetCachedConfig(w, 3001), 0,
                                  nullptr, 0, {0, 5, 0}, {0, 1, 0}, 0, 0);
  BulletEntity& b = w.heroBulletList.Ref(UID(uid).Index());
  // The frozen enemy is hit first on purpose: the 0.0 recorded for the free one then shows that
  // the bonus did not carry over from one hit to the next.
  for (BulletProcess* process : b.processList) process->OnHit(b, frozen);
  for (BulletProcess* process : b.processList) process->OnHit(b, free);
  EXPECT_EQ(damageFinal, (std::vector<double>{0.5, 0.0}));
}

}  // namespace
}  // namespace battle
