/*
 * Gives buffs to units through BuffHelper and checks what the add, cast, landing roll, removal and
 * lookup calls leave behind. A test builds a BuffTestBed, whose callback fills the buff table
 * before the world is used, then adds units, gives buffs by id or by row, and reads back the buff
 * records. Rows that name RecordingBuff also leave a trace in the bed's recorder: hook name, buff
 * id, layer count and, for OnAddCount, the layers added. Comparing that trace with the return
 * values matters, because an add can answer false and still change the record.
 */
#include <gtest/gtest.h>

#include <utility>

#include "battle/buff/BuffHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/SkillData.h"
#include "battle/core/SkillStats.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using testkit::BuffRowOf;
using testkit::BuffTestBed;
constexpr std::int32_t kRec = 0;  // no extra tags

std::int32_t Tag(config::BuffTag t) { return FlagValue(t); }

// Runs the same add several times on one enemy and compares the answers, the number of records and
// the hook trace. A normal row keeps one record and grows its count, Replace ends the old record
// before it starts a new one, and ForceAdd appends a separate record.
TEST(BuffStackingTest, RepeatedAddsFollowTheRowsStackingRule) {
  struct Case {
    const char* name;
    std::int32_t tags;
    std::int32_t maxCount;
    int adds;
    // The answer of each AddBuff call in order, so its size has to equal adds.
    std::vector<bool> results;
    int records;
    // The layer count of the record that GetBuff finds for the id. With ForceAdd it stays 1, since
    // the extra adds become records of their own.
    int firstCount;
    std::vector<std::string> calls;
  };
  // With MaxCount 3, four adds give counts 1, 2 and 3, and the fourth is refused without a hook
  // call. MaxCount 0 behaves like 1: the first add still lands and the second is refused. Replace
  // does not reach count 2 even though its limit is 3, because the new record starts over at one
  // layer.
  const std::vector<Case> cases = {
      {"layers up to MaxCount",
       kRec,
       3,
       4,
       {true, true, true, false},
       1,
       3,
       {"OnStart 1 x1", "OnAddCount 1 x2 +1", "OnAddCount 1 x3 +1"}},
      {"MaxCount 1", kRec, 1, 2, {true, false}, 1, 1, {"OnStart 1 x1"}},
      {"MaxCount 0", kRec, 0, 2, {true, false}, 1, 1, {"OnStart 1 x1"}},
      {"Replace", Tag(config::BuffTag::Replace), 3, 2, {true, true}, 1, 1, {"OnStart 1 x1", "OnDestroy 1 x1", "OnStart 1 x1"}},
      {"ForceAdd ignores MaxCount",
       Tag(config::BuffTag::ForceAdd),
       1,
       3,
       {true, true, true},
       3,
       1,
       {"OnStart 1 x1", "OnStart 1 x1", "OnStart 1 x1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The numbers after the tags are duration, interval and MaxCount, so these rows last 10 s,
    // have no ticks and differ in their tags and layer limit.
    BuffTestBed bed([&](auto& t) { t.Add(BuffRowOf(1, "RecordingBuff", c.tags, 10, 0, c.maxCount)); });
    Actor& enemy = bed.AddEnemy();
    std::vector<bool> results;
    // A duration of -1 keeps the row's own duration; another value replaces it, as the ExtendTime
    // test does with 10, 8 and 5.
    for (int i = 0; i < c.adds; ++i) results.push_back(BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1));
    EXPECT_EQ(results, c.results);
    ASSERT_TRUE(enemy.buffList);
    EXPECT_EQ(enemy.buffList->Count(), c.records);
    EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).count, c.firstCount);
    EXPECT_EQ(bed.Recorder().calls, c.calls);
  }
}

