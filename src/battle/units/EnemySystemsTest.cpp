#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "battle/core/BuffData.h"
#include "battle/core/Processes.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/EnemySystems.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/PetSystems.h"
#include "battle/units/UnitRules.h"
#include "battle/units/testing/UnitTestKit.h"

namespace battle {
namespace {

class EnemySystemsTest : public ::testing::Test {
 protected:
  EnemySystemsTest() {
    builder_.Tables().Add(testkit::EnemyRow(9001, 100, 0)).Add(testkit::PetRow(8001, 50));
    h_ = builder_.Build();
  }

  NpcEntity& Enemy(std::int32_t npcId = 9001) {
    const UID slot = NpcHelper::CreateNpc(*h_.world, npcId, {0, 5, 0}, {}, 0);
    return h_.world->enemyList.Ref(slot.value);
  }

  NpcEntity& Pet(float duration, float deathActTime) {
    const UID uid = NpcHelper::CreateNpc(h_.world->petList, *h_.world, IDType::Pet, 8001, duration, {0, 0, 0}, {}, 0, false, 0);
    NpcEntity& pet = h_.world->GetEntity<NpcEntity>(uid);
    pet.deathActTime = deathActTime;
    return pet;
  }

  testkit::BattleWorldBuilder builder_ = testkit::UnitBuilder();
  testkit::BattleHarness h_;
};

// The enemy record's hot fields stay on the four lines the per-frame passes
// read (see Actor): a field added or moved in Actor, NpcEntity or one of the
// small records would silently spread a pass over more lines, a slowdown no
// other test sees.
TEST(EnemyRecordLayoutTest, TheHotFieldsStayOnTheirLines) {
  static NpcEntity npc;
  const auto* base = reinterpret_cast<const char*>(&npc);
  struct Field {
    const char* name;
    const void* first;
    std::size_t size;
    std::size_t line;
  };
  const Actor& a = npc.actor;
  // For the shared pointers and the shields' vector the passes read the first
  // word (the pointer) or the first two (begin and end).
  const Field fields[] = {
      {"moveDir", &npc.moveDir, sizeof(npc.moveDir), 0},
      {"runTime", &npc.runTime, sizeof(npc.runTime), 0},
      {"process", &npc.process, sizeof(npc.process), 0},
      {"duration", &npc.duration, sizeof(npc.duration), 0},
      {"deathActTime", &npc.deathActTime, sizeof(npc.deathActTime), 0},
      {"tags", &a.tags, sizeof(a.tags), 0},

      {"followStatus.targetUID", &a.followStatus.targetUID, sizeof(a.followStatus.targetUID), 0},
      {"status.nonZero", &a.status.nonZero, sizeof(a.status.nonZero), 0},
      {"model.obj", &a.model.obj, sizeof(void*), 3},
      {"move", &a.move, sizeof(a.move), 3},
      {"body.pos", &a.body.pos, sizeof(a.body.pos), 3},
      {"body.radius", &a.body.radius, sizeof(a.body.radius), 3},
      {"body.halfHeight", &a.body.halfHeight, sizeof(a.body.halfHeight), 3},
      {"pushResult.id", &a.pushResult.id, sizeof(a.pushResult.id), 5},
      {"checkObstacleResult.id", &a.checkObstacleResult.id, sizeof(a.checkObstacleResult.id), 5},
      {"buffList", &a.buffList, sizeof(void*), 5},
      {"skilList", &a.skilList, sizeof(void*), 5},
      {"push.speed", &a.push.speed, sizeof(a.push.speed), 7},
      {"hp.val", &a.hp.val, sizeof(a.hp.val), 7},
      {"hp.max", &a.hp.max, sizeof(a.hp.max), 7},
      {"hp.change", &a.hp.change, sizeof(a.hp.change), 7},
      {"hp.shields", &a.hp.shields, 2 * sizeof(void*), 7},
      {"hpLockList", &a.hpLockList, sizeof(void*), 7},
  };
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(base) % 64, 0u);
  for (const Field& f : fields) {
    const auto at = static_cast<std::size_t>(static_cast<const char*>(f.first) - base);
    EXPECT_EQ(at / 64, f.line) << f.name << " at " << at;
    EXPECT_EQ((at + f.size - 1) / 64, f.line) << f.name << " ends at " << at + f.size;
  }
  EXPECT_EQ(sizeof(NpcEntity) % 128, 64u) << "an odd number of lines a record";
}

TEST_F(EnemySystemsTest, KillRewardsTheWallAndReportsTheKill) {
  ScopedUnitServices services;
  std::vector<std::int32_t> looted, reported, buffsRemoved;
  services->MakeLoot = [&](BattleWorld&, NpcEntity& npc) { looted.push_back(npc.uid.value); };
  services->ReportEnemyKill = [&](BattleWorld&, NpcEntity& npc) { reported.push_back(npc.uid.value); };
  services->RemoveBuffOnDead = [&](BattleWorld&, Actor& a) { buffsRemoved.push_back(a.uid.value); };
  double overflow = 0;
  services->AddOverflowDamage = [&](BattleWorld&, double v) { overflow += v; };

  BattleWorld& world = *h_.world;
  testkit::CountingNpcProcess npcProcess(world);
  testkit::CountingSkillProcess wallSkill(world), enemySkill(world);
  testkit::CountingBuffProcess wallBuff(world);
  PlayerEntity& wall = world.player();
  testkit::AddSkills(wall.actor, 1, 501);
  wall.actor.skilList->Ref(0).process = &wallSkill;
  wall.actor.buffList->AddRef().process = &wallBuff;

  NpcEntity& hit = Enemy();
  NpcEntity& spared = Enemy();
  hit.process = &npcProcess;
  testkit::AddSkills(hit.actor, 2, 601);
  for (int k = 0; k < 2; ++k) hit.actor.skilList->Ref(k).process = &enemySkill;
  hit.actor.hp.change = -130;
  spared.actor.hp.change = -30;

  EnemyHPChangeSystem system(world);
  system.OnUpdate(0.1f);
  EXPECT_TRUE(hit.actor.status.IsDead());
  EXPECT_FALSE(spared.actor.status.IsDead());
  EXPECT_DOUBLE_EQ(spared.actor.hp.val, 70);
  EXPECT_EQ(wall.killCount, 1);
  EXPECT_EQ(wallBuff["OnKill"], 1);
  EXPECT_EQ(wallSkill["OnKill"], 1);
  EXPECT_EQ(enemySkill["OnDead"], 2);
  EXPECT_EQ(npcProcess["OnDead"], 1);
  EXPECT_DOUBLE_EQ(overflow, 30);
  EXPECT_EQ(looted, std::vector<std::int32_t>{hit.uid.value});
  EXPECT_EQ(reported, std::vector<std::int32_t>{hit.uid.value});
  EXPECT_EQ(buffsRemoved, std::vector<std::int32_t>{hit.uid.value});

  // A dead enemy is not killed twice.
  system.OnUpdate(0.1f);
  EXPECT_EQ(wall.killCount, 1);
}

TEST_F(EnemySystemsTest, OldAgeKillsWithoutRewardAndAgainWhileTheDeathPlays) {
  ScopedUnitServices services;
  int looted = 0;
  services->MakeLoot = [&](BattleWorld&, NpcEntity&) { ++looted; };
  BattleWorld& world = *h_.world;
  testkit::CountingNpcProcess process(world);
  EnemyProcessSystem processes(world);
  EnemyHPChangeSystem hp(world);
  EnemyDeathSystem death(world);

  NpcEntity& old = Enemy();
  old.process = &process;
  old.duration = 0.25f;
  for (int i = 0; i < 3; ++i) {
    processes.OnUpdate(0.1f);
    hp.OnUpdate(0.1f);
  }
  EXPECT_TRUE(old.actor.status.IsDead());
  EXPECT_EQ(process["OnDead"], 1);
  EXPECT_EQ(world.player().killCount, 0);
  EXPECT_EQ(looted, 0);

  // Killed by damage, then its life time runs out during the death animation:
  // its process hears OnDead a second time (graph content relies on it).
  testkit::CountingNpcProcess second(world);
  NpcEntity& killed = Enemy();
  killed.process = &second;
  killed.duration = 0.15f;
  killed.deathActTime = 1;
  killed.actor.hp.change = -500;
  hp.OnUpdate(0.1f);
  EXPECT_EQ(second["OnDead"], 1);
  processes.OnUpdate(0.1f);
  processes.OnUpdate(0.1f);
  EXPECT_EQ(second["OnDead"], 2);
  EXPECT_EQ(killed.actor.status.Get(config::StatusTag::Dead), 2);
  EXPECT_EQ(world.player().killCount, 1);
}

// A unit holding the field (the time lord, the effect lord) that leaves it lets go, so the rest
// of the field moves again; a lord still on the field keeps its hold.
TEST_F(EnemySystemsTest, ALordLeavingTheFieldLetsGo) {
  BattleWorld& world = *h_.world;
  EnemyHPChangeSystem hp(world);
  EnemyDeathSystem death(world);
  Enemy();
  Enemy();
  ASSERT_EQ(world.enemyList.Count(), 2);
  const UID otherUid = world.enemyList.Ref(0).uid;
  const UID lordUid = world.enemyList.Ref(1).uid;
  for (const UID uid : {otherUid, lordUid}) world.GetEntity<NpcEntity>(uid).deathActTime = 0;
  world.timeLord.uid = lordUid;
  world.timeLord.collectEnemy = true;
  world.timeLord.collectTarget = lordUid.value;
  world.vfxLord.uid = lordUid;

  world.GetEntity<NpcEntity>(otherUid).actor.hp.change = -500;
  hp.OnUpdate(0.1f);
  death.OnUpdate(0.1f);
  // The other one is gone, and the lord's record moved up a place: its hold stays.
  EXPECT_EQ(world.enemyList.Count(), 1);
  EXPECT_EQ(world.timeLord.uid, lordUid);
  EXPECT_EQ(world.vfxLord.uid, lordUid);

  world.GetEntity<NpcEntity>(lordUid).actor.hp.change = -500;
  hp.OnUpdate(0.1f);
  EXPECT_EQ(world.timeLord.uid, lordUid);  // fallen, not yet gone
  death.OnUpdate(0.1f);
  EXPECT_EQ(world.enemyList.Count(), 0);
  EXPECT_TRUE(TimeLordHelper::IsNull(world.timeLord));
  EXPECT_FALSE(world.timeLord.collectEnemy);
  EXPECT_EQ(world.vfxLord.uid, UID(0));
}

// A process that makes enemies from its update (growing the list past its
// room, so that its records move) and from its destruction.
class SpawningNpcProcess final : public NpcProcess {
 public:
  SpawningNpcProcess(BattleWorld& world, int count) : NpcProcess(world), count_(count) {}
  void OnUpdate(NpcEntity&, float) override { Spawn(); }
  void OnDestroy(NpcEntity&) override { Spawn(); }

