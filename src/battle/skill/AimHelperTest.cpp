/*
 * Checks the target searches and the point searches on small battles built by hand. A bed owns a
 * world, enemies join its list in the order of the Enemy calls, and most expectations name an
 * index in that list, so reordering those calls changes the wanted answers. Random picks read
 * scripted draws, which makes their results exact. The densest-point search is compared with a
 * plain scan over generated fields, and then tried with broken positions and map sizes.
 */
#include "battle/skill/AimHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>

#include "battle/core/BattleWorld.h"
#include "battle/testing/SkillTestKit.h"

namespace battle {
namespace {

// A battle world with shorthand for placing enemies; the first one added to a fresh bed has index
// 0 in List().
struct AimBed {
  testkit::SkillTestBed bed;
  BattleWorld& W() { return bed.World(); }
  AimHelper::NpcList& List() { return W().enemyList; }
  Actor& Enemy(float x, float y, double hp = 100) {
    Actor& a = bed.AddEnemy(hp, {x, y, 0});
    // Both values start equal; tests then change one alone, such as val to 0 for a spent enemy or
    // max to 7 as a mark for a filter.
    a.hp.val = hp;
    a.hp.max = hp;
    return a;
  }
};

TEST(AimSearchTest, RangeTolerancesAndTies) {
  AimBed b;
  b.Enemy(0, 5);  // 0: exactly at range 5
  b.Enemy(3, 4);  // 1: same distance
  b.Enemy(0, 6);  // 2: beyond
  const platform::Vector3 o{0, 0, 0};
  // Enemies 0 and 1 are both 5 away (3 * 3 + 4 * 4 = 25), so their squared distances tie.
  EXPECT_EQ(AimHelper::FindNearestEnemy(b.List(), o, 5, false), 0) << "range^2 + 0.001; the lower index wins a tie";
  EXPECT_EQ(AimHelper::FindHPMaxEnemy(b.List(), o, 5, false), 0) << "<= range^2";
  EXPECT_EQ(AimHelper::FindNearestEnemy(b.List(), o, 4.99f, false), -1);
  EXPECT_TRUE(AimHelper::HasEnemyInRange(static_cast<int>(AimMode::Nearest), b.List(), o, 5, false));
  EXPECT_FALSE(AimHelper::HasEnemyInRange(static_cast<int>(AimMode::Nearest), b.List(), o, 4.9f, false));
  // The lowest enemies have y = 4 and y = 5; 4 is below 0 + 4.1, although that enemy stands 97
  // units to the side.
  EXPECT_TRUE(AimHelper::HasEnemyInRange(static_cast<int>(AimMode::MinY), b.List(), {100, 0, 0}, 4.1f, false))
      << "height modes compare y only";

  // Random: one draw per candidate in range, the largest wins.
  auto& script = b.bed.Script({0.2, 0.7});
  // Draws follow list order: index 0 gets 0.2, index 1 gets 0.7 and wins.
  EXPECT_EQ(AimHelper::FindRandomEnemy(b.List(), o, 5, false, script), 1);
  EXPECT_EQ(script.draws.size(), 2u) << "the enemy out of range draws nothing";

  // Farthest ignores range but never takes an enemy standing at pos.
  EXPECT_EQ(AimHelper::FindFarestEnemy(b.List(), o, 1, false), 2);
  // A fresh bed, because the first one holds enemies away from the origin that would be found
  // instead.
  AimBed c;
  c.Enemy(0, 0);
  EXPECT_EQ(AimHelper::FindFarestEnemy(c.List(), {0, 0, 0}, 1, false), -1);
}

// Enemies 0 to 3 each carry one reason to be skipped and stand nearer than the valid ones, so a
// lost check shows up as that enemy's index. Enemy 4 flies and enemy 5 is plain.
TEST(AimSearchTest, WhoIsAimable) {
  AimBed b;
  Actor& dead = b.Enemy(0, 1);
  dead.status.Add(config::StatusTag::Dead, 1);
  b.Enemy(0, 2).hp.val = 0;
  b.Enemy(0, 3).status.Add(config::StatusTag::NoAimed2, 1);
  b.Enemy(0, 4).status.Add(config::StatusTag::NpcOnly, 1);
  Actor& flyer = b.Enemy(0, 5);
  flyer.tags |= FlagValue(config::UnitTag::Air);
  b.Enemy(0, 6);
  const platform::Vector3 o{0, 0, 0};
  EXPECT_EQ(AimHelper::FindNearestEnemy(b.List(), o, 10, false), 5);
  EXPECT_EQ(AimHelper::FindNearestEnemy(b.List(), o, 10, true), 4) << "air lets flyers be aimed";
  std::vector<std::int32_t> all;
  EXPECT_TRUE(AimHelper::FindAllEnemy(&all, b.List(), true, 100));
  EXPECT_EQ(all, (std::vector<std::int32_t>{4, 5}));
  // Enemies 4 and 5 would match, yet a null result list answers false.
  EXPECT_FALSE(AimHelper::FindAllEnemy(nullptr, b.List(), true, 100));
  // The flyer at y = 5 lies under the bound 5.5, which leaves enemy 5 at y = 6.
  EXPECT_EQ(AimHelper::FindNearestEnemy(b.List(), o, 10, true, 5.5f), 5) << "minY bounds from below";
}

// Seen from the origin, the four enemies are about 9.5, 4.1, 8 and 6.3 away. Nearest, lowest,
// strongest and controlled therefore do not all point to the same enemy, and mixing up two modes
// tends to change the index.
TEST(AimSearchTest, ModesTable) {
  AimBed b;
  b.Enemy(-9, 3, 50);                // 0: low, far to the side
  b.Enemy(1, 4, 300);                // 1: near, strongest
  b.Enemy(0, 8, 100);                // 2: far up
  Actor& held = b.Enemy(2, 6, 100);  // 3: under control
  held.status.Add(config::StatusTag::ForbidSkill, 1);
  held.status.Add(config::StatusTag::ForbidMove, 1);
  struct Case {
    AimMode mode;
    float range;
    std::int32_t want;
  };
  const Case cases[] = {
      {AimMode::Nearest, 10, 1},
      {AimMode::MinY, 10, 0},  // lowest below pos.y + range, however far to the side
      {AimMode::MinY, 3, -1},  // below y = 3: none (strictly)
      {AimMode::HPMax, 10, 1},
      {AimMode::Farest, 1, 0},
      {AimMode::ControlNearest, 10, 3},
      {AimMode::ControlMinY, 10, 3},
      {AimMode::MinY_RangeAsAbsMaxY, 5, 0},
      {AimMode::All, 10, -1},  // resolved by the shooters themselves
      {AimMode::MaxDensity, 10, -1},
  };
  // An empty script is enough: the random mode is not in the table.
  auto& script = b.bed.Script({});
  for (const Case& c : cases) {
    EXPECT_EQ(AimHelper::FindEnemy(static_cast<int>(c.mode), b.List(), {0, 0, 0}, c.range, false, script), c.want)
        << static_cast<int>(c.mode) << " range " << c.range;
  }
  // MinY_RangeAsAbsMaxY ignores pos: enemies below y = 5 from a point far above.
  EXPECT_EQ(AimHelper::FindEnemy(static_cast<int>(AimMode::MinY_RangeAsAbsMaxY), b.List(), {0, 100, 0}, 3.5f, false, script), 0);

  // No controlled enemy: the control modes fall back to the plain search, without the caller's filter.
  held.status.Remove(config::StatusTag::ForbidMove, 1);
  // With ForbidSkill alone the enemy no longer counts as controlled. This filter refuses everyone,
  // so the answer 1 below can come only from a search that ignores it.
  const AimHelper::EnemyFilter none = [](Actor&) { return false; };
  EXPECT_EQ(AimHelper::FindEnemy(static_cast<int>(AimMode::ControlNearest), b.List(), {0, 0, 0}, 10, false, script,
                                 AimHelper::kNoMinY, none),
            1);
}

TEST(AimSearchTest, FirstMatchNeedsAFilter) {
  AimBed b;
  b.Enemy(0, 1);
  b.Enemy(0, 2).hp.max = 7;
  auto& script = b.bed.Script({});
  const AimHelper::EnemyFilter seven = [](Actor& a) { return a.hp.max == 7; };
  // Enemy 1 is 2 away while the range is 1: the filter search looks at neither position nor range.
  EXPECT_EQ(AimHelper::FindEnemy(0, b.List(), {}, 1, false, script, AimHelper::kNoMinY, seven), 1);
  EXPECT_EQ(AimHelper::FindEnemy(0, b.List(), {}, 1, false, script), -1) << "logged, no target";
  EXPECT_THROW(AimHelper::FindEnemy(b.List(), false, AimHelper::EnemyFilter()), std::invalid_argument);
}

// The limit is measured to one side of the direction: 30 leaves out the enemy at 45 degrees, 50
// lets it in, and at distance 1.41 it then beats the one at 2.5. In the last case range 2 rules
// out both enemies ahead, and the angle rules out the other.
TEST(AimSearchTest, SectorTakesTheNearestInsideTheAngle) {
  AimBed b;
  b.Enemy(-1, 1);    // 0: 45 degrees off +y
  b.Enemy(0, 3);     // 1: straight ahead
  b.Enemy(0, 2.5f);  // 2: nearer, ahead
  EXPECT_EQ(AimHelper::FindCircularSectorEnemy(b.List(), {0, 0, 0}, {0, 1, 0}, 5, 30, false), 2);
  EXPECT_EQ(AimHelper::FindCircularSectorEnemy(b.List(), {0, 0, 0}, {0, 1, 0}, 5, 50, false), 0);
  EXPECT_EQ(AimHelper::FindCircularSectorEnemy(b.List(), {0, 0, 0}, {0, 1, 0}, 2, 30, false), -1);
}

// The scan as it is written: every grid point, every enemy.
platform::Vector3 AimNaiveDensity(BattleWorld& w, float r, float maxY, float minY) {
  // The field is centred on the origin: a width of 20 runs from -10 to 10.
  const float sx = w.map.mapSize.x, sy = w.map.mapSize.y;
  int best = 0;
  platform::Vector3 out;
  // Rounding inwards keeps the points within the bounds: on a tall enough map, minY -3.2 and maxY
  // 5.5 give the rows -3 to 5.
  for (float y = std::ceil(std::max(-sy / 2, minY)); y <= std::floor(std::min(sy / 2, maxY)); y += 1) {
    for (float x = std::ceil(-sx / 2); x <= std::floor(sx / 2); x += 1) {
      int n = 0;
      for (int i = 0; i < w.enemyList.Count(); ++i) {
        Actor& a = w.enemyList.Ref(i).actor;
        // Both window edges count. A NaN coordinate fails the comparison, so such an enemy adds
        // nothing.
        if (AimHelper::IsAimable(a, false) && std::fabs(a.body.pos.x - x) <= r && std::fabs(a.body.pos.y - y) <= r) ++n;
      }
      // Strictly greater, so the first point of a tie stays: lowest y, then lowest x. The search
      // under test has to break ties the same way to match.
      if (n > best) {
        best = n;
        out = {x, y, 0};
      }
    }
  }
  return out;
}

TEST(AimPointTest, DensestPointMatchesTheFullScan) {
  AimBed empty;
  EXPECT_EQ(AimHelper::GetMaxDensityPos(empty.W(), empty.List(), false, 2, 1000), platform::Vector3());

  // The fixed seed repeats the generator's sequence, so a mismatch can be reproduced.
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> ux(-12, 12), uy(-22, 22);
  for (int round = 0; round < 6; ++round) {
    AimBed b;
    // 5, 45, 85, 125, 165 and 205 enemies, from sparse to crowded.
    const int n = 5 + round * 40;
    for (int i = 0; i < n; ++i) {
      // Every third enemy stands on a grid line at the window's edge.
      const bool edge = i % 3 == 0;
      // Whole coordinates put the enemy exactly on the edge of windows two points away when r = 2;
      // when r = 0 an enemy needs them to be counted at all.
      b.Enemy(edge ? std::round(ux(gen)) + 2 : ux(gen), edge ? std::round(uy(gen)) - 2 : uy(gen));
    }
    for (float r : {0.0f, 0.5f, 2.0f}) {
      for (auto [maxY, minY] : {std::pair{1000.0f, AimHelper::kNoMinY}, std::pair{5.5f, -3.2f}}) {
        const platform::Vector3 want = AimNaiveDensity(b.W(), r, maxY, minY);
        const platform::Vector3 got = AimHelper::GetMaxDensityPos(b.W(), b.List(), false, r, maxY, minY);
        EXPECT_EQ(got, want) << "round " << round << " r " << r << " maxY " << maxY;
      }
    }
  }

  AimBed broken;
  broken.Enemy(0, 0);
  AimBed odd;
  odd.Enemy(std::nanf(""), 1);  // an enemy without a position counts nowhere
  odd.Enemy(3, 4);
  // Half width 0 counts an enemy standing exactly on a grid point, here (3, 4).
  EXPECT_EQ(AimHelper::GetMaxDensityPos(odd.W(), odd.List(), false, 0, 100), platform::Vector3(3, 4, 0));
  broken.W().map.mapSize = {std::nanf(""), 40};
  EXPECT_EQ(AimHelper::GetMaxDensityPos(broken.W(), broken.List(), false, 2, 100), platform::Vector3());
  // Near 5e8 neighbouring floats lie 32 apart, so adding 1 to a coordinate changes nothing and a
  // plain scan would not end.
  broken.W().map.mapSize = {1e9f, 1e9f};
  EXPECT_EQ(AimHelper::GetMaxDensityPos(broken.W(), broken.List(), false, 2, 1e9f), platform::Vector3())
      << "a grid too large to scan is refused";
}

TEST(AimPointTest, RandomPointsOnTheField) {
  AimBed b;
  BattleWorld& w = b.W();
  const float wallY = w.player().actor.body.pos.y;
  // GetRandomPosYAxis takes x first and y second: 0.0 gives the left edge, 0.5 the middle between
  // low and pos.y + range = 10. GetRandomX takes one draw, just under 1, which leaves 0.25 unused.
  auto& script = b.bed.Script({0.0, 0.5, 1.0 - 1e-9, 0.25});
  const platform::Vector3 p = AimHelper::GetRandomPosYAxis(w, {0, 0, 0}, 10, AimHelper::kNoMinY);
  EXPECT_FLOAT_EQ(p.x, -w.map.mapSize.x / 2);
  const float low = std::max(-w.map.mapSize.y / 2, wallY);
  EXPECT_FLOAT_EQ(p.y, low + (10 - low) * 0.5f);
  const platform::Vector3 q = AimHelper::GetRandomX(w, {0, 0, 0}, 100, 0);
  EXPECT_NEAR(q.x, w.map.mapSize.x / 2, 1e-3);
  EXPECT_FLOAT_EQ(q.y, w.map.mapSize.y / 2) << "the reach line is clipped to the field";
  EXPECT_EQ(script.Remaining(), 1u);

  // Within reach: lands on the field; an unreachable field ends with a clamped point.
  b.bed.Script({});
  w.random = std::make_shared<PlatformRandom>(3);
  for (int i = 0; i < 20; ++i) {
    const platform::Vector3 r = AimHelper::GetRandomPosAtkRange(w, {0, 0, 0}, 8, AimHelper::kNoMinY);
    EXPECT_LE(std::hypot(r.x, r.y), 8.0001f);
    EXPECT_GE(r.y, -0.0001f) << "never back towards the wall";
  }
  // From y = -100 a reach of 5 gets to -95 at best, so no try can meet minY 0 and the clamp
  // decides.
  const platform::Vector3 stuck = AimHelper::GetRandomPosAtkRange(w, {0, -100, 0}, 5, 0);
  EXPECT_GE(stuck.y, 0);
}

}  // namespace
}  // namespace battle
