// NPC creation for a caster (inherited attributes, the caster's wave, kinds
// that are no NPC list) and the unit skill tasks: levels copied one at a
// time, the first of two removed after its OnDestroy, and the birth buffs.
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/NpcEntity.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/skill/SkillHelper.h"
#include "battle/testing/InMemoryBattleTables.h"
#include "battle/testing/SkillTestKit.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/NpcSpawnHelper.h"
#include "battle/units/UnitServices.h"
#include "battle/units/testing/UnitTestKit.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Runs the NPC and skill graph tasks in one-task graphs and checks the battle world they leave
// behind. The NPC tests go through NpcBed, whose Create fills in missing fields, runs the graph
// once and hands back the uid found in the output variable. The skill test runs its tasks on units
// of a SkillTestBed and reads levels with the helper below, where -1 stands for a skill the unit
// lacks. Steps within a test build on each other: skill levels, list positions and birth buffs
// carry over from one step to the next.
std::int32_t FirstSkillLevel(const Actor& unit, std::int32_t id) {
  const SkillData* s = tasks::FirstSkill(unit, id);
  return s ? s->level : -1;
}

// A world with a single enemy row of its own, 9002, added to the tables before Build. Create falls
// back to this row, so a test that wants a missing row has to name another id.
struct NpcBed {
  NpcBed() {
    BattleWorldBuilder builder = UnitBuilder();
    builder.Tables().Add(EnemyRow(9002, 100, 0));
    h = builder.Build();
  }
  BattleWorld& w() { return *h.world; }
  // Runs CreateNpcAt; answers outNpcUID (-7 when nothing was written).
  std::int32_t Create(Json fields) {
    fields["outNpcUID"] = Var("o");
    if (!fields.contains("inNpcID")) fields["inNpcID"] = 9002;
    if (!fields.contains("inPos")) fields["inPos"] = Json::array({1, 2, 0});
    // The variable starts at -7, so a -1 read back was written by the task and is not a leftover.
    WorldGraph run(w(), GameTask("CreateNpcAt", std::move(fields)), {{"o", VarDecl("int", -7)}});
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns one.
    EXPECT_TRUE(run.Read()) << run.error;
    run.Start(1);
    return run.Get<int>("o");
  }
  BattleHarness h;
};

TEST(NpcTasksTest, APetMadeForAHeroCanInheritItsAttributesAndItsUidResolves) {
  NpcBed b;
  const UID hero = AddHero(b.w(), 0, 100);
  Attribute& ha = EnsureAttribute(b.w().GetActor(hero));
  ha[AttributeType::Attack] = 50;
  const std::int32_t plain = b.Create({{"inCaster", hero.value}, {"inIDType", 4}});
  const std::int32_t heir = b.Create({{"inCaster", hero.value}, {"inIDType", 4}, {"inInheritAttr", true}});
  // Both references are taken after the second creation, so p cannot be left dangling should
  // adding the second pet move the stored units.
  Actor& p = b.w().GetActor(plain);
  Actor& q = b.w().GetActor(heir);
  ASSERT_EQ(q.uid.value, heir) << "outNpcUID resolves to the new unit";
  EXPECT_EQ(UID(heir).GetIDType(), IDType::Pet);
  EXPECT_EQ(q.body.pos, platform::Vector3(1, 2, 0));
  ASSERT_TRUE(p.attribute && q.attribute);
  // Both pets come from row 9002, so the subtraction cancels the row's own attack and leaves the
  // hero's 50.
  EXPECT_DOUBLE_EQ((*q.attribute)[AttributeType::Attack] - (*p.attribute)[AttributeType::Attack], 50);

  EXPECT_EQ(b.Create({{"inCaster", -1}, {"inIDType", 4}, {"inNpcID", 123}}), -1) << "no Npc row";
  // None of these kinds has an NPC list to put the unit in. The log capture is made anew in each
  // pass, so the count of 1 belongs to one kind alone.
  for (std::int32_t kind : {0, 1, 5, 7, 8}) {
    core::LogCapture log;
    EXPECT_EQ(b.Create({{"inCaster", hero.value}, {"inIDType", kind}}), -1) << kind;
    EXPECT_EQ(log.Count(platform::LogType::Error), 1u) << kind;
  }
}

