// Loot draws against a plain MT19937 reference, map drop rules as per-battle
// groups, the drop texts of the chapter screens and the kill settlement.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "battle/core/BattleWorld.h"
#include "battle/loot/LootHelper.h"
#include "battle/loot/LootPosHelper.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/testing/UnitTestKit.h"
#include "core/ILogTarget.h"
#include "core/Log.h"
#include "core/testing/LogCapture.h"
#include "net/messages/battle.pb.h"

namespace battle {
namespace {

// Lines logged while a test runs (the logger keeps its targets for the
// process).
class LootTestLog final : public core::ILogTarget {
 public:
  // The static initialiser runs once, so the target is registered a single time however many tests
  // ask for it. The shared pointer kept here makes the returned reference valid between tests.
  static LootTestLog& Get() {
    static std::shared_ptr<LootTestLog> log = [] {
      auto made = std::make_shared<LootTestLog>();
      core::Log::logger().AddTarget(made);
      return made;
    }();
    return *log;
  }
  // Keeps the text and drops the level; tests that check levels use core::LogCapture instead. The
  // lock keeps a write from overlapping with Take.
  void Write(core::LogLevel, std::string_view message) override {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(message);
  }
  // Hands over the lines gathered since the previous call and leaves the store empty, so calling
  // it and ignoring the result discards old lines.
  std::vector<std::string> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

// Puts id, type and counts first for the tests' sake; MakeRow takes style and follow-up key before
// them. Both default to 0, which means a row without a follow-up group.
config::Loot LootTestRow(std::int64_t id, config::LootType type, std::int32_t produce, std::int32_t min, std::int32_t max,
                         std::int32_t weight, std::int64_t next = 0, std::int32_t style = 0) {
  return LootHelper::MakeRow(style, next, id, type, produce, min, max, weight);
}

// Weight counts out of 10000, so 10000 is a sure drop and 2500 one in four. Ratio is the number of
// separate chances, each of which becomes a loot group of its own, and Num is the item count in a
// chance.
pbproto::BattleDropRule LootTestRule(std::int32_t id, std::int32_t weight, std::int32_t num, std::int32_t style,
                                     std::int32_t ratio) {
  pbproto::BattleDropRule r;
  r.ID = id;
  r.Weight = weight;
  r.Num = num;
  r.Style = style;
  r.Ratio = ratio;
  return r;
}

// Base fixture with one table builder per test. The log target outlives each test, so SetUp throws
// away whatever earlier tests logged. Tests add their rows to the builder before they call Build,
// which may be called more than once to get separate battles from the same tables.
class LootTest : public ::testing::Test {
 protected:
  void SetUp() override { LootTestLog::Get().Take(); }
  testkit::BattleHarness Build(std::int32_t seed = 1) {
    builder_.Seed(seed);
    return builder_.Build();
  }
  testkit::BattleWorldBuilder builder_ = testkit::UnitBuilder();
};

// The reference: the standard library's MT19937 with the battle's mapping of
// one output to a range (output >> 1, modulo the range width).
struct LootReference {
  explicit LootReference(std::uint32_t seed) : gen(seed) {}
  // The upper bound is exclusive: Next(5, 10) gives 5 to 9. One output is consumed even when the
  // range is empty, and that case must not reach the modulo, whose divisor would be 0.
  std::int32_t Next(std::int32_t lo, std::int32_t hi) {
    const std::int64_t r = gen() >> 1;
    return hi == lo ? lo : static_cast<std::int32_t>(lo + r % (hi - lo));
  }
  std::mt19937 gen;
};

// Replays the same kill list on a second generator and expects the same produces in the same
// order. Group 500 needs a weighted pick, 600 has a single row and so only draws its count, and
// 999 has no rows and must consume nothing. One draw too many or too few would shift the results
// after it.
TEST_F(LootTest, AKillListDrawsLikeTheStandardMt19937OnTheSameSeed) {
  auto& t = builder_.Tables();
  t.Add(LootTestRow(500, config::LootType::Gold, 0, 5, 9, 10));
  t.Add(LootTestRow(500, config::LootType::Item, 3001, 1, 1, 20));
  t.Add(LootTestRow(500, config::LootType::Exp, 0, 2, 4, 30));
  t.Add(LootTestRow(600, config::LootType::Exp, 0, 1, 3, 1));
  const std::vector<std::int64_t> kills = {500, 600, 500, 999, 500, 600};
  // The negative seed checks the conversion as well: -7 reaches the reference as the unsigned
  // value 4294967289.
  for (std::int32_t seed : {1, 42, 20240101, -7}) {
    testkit::BattleHarness h = Build(seed);
    const std::vector<LootProduce> got = LootHelper::UnpackLoots(*h.world, kills, h.world->tsRandom);

    LootReference ref(static_cast<std::uint32_t>(seed));
    std::vector<LootProduce> want;
    const config::LootType types[] = {config::LootType::Gold, config::LootType::Item, config::LootType::Exp};
    const std::int32_t weights[] = {10, 20, 30}, mins[] = {5, 1, 2}, maxs[] = {9, 1, 4}, ids[] = {0, 3001, 0};
    for (std::int64_t key : kills) {
      if (key == 600) {
        want.push_back({config::LootType::Exp, 0, ref.Next(1, 4), 0});
      } else if (key == 500) {
        const std::int32_t r = ref.Next(0, 60);
        int pick = 0;
        // Walks the running weight total until it passes r. With weights 10, 20 and 30, r from 0
        // to 9 picks gold, 10 to 29 the item and 30 to 59 experience; r = 10 already belongs to
        // the item because the test is sum <= r.
        for (int sum = weights[0]; sum <= r; sum += weights[++pick]) {
        }
        // The maximum is inclusive in the rows but exclusive in Next, hence the + 1. The item row
        // has equal bounds and takes no draw for its count.
        const std::int32_t num = mins[pick] < maxs[pick] ? ref.Next(mins[pick], maxs[pick] + 1) : mins[pick];
        want.push_back({types[pick], ids[pick], num, 0});
      }
    }
    EXPECT_EQ(got, want) << "seed " << seed;
    // The generators stand where the reference stands.
    EXPECT_EQ(h.world->tsRandom.genrand_int32(), ref.gen()) << "seed " << seed;
  }
}

// Checks two contracts of the unpacking: several picks from one group never repeat a row, and the
// number of generator outputs used is exact. The second matters because other draws from tsRandom
// in the same battle depend on its position.
TEST_F(LootTest, GroupDrawsPickWithoutReplacementAndCountEveryDraw) {
  auto& t = builder_.Tables();
  for (int i = 0; i < 3; ++i) t.Add(LootTestRow(700, config::LootType::Item, 100 + i, 1, 1, 10));
  t.Add(LootTestRow(710, config::LootType::Gold, 0, 2, 2, 0));
  t.Add(LootTestRow(710, config::LootType::Gold, 0, 3, 3, 0));
  t.Add(LootTestRow(720, config::LootType::Gold, 0, 2, 2, 1));
  t.Add(LootTestRow(730, config::LootType::Gold, 0, 1, 3, 1));
  testkit::BattleHarness h = Build(9);
  BattleWorld& w = *h.world;

  std::vector<LootProduce> two;
  // Asks for 2 of the 3 equally weighted rows. Their ids differ, so equal ids would mean that one
  // row was picked twice.
  LootHelper::UnpackLoot(w, 700, w.tsRandom, 2, [&](const LootProduce& p) { two.push_back(p); });
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0].id, two[1].id);

