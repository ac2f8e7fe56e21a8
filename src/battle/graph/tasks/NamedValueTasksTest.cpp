// Named values of skills, buffs and bullets, and the skill-gated values:
// add creates at 0.0, kinds never mix, the gates' order, and the arithmetic
// of the gated variables.
#include <limits>

#include <gtest/gtest.h>

#include "battle/buff/BuffHelper.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/HeroEntity.h"
#include "battle/graph/FSMBatHelper.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/skill/SkillHelper.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/TestUnits.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

using namespace battle::testkit;

// These tests run one graph task at a time against a shared battle world and read the result from
// a record's value store or from the graph's own variable. ValueBed holds the world, and every run
// builds a new graph over it, so stored values add up from run to run while graph variables start
// afresh. Steps within a test therefore depend on their order. Inputs that must do nothing are
// followed by a check that the earlier value is still there.
constexpr std::int32_t kSkill = 700;
constexpr std::int32_t kRogue = 701;  // a row with an unlock star: the battle-wide cache decides
constexpr std::int32_t kBuff = 41;

// A battle with one hero of config id 11 who holds kSkill at level 2. kRogue has a row but is not
// given to the hero, so only the battle-wide cache can make it count as held.
struct ValueBed {
  ValueBed()
      : bed([](InMemoryBattleTables& t) {
          config::Skill row;
          row.ID = kSkill;
          t.Add(row);
          row.ID = kRogue;
          row.UnlockStar = 1;
          t.Add(row);
          t.Add(BuffRowOf(kBuff, "RecordingBuff"));
        }),
        hero(bed.AddHero(11)) {
    AddSkills(hero, 1, kSkill);
    // Level 2 lets the gate tests ask for a level that is just met (2) and one that is just missed
    // (3).
    hero.skilList->Ref(0).level = 2;
  }
  // The graph is dropped after its run, so this suits tasks that write to the world; a task that
  // writes a variable needs Graph, whose result can still be read.
  void Run(const std::string& task, Json fields) { Graph(task, std::move(fields), {}); }
  std::unique_ptr<WorldGraph> Graph(const std::string& task, Json fields, std::map<std::string, Json> vars) {
    auto g = std::make_unique<WorldGraph>(bed.World(), GameTask(task, std::move(fields)), std::move(vars));
    EXPECT_TRUE(g->Read()) << task << ": " << g->error;
    g->Start(1);
    return g;
  }
  SkillData& skill() { return hero.skilList->Ref(0); }
  BulletEntity& Bullet() {
    AddUnit(bed.World(), IDType::HeroBullet, 1);
    return bed.World().heroBulletList.Ref(bed.World().heroBulletList.Count() - 1);
  }

  // bed must stay declared before hero: members are initialized in this order, and hero refers to
  // an actor that bed creates.
  BuffTestBed bed;
  Actor& hero;
};

TEST(NamedValueTasksTest, SkillHeroAndBuffValuesAddFromZeroOrSet) {
  ValueBed b;
  const std::int32_t owner = b.hero.uid;
  auto store = [&] { return FSMBatHelper::PropMapping(b.skill()); };
  // inAbs is left out, so the value is added: 0.0 + 1.5 here, then 1.5 + 1.5 = 3.0 in the next
  // run.
  b.Run("SetSkillVal", {{"inUID", owner}, {"inName", "n"}, {"inValue", 1.5f}});
  EXPECT_EQ(store()->GetValue<float>("n"), 1.5f) << "a new name ends at inValue";
  b.Run("SetSkillVal", {{"inUID", owner}, {"inName", "n"}, {"inValue", 1.5f}});
  EXPECT_EQ(store()->GetValue<float>("n"), 3.0f);
  // The skill's own uid reaches the same record as the owner's uid did, and inAbs replaces 3.0
  // instead of making it 10.0.
  b.Run("SetSkillVal", {{"inUID", b.skill().uid.value}, {"inName", "n"}, {"inValue", 7.0f}, {"inAbs", true}});
  EXPECT_EQ(store()->GetValue<float>("n"), 7.0f) << "the skill's own uid";
  // Entries keep their kind: adding a float to an int entry neither converts nor replaces it.
  store()->SetValue<std::int32_t>("i", 4);
  b.Run("SetSkillVal", {{"inUID", owner}, {"inName", "i"}, {"inValue", 1.0f}});
  EXPECT_EQ(store()->GetValue<std::int32_t>("i"), 4) << "an int entry is untouched";
  b.Run("SetSkillVal", {{"inUID", -1}, {"inName", "n"}, {"inValue", 1.0f}});
  EXPECT_EQ(store()->GetValue<float>("n"), 7.0f);

  b.Run("SetHeroVal", {{"inHeroID", 11}, {"inSkillID", kSkill}, {"inName", "h"}, {"inValue", 2.0f}});
  // Skill id 0 and hero id 12 both find no skill record, so neither 5.0 may reach "h".
  b.Run("SetHeroVal", {{"inHeroID", 11}, {"inSkillID", 0}, {"inName", "h"}, {"inValue", 5.0f}});
  b.Run("SetHeroVal", {{"inHeroID", 12}, {"inSkillID", kSkill}, {"inName", "h"}, {"inValue", 5.0f}});
  // Starting the output at -7.0 tells a written 0.0 (an entry of another kind) from no write at
  // all (no such hero).
  const std::map<std::string, Json> out = {{"o", VarDecl("float", -7.0f)}};
  auto read = [&](std::int32_t heroId, const char* name) {
    return b.Graph("GetHeroVal", {{"inHeroID", heroId}, {"inSkillID", kSkill}, {"inName", name}, {"outValue", Var("o")}}, out)
        ->Get<float>("o");
  };
  EXPECT_EQ(read(11, "h"), 2.0f);
  EXPECT_EQ(read(11, "i"), 0.0f) << "an int entry reads 0.0";
  EXPECT_EQ(read(12, "h"), -7.0f) << "no such hero: untouched";

  Actor& enemy = b.bed.AddEnemy();
  BuffHelper::AddBuff(b.bed.World(), 0, nullptr, enemy, kBuff, -1);
  BuffData copy = BuffHelper::GetBuff(enemy, kBuff);
  // The copy is a second buff of the same id. Its process and store are cleared so that it shares
  // neither with the first; with a shared store the last check would read 3.0 instead of 0.0.
  copy.process = nullptr;
  copy.mapping = nullptr;
  enemy.buffList->Add(copy);
  b.Run("SetBuffVal", {{"inBuffID", kBuff}, {"inTarget", enemy.uid.value}, {"inName", "v"}, {"inValue", 3.0f}});
  b.Run("SetBuffVal", {{"inBuffID", 0}, {"inTarget", enemy.uid.value}, {"inName", "v"}, {"inValue", 3.0f}});
  EXPECT_EQ(FSMBatHelper::PropMapping(enemy.buffList->Ref(0))->GetValue<float>("v"), 3.0f);
  EXPECT_EQ(FSMBatHelper::PropMapping(enemy.buffList->Ref(1))->GetValue<float>("v"), 0.0f) << "the first record only";
}