 private:
  void Spawn() {
    for (int k = 0; k < count_; ++k) NpcHelper::CreateNpc(GetWorld(), 9001, {0, 5, 0}, {}, 0);
    count_ = 0;
  }
  int count_;
};

// The passes read the list again after every call out of them: records made
// by a call are stepped in the same pass (they lie below the count the loop
// tests), and none is read from where the list's records were before they
// moved (the address sanitizer would see it).
TEST_F(EnemySystemsTest, PassesFollowTheListThroughCallsThatGrowIt) {
  BattleWorld& world = *h_.world;
  SpawningNpcProcess onUpdate(world, 600);
  Enemy();
  NpcEntity& spawner = Enemy();
  spawner.process = &onUpdate;
  Enemy();
  const NpcEntity* before = world.enemyList.GetRawBuffer();
  EnemyProcessSystem(world).OnUpdate(0.1f);
  ASSERT_EQ(world.enemyList.Count(), 603);
  EXPECT_NE(world.enemyList.GetRawBuffer(), before) << "the list had to move for the test to mean anything";
  for (int i = 0; i < world.enemyList.Count(); ++i) {
    EXPECT_FLOAT_EQ(world.enemyList.Ref(i).runTime, 0.1f) << "enemy " << i;
  }

  // The removal pass: the destroyed enemy's process adds enemies; the pass
  // goes on over the moved records and removes the next dead one too.
  SpawningNpcProcess onDestroy(world, 600);
  NpcEntity& first = world.enemyList.Ref(1);
  first.process = &onDestroy;
  UnitRules::MarkDead(first.actor);
  first.deathActTime = 0;
  NpcEntity& second = world.enemyList.Ref(400);
  second.process = nullptr;
  UnitRules::MarkDead(second.actor);
  second.deathActTime = 0;
  const UID secondUid = second.uid;
  EnemyDeathSystem(world).OnUpdate(0.1f);
  EXPECT_EQ(world.enemyList.Count(), 603 + 600 - 2);
  EXPECT_EQ(world.GetEntity<NpcEntity>(secondUid).uid.value, 0) << "the second dead enemy went in the same pass";
  for (int i = 0; i < world.enemyList.Count(); ++i) EXPECT_FALSE(world.enemyList.Ref(i).actor.status.IsDead());
}

// A skill whose update makes enemies (a summon) and one that writes down the owner it is given.
class SummoningSkillProcess final : public SkillProcess {
 public:
  SummoningSkillProcess(BattleWorld& world, int count) : SkillProcess(world), count_(count) {}
  void OnUpdate(SkillData&, Actor&, float) override {
    for (int k = 0; k < count_; ++k) NpcHelper::CreateNpc(GetWorld(), 9001, {0, 5, 0}, {}, 0);
    count_ = 0;
  }

