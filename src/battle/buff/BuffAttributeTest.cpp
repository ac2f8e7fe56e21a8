/*
 * Checks what a buff does to a unit's attributes, statuses and hp while it runs, and that its end
 * takes back exactly what was added. A test fills in-memory tables in the bed's callback, adds
 * units, then goes through BuffHelper to add, update, modify or remove buffs and reads the unit or
 * the buff record afterwards. Buffs do not work on table rows directly: the battle keeps its own
 * copy of a row, mods change that copy, and records on units take values from it. The later tests
 * cover that cache, including mod chains, cycles and a table reload.
 */
#include <gtest/gtest.h>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffProcessInterfaces.h"
#include "battle/buff/SkillBuffDispatch.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/ProcessOf.h"
#include "battle/core/SkillData.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/RecordingDisplay.h"
#include "battle/testing/TestUnits.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

using testkit::BuffRowOf;
using testkit::BuffTestBed;
// The first argument of AddAttrib, used for blocks that belong to buff rows; the second argument
// is then the buff's id.
constexpr std::int32_t kAttribBuff = 5;

// With hpMax left at 0 the block adds nothing to maximum hp, so such a buff moves Attack alone.
Attribute AttackBlock(double attack, double hpMax = 0) {
  Attribute a;
  a[AttributeType::Attack] = attack;
  a[AttributeType::HPMax] = hpMax;
  return a;
}

// The numbers become status tags without a range check, which lets a test list a tag that does not
// exist, such as 40. The default of 3 layers matters to the TempAdd test.
config::Buff StatusRow(std::int32_t id, std::vector<std::int32_t> statuses, std::int32_t maxCount = 3, float duration = 10) {
  config::Buff row = BuffRowOf(id, "StaticBuffProcess", 0, duration, 0, maxCount);
  row.StatusList = testkit::EnumsOf<config::StatusTag>(statuses);
  return row;
}

TEST(BuffAttributeTest, LayersAddTheBlockAndTheEndTakesItAllBack) {
  BuffTestBed bed([](auto& t) {
    t.Add(StatusRow(1, {static_cast<int>(config::StatusTag::ForbidMove)}));
    t.AddAttrib(kAttribBuff, 1, AttackBlock(10, 100));
  });
  BattleWorld& w = bed.World();
  Actor& enemy = bed.AddEnemy(1000);
  (*enemy.attribute)[AttributeType::Attack] = 50;
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 1, -1);
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 1, -1);
  // Two layers of 10 on a base of 50. HPMax grows by 2 x 100 in the same way, and the unit, being
  // at full health, stays full at 1200.
  EXPECT_EQ((*enemy.attribute)[AttributeType::Attack], 70);
  EXPECT_EQ(enemy.hp.max, 1200);  // recomputed from HPMax, keeping the HP share
  EXPECT_EQ(enemy.hp.val, 1200);
  EXPECT_EQ(enemy.status.Get(config::StatusTag::ForbidMove), 2);
  // One call ends the whole buff with both its layers, so attributes and status counters return to
  // their starting values together.
  BuffHelper::RemoveBuff(w, enemy, 1);
  EXPECT_EQ((*enemy.attribute)[AttributeType::Attack], 50);
  EXPECT_EQ(enemy.hp.max, 1000);
  EXPECT_EQ(enemy.status.Get(config::StatusTag::ForbidMove), 0);
}