  struct Case {
    const char* what;
    std::int64_t key;
    int draws;
    std::size_t produces;
  } cases[] = {
      {"weights summing to 0 draw once and pick nothing", 710, 1, 0},
      {"a fixed count draws nothing", 720, 0, 1},
      {"a count range draws once", 730, 1, 1},
      {"an unknown group draws nothing", 12345, 0, 0},
  };
  for (const Case& c : cases) {
    // A copy of the generator is moved forward by the expected number of draws. If unpacking used
    // the same number, the next output of both is equal. That comparison advances the battle's
    // generator too, which does no harm because the next case copies it afresh.
    TSRandom expected = w.tsRandom;
    for (int i = 0; i < c.draws; ++i) expected.genrand_int32();
    const std::vector<LootProduce> out = LootHelper::UnpackLoots(w, {c.key}, w.tsRandom);
    EXPECT_EQ(out.size(), c.produces) << c.what;
    EXPECT_EQ(w.tsRandom.genrand_int32(), expected.genrand_int32()) << c.what;
  }
}

// For a nesting row the produce id is the key of another group and the count is how often to draw
// from it. Row 800 has minimum 3 and maximum 0; the maximum is below the minimum, so the count is
// 3 and group 810 yields its 4 gold three times. Row 820 takes 2 different rows out of group 830.
TEST_F(LootTest, NestedGroupsDrawFromTheGroupTheirProduceIdNamesAndSelfNestingEnds) {
  auto& t = builder_.Tables();
  t.Add(LootTestRow(800, config::LootType::NestLoot, 810, 3, 0, 1));
  t.Add(LootTestRow(810, config::LootType::Gold, 0, 4, 4, 1));
  t.Add(LootTestRow(820, config::LootType::NestPickOut, 830, 2, 0, 1));
  for (int i = 0; i < 3; ++i) t.Add(LootTestRow(830, config::LootType::Item, 200 + i, 1, 1, 5));
  t.Add(LootTestRow(840, config::LootType::NestLoot, 840, 1, 0, 1));
  testkit::BattleHarness h = Build();
  BattleWorld& w = *h.world;

  const std::vector<LootProduce> repeated = LootHelper::UnpackLoots(w, {800}, w.tsRandom);
  EXPECT_EQ(repeated, std::vector<LootProduce>(3, LootProduce{config::LootType::Gold, 0, 4, 0}));
  const std::vector<LootProduce> picked = LootHelper::UnpackLoots(w, {820}, w.tsRandom);
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_NE(picked[0].id, picked[1].id);

  // Empties the log so that the single line expected below can only come from unpacking group 840,
  // which names itself. The recursion has to end with that one message and no produce.
  LootTestLog::Get().Take();
  EXPECT_TRUE(LootHelper::UnpackLoots(w, {840}, w.tsRandom).empty());
  const std::vector<std::string> lines = LootTestLog::Get().Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("nests deeper than 8"), std::string::npos) << lines[0];
}