// A replaced buff whose end hook takes the buff out itself (the list's last buff moves into its
// index): the replacement takes out no other buff.
TEST(BuffStackingTest, AReplacedBuffWhoseEndHookRemovesItKeepsTheOtherBuffs) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(1, "RecordingBuff", Tag(config::BuffTag::Replace), 10, 0, 1));
    t.Add(BuffRowOf(2, "RecordingBuff", kRec, 10, 0, 1));
  });
  Actor& enemy = bed.AddEnemy();
  ASSERT_TRUE(BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1));
  ASSERT_TRUE(BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 2, -1));
  BattleWorld& world = bed.World();
  bool once = false;
  bed.Recorder().onDestroy = [&world, &once](BuffData& buff, Actor& owner) {
    // The flag is set before RemoveBuff is called, so an end hook that RemoveBuff runs for the
    // same buff returns at once instead of removing again without end. Other ids leave the flag
    // untouched because the id is compared first.
    if (buff.id != 1 || std::exchange(once, true)) return;
    BuffHelper::RemoveBuff(world, owner, 1);
  };
  EXPECT_TRUE(BuffHelper::AddBuff(world, 0, nullptr, enemy, 1, -1));
  // The hook holds a reference to once, a local that is destroyed before bed. Taking the hook off
  // here keeps later end hooks, those of the bed's teardown included, from reaching it.
  bed.Recorder().onDestroy = nullptr;
  EXPECT_TRUE(BuffHelper::HasBuff(enemy, 2, false));
  EXPECT_TRUE(BuffHelper::HasBuff(enemy, 1, false));
  // Two records remain: the untouched buff 2 and the new buff 1. A replacement that went on to
  // remove by its old index would have taken out buff 2, which had moved there.
  EXPECT_EQ(enemy.buffList->Count(), 2);
}

// MaxCount is 1, so the second and third adds answer false and run no hook. The record is still
// updated: the later caster is taken over, and the attribute snapshot is exchanged when the new
// one is stronger.
TEST(BuffStackingTest, ALayerAtTheLimitStillTakesTheNewCasterAndTheStrongerSnapshot) {
  BuffTestBed bed([](auto& t) { t.Add(BuffRowOf(1, "RecordingBuff", Tag(config::BuffTag::CasterAttr), 10, 0, 1)); });
  Actor& enemy = bed.AddEnemy();
  auto weak = AttributeHelper::Alloc();
  (*weak)[AttributeType::Attack] = 10;
  auto strong = AttributeHelper::Alloc();
  (*strong)[AttributeType::Attack] = 50;
  // AddBuffX takes the table row itself instead of an id, and its last argument ends up in
  // midCaster.
  ASSERT_TRUE(BuffHelper::AddBuffX(bed.World(), 11, weak, enemy, *bed.World().Tables().GetBuff(1), -1, 0, 0));
  EXPECT_FALSE(BuffHelper::AddBuffX(bed.World(), 22, strong, enemy, *bed.World().Tables().GetBuff(1), -1, 0, 7));
  const BuffData& b = BuffHelper::GetBuff(enemy, 1);
  EXPECT_EQ(b.casterUID, 22);
  EXPECT_EQ(b.midCaster, 7);
  EXPECT_EQ((*b.attribute)[AttributeType::Attack], 50);
  // A weaker caster does not replace the snapshot.
  EXPECT_FALSE(BuffHelper::AddBuffX(bed.World(), 33, weak, enemy, *bed.World().Tables().GetBuff(1), -1, 0, 0));
  EXPECT_EQ((*BuffHelper::GetBuff(enemy, 1).attribute)[AttributeType::Attack], 50);
  // The single OnStart shows that exchanging caster and snapshot neither restarts the buff nor
  // counts as a layer.
  EXPECT_EQ(bed.Recorder().calls, std::vector<std::string>{"OnStart 1 x1"});
}

// An add compares its duration with what is left, which is duration minus time. With 10 - 4 = 6 s
// left, an add of 8 s restarts the clock with a duration of 8. With 8 - 1 = 7 s left, an add of 5
// s changes neither value, so a refresh cannot shorten the buff.
TEST(BuffStackingTest, ExtendTimeRefreshesOnlyALongerRemainder) {
  BuffTestBed bed([](auto& t) { t.Add(BuffRowOf(1, "RecordingBuff", Tag(config::BuffTag::ExtendTime), 10, 0, 1)); });
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, 10);
  BuffHelper::GetBuff(enemy, 1).time = 4;                                   // 6 s left
  EXPECT_FALSE(BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, 8));  // at its limit, refreshed anyway
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).time, 0);
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).duration, 8);
  BuffHelper::GetBuff(enemy, 1).time = 1;  // 7 s left
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, 5);
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).time, 1);
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).duration, 8);
}