TEST(BuffAttributeTest, AModArrivingAfterTheStartDoesNotChangeWhatTheEndTakesBack) {
  config::Buff mod = BuffRowOf(2, "");
  // BaseID makes row 2 a mod of row 1: applying it changes the battle's copy of row 1.
  mod.BaseID = 1;
  BuffTestBed bed([&](auto& t) {
    t.Add(StatusRow(1, {}));
    t.Add(mod);
    t.AddAttrib(kAttribBuff, 1, AttackBlock(10));
    t.AddAttrib(kAttribBuff, 2, AttackBlock(5));
  });
  BattleWorld& w = bed.World();
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 1, -1);
  BuffHelper::ApplyMod(w, 2);                        // the row's block is now 15
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 1, -1);  // this layer adds 15
  EXPECT_EQ((*enemy.attribute)[AttributeType::Attack], 25);
  // The record remembers what it really added, 10 + 15 = 25. Working it out at the end as two
  // layers of the present block would take back 30 and leave the unit at -5.
  BuffHelper::RemoveBuff(w, enemy, 1);
  EXPECT_EQ((*enemy.attribute)[AttributeType::Attack], 0);
}

TEST(BuffAttributeTest, StatusesNestAcrossBuffsAndBadEntriesAreLogged) {
  BuffTestBed bed([](auto& t) {
    // 11 is the number of ForbidMove, as the counter checks below show.
    t.Add(StatusRow(1, {11}));
    t.Add(StatusRow(2, {11, 40, -2}));
  });
  BattleWorld& w = bed.World();
  Actor& enemy = bed.AddEnemy();
  core::LogCapture log;
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 1, -1);
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 2, -1);
  // Statuses are counted and not just switched on: both buffs list ForbidMove, so it stands at 2.
  // The invalid entries in row 2 do not stop the valid one from being applied.
  EXPECT_EQ(enemy.status.Get(config::StatusTag::ForbidMove), 2);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "lists status 40"));
  // Buff 2 still holds the status, so the count drops to 1 and the unit still cannot move. A plain
  // flag would have freed it here.
  BuffHelper::RemoveBuff(w, enemy, 1);
  EXPECT_EQ(enemy.status.Get(config::StatusTag::ForbidMove), 1);
  EXPECT_FALSE(enemy.status.CanMove());
  // Nothing on a unit that never had counters.
  Actor& fresh = bed.AddEnemy();
  // A default Status has no counters. Removing a status from it must leave it that way, without
  // creating counters or going below zero.
  fresh.status = Status();
  BuffHelper::RemoveStatus(w, fresh, 1, 1);
  EXPECT_FALSE(fresh.status.hasValues);
}

TEST(BuffAttributeTest, ABuffRemovedBeforeItStartsTakesNothingBack) {
  config::Buff row = StatusRow(1, {11});
  // The battle is never advanced in this test, so the delay of 5 is still running when the buff is
  // removed. Its block and status were never applied, and subtracting them would leave Attack at
  // -10.
  row.Delay = 5;
  BuffTestBed bed([&](auto& t) {
    t.Add(row);
    t.AddAttrib(kAttribBuff, 1, AttackBlock(10));
  });
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1);
  BuffHelper::RemoveBuff(bed.World(), enemy, 1);
  EXPECT_EQ((*enemy.attribute)[AttributeType::Attack], 0);
  EXPECT_EQ(enemy.status.Get(config::StatusTag::ForbidMove), 0);
}

TEST(BuffAttributeTest, TempAddLayersStayForGood) {
  BuffTestBed bed([](auto& t) {
    config::Buff row = StatusRow(1, {11});
    // With this tag one AddBuff call applies the full 3 layers at once, giving 3 x 2 = 6 Attack
    // and a status count of 3, and no record stays on the unit. With no record there is no end
    // that could take them back.
    row.TagList = {config::BuffTag::TempAdd};
    t.Add(row);
    t.AddAttrib(kAttribBuff, 1, AttackBlock(2));
  });
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1);
  EXPECT_EQ((*enemy.attribute)[AttributeType::Attack], 6);
  EXPECT_EQ(enemy.status.Get(config::StatusTag::ForbidMove), 3);
  EXPECT_FALSE(BuffHelper::HasBuff(enemy, 1, false));
}

