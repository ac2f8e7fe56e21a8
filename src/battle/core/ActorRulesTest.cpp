/*
 * Checks the unit rules with small hand-computed cases: HP changes and shields, attributes,
 * energy, status counters, HP locks, body geometry, map bounds and Reset. Many tests work on a
 * bare Actor, Status or Body; those that need parameters, hooks or a map build a world through
 * BattleWorldBuilder. Steps inside a test often build on the state left by earlier ones, so their
 * order matters. One test compares the status bits with the raw counters over random operations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "battle/core/ActorHelper.h"
#include "battle/core/BodyHelper.h"
#include "battle/core/BuffData.h"
#include "battle/core/Processes.h"
#include "battle/core/ShieldHelper.h"
#include "battle/core/SkillData.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/ScriptedRandom.h"

namespace battle {
namespace {

constexpr std::int32_t kRulesHide = FlagValue(ShieldFlag::HideUIShow);
constexpr std::int32_t kRulesRemoved = FlagValue(ShieldFlag::Remove);
constexpr std::int32_t kRulesAdded = FlagValue(ShieldFlag::Add);

// Gives a unit with only an id and HP set. Its attribute object and lists are null, so a test that
// needs them has to add them.
Actor ActorRulesUnit(double val, double max) {
  Actor a;
  a.uid = UID(IDType::Enemy, 0, 1, 0);
  a.hp.val = val;
  a.hp.max = max;
  return a;
}

TEST(ActorRulesTest, LethalityCountsEveryShieldAndSticksForTheFrame) {
  {
    Actor a = ActorRulesUnit(40, 100);
    ShieldHelper::AddShiled(a.hp, 1, 20, 0, 0);
    // 40 - 50 is -10, and the shield of 20 brings it back to 10, so the unit lives.
    EXPECT_FALSE(ActorHelper::AddHPChange(a, -50, false));
    EXPECT_FALSE(a.hp.killed);
  }
  {
    Actor a = ActorRulesUnit(40, 100);
    ShieldHelper::AddShiled(a.hp, 1, 20, 0, 0);
    EXPECT_TRUE(ActorHelper::AddHPChange(a, -70, false));
    EXPECT_TRUE(a.hp.killed);
    // The pending sum is now 40 - 70 + 500 = 470, well above 0, so only the killed mark can give
    // this answer.
    EXPECT_TRUE(ActorHelper::AddHPChange(a, +500, false)) << "once killed, even a heal answers true";
    EXPECT_TRUE(a.hp.killed);
  }
  {
    // A hidden shield counts toward lethality but not toward the shown remainder.
    Actor a = ActorRulesUnit(10, 100);
    ShieldHelper::AddShiled(a.hp, 2, 30, 0, kRulesHide);
    // 10 - 35 is -25, and the hidden 30 lifts it to 5. Without the hidden shield this loss would
    // kill.
    EXPECT_FALSE(ActorHelper::AddHPChange(a, -35, false));
    EXPECT_EQ(ShieldHelper::GetShieldRemain(a.hp, false, 0), 0);
    EXPECT_EQ(ShieldHelper::GetShieldRemain(a.hp, true, 0), 30);
  }
  {
    // An unbeatable unit takes no loss; a true change goes to HP at once.
    Actor a = ActorRulesUnit(10, 100);
    a.status.Add(config::StatusTag::Unbeat, 1);
    EXPECT_FALSE(ActorHelper::AddHPChange(a, -1000, false));
    EXPECT_EQ(a.hp.change, 0);
    // The counter must come off first, or the true loss below would be refused as well.
    a.status.Remove(config::StatusTag::Unbeat, 1);
    EXPECT_TRUE(ActorHelper::AddHPChange(a, -15, true));
    EXPECT_EQ(a.hp.val, -5);
    EXPECT_EQ(a.hp.change, 0);
  }
}

TEST(ActorRulesTest, ApplyChangeGoesThroughTheShieldsInOrder) {
  Actor a = ActorRulesUnit(80, 100);
  ShieldHelper::AddShiled(a.hp, 1, 10, 0, 0);
  ShieldHelper::AddShiled(a.hp, 2, 50, 0, 0);
  // The first shield takes 10 of the 30 and ends at -20, the amount passed on. The second pays
  // those 20 and keeps 30, so nothing reaches HP.
  a.hp.change = -30;
  a.hp.ApplyChange();
  EXPECT_EQ(a.hp.shields[0].value, -20);
  EXPECT_TRUE(a.hp.shields[0].Has(ShieldFlag::Remove));
  EXPECT_EQ(a.hp.shields[1].value, 30);
  EXPECT_FALSE(a.hp.shields[1].Has(ShieldFlag::Remove));
  EXPECT_EQ(a.hp.val, 80);
  EXPECT_EQ(a.hp.change, 0);

  a.hp.change = +500;  // a heal stops at the maximum
  a.hp.ApplyChange();
  EXPECT_EQ(a.hp.val, 100);
  // The spent shield stays in the list but takes no further part: the second goes from 30 to -470,
  // and HP from 100 to -370.
  a.hp.change = -500;  // a loss past the shields and HP leaves HP below 0
  a.hp.ApplyChange();
  EXPECT_EQ(a.hp.shields[1].value, -470);
  EXPECT_EQ(a.hp.val, 100 - 470);
}

TEST(ActorRulesTest, ShieldsMergeByIdAndAreCountedWithoutTheRemovedOnes) {
  HP hp;
  // A cap above 0 limits the value. The earlier tests pass a cap of 0, and there the whole value
  // stands.
  ShieldHelper::AddShiled(hp, 7, 150, 100, 0);  // cut to its cap
  ASSERT_EQ(hp.shields.size(), 1u);
  EXPECT_EQ(hp.shields[0].value, 100);
  EXPECT_EQ(hp.shields[0].flag, kRulesAdded);
  hp.shields[0].flag = 0;  // announced
  hp.shields[0].value = 40;
  // 40 + 100 would be 140, and the new cap cuts it to 120. The flag stays 0 because the shield was
  // announced before.
  ShieldHelper::AddShiled(hp, 7, 100, 120, 0);  // merge: larger cap, value up to it, no new announcement
  EXPECT_EQ(hp.shields.size(), 1u);
  EXPECT_EQ(hp.shields[0].max, 120);
  EXPECT_EQ(hp.shields[0].value, 120);
  EXPECT_EQ(hp.shields[0].flag, 0);
  ShieldHelper::AddShiled(hp, 8, 30, 50, kRulesHide);
  // The maximum adds both caps, 120 + 50, hidden shield included. The cost of shield 8 is its cap
  // less its value, 50 - 30.
  EXPECT_EQ(ShieldHelper::GetShieldMax(hp, 0), 170);
  EXPECT_EQ(ShieldHelper::GetShieldCost(hp, 8), 20);
  EXPECT_EQ(ShieldHelper::GetShieldRemain(hp, true, 8), 30);
  // From here only shield 8 counts. It is hidden, so the total without hidden shields drops to 0
  // although 30 remain.
  ShieldHelper::RemoveShield(hp, 7);
  ShieldHelper::RemoveShield(hp, 99);  // unknown: nothing
  EXPECT_EQ(ShieldHelper::GetShieldMax(hp, 0), 50);
  EXPECT_EQ(ShieldHelper::GetShieldCost(hp, 7), 0);
  EXPECT_EQ(ShieldHelper::GetShieldRemain(hp, false, 0), 0);
  HP none;
  EXPECT_EQ(ShieldHelper::GetShieldRemain(none, true, 0), 0);
  EXPECT_EQ(ShieldHelper::GetShieldMax(none, 3), 0);
}

// Records the shield announcements it hears.
class ShieldWatchSkillForRulesTest final : public SkillProcess {
 public:
  using SkillProcess::SkillProcess;
  // The hook gets no shield argument; the one being announced is read from the owner's postShield
  // during the call.
  void OnShield(SkillData& skill, Actor& owner) override { heard.push_back(owner.hp.postShield.id); }
  std::vector<int> heard;
};

// Keeps buff ids where the skill watcher keeps shield ids, so the order in which the buffs were
// told can be checked.
class ShieldWatchBuffForRulesTest final : public BuffProcess {
 public:
  using BuffProcess::BuffProcess;
  void OnPostShield(BuffData& buff, Actor& owner) override { heard.push_back(buff.id); }
  std::vector<int> heard;
};

TEST(ActorRulesTest, TheAnnouncementTellsWatchingSkillsAndBuffsAndDropsRemovedShields) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Build();
  ShieldWatchSkillForRulesTest skillProcess(*h.world);
  ShieldWatchBuffForRulesTest buffProcess(*h.world);
  Actor& wall = h.world->player().actor;
  wall.skilList = std::make_shared<core::RefStructList<SkillData>>(4);
  // Both skills share one process, so a call for the untagged skill would show up as extra entries
  // in the same list.
  for (int tags : {FlagValue(config::SkillTag::PostShield), 0}) {
    SkillData& s = wall.skilList->AddRef();
    s.tags = tags;
    s.process = &skillProcess;
  }
  wall.buffList = std::make_shared<core::RefStructList<BuffData>>(4);
  for (int id : {1, 2, 3}) {
    BuffData& b = wall.buffList->AddRef();
    b.id = id;
    b.tags = id == 2 ? 0 : FlagValue(config::BuffTag::PostShield);
    b.process = &buffProcess;
  }
  ShieldHelper::AddShiled(wall.hp, 10, 5, 0, 0);
  ShieldHelper::AddShiled(wall.hp, 11, 5, 0, 0);
  // Shield 10 now carries the removal mark while 11 is only new, which gives one shield of each
  // kind to announce.
  wall.hp.shields[0].flag |= kRulesRemoved;

  ShieldHelper::ApplyShiledTags(wall, true);
  EXPECT_EQ(skillProcess.heard, (std::vector<int>{10, 11})) << "only the skill tagged PostShield, for both";
  EXPECT_EQ(buffProcess.heard, (std::vector<int>{3, 1})) << "buffs hear removals only, last first";
  ASSERT_EQ(wall.hp.shields.size(), 1u);
  EXPECT_EQ(wall.hp.shields[0].id, 11);
  EXPECT_EQ(wall.hp.shields[0].flag, 0);

  // Enemies drop and clear without announcing.
  wall.hp.shields[0].flag = kRulesRemoved;
  // The skill list still holds two entries afterwards, which shows that the false argument cleans
  // up without calling the skills.
  ShieldHelper::ApplyShiledTags(wall, false);
  EXPECT_TRUE(wall.hp.shields.empty());
  EXPECT_EQ(skillProcess.heard.size(), 2u);
}

TEST(ActorRulesTest, AttributesBecomeBodySpeedAndHPWithTheShareKept) {
  testkit::BattleWorldBuilder builder;
  builder.Parameters([](BattleClientParameters& p) { p.ActorMinSpeedPct = 0.2f; });
  testkit::BattleHarness h = builder.Build();
  const BattleWorld& w = *h.world;
  Actor a = ActorRulesUnit(50, 100);
  // The attribute pointer is still null here, so the unit has to keep its maximum of 100.
  ActorHelper::ApplyAttributes(w, a);  // no attribute object: nothing
  EXPECT_EQ(a.hp.max, 100);
  a.attribute = AttributeHelper::Alloc();
  Attribute& at = *a.attribute;
  at[AttributeType::Radius] = 2;
  at[AttributeType::HalfHeight] = 1;
  at[AttributeType::ScalePct] = 0.5;
  at[AttributeType::Speed] = 4;
  // The factor would be 0.1; the minimum of 0.2 replaces it, and a speed of 4 becomes 0.8.
  at[AttributeType::SpeedPct] = -0.9;  // below the floor
  at[AttributeType::HPMax] = 300;
  at[AttributeType::HPMaxPct] = 1;
  ActorHelper::ApplyAttributes(w, a);
  EXPECT_FLOAT_EQ(a.body.radius, 3);
  EXPECT_FLOAT_EQ(a.body.halfHeight, 1.5f);
  EXPECT_FLOAT_EQ(a.body.scale, 1.5f);
  EXPECT_FLOAT_EQ(a.move.speed, 0.8f);
  // 300 * (1 + 1) gives 600, and the unit stood at 50 of 100, so it keeps half: 300.
  EXPECT_EQ(a.hp.max, 600);
  EXPECT_DOUBLE_EQ(a.hp.val, 300);

  // The stored value goes from -0.9 to 0.2, as the floor limits only the derived factor and not
  // the slot. The speed becomes 4 * 1.2.
  ActorHelper::SetAttr(w, a, AttributeType::SpeedPct, 1.1, false, true);
  EXPECT_FLOAT_EQ(a.move.speed, 4 * 1.2f);
  EXPECT_EQ(a.body.radius, 3) << "only the one derived value is refreshed";
  ActorHelper::SetAttr(w, a, 64, 5, true, true);  // outside the slots: nothing
  // Attack feeds no derived value, yet the slot is still written.
  ActorHelper::SetAttr(w, a, AttributeType::Attack, 9, true, true);
  EXPECT_EQ(at[AttributeType::Attack], 9);
  const double hpBefore = a.hp.max;
  // Written past SetAttr, so hp.max is now out of step with the attribute and an unwanted HP
  // refresh would be noticed below.
  at[AttributeType::HPMax] = 1;
  ActorHelper::RefreshAttributes(w, a, 11);  // above 10: nothing
  EXPECT_EQ(a.hp.max, hpBefore);
  // Release also empties the pointer passed to it. The reference taken above must not be used
  // after this.
  AttributeHelper::Release(a.attribute);
  EXPECT_FALSE(a.attribute);
}

TEST(ActorRulesTest, EnergyFillsAndDrains) {
  Actor a;
  a.energy = {20, 100, 5, 10, 0.5f};
  // 2 seconds at 10 per second with a bonus of half add 30 to the 20.
  EnergyHelper::Update(a, 2);
  EXPECT_FLOAT_EQ(a.energy.val, 50);
  EnergyHelper::Add(a, 80);
  EXPECT_FLOAT_EQ(a.energy.val, 100);
  EXPECT_TRUE(EnergyHelper::IsFull(a));
  a.energy.val = 20;
  EnergyHelper::Use(a, 30);
  EXPECT_FLOAT_EQ(a.energy.val, 5) << "remain 5 is below the cost";
  a.energy.val = 20;
  a.energy.remain = 40;
  // The cost of 30 exceeds the 20 left, but remain is 40 and not below the cost, so the gauge goes
  // to 0 and not to remain.
  EnergyHelper::Use(a, 30);
  EXPECT_FLOAT_EQ(a.energy.val, 0);
  a.energy.speed = 0;
  EnergyHelper::Add(a, 10);
  EXPECT_FLOAT_EQ(a.energy.val, 0) << "no speed: no gain";
}

TEST(ActorRulesTest, StatusCountersNestAndPredicatesReadThem) {
  Status s;
  EXPECT_TRUE(s.CanMove());
  EXPECT_TRUE(s.CanPush());
  EXPECT_FALSE(s.IsDead());
  s.Remove(config::StatusTag::Dead, 1);  // no counters yet: nothing
  EXPECT_EQ(s.Get(config::StatusTag::Dead), 0);
  s.Add(config::StatusTag::ForbidMove, 2);
  s.Add(config::StatusTag::ForbidSkill, 1);
  s.Add(config::StatusTag::Hide, 0);  // makes the counters, adds nothing
  s.Add(config::StatusTag::None, 3);  // outside the counters
  EXPECT_TRUE(s.IsUnderControl());
  // One of the two counts is left, so the unit still cannot move; the tag goes off only when each
  // Add has been undone.
  s.Remove(config::StatusTag::ForbidMove, 1);
  EXPECT_FALSE(s.CanMove());
  s.Remove(config::StatusTag::ForbidMove, 2);  // below 0 reads as off
  EXPECT_TRUE(s.CanMove());
  EXPECT_EQ(s.Get(config::StatusTag::ForbidMove), -1);
  s.Add(config::StatusTag::NoAimed2, 1);
  EXPECT_TRUE(s.IsNoAimed());

  Status p;
  // With only NoPush2 on, the LEqual test turns false once its level reaches Level2, while the
  // Greater test is false for Level1 and true for Level2.
  p.Add(config::StatusTag::NoPush2, 1);
  EXPECT_FALSE(p.CanPush());
  EXPECT_TRUE(p.CanPush_LEqual(NoPushLevel::Level1));
  EXPECT_FALSE(p.CanPush_LEqual(NoPushLevel::Level2));
  EXPECT_FALSE(p.CanPush_Greater(NoPushLevel::Level1)) << "tests NoPush2 only";
  EXPECT_TRUE(p.CanPush_Greater(NoPushLevel::Level2));
  Status q;
  q.Add(config::StatusTag::NoPush, 1);
  EXPECT_TRUE(q.CanPush_Greater(NoPushLevel::Level1));
  EXPECT_FALSE(q.CanPush_LEqual(NoPushLevel::All));
}

// The counters read as they did before the counter bits: the counter when
// made and in range, else 0; and each bit set exactly for a counter that is
// not 0, through every kind of change (nesting, going below 0, back to 0,
// counts refused, tags outside the counters, resets, copies).
TEST(ActorRulesTest, StatusBitsFollowEveryCounterThroughAddRemoveAndReset) {
  // A fixed seed lets a failure be repeated with the same standard library. Another library may
  // draw different numbers, because the distributions are not specified exactly.
  std::mt19937 gen(20261230);
  std::uniform_int_distribution<int> pickTag(-1, Status::Count);  // -1 and Count lie outside
  // Zero and negative counts are drawn on purpose, to exercise the calls that may be refused.
  std::uniform_int_distribution<int> pickCount(-2, 3);
  // Out of 20 values, 9 add, 9 remove, one resets and one copies, so counters have time to build
  // up between resets.
  std::uniform_int_distribution<int> pickOp(0, 19);
  // An ASSERT returns only from this lambda, so after a failure the random loop keeps running and
  // may report more steps.
  auto check = [](const Status& s, const char* what, int step) {
    for (int t = -1; t <= Status::Count; ++t) {
      const auto tag = static_cast<config::StatusTag>(t);
      const bool inRange = t >= 0 && t < Status::Count;
      // The expected value comes from the raw counters and not from Get, so the bits and the
      // getter are checked against an independent source.
      const std::int32_t plain = s.hasValues && inRange ? s.Values()[static_cast<std::size_t>(t)] : 0;
      ASSERT_EQ(s.Get(tag), plain) << what << " step " << step << " tag " << t;
      if (inRange) {
        ASSERT_EQ((s.nonZero >> t) & 1u, plain != 0 ? 1u : 0u) << what << " step " << step << " tag " << t;
      }
    }
    // Bits from Count upward must stay clear, which would catch a tag outside the counters setting
    // one.
    ASSERT_EQ(s.nonZero >> Status::Count, 0u) << what << " step " << step;
  };
  for (int run = 0; run < 40; ++run) {
    // Each run starts without counters, so their first creation is covered 40 times.
    Status s;
    for (int step = 0; step < 200; ++step) {
      const int op = pickOp(gen);
      const auto tag = static_cast<config::StatusTag>(pickTag(gen));
      const int count = pickCount(gen);
      if (op < 9) {
        s.Add(tag, count);
      } else if (op < 18) {
        s.Remove(tag, count);
      } else if (op == 18) {
        s.Reset();
      } else {
        // The state goes out to a copy and back, so counters and bits must both survive copying
        // and assignment.
        Status copy = s;
        s = copy;
      }
      check(s, "random", step);
    }
  }
  // Back to 0 from both sides clears the bit; the predicates read through it.
  Status s;
  s.Add(config::StatusTag::Dead, 1);
  EXPECT_TRUE(s.IsDead());
  EXPECT_EQ(s.nonZero, Status::Bit(config::StatusTag::Dead));
  s.Remove(config::StatusTag::Dead, 1);
  EXPECT_FALSE(s.IsDead());
  EXPECT_EQ(s.nonZero, 0u);
  // The counter falls to -2 and its bit is set, though the predicate reads the taunt as off. A set
  // bit means only that the counter has to be looked at.
  s.Remove(config::StatusTag::Taunt, 2);
  EXPECT_EQ(s.nonZero, Status::Bit(config::StatusTag::Taunt)) << "a counter below 0 is not 0";
  EXPECT_FALSE(s.IsUnderTaunt());
  s.Add(config::StatusTag::Taunt, 2);
  EXPECT_EQ(s.nonZero, 0u);
  // Tags outside the counters give an empty mask, so using one can neither set nor match a bit.
  EXPECT_EQ(Status::Bit(config::StatusTag::None), 0u);
  EXPECT_EQ(Status::Bit(config::StatusTag::Max), 0u);
}

TEST(ActorRulesTest, HPLocksHoldTheUnitAtTheirFloorOnceEach) {
  std::vector<int> events;
  testkit::BattleWorldBuilder builder;
  builder.Hooks([&](BattleHooks& k) {
    k.PostBuffGraphEvent = [&](BattleWorld&, BuffData& buff, GameBuffEvent e) {
      // Buff id and event share one number, so a single comparison checks both and the order: 2209
      // is buff 2 with event 209.
      events.push_back(buff.id * 1000 + static_cast<int>(e));
    };
  });
  testkit::BattleHarness h = builder.Build();
  Actor a = ActorRulesUnit(30, 100);
  a.buffList = std::make_shared<core::RefStructList<BuffData>>(2);
  a.buffList->AddRef().id = 1;
  a.buffList->AddRef().id = 2;
  a.hpLockList = std::make_shared<core::RefStructList<HPLock>>(5);
  a.hpLockList->Add({1, 0.5f, 0});
  a.hpLockList->Add({2, 0, 10});
  // 30 HP is under half of 100, so the first lock fires. The change of 50 is added to an HP of 0
  // when it is applied.
  EXPECT_TRUE(ActorHelper::SetHPLockPost(*h.world, a));
  EXPECT_EQ(a.hp.val, 0);
  EXPECT_EQ(a.hp.change, 50);
  a.hp.ApplyChange();
  EXPECT_EQ(a.hp.val, 50);
  EXPECT_EQ(events, (std::vector<int>{2209, 1209}));
  EXPECT_EQ(a.hpLockList->Count(), 1);
  EXPECT_FALSE(ActorHelper::SetHPLockPost(*h.world, a)) << "50 HP is above the numeric floor of 10";
  // HP equal to the floor already fires the lock.
  a.hp.val = 10;
  EXPECT_TRUE(ActorHelper::SetHPLockPost(*h.world, a));
  EXPECT_EQ(a.hp.change, 10);
}

TEST(ActorRulesTest, BodiesOverlapAsCirclesOrBoxes) {
  Body a, b;
  a.radius = 1;
  b.radius = 1;
  b.pos = {2, 0, 0};
  EXPECT_TRUE(BodyHelper::CheckCollision(a, b)) << "touching counts";
  // The centres are about 2.12 apart, more than the radii's sum of 2, so the circles miss.
  b.pos = {1.5f, 1.5f, 0};
  EXPECT_FALSE(BodyHelper::CheckCollision(a, b));
  // A half height above 0 switches the test to boxes, where 1.5 on each axis lies within reach
  // although the circles did not touch.
  b.halfHeight = 2;  // a box: its corner reaches
  EXPECT_TRUE(BodyHelper::CheckCollision(a, b));
  b.pos = {2.1f, 0, 0};
  EXPECT_FALSE(BodyHelper::CheckCollision(a, b));

  Body s;
  s.radius = 5;
  Body t;
  t.pos = {-1, 1, 0};  // 45 degrees toward -x from +y
  // The angle is the reach to each side of the facing and not the full opening, so a target 45
  // degrees off needs just over 45.
  EXPECT_TRUE(BodyHelper::CheckSectorCollision(s, t, 45.5f));
  EXPECT_FALSE(BodyHelper::CheckSectorCollision(s, t, 44));
  // Turning by +45 leads from +y toward -x, straight at the target, so even a reach of 1 degree is
  // enough.
  s.rotation = 45;
  EXPECT_TRUE(BodyHelper::CheckSectorCollision(s, t, 1));
  // The second sector test takes its rotation from +x, so 90 here faces the same way as 0 did in
  // the first one.
  s.rotation = 90;  // facing +y in space
  EXPECT_TRUE(BodyHelper::CheckSectorCollision2(s, t, 45.5f));
  EXPECT_FALSE(BodyHelper::CheckSectorCollision2(s, t, 44));

  // A width of 4 reaches 2 to each side of the centre, so x = 2 is still inside and 2.1 is not.
  const LineCollision rect = BodyHelper::GenRectCollision({0, 0, 0}, 4, 10, 0);
  EXPECT_EQ(rect.sin, 0);
  EXPECT_EQ(rect.cos, 1);
  EXPECT_TRUE(BodyHelper::CheckLineCollision(rect, {2, 5, 0})) << "bounds included";
  EXPECT_FALSE(BodyHelper::CheckLineCollision(rect, {2.1f, 0, 0}));
  // The half length is (10 + 2) / 2 = 6, so the area runs 1 past each end: x = 10.9 is inside.
  // Across the line it reaches 1, and 1.1 is out.
  const LineCollision line = BodyHelper::GenLineCollision({0, 0, 0}, {10, 0, 0}, 2, 2);
  EXPECT_FLOAT_EQ(line.ext.y, 6);
  EXPECT_TRUE(BodyHelper::CheckLineCollision(line, {10.9f, 0.9f, 0}));
  EXPECT_FALSE(BodyHelper::CheckLineCollision(line, {5, 1.1f, 0}));
}

TEST(ActorRulesTest, MapBoundsClampBounceAndDrawPositions) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Build();  // 20 x 40
  BattleWorld& w = *h.world;
  // The map spans -10 to 10 in x and -20 to 20 in y. The margin of 1 moves the x limit to 11, and
  // the given lower limit of -10 replaces the map's -20.
  const platform::Vector3 p = BodyHelper::GetLimitPos(w, {30, -50, 2}, -10, 1);
  EXPECT_EQ(p.x, 11);
  EXPECT_EQ(p.y, -10);
  EXPECT_EQ(p.z, 2);
  // The margin widens the x range but not the top edge: 10.5 passes in x, while 20.5 fails in y.
  EXPECT_TRUE(BodyHelper::CheckInMapRange(w, {10.5f, 0, 0}, 1, -100));
  EXPECT_FALSE(BodyHelper::CheckInMapRange(w, {0, 20.5f, 0}, 1, -100));
  EXPECT_FALSE(BodyHelper::CheckInMapRange(w, {0, -15, 0}, 0, -10));

  Actor a;
  a.body.radius = 1;
  // With a radius of 1 the body reaches 10.5, past the edge at 10. Moving outward it bounces, with
  // x turned round and y kept.
  a.body.pos = {9.5f, 0, 0};
  a.move.dir = {1, -1, 0};
  platform::Vector3 bounce;
  EXPECT_TRUE(BodyHelper::CheckOnEdge(w, a, bounce, -100));
  EXPECT_EQ(bounce.x, -1);
  EXPECT_EQ(bounce.y, -1);
  // The body still overlaps the edge, but it is heading back inside, so no bounce is reported.
  a.move.dir = {-1, 0, 0};
  EXPECT_FALSE(BodyHelper::CheckOnEdge(w, a, bounce, -100));

  // The first draw places x at -10 + 0.25 * 20 = -5. The second places y between the lower limit 0
  // and 20, at 10. The order of the draws matters.
  auto scripted = std::make_shared<testkit::ScriptedRandom>(std::vector<double>{0.25, 0.5});
  w.random = scripted;
  const platform::Vector3 r = BodyHelper::GetRandomPos(w, 0);
  EXPECT_FLOAT_EQ(r.x, -5);
  EXPECT_FLOAT_EQ(r.y, 10);
  EXPECT_EQ(scripted->draws.size(), 2u);
}

TEST(ActorRulesTest, ResetEmptiesTheRecordAndKeepsWhatItsRulesKeep) {
  Actor a = ActorRulesUnit(10, 20);
  a.tags = FlagValue(config::UnitTag::Boss);
  a.attribute = AttributeHelper::Alloc();
  a.status.Add(config::StatusTag::Dead, 1);
  a.energy = {1, 2, 3, 4, 0.5f};
  a.move.speed = 3;
  a.move.dir = {1, 0, 0};
  a.push.dir = {0, 1, 0};
  a.push.speed = 2;
  a.hp.change = -4;
  a.skilList = std::make_shared<core::RefStructList<SkillData>>(2);
  a.skilList->AddRef().id = 9;
  a.SpcAnim[config::AniActionType::Die] = "die2";
  a.Reset();
  EXPECT_EQ(a.uid.value, 0);
  EXPECT_EQ(a.tags, 0);
  EXPECT_FALSE(a.attribute);
  EXPECT_TRUE(a.status.hasValues) << "the counters stay made";
  EXPECT_EQ(a.status.Get(config::StatusTag::Dead), 0);
  EXPECT_EQ(a.energy.speedPct, 0.5f);
  EXPECT_EQ(a.energy.val, 0);
  // The speed is kept but the direction is zero, so the emptied record has no heading.
  EXPECT_EQ(a.move.speed, 3);
  EXPECT_EQ(a.move.dir.x, 0);
  // The old push direction stays, and the speed of 0 is what says that no push is on.
  EXPECT_EQ(a.push.dir.y, 1);
  EXPECT_EQ(a.push.speed, 0);
  EXPECT_EQ(a.hp.change, -4) << "HP.Reset leaves the pending change";
  ASSERT_TRUE(a.skilList);
  EXPECT_EQ(a.skilList->Count(), 0);
  EXPECT_TRUE(a.SpcAnim.empty());
}

}  // namespace
}  // namespace battle