 private:
  int count_;
};
class OwnerSkillProcess final : public SkillProcess {
 public:
  using SkillProcess::SkillProcess;
  void OnUpdate(SkillData&, Actor& owner, float) override { owners.push_back(owner.uid.value); }
  std::vector<std::int32_t> owners;
};

// The skill and obstacle passes give each call the owner's current record: a skill or a buff graph
// that makes enemies moves the records, and the owner's next skills, its push result and its
// obstacle result are read where it now lies (the address sanitizer would see the old place).
TEST_F(EnemySystemsTest, SkillAndObstaclePassesReadTheOwnerAgainAfterACallThatGrowsTheList) {
  BattleWorld& world = *h_.world;
  SummoningSkillProcess summon(world, 600);
  OwnerSkillProcess owner(world);
  NpcEntity& caster = Enemy();
  const UID casterUid = caster.uid;
  testkit::AddSkills(caster.actor, 2, 601);
  caster.actor.skilList->Ref(1).process = &summon;  // runs first: the pass walks the skills down
  caster.actor.skilList->Ref(0).process = &owner;
  caster.actor.pushResult.id = 3;
  ScopedUnitServices services;
  // A graph start writes down its owner; the first one makes `count` enemies.
  auto graphStart = [&world](std::vector<std::int32_t>& owners, int count, Actor& a) {
    owners.push_back(a.uid.value);
    if (owners.size() == 1) {
      for (int k = 0; k < count; ++k) NpcHelper::CreateNpc(world, 9001, {0, 5, 0}, {}, 0);
    }
  };
  std::vector<std::int32_t> graphOwners;
  services->StartSkillGraph = [&](BattleWorld&, SkillData&, Actor& a, GameSkillEvent) { graphStart(graphOwners, 600, a); };
  const NpcEntity* before = world.enemyList.GetRawBuffer();
  EnemySkillSystem(world).OnUpdate(0.1f);
  EXPECT_EQ(world.enemyList.Count(), 1201);
  EXPECT_NE(world.enemyList.GetRawBuffer(), before) << "the list had to move for the test to mean anything";
  EXPECT_EQ(owner.owners, std::vector<std::int32_t>{casterUid.value});
  EXPECT_EQ(graphOwners, (std::vector<std::int32_t>{casterUid.value, casterUid.value}));
  EXPECT_EQ(world.GetEntity<NpcEntity>(casterUid).actor.pushResult.id, 0) << "the push result is spent";

  NpcEntity& blocked = world.GetEntity<NpcEntity>(casterUid);
  blocked.actor.checkObstacleResult.id = 5;
  if (!blocked.actor.buffList) blocked.actor.buffList = std::make_shared<core::RefStructList<BuffData>>();
  blocked.actor.buffList->AddRef();
  blocked.actor.buffList->AddRef();
  std::vector<std::int32_t> buffOwners;
  services->StartBuffGraph = [&](BattleWorld&, BuffData&, Actor& a, GameBuffEvent) { graphStart(buffOwners, 1200, a); };
  before = world.enemyList.GetRawBuffer();
  EnemyCheckObstacleSystem(world).OnUpdate(0.1f);
  EXPECT_NE(world.enemyList.GetRawBuffer(), before);
  EXPECT_EQ(buffOwners, (std::vector<std::int32_t>{casterUid.value, casterUid.value}));
  EXPECT_EQ(world.GetEntity<NpcEntity>(casterUid).actor.checkObstacleResult.id, 0) << "the obstacle result is spent";
}

TEST_F(EnemySystemsTest, DeadEnemiesLeaveAfterTheirDeathTimeAndTakeTheirAlertCount) {
  builder_.Tables().Add([] {
    config::Npc row = testkit::EnemyRow(9005, 10, 0);
    row.TagList.push_back(config::UnitTag::AlertEnemy);
    row.DeathTime = 0.8f;
    return row;
  }());
  h_ = builder_.Build();
  BattleWorld& world = *h_.world;
  testkit::CountingNpcProcess process(world);
  NpcEntity& alert = Enemy(9005);
  alert.process = &process;
  EXPECT_EQ(world.alertEnemy, 1);
  EXPECT_TRUE(alert.actor.status.IsDead()) << "an alert marker is dead from the start";
  EXPECT_DOUBLE_EQ(alert.actor.hp.val, alert.actor.hp.max);
  Enemy();
  EnemyDeathSystem death(world);
  for (int i = 0; i < 7; ++i) death.OnUpdate(0.1f);
  EXPECT_EQ(world.enemyList.Count(), 2);
  death.OnUpdate(0.1f);
  death.OnUpdate(0.1f);
  ASSERT_EQ(world.enemyList.Count(), 1);
  EXPECT_EQ(process["OnDestroy"], 1);
  EXPECT_EQ(world.alertEnemy, 0);
  // The survivor moved into slot 0 and carries its new slot.
  EXPECT_EQ(world.enemyList.Ref(0).uid.Index(), 0);
}

TEST_F(EnemySystemsTest, BossBarShowsTheLastLivingBoss) {
  for (int id : {9101, 9102}) {
    config::Npc row = testkit::EnemyRow(id, 100, 0);
    row.TagList.push_back(config::UnitTag::Boss);
    builder_.Tables().Add(row);
  }
  h_ = builder_.Build();
  Enemy(9101);
  NpcEntity& second = Enemy(9102);
  second.actor.hp.change = -25;
  EnemyHPChangeSystem(*h_.world).OnUpdate(0.1f);
  EXPECT_EQ(h_.world->bossName, "enemy9102");
  EXPECT_FLOAT_EQ(h_.world->bossHpPct, 0.75f);
}

TEST_F(EnemySystemsTest, EnemyBulletsPaceTheirHitsAndDieAtTheirHitLimit) {
  BattleWorld& world = *h_.world;
  testkit::RecordingBulletProcess process(world);
  const UID uid = testkit::AddUnit(world, IDType::EnemyBullet, 0);
  BulletEntity& b = world.GetBullet(uid);
  b.processList = {&process};
  b.interval = 0.3f;
  b.timeIntv = 0.3f;
  b.hitMax = 2;
  // Below the wall's line: it hits at every test.
  b.actor.body.pos = {0, -20, 0};
  EnemyBulletSystem system(world);
  for (int i = 0; i < 5; ++i) system.OnUpdate(0.1f);  // tests at 0.3 only
  EXPECT_EQ(process.hits.size(), 1u);
  for (int i = 0; i < 3; ++i) system.OnUpdate(0.1f);  // the second test at 0.6
  EXPECT_EQ(process.hits.size(), 2u);
  EXPECT_EQ(process["OnDead"], 1);
  EXPECT_EQ(world.enemyBulletList.Count(), 0);
}

// A custom-hit bullet decides its hits through its processes alone: without any it never reaches
// the wall, however far past the wall's line it flies.
TEST_F(EnemySystemsTest, ACustomHitEnemyBulletWithoutProcessesMissesTheWall) {
  BattleWorld& world = *h_.world;
  const UID uid = testkit::AddUnit(world, IDType::EnemyBullet, 0);
  BulletEntity& b = world.GetBullet(uid);
  b.tags = static_cast<std::int32_t>(config::BulletTag::CustomHit);
  // No pierce limit: the bullet stays in its list whether or not it hits.
  b.hitMax = 0;
  b.actor.body.pos = {0, -20, 0};
  EnemyBulletSystem(world).OnUpdate(0.1f);
  ASSERT_EQ(world.GetBullet(uid).uid.value, uid.value);
  EXPECT_EQ(world.GetBullet(uid).hitCount, 0);
}

// On its hit, adds enough enemy bullets to move the list's storage (as a split does).
class AddsEnemyBulletsOnHit final : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity&, Actor&) override {
    for (int i = 0; i < 300; ++i) testkit::AddUnit(GetWorld(), IDType::EnemyBullet, 0);
  }
};