// Layers given before the delay has run out raise the count without a hook call. OnStart then sees
// both layers at once; a further OnAddCount for the second would apply it twice.
TEST(BuffStackingTest, ALayerGivenWhileTheBuffWaitsIsCountedOnceByItsStart) {
  config::Buff row = BuffRowOf(1, "RecordingBuff", 0, 10, 0, 3);
  row.Delay = 0.5f;
  BuffTestBed bed([&](auto& t) { t.Add(row); });
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1);
  EXPECT_TRUE(BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1));
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).count, 2);
  EXPECT_TRUE(bed.Recorder().calls.empty());
  // One step of 0.6 s passes the 0.5 s delay, so the buff starts within this call. The trace is
  // read from its front because OnUpdate follows OnStart in the same pass.
  BuffHelper::ProcessBuffUpdate(bed.World(), enemy, 0.6f, false, false);
  EXPECT_EQ(bed.Recorder().calls.front(), "OnStart 1 x2");
}

// A redirecting tag replaces the owner passed to AddBuff. The checks therefore look at both sides:
// the intended receivers have the buff, and the unit that was passed in does not unless it is a
// receiver itself.
TEST(BuffStackingTest, OwnerRedirectionByTheRowsTags) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(1, "RecordingBuff", Tag(config::BuffTag::Fullscreen)));
    t.Add(BuffRowOf(2, "RecordingBuff", Tag(config::BuffTag::PlayerOnly)));
    t.Add(BuffRowOf(3, "RecordingBuff", Tag(config::BuffTag::AllEnemy)));
    t.Add(BuffRowOf(4, "RecordingBuff", Tag(config::BuffTag::AllHero)));
    t.Add(BuffRowOf(5, "RecordingBuff", Tag(config::BuffTag::WaterHero)));
    t.Add(BuffRowOf(6, "RecordingBuff", Tag(config::BuffTag::AllPet)));
    t.Add(BuffRowOf(7, "RecordingBuff", Tag(config::BuffTag::FireHero)));
  });
  BattleWorld& w = bed.World();
  // The second argument separates the two heroes for the race rows: waterHero, made with 1, takes
  // the WaterHero buff and fireHero, made with 2, does not.
  Actor& fireHero = bed.AddHero(1, 2);
  Actor& waterHero = bed.AddHero(2, 1);
  Actor& e1 = bed.AddEnemy();
  Actor& e2 = bed.AddEnemy();
  Actor& pet = bed.AddPet(500);
  Actor& given = e1;

  EXPECT_TRUE(BuffHelper::AddBuff(w, 0, nullptr, given, 1, -1));
  EXPECT_TRUE(BuffHelper::HasBuff(w.dummyActor, 1, false));
  EXPECT_FALSE(BuffHelper::HasBuff(given, 1, false));

  EXPECT_TRUE(BuffHelper::AddBuff(w, 0, nullptr, given, 2, -1));
  EXPECT_TRUE(BuffHelper::HasBuff(bed.Wall(), 2, false));

  // The buff is handed to a hero here, not to given. Since given is e1, an enemy, it would receive
  // an AllEnemy buff anyway and could not show the redirection.
  EXPECT_TRUE(BuffHelper::AddBuff(w, 0, nullptr, fireHero, 3, -1));
  EXPECT_TRUE(BuffHelper::HasBuff(e1, 3, false));
  EXPECT_TRUE(BuffHelper::HasBuff(e2, 3, false));
  EXPECT_FALSE(BuffHelper::HasBuff(fireHero, 3, false));

  EXPECT_TRUE(BuffHelper::AddBuff(w, 0, nullptr, given, 4, -1));
  EXPECT_TRUE(BuffHelper::HasBuff(fireHero, 4, false));
  EXPECT_TRUE(BuffHelper::HasBuff(waterHero, 4, false));
  EXPECT_FALSE(BuffHelper::HasBuff(given, 4, false));

  EXPECT_TRUE(BuffHelper::AddBuff(w, 0, nullptr, given, 5, -1));
  EXPECT_TRUE(BuffHelper::HasBuff(waterHero, 5, false));
  EXPECT_FALSE(BuffHelper::HasBuff(fireHero, 5, false));

  // A pet buff given to a hero: remembered once, the hero gets nothing; a pet gets it.
  EXPECT_FALSE(BuffHelper::AddBuff(w, 0, nullptr, fireHero, 6, -1));
  EXPECT_FALSE(BuffHelper::AddBuff(w, 0, nullptr, fireHero, 6, -1));
  EXPECT_EQ(w.petBuffList, std::vector<std::int32_t>{6});
  EXPECT_FALSE(BuffHelper::HasBuff(fireHero, 6, false));
  EXPECT_TRUE(BuffHelper::AddBuff(w, 0, nullptr, pet, 6, -1));
  EXPECT_TRUE(BuffHelper::HasBuff(pet, 6, false));

  // No hero of the race: true, and the given owner still gets nothing.
  w.heroList.Ref(0).race = 3;
  EXPECT_TRUE(BuffHelper::AddBuff(w, 0, nullptr, given, 7, -1));
  EXPECT_FALSE(BuffHelper::HasBuff(given, 7, false));
}