TEST(NamedValueTasksTest, BulletValuesFeaturesAndTheOrderOfTheirGates) {
  ValueBed b;
  BulletEntity& bullet = b.Bullet();
  const std::int32_t h = b.hero.uid, u = bullet.actor.uid;
  auto store = [&] { return FSMBatHelper::PropMapping(b.bed.World().heroBulletList.Ref(0)); };
  b.Run("SetBulletVal", {{"inBulletUID", u}, {"inName", "f"}, {"inValue", 2.0f}});
  b.Run("SetBulletVal", {{"inBulletUID", u}, {"inName", "f"}, {"inValue", 2.0f}});
  EXPECT_EQ(store()->GetValue<float>("f"), 4.0f);
  // The set replaces 4.0 with 1.0; had it been added, the entry would read 5.0.
  b.Run("SetBulletValIfSkill",
        {{"inUID", h}, {"inSkillID", kSkill}, {"inBulletUID", u}, {"inName", "f"}, {"inValue", 1.0f}, {"inAbs", true}});
  EXPECT_EQ(store()->GetValue<float>("f"), 1.0f);
  // One gate fails in each run, first the skill's holder and then the bullet, so the entry stays
  // at 1.0.
  b.Run("SetBulletValIfSkill", {{"inUID", -1}, {"inSkillID", kSkill}, {"inBulletUID", u}, {"inName", "f"}, {"inValue", 5.0f}});
  b.Run("SetBulletValIfSkill", {{"inUID", h}, {"inSkillID", kSkill}, {"inBulletUID", -1}, {"inName", "f"}, {"inValue", 5.0f}});
  EXPECT_EQ(store()->GetValue<float>("f"), 1.0f);

  // -2 stands for the bullet u, because a default argument cannot use a local variable.
  auto feature = [&](std::int32_t f, bool add, const char* name = "bits", std::int32_t bulletUid = -2) {
    b.Run("SetBulletFeatureIfSkill", {{"inUID", h},
                                      {"inSkillID", kSkill},
                                      {"inBulletUID", bulletUid == -2 ? u : bulletUid},
                                      {"inName", name},
                                      {"inFeature", f},
                                      {"inAddOrRm", add}});
  };
  // Bits are combined, not overwritten: 1 | 4 = 5, and then clearing 1 leaves 5 & ~1 = 4.
  store()->SetValue<std::int32_t>("bits", 1);
  feature(4, true);  // F3
  EXPECT_EQ(store()->GetValue<std::int32_t>("bits"), 5);
  feature(1, false);  // F1
  EXPECT_EQ(store()->GetValue<std::int32_t>("bits"), 4);
  // The float entry reads as 0 when asked for an int, and writing the int result back does not
  // replace it.
  feature(4, true, "f");
  EXPECT_EQ(store()->GetValue<float>("f"), 1.0f) << "a float entry stays untouched";
  EXPECT_EQ(store()->GetValue<std::int32_t>("f"), 0);

  // The gates' order: a skill without row is tested (and logged) only once the
  // feature task has found its bullet; the value task tests the skill first.
  core::LogCapture log;
  // This check must come before the value task runs, because the capture keeps what was logged and
  // that task does log the missing row.
  b.Run("SetBulletFeatureIfSkill", {{"inUID", h}, {"inSkillID", 799}, {"inBulletUID", -1}, {"inName", "bits"}, {"inFeature", 8}});
  EXPECT_FALSE(log.Contains(platform::LogType::Error, "HasSkillX"));
  b.Run("SetBulletValIfSkill", {{"inUID", h}, {"inSkillID", 799}, {"inBulletUID", -1}, {"inName", "f"}, {"inValue", 1.0f}});
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "HasSkillX config not found , skillID : 799"));
  // The bullet exists this time, so only the skill gate stops the write; adding 8 would have
  // turned 4 into 12.
  b.Run("SetBulletFeatureIfSkill", {{"inUID", h}, {"inSkillID", 799}, {"inBulletUID", u}, {"inName", "bits"}, {"inFeature", 8}});
  EXPECT_EQ(store()->GetValue<std::int32_t>("bits"), 4) << "no row: the skill counts as absent";

  // The uid is that of a bullet whose "f" is 1.0, and SetNpcVal must leave it alone.
  b.Run("SetNpcVal", {{"inNpcUID", u}, {"inName", "f"}, {"inValue", 9.0f}});
  EXPECT_EQ(store()->GetValue<float>("f"), 1.0f);
}

