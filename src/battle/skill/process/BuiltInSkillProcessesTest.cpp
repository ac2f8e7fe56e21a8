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
    const bool mine = c.family == ProcessFamily::Global || c.family == ProcessFamily::Bullet ||
                      (c.family == ProcessFamily::Skill && c.space == "Game.Battle");
    if (mine) EXPECT_TRUE(static_cast<bool>(c.make)) << c.name;
  }
}

TEST(ProcessInstallTest, SearchesAndDamageGoThroughTheBulletRulesSlots) {
  testkit::ProcessTestBed t;
  ScopedProcessServices emptyProcesses{ProcessServices{}};
  std::vector<std::string> calls;
  BulletServices bullets;
  bullets.FindEnemy = [&calls](BattleWorld&, std::int32_t aim, platform::Vector3 pos, float range, bool, float) {
    calls.push_back(std::to_string(aim) + "@" + std::to_string(static_cast<int>(pos.y)) + "+" +
                    std::to_string(static_cast<int>(range)));
    return 0;
  };
  bullets.DoDamage = [&calls](BattleWorld&, Attribute&, Actor&, std::int32_t atkType, std::int32_t skillId,
                              std::int32_t, std::int32_t) {
    calls.push_back("damage " + std::to_string(atkType) + " " + std::to_string(skillId));
  };
  ScopedBulletServices scopedBullets{bullets};
  SkillServices skills = SkillServices::Installed();
  ScopedSkillServices scopedSkills{skills};
  InstallProcessServices();
  BattleWorld& w = t.World();
  ProcessServices& p = ProcessServices::Installed();
  p.FindMinYEnemy(w, false, 12, -3.4028235e38f);
  p.FindNearestEnemy(w, {0, 3, 0}, 5, false, 0);
  Actor& enemy = t.AddEnemy(100, {});
  Attribute a;
  p.DoDamage(w, enemy, a, enemy, 32, 1001);
  EXPECT_EQ(calls, (std::vector<std::string>{"4@12+0", "2@3+5", "damage 32 1001"}));
  EXPECT_TRUE(static_cast<bool>(BulletServices::Installed().OnBulletCalcDamage));
  ASSERT_TRUE(static_cast<bool>(SkillServices::Installed().ApplyGlobalProcess));
  w.globalProcessList.clear();
  SkillServices::Installed().ApplyGlobalProcess(w, "Global3012");
  EXPECT_EQ(w.globalProcessList.size(), 1u);
}

TEST(ProcessInstallTest, AHookRegisteredTwiceAddsItsBonusToABulletHitOnce) {
  std::vector<double> damageFinal;
  BulletServices bullets;
  bullets.OnBulletCalcDamage = &GlobalProcessHelper::ProcessOnBulletCalcDamage;
  bullets.DoDamage = [&damageFinal](BattleWorld&, Attribute& a, Actor&, std::int32_t, std::int32_t, std::int32_t,
                                    std::int32_t) { damageFinal.push_back(a[AttributeType::DamageFinal]); };
  ScopedBulletServices scoped{bullets};
  testkit::ProcessTestBed t([](testkit::InMemoryBattleTables& tables) {
    tables.Add(testkit::BulletRowOf(3001, {"BulletDamageOnHit"}));
  });
  BattleWorld& w = t.World();
  w.globalProcessList.clear();
  const std::vector<std::string> canvas = {"Global14013", "Global14013"};
  GlobalProcessHelper::Apply(w, &canvas);
  Actor& free = t.AddEnemy(100, {0, 5, 0});
  Actor& frozen = t.AddEnemy(100, {1, 5, 0});
  frozen.status.Add(StatusTag::ForbidSkill, 1);
  frozen.status.Add(StatusTag::ForbidMove, 1);
  const std::int32_t uid = BulletHelper::CreateBulletF(w.heroBulletList, w, IDType::HeroBullet, false,
                                                       BulletHelper::GetCachedConfig(w, 3001), 0, nullptr, 0,
                                                       {0, 5, 0}, {0, 1, 0}, 0, 0);
  BulletEntity& b = w.heroBulletList.Ref(UID(uid).Index());
  for (BulletProcess* process : b.processList) process->OnHit(b, frozen);
  for (BulletProcess* process : b.processList) process->OnHit(b, free);
  EXPECT_EQ(damageFinal, (std::vector<double>{0.5, 0.0}));
}

}  // namespace
}  // namespace battle