// Writes one line per hook call, with the skill's id in it, so that one instance can serve several
// skills and the log still tells them apart. The log pointer is not checked and has to be set
// before a buff event arrives.
struct AttributeTestSkill final : SkillProcess, ISkillHandleBuffChange {
  using SkillProcess::SkillProcess;
  std::vector<std::string>* log = nullptr;
  void OnBuffStart(SkillData& s, Actor&, Actor&, BuffData& b) override {
    log->push_back("skill " + std::to_string(s.id) + " start " + std::to_string(b.id));
  }
  void OnBuffAddCount(SkillData& s, Actor&, Actor&, BuffData& b, std::int32_t n) override {
    log->push_back("skill " + std::to_string(s.id) + " layer " + std::to_string(b.id) + "+" + std::to_string(n));
  }
  void OnBuffDestroy(SkillData& s, Actor&, Actor&, BuffData& b) override {
    log->push_back("skill " + std::to_string(s.id) + " end " + std::to_string(b.id));
  }
};

// The world-wide counterpart: its hooks get no skill, so its lines carry the buff id alone. It too
// needs its log set first.
struct AttributeTestGlobal final : ProcessBase, IGlobalBuffProcess {
  using ProcessBase::ProcessBase;
  std::vector<std::string>* log = nullptr;
  void OnBuffStart(BuffData& b, Actor&) override { log->push_back("global start " + std::to_string(b.id)); }
  void OnBuffAddCount(BuffData& b, Actor&, std::int32_t) override { log->push_back("global layer " + std::to_string(b.id)); }
  void OnBuffDestroy(BuffData& b, Actor&) override { log->push_back("global end " + std::to_string(b.id)); }
};

TEST(BuffAttributeTest, WorldWideAndHeroSkillHooksHearEveryAttributeBuff) {
  BuffTestBed bed([](auto& t) { t.Add(StatusRow(1, {})); });
  BattleWorld& w = bed.World();
  std::vector<std::string> log;
  AttributeTestGlobal global(w);
  global.log = &log;
  // The list stores a plain pointer to this local object, so the world does not own it.
  w.globalProcessList.push_back(&global);
  AttributeTestSkill skill(w);
  skill.log = &log;
  Actor& h1 = bed.AddHero(1);
  Actor& h2 = bed.AddHero(2);
  // Skills are numbered upwards from the given id: hero 1 gets 100 and 101, hero 2 gets 200.
  testkit::AddSkills(h1, 2, 100);
  testkit::AddSkills(h2, 1, 200);
  // Slot 1 of hero 1 is skill 101. Skill 100 in slot 0 does not get this process, so it has no
  // lines in the log.
  h1.skilList->Ref(1).process = &skill;
  h2.skilList->Ref(0).process = &skill;
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 1, -1);
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 1, -1);
  BuffHelper::RemoveBuff(w, enemy, 1);
  // For each event the world-wide process comes first, then the skills in hero order. The second
  // AddBuff is reported as a layer with a count of 1 and not as another start.
  EXPECT_EQ(log, (std::vector<std::string>{"global start 1", "skill 101 start 1", "skill 200 start 1", "global layer 1",
                                           "skill 101 layer 1+1", "skill 200 layer 1+1", "global end 1", "skill 101 end 1",
                                           "skill 200 end 1"}));
  // The local process is destroyed before the bed, which was declared earlier, so the world must
  // not be left with a pointer to it.
  w.globalProcessList.clear();
}