// Follows drop rules through to the rows made from them: the keys returned, the map drop row under
// each key, the item row it points to, and where these groups live.
TEST_F(LootTest, MapDropRulesBecomeOneGroupPerChanceKeptWithTheBattle) {
  testkit::BattleHarness h = Build();
  BattleWorld& w = *h.world;
  const std::vector<std::int64_t> sure = LootHelper::ParseMapDropStr(w, {LootTestRule(4001, 10000, 2, 1, 3)}, 12, 1);
  ASSERT_EQ(sure.size(), 3u);
  for (std::size_t k = 0; k < sure.size(); ++k) {
    // The returned keys are the battle's own and are translated before the comparison. For 12 and
    // 1 the three chances have server keys 1210000, 1210001 and 1210002, and their item groups
    // 1211000 to 1211002.
    EXPECT_EQ(w.loot->ServerKey(sure[k]), 12 * 100000 + 10000 + static_cast<std::int64_t>(k));
    const std::vector<const config::Loot*> rows = LootHelper::GetRows(w, sure[k]);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Type, config::LootType::MapDrop);
    EXPECT_EQ(rows[0]->ProduceID, 4001);
    const config::Loot* item = LootHelper::GetFirsetLoot(w, rows[0]->newLootId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(w.loot->ServerKey(rows[0]->newLootId), w.loot->ServerKey(sure[k]) + 1000);
    // The item row carries the rule's count as its minimum, along with the rule's style, and has
    // full weight: the chance is decided in the outer group, not here.
    EXPECT_EQ(std::tie(item->Type, item->ProduceID, item->Min, item->Style, item->Weight),
              std::make_tuple(config::LootType::Item, 4001, 2, 1, 10000));
  }

  // A rule below 10000 gets a second row for the remaining weight, 10000 - 2500 = 7500. Its
  // produce id is 0, so drawing it yields no item.
  const std::vector<std::int64_t> chance = LootHelper::ParseMapDropStr(w, {LootTestRule(4002, 2500, 1, 0, 1)}, 12, 2);
  const std::vector<const config::Loot*> rows = LootHelper::GetRows(w, chance.at(0));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Weight, 2500);
  EXPECT_EQ(rows[1]->Weight, 7500);
  EXPECT_EQ(rows[1]->ProduceID, 0);

  // Rule 5 of the enemy rules and rule 0 of the boss rules share a server key
  // but keep their own rows; asking again makes nothing new.
  std::vector<pbproto::BattleDropRule> six(6, LootTestRule(4100, 10000, 1, 0, 1));
  // Only the sixth rule gets a different item, which shows below whether its rows were mixed up
  // with those of the boss rule.
  six[5].ID = 4105;
  const std::vector<std::int64_t> enemy = LootHelper::ParseMapDropStr(w, six, 13, 1);
  const std::vector<std::int64_t> boss = LootHelper::ParseMapDropStr(w, {LootTestRule(4200, 10000, 1, 0, 1)}, 13, 2);
  EXPECT_EQ(w.loot->ServerKey(enemy[5]), w.loot->ServerKey(boss[0]));
  EXPECT_EQ(LootHelper::GetFirsetLoot(w, enemy[5])->ProduceID, 4105);
  EXPECT_EQ(LootHelper::GetFirsetLoot(w, boss[0])->ProduceID, 4200);
  const std::size_t groups = w.loot->GroupCount();
  EXPECT_EQ(LootHelper::ParseMapDropStr(w, six, 13, 1), enemy);
  EXPECT_EQ(w.loot->GroupCount(), groups);

  // Nothing reaches the shared table, and another battle starts without them.
  EXPECT_TRUE(w.Tables().GetLoot(w.loot->ServerKey(sure[0])).empty());
  testkit::BattleHarness other = Build();
  EXPECT_TRUE(LootHelper::GetRows(*other.world, sure[0]).empty());
  EXPECT_TRUE(LootHelper::ParseMapDropStr(w, {}, 12, 1).empty());
}