// The pass reads the bullet again after its processes: the hit limit and the death still
// reach the bullet whose hit moved the list.
TEST_F(EnemySystemsTest, AnEnemyBulletWhoseHitMovesTheListStillDiesAtItsLimit) {
  BattleWorld& world = *h_.world;
  AddsEnemyBulletsOnHit adds(world);
  testkit::RecordingBulletProcess process(world);
  const UID uid = testkit::AddUnit(world, IDType::EnemyBullet, 0);
  BulletEntity& b = world.GetBullet(uid);
  b.processList = {&adds, &process};
  b.hitMax = 1;
  b.actor.body.pos = {0, -20, 0};
  const BulletEntity* before = world.enemyBulletList.GetRawBuffer();
  EnemyBulletSystem(world).OnUpdate(0.1f);
  EXPECT_NE(world.enemyBulletList.GetRawBuffer(), before) << "the list had to move for the test to mean anything";
  EXPECT_EQ(process.hits.size(), 1u);
  EXPECT_EQ(process["OnDead"], 1);
  EXPECT_EQ(world.GetBullet(uid).uid.value, 0);
}

TEST_F(EnemySystemsTest, TimeLordFreezesEnemiesButKillsAndRemovalsGoOn) {
  BattleWorld& world = *h_.world;
  testkit::CountingNpcProcess process(world);
  NpcEntity& e = Enemy();
  e.process = &process;
  e.deathActTime = 0;
  world.timeLord.uid = testkit::AddHero(world, 0, 1);
  EnemyProcessSystem(world).OnUpdate(0.1f);
  EXPECT_EQ(process["OnUpdate"], 0);
  e.actor.hp.change = -1000;
  EnemyHPChangeSystem(world).OnUpdate(0.1f);
  EnemyDeathSystem(world).OnUpdate(0.1f);
  EXPECT_EQ(world.enemyList.Count(), 0);
}