TEST(BuffAttributeTest, DistanceScaledBuffsKeepOneCurrentContribution) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(6005, "Buff6005"));
    t.Add(BuffRowOf(6006, "Buff6006"));
  });
  BattleWorld& w = bed.World();
  // An empty skill config is enough: what counts is that the id is in the cache. The next test
  // leaves 6101 out and the speed stays unchanged.
  w.skillConfigCache[6101] = std::make_shared<config::Skill>();
  w.skillConfigCache[6104] = std::make_shared<config::Skill>();
  const float wallY = w.player().actor.body.pos.y;
  // The distance is measured in y from the player's position. At 9.5 the effect is half of what it
  // is at distance 0: -0.15 against -0.3 for speed and -0.1 against -0.2 for defense.
  Actor& enemy = bed.AddEnemy(1000, {0, wallY + 9.5f, 0});
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 6005, -1);
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 6006, -1);
  BuffHelper::ProcessBuffUpdate(w, enemy, 0.1f, false, false);
  EXPECT_NEAR((*enemy.attribute)[AttributeType::SpeedPct], -0.15, 1e-6);
  EXPECT_NEAR((*enemy.attribute)[AttributeType::DefenseFinal], -0.1, 1e-6);
  enemy.body.pos.y = wallY;
  // An update replaces the earlier contribution with the one for the new distance. Adding on top
  // of it would give -0.15 - 0.3 = -0.45 for speed.
  BuffHelper::ProcessBuffUpdate(w, enemy, 0.1f, false, false);
  EXPECT_NEAR((*enemy.attribute)[AttributeType::SpeedPct], -0.3, 1e-6);
  EXPECT_NEAR((*enemy.attribute)[AttributeType::DefenseFinal], -0.2, 1e-6);
  BuffHelper::RemoveBuff(w, enemy, 6005);
  BuffHelper::RemoveBuff(w, enemy, 6006);
  // The last contribution is taken back on removal, so the totals return to 0 wherever the unit
  // stood before.
  EXPECT_NEAR((*enemy.attribute)[AttributeType::SpeedPct], 0, 1e-6);
  EXPECT_NEAR((*enemy.attribute)[AttributeType::DefenseFinal], 0, 1e-6);
}

TEST(BuffAttributeTest, Buff6005MovesBuff3005sFinalDamageWithTheDistance) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(6005, "Buff6005"));
    // This tag gives the record of buff 3005 an attribute block of its own, separate from the
    // unit's. That block is where buff 6005 writes DamageFinal.
    t.Add(BuffRowOf(3005, "", FlagValue(config::BuffTag::CasterAttr)));
  });
  BattleWorld& w = bed.World();
  w.skillConfigCache[6107] = std::make_shared<config::Skill>();
  const float wallY = w.player().actor.body.pos.y;
  Actor& enemy = bed.AddEnemy(1000, {0, wallY + 9.5f, 0});
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 3005, -1);
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 6005, -1);
  // Looks the record up anew on each call, so no reference into the buff list is held across
  // updates and removals.
  const auto finalDamage = [&] { return (*BuffHelper::GetBuff(enemy, 3005).attribute)[AttributeType::DamageFinal]; };
  BuffHelper::ProcessBuffUpdate(w, enemy, 0.1f, false, false);
  EXPECT_NEAR(finalDamage(), 0.5, 1e-6);
  EXPECT_NEAR((*enemy.attribute)[AttributeType::SpeedPct], 0, 1e-9);  // no skill 6101: speed untouched
  enemy.body.pos.y = wallY;
  BuffHelper::ProcessBuffUpdate(w, enemy, 0.1f, false, false);
  EXPECT_NEAR(finalDamage(), 1.0, 1e-6);
  // Buff 3005 stays on the unit, so its record can still be read: ending 6005 takes its 1.0 back
  // out of another buff's block.
  BuffHelper::RemoveBuff(w, enemy, 6005);
  EXPECT_NEAR(finalDamage(), 0, 1e-6);
}