// Having no receiver is not a failure: the AllEnemy row answers true with no enemy in the world.
// Id 0 and an id without a row answer false. The hero's list stays empty through all four adds.
TEST(BuffStackingTest, AllEnemyWithNoEnemiesIsTrueAndBadIdsAreFalse) {
  config::Buff mod = BuffRowOf(9, "RecordingBuff");
  mod.BaseID = 3;
  BuffTestBed bed([&](auto& t) {
    t.Add(BuffRowOf(3, "RecordingBuff", Tag(config::BuffTag::AllEnemy)));
    t.Add(mod);
  });
  Actor& hero = bed.AddHero(1);
  EXPECT_TRUE(BuffHelper::AddBuff(bed.World(), 0, nullptr, hero, 3, -1));
  EXPECT_FALSE(BuffHelper::AddBuff(bed.World(), 0, nullptr, hero, 0, -1));
  EXPECT_FALSE(BuffHelper::AddBuff(bed.World(), 0, nullptr, hero, 404, -1));
  EXPECT_FALSE(BuffHelper::AddBuff(bed.World(), 0, nullptr, hero, 9, -1));  // a mod row is never given
  EXPECT_EQ(hero.buffList->Count(), 0);
}

// TempAdd skips both the 5 s delay and the storing of a record. OnStart runs at once with the
// count at MaxCount, here 3, and no OnDestroy follows in the trace.
TEST(BuffStackingTest, TempAddStartsATemporaryRecordAndStoresNothing) {
  config::Buff row = BuffRowOf(1, "RecordingBuff", Tag(config::BuffTag::TempAdd), 10, 0, 3);
  row.Delay = 5;
  BuffTestBed bed([&](auto& t) { t.Add(row); });
  Actor& enemy = bed.AddEnemy();
  EXPECT_TRUE(BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1));
  EXPECT_EQ(bed.Recorder().calls, std::vector<std::string>{"OnStart 1 x3"});
  EXPECT_FALSE(BuffHelper::HasBuff(enemy, 1, false));
}