TEST_F(EnemySystemsTest, PetsExpireOnceAndDieAgainWhenTheirTimeRunsOutDuringDeath) {
  BattleWorld& world = *h_.world;
  testkit::CountingNpcProcess expiring(world), killed(world);
  PetProcessSystem processes(world);
  PetHPChangeSystem hp(world);
  PetDeathSystem death(world);

  NpcEntity& a = Pet(0.3f, 5);
  a.process = &expiring;
  NpcEntity& b = Pet(0.35f, 5);
  b.process = &killed;
  b.actor.hp.change = -100;
  // Frame 1: b dies of its HP.
  processes.OnUpdate(0.1f);
  hp.OnUpdate(0.1f);
  EXPECT_EQ(killed["OnDead"], 1);
  // Frames 2-4: a expires at 0.3 s; b's time runs out while it waits for removal.
  for (int i = 0; i < 3; ++i) {
    processes.OnUpdate(0.1f);
    hp.OnUpdate(0.1f);
  }
  EXPECT_EQ(expiring["OnDead"], 1);
  EXPECT_EQ(killed["OnDead"], 2);
  EXPECT_EQ(world.petList.Count(), 2);

  // A pet with no death time is removed in the pass that finds it dead.
  NpcEntity& c = Pet(0, 0);
  c.actor.hp.change = -100;
  hp.OnUpdate(0.1f);
  death.OnUpdate(0.1f);
  EXPECT_EQ(world.petList.Count(), 2);
}