TEST(BuffAttributeTest, ARecordsResetGivesItsCompanionsBack) {
  // Declared before the record, so it is destroyed after it and the effect handle cannot outlive
  // its display.
  testkit::RecordingDisplay display;
  BuffData buff;
  buff.id = 3;
  buff.attribute = AttributeHelper::Alloc();
  buff.appliedAttribute = AttributeHelper::Alloc();
  buff.vfx = display.Create("fx_loop", 0);
  buff.count = 2;
  buff.time = 1;
  // Taken after both Alloc calls, since an allocation may itself draw from the pool and change the
  // count.
  const std::size_t pooled = AttributeHelper::PooledCount();
  BuffData::Reset(buff);
  // Both blocks, the buff's own and the applied one, go back to the pool, hence plus 2. The
  // looping effect is released in the same reset.
  EXPECT_EQ(AttributeHelper::PooledCount(), pooled + 2);
  EXPECT_EQ(display.LiveCount(), 0u);
  EXPECT_EQ(buff.id, 0);
  EXPECT_EQ(buff.count, 0);
  EXPECT_FALSE(buff.vfx);
  BuffData::Reset(buff);  // a bare record resets without error
}

struct AttributeTestConfig : IProcessConfig {
  int power = 0;
};
// The JSON library finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as the config type. With at(), a missing "power" throws instead of leaving 0.
void from_json(const nlohmann::json& j, AttributeTestConfig& c) { c.power = j.at("power").get<int>(); }
// Per-record state: two records of one buff must not share a board, while they do share the parsed
// config.
struct AttributeTestBoard : IProcessBlackboard {
  int ticks = 0;
};
class AttributeTestGeneric final : public BuffProcessOf<AttributeTestConfig, AttributeTestBoard> {
 public:
  using BuffProcessOf::BuffProcessOf;
};

TEST(BuffAttributeTest, AGenericProcessParsesItsRowOncePerBattleAndGivesEachRecordABoard) {
  // ForceAdd makes the second AddBuff create another record where it would otherwise add a layer.
  // The test needs two records of one row to compare their pointers.
  config::Buff good = BuffRowOf(1, "AttributeTestGeneric", FlagValue(config::BuffTag::ForceAdd));
  good.CanvasParam = R"({"power": 7})";
  config::Buff bad = BuffRowOf(2, "AttributeTestGeneric");
  // Text that is not JSON, to make the parse fail.
  bad.CanvasParam = "{oops";
  BuffTestBed bed(
      [&](auto& t) {
        t.Add(good);
        t.Add(bad);
      },
      [](testkit::BattleWorldBuilder& b) {
        // Starts from the kit's registry and adds one entry, so the process names it already knows
        // keep working. It is handed to the builder because processes are looked up when buffs run
        // in the finished world.
        ProcessRegistry r = testkit::BuffTestRegistry();
        // The lambda spells out its return type because make_unique yields a pointer to the
        // derived class, and a factory has to return the base type.
        r.Add("AttributeTestGeneric", "Game.Battle.Test", ProcessFamily::Buff,
              [](BattleWorld& w) -> std::unique_ptr<ProcessBase> { return std::make_unique<AttributeTestGeneric>(w); });
        b.Processes(std::move(r));
      });
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1);
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1);
  const BuffData& a = enemy.buffList->Ref(0);
  const BuffData& b = enemy.buffList->Ref(1);
  ASSERT_TRUE(a.processConfig);
  // Same pointer, so the row was parsed once for both records.
  EXPECT_EQ(a.processConfig, b.processConfig);
  EXPECT_EQ(AttributeTestGeneric::Config(a)->power, 7);
  EXPECT_NE(a.processBlackboard, b.processBlackboard);
  // The table row itself is never parsed into: the battle's copy is.
  EXPECT_FALSE(bed.World().Tables().GetBuff(1)->ConfigIns);
  core::LogCapture log;
  // A row whose parameters do not parse still gives a working record: the buff is added with a
  // board but a null config, and the failure is logged. Code in a process therefore cannot count
  // on the config being there.
  EXPECT_TRUE(BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 2, -1));
  EXPECT_FALSE(BuffHelper::GetBuff(enemy, 2).processConfig);
  EXPECT_TRUE(BuffHelper::GetBuff(enemy, 2).processBlackboard);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[BuffProcess] GenConfigBlackboard fail"));
}