TEST(BuffStackingTest, ANewRecordCopiesTheRowAndCountsTheCastersStatistic) {
  config::Buff row = BuffRowOf(1, "RecordingBuff", Tag(config::BuffTag::CasterAttr), 7, 0.5f, 4);
  row.ExtendId = {100, 200};
  row.EndVFX = "fx_end";
  row.DamageRatio = 0.75f;
  // The list is folded into one bit mask on the record: 32 and 1 become 33.
  row.AtkTypeList = testkit::EnumsOf<config::AttackType>({32, 1});
  row.DamageDisplay = 3;
  BuffTestBed bed([&](auto& t) { t.Add(row); });
  Actor& hero = bed.AddHero(1);
  testkit::AddSkills(hero, 1, 5000);
  Actor& enemy = bed.AddEnemy();
  auto casterAttr = AttributeHelper::Alloc();
  (*casterAttr)[AttributeType::Attack] = 40;
  (*casterAttr)[AttributeType::Dodge] = 9;  // a defensive value is not copied
  // The snapshot names the hero as its source while the add below passes 1234 as caster. The two
  // differ on purpose: the record keeps 1234 as casterUID, but the statistic is counted on the
  // hero.
  casterAttr->SrcCasterUID = hero.uid;
  ASSERT_TRUE(BuffHelper::AddBuff(bed.World(), 1234, casterAttr, enemy, 1, -1));
  const BuffData& b = BuffHelper::GetBuff(enemy, 1);
  EXPECT_EQ(b.uid, enemy.uid);
  EXPECT_EQ(b.casterUID, 1234);
  EXPECT_EQ(b.duration, 7);
  EXPECT_EQ(b.interval, 0.5f);
  EXPECT_EQ(b.maxCount, 4);
  EXPECT_EQ(b.count, 1);
  EXPECT_EQ(*b.extendId, (std::vector<std::int32_t>{100, 200}));
  EXPECT_EQ(b.vfxEnd, "fx_end");
  EXPECT_EQ(b.atkType, 33);
  EXPECT_EQ(b.damageDisplay, 3);
  EXPECT_EQ((*b.attribute)[AttributeType::Attack], 40);
  EXPECT_EQ((*b.attribute)[AttributeType::Dodge], 0);
  // This value comes from the row's DamageRatio, not from the caster, whose snapshot did not set
  // it.
  EXPECT_EQ((*b.attribute)[AttributeType::DamageRatio], 0.75);
  EXPECT_EQ(b.attribute->SrcCasterUID, hero.uid);
  // Counted for the snapshot's source caster, on its first skill, under the buff id.
  EXPECT_EQ(hero.skilList->Ref(0).Stats().GetNum(SkillStats::Buffs, 1), 1);
}

// Buffs listed in the init data are given while the world is being built. Their delay becomes
// 0.001 s in place of the row's 3 s, so no hook runs during building and the first pass of 0.02 s
// starts them.
TEST(BuffStackingTest, BuffsGivenDuringInitialisationWaitForTheFirstPass) {
  config::Buff row = BuffRowOf(2, "RecordingBuff", Tag(config::BuffTag::PlayerOnly), 10);
  row.Delay = 3;
  BuffTestBed bed([&](auto& t) { t.Add(row); },
                  [](testkit::BattleWorldBuilder& b) {
                    b.Init([](BattleInitData& d) { d.buffList = {2}; });
                    // Puts the installed AddBuffX into the world's hooks, so the buff from the
                    // init data goes through the real add and leaves a record to check.
                    b.Hooks([](BattleHooks& h) { h.AddBuffX = BattleHooks::Installed().AddBuffX; });
                  });
  Actor& wall = bed.Wall();
  ASSERT_TRUE(BuffHelper::HasBuff(wall, 2, false));
  EXPECT_FLOAT_EQ(BuffHelper::GetBuff(wall, 2).delay, 0.001f);
  EXPECT_TRUE(bed.Recorder().calls.empty());
  BuffHelper::ProcessBuffUpdate(bed.World(), wall, 0.02f, false, false);
  EXPECT_EQ(bed.Recorder().calls.front(), "OnStart 2 x1");
}