TEST_F(EnemySystemsTest, PetHPLockHoldsBackTheLaterPetsChange) {
  BattleWorld& world = *h_.world;
  NpcEntity& first = Pet(0, 1);
  NpcEntity& second = Pet(0, 1);
  first.actor.hpLockList = std::make_shared<core::RefStructList<HPLock>>(2);
  first.actor.hpLockList->AddRef().PercentHp = 0.5f;
  first.actor.hp.change = -40;
  second.actor.hp.change = -10;
  PetHPChangeSystem(world).OnUpdate(0.1f);
  EXPECT_DOUBLE_EQ(second.actor.hp.val, 50);
  PetHPChangeSystem(world).OnUpdate(0.1f);
  EXPECT_DOUBLE_EQ(second.actor.hp.val, 40);
}

TEST_F(EnemySystemsTest, WaveAndMapScaling) {
  config::Npc row = testkit::EnemyRow(9201, 1000, 0);
  row.Attack = 100;
  row.AttackRatio = 1.5f;
  builder_.Tables().Add(row);
  config::MapWave wave;
  wave.ID = 3;
  wave.AttackPct = 0.2f;
  wave.DropExp = 12;
  wave.LootList = {77};
  builder_.Tables().SetWaves(1, {wave});
  h_ = builder_.Build();
  h_.world->map.enemyAttackPct = 0.1f;
  h_.world->map.enemyDropIDs = {5};
  const UID slot = NpcHelper::CreateNpc(*h_.world, 9201, {0, 0, 0}, {-0.6f, -0.8f, 0}, 3);
  const NpcEntity& e = h_.world->enemyList.Ref(slot.value);
  EXPECT_NEAR((*e.actor.attribute)[AttributeType::Attack], 195, 1e-3);
  EXPECT_EQ((*e.actor.attribute)[AttributeType::AttackPct], 0);
  EXPECT_EQ(e.dropExp, 12);
  EXPECT_EQ(e.lootList, (std::vector<std::int64_t>{77, 5}));
  EXPECT_EQ(e.actor.attribute->WaveID, 3);
  EXPECT_FLOAT_EQ(e.actor.body.facing, -0.6f);
  EXPECT_EQ(NpcHelper::GetEnemyWaveID(*h_.world, e.actor), 3);
}