TEST(BuffConfigCacheTest, CopiesAreMadeOnceAndNeverTouchTheTable) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(1, "", 0, 5));
    t.AddAttrib(kAttribBuff, 1, AttackBlock(3));
  });
  BattleWorld& w = bed.World();
  // An unknown id gives null and leaves no entry behind, so a failed lookup does not grow the
  // cache. Id 0 gives null as well.
  EXPECT_EQ(BuffHelper::GetCachedConfig(w, 404), nullptr);
  EXPECT_EQ(w.buffConfigCache.count(404), 0u);
  EXPECT_EQ(BuffHelper::GetCachedConfig(w, 0), nullptr);
  config::Buff* copy = BuffHelper::GetCachedConfig(w, 1);
  ASSERT_NE(copy, nullptr);
  // The same pointer comes back on a second call, so a change made through it is seen by later
  // readers in this battle.
  EXPECT_EQ(copy, BuffHelper::GetCachedConfig(w, 1));
  // The attribute block is joined to the copy when it is made, from the block filed under the same
  // buff id.
  ASSERT_TRUE(copy->cachedAttribute);
  EXPECT_EQ((*copy->cachedAttribute)[AttributeType::Attack], 3);
  // Writing through the copy must not reach the table row, which keeps its 5.
  copy->Duration = 99;
  EXPECT_EQ(w.Tables().GetBuff(1)->Duration, 5);
}

TEST(BuffConfigCacheTest, ModsAddIntoTheRootOfTheirChain) {
  config::Buff root = BuffRowOf(1, "", 0, 5, 1, 2);
  root.ExtendId = {7, 8, 7};
  root.VFX = "fx_root";
  root.VFXParams = {1, 1};
  config::Buff middle = BuffRowOf(2, "");
  middle.BaseID = 1;
  config::Buff mod = BuffRowOf(3, "", 0, 2, 0.5f, 1);
  // The chain is 3 to 2 to 1. The mod names the middle row, but its values go into row 1, the one
  // with no base of its own.
  mod.BaseID = 2;
  mod.ExtendId = {-7, 9, 0};
  mod.VFXParams = {4, 4};
  mod.EndVFX = "fx_end";
  mod.Delay = 3;
  BuffTestBed bed([&](auto& t) {
    t.Add(root);
    t.Add(middle);
    t.Add(mod);
    t.AddAttrib(kAttribBuff, 3, AttackBlock(10));
  });
  BattleWorld& w = bed.World();
  Actor& enemy = bed.AddEnemy();
  // Added before the mods, to see which values a living record keeps and which it shares.
  BuffHelper::AddBuff(w, 0, nullptr, enemy, 1, -1);
  BuffHelper::ApplyMod(w, 3);
  BuffHelper::ApplyMod(w, 3);
  const config::Buff& r = *BuffHelper::GetCachedConfig(w, 1);
  // Numbers add up once per application: duration 5 + 2 + 2 = 9, interval 1 + 0.5 + 0.5 = 2,
  // layers 2 + 1 + 1 = 4. Delay is not merged, so the mod's 3 leaves it at 0.
  EXPECT_EQ(r.Duration, 9);
  EXPECT_EQ(r.Interval, 2);
  EXPECT_EQ(r.MaxCount, 4);
  EXPECT_EQ(r.Delay, 0);
  // A negative id removes and a positive one appends. From {7, 8, 7} the -7 entries clear the
  // sevens, each application adds a 9, and the 0 adds nothing.
  EXPECT_EQ(r.ExtendId, (std::vector<std::int32_t>{8, 9, 9}));
  EXPECT_EQ((*r.cachedAttribute)[AttributeType::Attack], 20);
  EXPECT_EQ(r.VFX, "fx_root");  // an empty mod effect keeps the root's, parameters too
  EXPECT_EQ(r.VFXParams, (std::vector<float>{1, 1}));
  // The root had no end effect, so the mod's own is taken over.
  EXPECT_EQ(r.EndVFX, "fx_end");
  EXPECT_EQ(BuffHelper::GetCachedConfig(w, 2)->Duration, -1);  // the middle row is untouched
  // The record made before keeps its duration but shares the extend list.
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).duration, 5);
  EXPECT_EQ(*BuffHelper::GetBuff(enemy, 1).extendId, (std::vector<std::int32_t>{8, 9, 9}));
}