TEST(NpcTasksTest, AnEnemyMadeByAnEnemyOfAWaveGetsThatWaveAndTheBirthBuffs) {
  ScopedUnitServices services;
  NpcBed b;
  // Wave 7 raises attack by half, drops loot 501 and gives buff 4001; the map's birth buff is 4002.
  b.w().npcSpawnBuildData = std::make_shared<NpcSpawnBuildData>();
  config::MapWave wave;
  wave.ID = 7;
  wave.Wave = 1;
  wave.AttackPct = 0.5f;
  wave.LootList = {501};
  wave.BuffList = {4001};
  b.w().npcSpawnBuildData->cacheWaveTable = testkit::WaveTableOf({wave});
  b.w().map.enemyBuffList = {4002};
  std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> buffed;  // uid, buffs given
  // Records the calls instead of giving buffs. The vector is captured by reference and so has to
  // outlive every creation made while this function is installed.
  UnitServices::Installed().AddBuffs = [&](BattleWorld&, Actor& owner, const std::vector<std::int32_t>& ids, float) {
    buffed.emplace_back(owner.uid.value, ids);
  };
  const UID caster = NpcHelper::CreateNpc(b.w(), 9002, {0, 5, 0}, {}, 7);
  // The value CreateNpc returns serves as an index into enemyList, while inCaster needs the unit's
  // own uid, so that is read from the record.
  const std::int32_t casterUid = b.w().enemyList.Ref(caster.value).uid;
  b.w().enemyList.Ref(caster.value).waveCfgID = 7;
  // The baseline: its caster carries wave 7 too, but without inApplyMapWave the new enemy keeps
  // waveCfgID 0 and unscaled attack.
  const std::int32_t plain = b.Create({{"inCaster", casterUid}, {"inIDType", 2}});
  // Drops the calls made for the caster and the baseline enemy.
  buffed.clear();
  std::int32_t last = 0;
  for (int i = 0; i < 40; ++i) {  // the list grows under the caster's record
    last = b.Create({{"inCaster", casterUid}, {"inIDType", 2}, {"inApplyMapWave", true}});
  }
  const NpcEntity& made = b.w().GetEntity<NpcEntity>(UID(last));
  EXPECT_EQ(made.uid.value, last);
  EXPECT_EQ(made.waveCfgID, 7);
  EXPECT_TRUE(made.lootList.empty()) << "the wave's bonuses and buffs, not its loot";
  // The wave's bonus: half as much attack again as the enemy made without the wave.
  const NpcEntity& unscaled = b.w().GetEntity<NpcEntity>(UID(plain));
  EXPECT_EQ(unscaled.waveCfgID, 0);
  ASSERT_TRUE(made.actor.attribute && unscaled.actor.attribute);
  EXPECT_NEAR((*made.actor.attribute)[AttributeType::Attack], 1.5 * (*unscaled.actor.attribute)[AttributeType::Attack], 1e-6);
  // The wave's buffs and the map's birth buffs, each once, on the made enemy.
  std::vector<std::vector<std::int32_t>> onLast;
  // The loop recorded calls for forty enemies, so they are narrowed to the last one. Comparing the
  // whole list also fixes the order, wave buff before map buff, and shows that neither came twice.
  for (const auto& [uid, ids] : buffed)
    if (uid == last) onLast.push_back(ids);
  EXPECT_EQ(onLast, (std::vector<std::vector<std::int32_t>>{{4001}, {4002}}));
  // Empties the list so that 4002 does not show up in the whole-list comparisons of the next
  // steps.
  b.w().map.enemyBuffList = {};

  // Birth buffs: added once, for enemies spawned later.
  auto born = [&](std::int32_t id, bool add) {
    WorldGraph run(b.w(), GameTask("SetEnemyBornBuff", {{"inBuffID", id}, {"inAddOrRemove", add}}), {});
    ASSERT_TRUE(run.Read());
    run.Start(1);
  };
  // Adding 3001 a second time changes nothing, and neither does removing 3002, which was never
  // added, so one entry is left.
  born(3001, true);
  born(3001, true);
  born(3002, false);
  EXPECT_EQ(b.w().map.enemyBuffList, std::vector<std::int32_t>{3001});
  born(3001, false);
  EXPECT_TRUE(b.w().map.enemyBuffList.empty());
}