// Covers both sides of the limit on chances. One above it and the largest int are refused whole,
// while the limit itself is accepted and gives that many keys. The ratio of -5 gives no keys
// either, but without an error.
TEST_F(LootTest, ARuleAskingForMoreChancesThanItsKeysTellApartIsRefusedAndTheOthersStay) {
  testkit::BattleHarness h = Build();
  BattleWorld& w = *h.world;
  core::LogCapture log;
  const std::int32_t most = LootHelper::kMaxChancesPerRule;
  for (const std::int32_t ratio : {most + 1, std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(ratio);
    const std::vector<std::int64_t> keys = LootHelper::ParseMapDropStr(
        w, {LootTestRule(4001, 10000, 1, 0, 2), LootTestRule(4002, 10000, 1, 0, ratio), LootTestRule(4003, 10000, 1, 0, -5)}, 20,
        1);
    // Two keys remain, both from the first rule with its ratio of 2, so neither the refused rule
    // nor the negative ratio added any.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(LootHelper::GetFirsetLoot(w, keys[1])->ProduceID, 4001);
  }
  // One error for each pass of the loop: the oversized ratio is reported, the negative one is not.
  EXPECT_EQ(log.Count(core::LogLevel::Error, "the rule drops nothing"), 2u);
  EXPECT_EQ(LootHelper::ParseMapDropStr(w, {LootTestRule(4004, 10000, 1, 0, most)}, 21, 1).size(),
            static_cast<std::size_t>(most));
}

// A negative weight cannot be a chance, and the smallest int is included as the extreme case. The
// valid rule comes second, so its key shows that parsing goes on after a refusal.
TEST_F(LootTest, ARuleOfANegativeWeightIsRefusedAndTheOthersStay) {
  testkit::BattleHarness h = Build();
  BattleWorld& w = *h.world;
  core::LogCapture log;
  for (const std::int32_t weight : {-1, std::numeric_limits<std::int32_t>::min()}) {
    SCOPED_TRACE(weight);
    const std::vector<std::int64_t> keys =
        LootHelper::ParseMapDropStr(w, {LootTestRule(4101, weight, 1, 0, 2), LootTestRule(4102, 10000, 1, 0, 1)}, 30, 1);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(LootHelper::GetFirsetLoot(w, keys[0])->ProduceID, 4102);
  }
  // One line per refused rule, although each asked for two chances.
  EXPECT_EQ(log.Count(core::LogLevel::Error, "below 0; the rule drops nothing"), 2u);
}

// The result is a flat list of id, count, id, count. The first entry of an item wins, so 1001
// keeps 3 and not 9. Only the digits that begin the third field count: 1_2*3 gives 1. Entries with
// an empty field, or with an id or count too large for 32 bits, are left out without stopping the
// ones after them.
TEST(LootDropTextTest, EntriesGiveIdAndCountOnceForEachItem) {
  struct Case {
    const char* text;
    std::vector<std::int32_t> pairs;
  } cases[] = {
      {"1001;0.5;3|1001;1;9|1002;20;1_2*3", {1001, 3, 1002, 1}},
      {"", {}},
      {"||", {}},
      {"x1003;1;2 1004;0.25;7*2", {1003, 2, 1004, 7}},
      {"1005;;2|1006;1;|junk", {}},
      {"99999999999;1;2|1007;1;99999999999|1008;1;4", {1008, 4}},
      {"1009;1.5.5;6_", {1009, 6}},
  };
  for (const Case& c : cases) EXPECT_EQ(LootHelper::ParseBoosDropStr(c.text), c.pairs) << c.text;
}

// Fixture for whole settlements: an enemy with a chosen loot list is created in a real battle and
// passed to MakeLoot. Groups 900 to 908 hold one row each, so a test picks a case by its key and
// the produce does not depend on the seed.
class LootKillTest : public LootTest {
 protected:
  NpcEntity& Enemy(BattleWorld& w, std::vector<std::int64_t> loot, platform::Vector3 pos, std::int32_t tags = 0) {
    NpcHelper::CreateNpc(w, 9001, pos, {}, 0);
    // The new enemy is taken to be the last in the list. Its loot is set by hand, and the tags are
    // added to those it already has.
    NpcEntity& npc = w.enemyList.Ref(w.enemyList.Count() - 1);
    npc.lootList = std::move(loot);
    npc.actor.tags |= tags;
    return npc;
  }
  void SetUp() override {
    LootTest::SetUp();
    builder_.Tables().Add(testkit::EnemyRow(9001, 100, 1));
    config::Npc drop;
    drop.ID = 7001;
    drop.TagList = {config::UnitTag::Collection, config::UnitTag::Exp};
    // Group 950 gives 3 experience, and that minimum is what the settlement credits for each
    // dropped 7001.
    drop.LootList = {950};
    builder_.Tables().Add(drop);
    auto& t = builder_.Tables();
    // A count of 0 without a follow-up group: the settlement has to skip it entirely.
    t.Add(LootTestRow(900, config::LootType::Gold, 0, 0, 0, 1));
    t.Add(LootTestRow(901, config::LootType::MapDrop, 0, 0, 0, 1, 902));
    t.Add(LootTestRow(902, config::LootType::Item, 5005, 2, 2, 1));
    t.Add(LootTestRow(903, config::LootType::Exp, 0, 7, 7, 1));
    t.Add(LootTestRow(904, config::LootType::Gold, 0, 11, 11, 1));
    t.Add(LootTestRow(905, config::LootType::Item, 3001, 4, 4, 1));
    t.Add(LootTestRow(906, config::LootType::None, 0, 1, 1, 1));
    t.Add(LootTestRow(907, config::LootType::Npc, 7001, 2, 2, 1));
    // The same follow-up group as 901 but with a real id, so this one does leave a drop on the
    // map.
    t.Add(LootTestRow(908, config::LootType::MapDrop, 6006, 0, 0, 1, 902));
    t.Add(LootTestRow(950, config::LootType::Exp, 0, 3, 3, 1));
  }
};

// One kill with seven groups gives six report entries, since group 900 is skipped. The report
// vector starts with three entries to show that old content is removed.
TEST_F(LootKillTest, TheSettlementReportsCreditsAndListsEachProduce) {
  testkit::BattleHarness h = Build();
  BattleWorld& w = *h.world;
  NpcEntity& npc = Enemy(w, {900, 901, 903, 904, 905, 906, 907}, {1, 2, 0});
  npc.dropExp = 1.5f;
  std::vector<pbproto::ReportDropItem> report(3);  // cleared first
  const float exp0 = w.player().exp;
  const float gold0 = w.player().gold;
  LootPosHelper::MakeLoot(w, npc, &report);

  std::vector<std::tuple<std::int32_t, std::int32_t, std::int64_t>> got;
  for (const auto& r : report) got.emplace_back(r.lootType, r.produceID, r.num);
  const std::vector<std::tuple<std::int32_t, std::int32_t, std::int64_t>> want = {
      {7, 5005, 2},  // a map drop with id 0: the follow-up row is reported
      {5, 0, 7},    {4, 0, 11}, {7, 3001, 4}, {0, 0, 1}, {3, 7001, 2}};
  EXPECT_EQ(got, want);
  // The enemy's own 1.5 plus the 7 of group 903. The 3 from group 950 is not part of this sum; it
  // is counted under the dropped unit's id.
  EXPECT_FLOAT_EQ(w.player().exp - exp0, 8.5f);
  EXPECT_FLOAT_EQ(w.player().gold - gold0, 11);
  ASSERT_EQ(w.itemDropList.Count(), 1);
  EXPECT_EQ(w.itemDropList.Ref(0).itemId, 3001);
  // The map drop's id is 0: credited nothing; the two NPC drops credit their
  // loot's first count each.
  EXPECT_EQ(w.player().collectItems2, (std::map<std::int32_t, std::int32_t>{{7001, 6}}));
  // Only the two units of group 907 are pending. The map drop has id 0 and the item went to
  // itemDropList.
  ASSERT_EQ(w.loot->dropItems.size(), 2u);
  for (const DropItem& d : w.loot->dropItems) {
    EXPECT_EQ(d.id, 7001);
    // The enemy is neither elite nor boss, so its drops keep the position of the kill, style 0 and
    // no delay.
    EXPECT_EQ(d.style, 0);
    EXPECT_FLOAT_EQ(d.pos.x, 1);
    EXPECT_FLOAT_EQ(d.delay, 0);
  }
  bool loggedNone = false;
  for (const std::string& line : LootTestLog::Get().Take()) loggedNone |= line == "Error : 9001 配了一个不存在的东西！";
  EXPECT_TRUE(loggedNone);
}

// Also shows that a null report list is accepted. A 10 by 40 map spans -5 to 5 and -20 to 20, so a
// kill at (9, 30) leaves its drop at (5, 20). The credit of 2 is the minimum of group 902, because
// row 908 itself has count 0.
TEST_F(LootKillTest, MapDropsAreClampedIntoTheMapAndCreditedAtTheKill) {
  builder_.Parameters([](BattleClientParameters& p) { p.DropDelayOpen = 0; });
  testkit::BattleHarness h = Build();
  BattleWorld& w = *h.world;
  w.map.mapSize = {10, 40};
  LootPosHelper::MakeLoot(w, Enemy(w, {908}, {9, 30, 0}), nullptr);
  ASSERT_EQ(w.loot->dropItems.size(), 1u);
  EXPECT_FLOAT_EQ(w.loot->dropItems[0].pos.x, 5);
  EXPECT_FLOAT_EQ(w.loot->dropItems[0].pos.y, 20);
  EXPECT_TRUE(w.loot->dropItems[0].mapDrop);
  EXPECT_EQ(w.loot->dropItems[0].loopID, 902);
  EXPECT_EQ(w.player().collectItems2.at(6006), 2);

  // Settlements append to dropItems, so the first drop has to go before index 0 can mean the
  // second one.
  w.loot->dropItems.clear();
  // A negative size turns the clamping off and the drop stays at x = 9.
  w.map.mapSize = {-1, -1};
  LootPosHelper::MakeLoot(w, Enemy(w, {908}, {9, 30, 0}), nullptr);
  EXPECT_FLOAT_EQ(w.loot->dropItems.at(0).pos.x, 9);
}

// Runs the same kill with the delay switched on and off; the scatter must hold in both. The
// parameters are chosen so that 25 drops, which make two extra groups, give round numbers.
TEST_F(LootKillTest, ABossScattersItsDropsOverADiscAboveTheWall) {
  builder_.Tables().Add(LootTestRow(960, config::LootType::Npc, 7001, 25, 25, 1));
  for (std::int32_t open : {1, 0}) {
    builder_.Parameters([open](BattleClientParameters& p) {
      p.DropDelayOpen = open;
      p.DropBaseCrclie = 3;
      p.DropBaseAddCrclie = 0.5f;
      p.DropDelayMaxNum = 1;
      p.DropDelayAddMaxNum = 0.5f;
      p.DropModifyLimitY = 6;
    });
    testkit::BattleHarness h = Build();
    BattleWorld& w = *h.world;
    const platform::Vector3 center{0, -5, 0};
    LootPosHelper::MakeLoot(w, Enemy(w, {960}, center, FlagValue(config::UnitTag::Boss)), nullptr);
    ASSERT_EQ(w.loot->dropItems.size(), 25u);
    // c = 3 - 2 x 0.5 = 2: radius 20 x 0.5 / 2 = 5; delays below 1 + 2 x 0.5.
    const float floorY = w.player().actor.body.pos.y + 6;
    float longest = 0;
    for (const DropItem& d : w.loot->dropItems) {
      EXPECT_EQ(d.style, 1);
      // Below the centre only the sideways distance is measured, because points there may have
      // been lifted to the floor height.
      EXPECT_LE(std::hypot(d.to2.x - center.x, std::max(d.to2.y, center.y) - center.y), 5.0001f);
      EXPECT_GE(d.to2.y, floorY - 1e-4f);
      // The intermediate point lies a tenth of the way from the target back to the centre.
      EXPECT_NEAR(d.to.x, d.to2.x + 0.1f * (center.x - d.to2.x), 1e-4f);
      EXPECT_GE(d.delay, 0);
      EXPECT_LT(d.delay, 2);
      longest = std::max(longest, d.delay);
    }
    if (open == 1) {
      EXPECT_GT(longest, 0);
    } else {
      EXPECT_EQ(longest, 0) << "every scattered drop appears in the same frame";
    }
  }
  // Ten is still the first group, and 20 gives (20 - 1) / 10 = 1: subtracting 1 keeps a full ten
  // from opening the next group early.
  EXPECT_EQ(LootPosHelper::ExtraGroups(10), 0);
  EXPECT_EQ(LootPosHelper::ExtraGroups(11), 1);
  EXPECT_EQ(LootPosHelper::ExtraGroups(20), 1);
  EXPECT_EQ(LootPosHelper::ExtraGroups(25), 2);
}

}  // namespace
}  // namespace battle