TEST(BuffStackingTest, ControlAndNegativeRollsClampTheChance) {
  struct Case {
    const char* name;
    config::BuffTag tag;
    double give, resist, draw, baseRate;
    bool lands;
  };
  const std::vector<Case> cases = {
      {"control 0.5 vs 0.2 always lands", config::BuffTag::Control, 0.5, 0.2, 0.999, 1, true},
      {"control 0 vs 1.5 lands on 0 only", config::BuffTag::Control, 0, 1.5, 0.0, 1, true},
      {"control 0 vs 1.5 misses above 0", config::BuffTag::Control, 0, 1.5, 0.001, 1, false},
      {"clamped 1.0 times rate 0.5 at 0.5", config::BuffTag::Control, 0, 0, 0.5, 0.5, true},
      {"clamped 1.0 times rate 0.5 above", config::BuffTag::Control, 0, 0, 0.51, 0.5, false},
      {"negative uses its own pair", config::BuffTag::Negative, 0, 0.6, 0.41, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuffTestBed bed;
    bed.Script({c.draw});
    Attribute caster;
    Attribute receiver;
    caster[c.tag == config::BuffTag::Control ? AttributeType::Control : AttributeType::Negative] = c.give;
    receiver[c.tag == config::BuffTag::Control ? AttributeType::AntiControl : AttributeType::AntiNegative] = c.resist;
    EXPECT_EQ(BuffHelper::RollLanding(bed.World(), FlagValue(c.tag), &caster, &receiver, c.baseRate), c.lands);
  }
}

// The answer tells whether a roll landed, not whether the buff was given. Buff 1 has no tag to
// roll for, so CastBuffX answers false although the enemy now has it.
TEST(BuffStackingTest, CastBuffXAndCastDeBuffAnswerOnlyForRolledBuffs) {
  BuffTestBed bed([](auto& t) {
    t.Add(BuffRowOf(1, "RecordingBuff"));
    t.Add(BuffRowOf(2, "RecordingBuff", Tag(config::BuffTag::Control), 5));
  });
  Actor& hero = bed.AddHero(1);
  Actor& enemy = bed.AddEnemy();
  BattleWorld& w = bed.World();
  EXPECT_FALSE(BuffHelper::CastBuffX(w, hero.uid, hero.attribute, enemy, w.Tables().GetBuff(1), -1, 0, 0));
  EXPECT_TRUE(BuffHelper::HasBuff(enemy, 1, false));
  // One draw for each of the next two casts at a rate of 0.5: 0.3 lands and 0.99 misses. The buff
  // is removed in between, so the final lookup depends on the second roll alone.
  bed.Script({0.3, 0.99});
  EXPECT_TRUE(BuffHelper::CastDeBuff(w, hero, enemy, 2, 0.5f));
  EXPECT_TRUE(BuffHelper::HasBuff(enemy, 2, false));
  BuffHelper::RemoveBuff(w, enemy, 2);
  EXPECT_FALSE(BuffHelper::CastDeBuff(w, hero, enemy, 2, 0.5f));
  EXPECT_FALSE(BuffHelper::HasBuff(enemy, 2, false));
  EXPECT_FALSE(BuffHelper::CastDeBuff(w, hero, enemy, 2, 0));
  EXPECT_FALSE(BuffHelper::CastBuffX(w, hero.uid, hero.attribute, enemy, nullptr, -1, 0, 0));
}

TEST(BuffStackingTest, APlainDebuffUsesTheTableRowWithoutModsOrRedirection) {
  config::Buff mod = BuffRowOf(9, "");
  mod.BaseID = 1;
  mod.Duration = 4;
  BuffTestBed bed([&](auto& t) {
    t.Add(BuffRowOf(1, "RecordingBuff", FlagValue(config::BuffTag::PlayerOnly), 2));
    t.Add(mod);
  });
  BattleWorld& w = bed.World();
  // Row 9 points at row 1 through BaseID, and applying it adds its 4 s to the cached 2 s. The
  // cached row then lasts 6 s while the table's row stays at 2 s, which tells the two sources
  // apart below.
  BuffHelper::ApplyMod(w, 9);
  Actor& hero = bed.AddHero(1);
  Actor& enemy = bed.AddEnemy();
  EXPECT_FALSE(BuffHelper::CastDeBuff(w, hero, enemy, 1, 1));
  EXPECT_TRUE(BuffHelper::HasBuff(enemy, 1, false));     // not sent to the wall
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).duration, 2);  // the table's 2 s, not the modded 6 s
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 1).casterUID, hero.uid);
  EXPECT_EQ(BuffHelper::GetCachedConfig(w, 1)->Duration, 6);
}