// A record made straight from a table record (a debuff that needs no landing roll, a cast of a
// looked-up row) keeps the list it was made with when the Buff table is loaded again under the
// battle and the record is replaced.
TEST(BuffConfigCacheTest, ARecordMadeFromATableRecordKeepsItsListThroughAReload) {
  config::Buff row = BuffRowOf(1, "");
  row.ExtendId = {5, 6};
  // Keeps hold of the bed's tables so that a row can be replaced later, while the battle is
  // running.
  testkit::InMemoryBattleTables* tables = nullptr;
  BuffTestBed bed([&](auto& t) {
    tables = &t;
    t.Add(row);
  });
  Actor& caster = bed.AddHero(1);
  Actor& enemy = bed.AddEnemy();
  // Two ways in that start from a table row: the debuff lands on the enemy, and the second call
  // puts the looked-up row on the caster itself.
  BuffHelper::CastDeBuff(bed.World(), caster, enemy, 1, 1);
  BuffHelper::CastBuffX(bed.World(), caster.uid, nullptr, caster, bed.World().Tables().GetBuff(1), 5, 0, 0);
  ASSERT_TRUE(BuffHelper::HasBuff(enemy, 1, false));
  ASSERT_TRUE(BuffHelper::HasBuff(caster, 1, false));
  config::Buff reloaded = BuffRowOf(1, "");
  reloaded.ExtendId = {7, 8, 9, 10, 11, 12, 13, 14};
  // Adding a row under an id already present replaces it, as a reload would. The new list is
  // longer and shares no number with the old one, so a record reading the replaced row could not
  // pass by chance.
  tables->Add(reloaded);
  EXPECT_EQ(*BuffHelper::GetBuff(enemy, 1).extendId, (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(*BuffHelper::GetBuff(caster, 1).extendId, (std::vector<std::int32_t>{5, 6}));
}

TEST(BuffConfigCacheTest, ABaseIdCycleAppliesNothingAndIsLoggedOnce) {
  config::Buff a = BuffRowOf(1, "", 0, 5);
  a.BaseID = 2;
  config::Buff b = BuffRowOf(2, "", 0, 5);
  b.BaseID = 1;
  config::Buff mod = BuffRowOf(3, "", 0, 1);
  // The walk from the mod goes 1, 2, 1 and so on and never meets a row without a base. It has to
  // be cut off, or the call would not return.
  mod.BaseID = 1;
  BuffTestBed bed([&](auto& t) {
    t.Add(a);
    t.Add(b);
    t.Add(mod);
  });
  core::LogCapture log;
  BuffHelper::ApplyMod(bed.World(), 3);
  EXPECT_EQ(log.OfType(platform::LogType::Error).size(), 1u);
  // Neither row of the loop received the mod's 1, which would have made it 6.
  EXPECT_EQ(BuffHelper::GetCachedConfig(bed.World(), 1)->Duration, 5);
  EXPECT_EQ(BuffHelper::GetCachedConfig(bed.World(), 2)->Duration, 5);
  // A chain ending at a missing row applies nothing either.
  config::Buff orphan = BuffRowOf(4, "", 0, 1);
  orphan.BaseID = 404;
  // This overload takes the row itself, so the mod need not be in the tables. Its base, 404, does
  // not exist, and the call only has to return.
  BuffHelper::ApplyMod(bed.World(), &orphan);
}

}  // namespace
}  // namespace battle