TEST(NpcTasksTest, RoleSkillsAreCopiedLevelByLevelAndRemoveSkillTakesTheFirstOfTwo) {
  const std::int32_t passive = FlagValue(config::SkillTag::Passive), active = FlagValue(config::SkillTag::Active);
  SkillTestBed bed([&](InMemoryBattleTables& t) {
    t.Add(SkillRowOf(100, passive, "RecordingSkill"));
    config::Skill upgrade = SkillRowOf(10010, passive, "RecordingSkill");
    // Ties 10010 to 100. NpcSetupRoleSkill for 100 therefore brings both skills to the pet, while
    // 200 stays behind.
    upgrade.BaseID = 100;
    t.Add(upgrade);
    t.Add(SkillRowOf(200, active, "RecordingSkill"));
  });
  BattleWorld& w = bed.World();
  Actor& hero = bed.AddHero(7);
  for (std::int32_t id : {100, 10010, 200}) SkillHelper::AddOrUpgradeSkillOf(w, hero, id, 1, false);
  SkillHelper::AddOrUpgradeSkillOf(w, hero, 100, 2, false);
  // 10010 reaches level 3 by way of 2, whereas 100 stops at 2. With different levels, a copy that
  // used one level for both skills would be noticed.
  for (std::int32_t lv : {2, 3}) SkillHelper::AddOrUpgradeSkillOf(w, hero, 10010, lv, false);
  ASSERT_EQ(FirstSkillLevel(hero, 10010), 3);

  Actor& pet = bed.AddPet(1);
  auto run = [&](const std::string& task, Json fields) {
    WorldGraph g(w, GameTask(task, std::move(fields)), {});
    ASSERT_TRUE(g.Read()) << g.error;
    g.Start(1);
  };
  run("NpcSetupRoleSkill", {{"inUID", pet.uid.value}, {"inHeroID", 7}, {"inSkillID", 100}});
  ASSERT_TRUE(pet.skilList);
  EXPECT_EQ(pet.skilList->Count(), 2) << "200 does not derive from 100";
  EXPECT_EQ(FirstSkillLevel(pet, 100), 2);
  EXPECT_EQ(FirstSkillLevel(pet, 10010), 3) << "raised one level at a time";

  Actor& other = bed.AddPet(2);
  run("NpcSetupRoleSkill", {{"inUID", other.uid.value}, {"inHeroID", 99}, {"inSkillID", 200}});
  EXPECT_EQ(FirstSkillLevel(other, 200), 1) << "a hero not in the battle: the skill at level 1";

  // The first call adds 100 at level 1 and the second raises it to 2. Skill 200 is already there
  // at level 1 from the setup above, so the third call meets an existing active skill.
  run("NpcAddSkill", {{"inUID", other.uid.value}, {"inSkillID", 100}});
  run("NpcAddSkill", {{"inUID", other.uid.value}, {"inSkillID", 100}});
  run("NpcAddSkill", {{"inUID", other.uid.value}, {"inSkillID", 200}});
  EXPECT_EQ(FirstSkillLevel(other, 100), 2) << "a passive rises";
  EXPECT_EQ(FirstSkillLevel(other, 200), 1) << "an active stays";

  // Two entries of 100: the first goes, after its OnDestroy.
  SkillData second = other.skilList->Ref(1);
  // Index 1 holds 100 because 200 was set up first. The changed level marks the copy: reading 9
  // after the removal proves that the earlier entry, at level 2, is the one that went.
  second.level = 9;
  other.skilList->Add(second);
  // Clears earlier callbacks, so the comparison below sees only what RemoveSkill causes.
  bed.SkillLog().clear();
  run("RemoveSkill", {{"inUID", other.uid.value}, {"inSkillID", 100}});
  EXPECT_EQ(bed.SkillLog(), std::vector<std::string>{"RecordingSkill.OnDestroy 100"});
  EXPECT_EQ(FirstSkillLevel(other, 100), 9);
  core::LogCapture log;
  // 555 has no skill row and is not on the unit: the removal has to leave the list as it is and
  // log an error.
  const int count = other.skilList->Count();
  run("RemoveSkill", {{"inUID", other.uid.value}, {"inSkillID", 555}});
  EXPECT_EQ(other.skilList->Count(), count);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "HasSkillX config not found , skillID : 555"));
}

}  // namespace
}  // namespace battle