TEST(NamedValueTasksTest, GatedArithmeticOnTheGraphsVariables) {
  ValueBed b;
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct IntCase {
    const char* what;
    // op is the number given to Operation: in these cases 1 adds, 3 multiplies, 4 divides, 5 takes
    // the remainder, and 9 names no operation.
    std::int32_t a, op, bv, want;
  };
  // Results wrap to 32 bits: 65536 * 65536 is 2^32, whose low 32 bits are 0, and the minimum
  // divided by -1 is 2^31, which wraps back to the minimum. A zero divisor is handled by
  // operation: division writes 0, remainder keeps a.
  const IntCase ints[] = {
      {"divide by 0 writes 0", 7, 4, 0, 0},
      {"remainder by 0 keeps a", 7, 5, 0, 7},
      {"sum wraps", std::numeric_limits<std::int32_t>::max(), 1, 1, kMin},
      {"product wraps", 65536, 3, 65536, 0},
      {"truncated toward 0", -7, 4, 2, -3},
      {"minimum over -1 wraps", kMin, 4, -1, kMin},
      {"unknown operation keeps a", 3, 9, 4, 3},
  };
  for (const IntCase& c : ints) {
    auto g =
        b.Graph("SetIntIfSkill",
                {{"inUID", b.hero.uid.value}, {"inSkillID", kSkill}, {"valueA", Var("a")}, {"Operation", c.op}, {"valueB", c.bv}},
                {{"a", VarDecl("int", c.a)}});
    EXPECT_EQ(g->Get<int>("a"), c.want) << c.what;
  }
  struct FloatCase {
    const char* what;
    std::int32_t skill, level;
    float want;
  };
  // An open gate gives the remainder of -7.5 by 2, which is -1.5 as the sign follows the dividend;
  // a closed gate leaves -7.5.
  const FloatCase floats[] = {
      {"any level", kSkill, -1, -1.5f},
      {"level 2 held", kSkill, 2, -1.5f},
      {"level 3 not held", kSkill, 3, -7.5f},
      {"roguelike skill not cached", kRogue, 3, -7.5f},
      {"no row", 799, -1, -7.5f},
  };
  for (const FloatCase& c : floats) {
    auto g = b.Graph("SetFloatIfSkill",
                     {{"inUID", b.hero.uid.value},
                      {"inSkillID", c.skill},
                      {"inSkillLevel", c.level},
                      {"valueA", Var("a")},
                      {"Operation", 5},
                      {"valueB", 2.0f}},
                     {{"a", VarDecl("float", -7.5f)}});
    EXPECT_EQ(g->Get<float>("a"), c.want) << c.what;
  }
  // Called for its effect on the cache, not its result. It must follow the table above, whose
  // roguelike case needs kRogue to be uncached.
  SkillHelper::GetCachedConfig(b.bed.World(), kRogue);
  // No unit has uid -1 and level 3 is asked for, yet the cached skill opens the gate and 1.0 + 2.0
  // gives 3.0.
  auto g = b.Graph(
      "SetFloatIfSkill",
      {{"inUID", -1}, {"inSkillID", kRogue}, {"inSkillLevel", 3}, {"valueA", Var("a")}, {"Operation", 1}, {"valueB", 2.0f}},
      {{"a", VarDecl("float", 1.0f)}});
  EXPECT_EQ(g->Get<float>("a"), 3.0f) << "a cached roguelike skill passes without unit or level";
}

}  // namespace
}  // namespace battle