TEST(BuffStackingTest, RemovalByIdAndAtDeath) {
  config::Buff end = BuffRowOf(1, "RecordingBuff");
  end.EndVFX = "fx_pop";
  BuffTestBed bed([&](auto& t) {
    t.Add(end);
    t.Add(BuffRowOf(2, "RecordingBuff", Tag(config::BuffTag::ForceAdd)));
    t.Add(BuffRowOf(3, "RecordingBuff"));
  });
  BattleWorld& w = bed.World();
  Actor& enemy = bed.AddEnemy();
  // Id 2 is given twice and its row has ForceAdd, so the enemy holds four records.
  for (int id : {1, 2, 2, 3}) BuffHelper::AddBuff(w, 0, nullptr, enemy, id, -1);
  BuffHelper::GetBuff(enemy, 3).keepOnDead = true;
  bed.Recorder().calls.clear();

  BuffHelper::RemoveBuff(w, enemy, 2);  // the first only
  EXPECT_EQ(enemy.buffList->Count(), 3);
  EXPECT_TRUE(BuffHelper::HasBuff(enemy, 2, false));

  BuffHelper::RemoveBuffOnDead(w, enemy);  // living: nothing
  EXPECT_EQ(enemy.buffList->Count(), 3);

  // Taken just before the death removal, so that the one new display object can be put down to the
  // EndVFX of buff 1.
  const std::size_t made = bed.harness.display->created.size();
  enemy.status.Add(config::StatusTag::Dead, 1);
  BuffHelper::RemoveBuffOnDead(w, enemy);
  ASSERT_EQ(enemy.buffList->Count(), 1);
  EXPECT_EQ(enemy.buffList->Ref(0).id, 3);
  EXPECT_EQ(bed.harness.display->created.size(), made + 1);
  EXPECT_EQ(bed.harness.display->created.back()->Res(), "fx_pop");
  // One end hook from RemoveBuff and two from the death, for buff 1 and the second record of buff
  // 2. Buff 3 is kept by keepOnDead and adds none.
  EXPECT_EQ(bed.Recorder().calls.size(), 3u);
}

// The last argument of the lookups chooses whether a buff still in its delay counts. Buff 1 waits
// for 2 s, so it is found with false and missed with true; buff 2 has started and is found either
// way.
TEST(BuffStackingTest, LookupsTreatWaitingBuffsAsAbsentOnRequest) {
  config::Buff late = BuffRowOf(1, "RecordingBuff", Tag(config::BuffTag::PostHurt));
  late.Delay = 2;
  BuffTestBed bed([&](auto& t) {
    t.Add(late);
    t.Add(BuffRowOf(2, "", Tag(config::BuffTag::PostHurt) | Tag(config::BuffTag::PostPush)));
  });
  Actor& enemy = bed.AddEnemy();
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 1, -1);
  BuffHelper::AddBuff(bed.World(), 0, nullptr, enemy, 2, -1);
  EXPECT_TRUE(BuffHelper::HasBuff(enemy, 1, false));
  EXPECT_FALSE(BuffHelper::HasBuff(enemy, 1, true));
  // One matching id is enough, so the absent id 7 does no harm. An empty list matches nothing.
  EXPECT_TRUE(BuffHelper::HasBuffs(enemy, {7, 1}, false));
  EXPECT_FALSE(BuffHelper::HasBuffs(enemy, {7, 1}, true));
  EXPECT_FALSE(BuffHelper::HasBuffs(enemy, {}, false));
  EXPECT_TRUE(BuffHelper::HasTagBuff(enemy, Tag(config::BuffTag::PostHurt) | Tag(config::BuffTag::PostPush), true));
  // A mask of 0 asks for no tag at all, so a buff in the list satisfies it.
  EXPECT_TRUE(BuffHelper::HasTagBuff(enemy, 0, false));
  EXPECT_FALSE(BuffHelper::HasTagBuff(enemy, Tag(config::BuffTag::RealTime), false));
  // A miss returns the shared empty record; writing through it leaves its id at 0.
  BuffHelper::GetBuff(enemy, 99).SetDead();
  EXPECT_EQ(BuffHelper::GetBuff(enemy, 99).id, 0);
}

}  // namespace
}  // namespace battle