TEST_F(EnemySystemsTest, CreationByTagsAndMissingRows) {
  config::Npc both = testkit::EnemyRow(9301, 10, 0);
  both.TagList.push_back(config::UnitTag::Pet);
  config::Npc drop = testkit::EnemyRow(9302, 10, 0);
  drop.TagList.push_back(config::UnitTag::Collection);
  config::Npc none = testkit::EnemyRow(9303, 10, 0);
  none.TagList = {};
  builder_.Tables().Add(both).Add(drop).Add(none);
  h_ = builder_.Build();
  BattleWorld& world = *h_.world;
  EXPECT_EQ(NpcHelper::CreateNpc(world, 9301, {}, {}, 0).value, -1);
  EXPECT_EQ(world.petList.Count(), 1);
  EXPECT_EQ(NpcHelper::CreateNpc(world, 9302, {50, 0, 0}, {}, 0).value, -1);
  ASSERT_EQ(world.collectionList.Count(), 1);
  EXPECT_FLOAT_EQ(world.collectionList.Ref(0).actor.body.pos.x, 10) << "clamped into the map";
  EXPECT_EQ(NpcHelper::CreateNpc(world, 9303, {}, {}, 0).value, -1);
  EXPECT_EQ(NpcHelper::CreateNpc(world, 4242, {}, {}, 0).value, -1);
  EXPECT_EQ(world.enemyList.Count(), 0);
}

// An NPC's attached model rides on its own model as a following part, and its
// row's hit-stun time reaches the sprite body; a collection's attached model
// follows too.
TEST_F(EnemySystemsTest, AttachedModelFollowsTheNpcAndTheRowSetsItsHitStun) {
  config::Npc enemy = testkit::EnemyRow(9401, 10, 0);
  enemy.Model = "npc_body";
  enemy.AttachModel = "npc_aura";
  enemy.HitHardTime = 0.25f;
  config::Npc drop = testkit::EnemyRow(9402, 10, 0);
  drop.TagList = {config::UnitTag::Collection};
  drop.Model = "drop_body";
  drop.AttachModel = "drop_glow";
  builder_.Tables().Add(enemy).Add(drop);
  h_ = builder_.Build();
  BattleWorld& world = *h_.world;
  ASSERT_FALSE(world.Params().UseActWallVFX);
  NpcHelper::CreateNpc(world, 9401, {0, 5, 0}, {}, 0);
  NpcHelper::CreateNpc(world, 9402, {0, 1, 0}, {}, 0);
  for (const auto& [body, attached] : {std::pair{"npc_body", "npc_aura"}, std::pair{"drop_body", "drop_glow"}}) {
    const auto made = h_.display->Made(body);
    ASSERT_EQ(made.size(), 1u) << body;
    ASSERT_EQ(made[0]->parts.size(), 1u) << body;
    EXPECT_EQ(made[0]->parts[0].object->Res(), attached);
  }
  EXPECT_FLOAT_EQ(h_.display->Made("npc_body")[0]->customHitHard, 0.25f);
}

}  // namespace
}  // namespace battle
