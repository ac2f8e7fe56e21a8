#include "battle/modes/SnakePath.h"

#include "battle/core/BattleRows.h"
#include "battle/testing/InMemoryBattleTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace battle {
namespace {

constexpr float kSnakeMapW = 20.0f;
constexpr float kSnakeMapH = 40.0f;
constexpr float kSnakeWallY = -15.0f;

TEST(SnakePathTest, RunsFromTheTopEdgeToTheWallAcrossSixRows) {
  SnakePath path(kSnakeMapW, kSnakeMapH, kSnakeWallY, 60.0f);
  EXPECT_FLOAT_EQ(path.Start().y, 20.0f);
  EXPECT_FLOAT_EQ(path.End().y, kSnakeWallY);
  // (|−15 − 20| − 0 − 5) / 6
  EXPECT_FLOAT_EQ(path.Space(), 5.0f);
  // Six rows of a line and two curves, then a line, a curve and the last line.
  EXPECT_EQ(path.Path().SegmentCount(), 6 * 3 + 3);

  const platform::Vector3 head = path.GetCurrentPos(0);
  EXPECT_FLOAT_EQ(head.x, 0.0f);
  EXPECT_FLOAT_EQ(head.y, 20.0f);
  EXPECT_FLOAT_EQ(head.z, 0.0f);

  // The first row runs to the right, the second back to the left.
  path.currentTime = 0.5f;
  EXPECT_GT(path.GetCurrentPos(0).x, 0.0f);
  EXPECT_FLOAT_EQ(path.GetCurrentPos(0).y, 20.0f);

  path.currentTime = path.TotalTime();
  const platform::Vector3 end = path.GetCurrentPos(0);
  EXPECT_NEAR(end.x, 0.0f, 1e-4f);
  EXPECT_NEAR(end.y, kSnakeWallY, 1e-4f);
}

TEST(SnakePathTest, RowsAlternateSidesAndStayInsideTheirBand) {
  SnakePath path(kSnakeMapW, kSnakeMapH, kSnakeWallY, 60.0f);
  float minX = 0, maxX = 0, lastY = 20.0f;
  bool yNeverRises = true;
  for (int i = 0; i <= 600; ++i) {
    path.currentTime = path.TotalTime() * static_cast<float>(i) / 600.0f;
    const platform::Vector3 p = path.GetCurrentPos(0);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    if (p.y > lastY + 1e-3f) yNeverRises = false;
    lastY = p.y;
  }
  // Side x = W × 0.3 = 6, and each turn bulges out by Radius = 3.
  EXPECT_NEAR(maxX, 9.0f, 0.05f);
  EXPECT_NEAR(minX, -9.0f, 0.05f);
  EXPECT_TRUE(yNeverRises);
}

TEST(SnakePathTest, TotalDurationScalesTheElementInterval) {
  SnakePath normal(kSnakeMapW, kSnakeMapH, kSnakeWallY, 60.0f);
  SnakePath fast(kSnakeMapW, kSnakeMapH, kSnakeWallY, 30.0f);
  EXPECT_FLOAT_EQ(normal.IntervalSec(), SnakePath::Interval / normal.Path().TotalLength() * 60.0f);
  EXPECT_FLOAT_EQ(fast.TotalTime(), 30.0f);
  EXPECT_NEAR(fast.IntervalSec() * 2.0f, normal.IntervalSec(), 1e-6f);

  // A duration that could not be used falls back to 60 s instead of dividing by it.
  for (float bad : {0.0f, -5.0f, NAN}) {
    SnakePath path(kSnakeMapW, kSnakeMapH, kSnakeWallY, bad);
    EXPECT_FLOAT_EQ(path.TotalTime(), 60.0f) << bad;
    EXPECT_TRUE(std::isfinite(path.GetCurrentPos(0).x));
  }
}

TEST(SnakePathTest, ElementsTrailTheHeadByOneIntervalAndWaitAtTheStart) {
  SnakePath path(kSnakeMapW, kSnakeMapH, kSnakeWallY, 60.0f);
  path.currentTime = path.IntervalSec() * 3.0f;
  const platform::Vector3 head = path.GetCurrentPos(0);
  const platform::Vector3 second = path.GetCurrentPos(1);
  // Still on the first straight row: one Interval apart in world units.
  EXPECT_NEAR(head.x - second.x, SnakePath::Interval, 1e-4f);
  EXPECT_NEAR(path.GetCurrentPos(3).x, 0.0f, 1e-4f);
  // Not yet on the path: the start point.
  const platform::Vector3 waiting = path.GetCurrentPos(5);
  EXPECT_FLOAT_EQ(waiting.x, 0.0f);
  EXPECT_FLOAT_EQ(waiting.y, 20.0f);
}

TEST(SnakePathTest, MoveScalesWithSpeedPctAndStopsAtTheEnd) {
  struct Case {
    float speedPct;
    float expected;
    bool changed;
  };
  const std::vector<Case> cases = {
      {0.0f, 1.0f, true},    // normal speed
      {-1.0f, 0.5f, true},   // halved
      {-2.0f, 0.0f, false},  // stopped
      {1.0f, 1.5f, true},
  };
  for (const Case& c : cases) {
    SnakePath path(kSnakeMapW, kSnakeMapH, kSnakeWallY, 60.0f);
    EXPECT_EQ(path.Move(1.0f, c.speedPct), c.changed) << c.speedPct;
    EXPECT_FLOAT_EQ(path.currentTime, c.expected) << c.speedPct;
  }

  SnakePath path(kSnakeMapW, kSnakeMapH, kSnakeWallY, 60.0f);
  path.currentTime = 59.5f;
  EXPECT_TRUE(path.Move(1.0f, 0.0f));
  EXPECT_FLOAT_EQ(path.currentTime, 60.0f);
  EXPECT_FALSE(path.Move(1.0f, 0.0f));
}

TEST(SnakePathTest, AngerByBattleTimeOrPathShare) {
  struct Case {
    float angerTime, angerPct, battleTime, currentTime;
    bool angry;
  };
  const std::vector<Case> cases = {
      {-1, -1, 1000, 60, false},  // never
      {10, -1, 9.9f, 0, false},  {10, -1, 10, 0, true}, {-1, 0.5f, 0, 29, false}, {-1, 0.5f, 0, 30, true}, {0, -1, 0, 0, true},
  };
  for (const Case& c : cases) {
    SnakePath path(kSnakeMapW, kSnakeMapH, kSnakeWallY, 60.0f);
    path.angerTime = c.angerTime;
    path.angerDistancePct = c.angerPct;
    path.currentTime = c.currentTime;
    EXPECT_EQ(path.IsAngry(c.battleTime), c.angry) << c.angerTime << " " << c.angerPct << " " << c.battleTime;
  }
}

TEST(SnakeChainRulesTest, KnockBackCoversTheDistanceOverThePushTime) {
  const float length = 100.0f, total = 60.0f, dt = 0.02f;
  struct Case {
    float distance, pushTime;
  };
  for (const Case& c : std::vector<Case>{{2.0f, 0.5f}, {5.0f, 1.0f}, {1.0f, 0.2f}}) {
    Push push;
    EXPECT_FLOAT_EQ(SnakeChainRules::StartChainPush(push, c.distance, c.pushTime), 0.0f);
    EXPECT_TRUE(push.needHandle);
    EXPECT_FLOAT_EQ(push.speed, 2.0f * c.distance / c.pushTime);
    EXPECT_FLOAT_EQ(push.deceleration, push.speed / c.pushTime);
    float t = 30.0f;
    int steps = 0;
    while (push.speed > 0.0f && steps < 10000) {
      t = SnakeChainRules::StepChainPush(push, dt, t, length, total);
      ++steps;
    }
    // The distance in path time, within one step's worth of rounding.
    EXPECT_NEAR(30.0f - t, c.distance / length * total, 0.01f) << c.distance;
    EXPECT_NEAR(steps * dt, c.pushTime, 2 * dt) << c.distance;
  }
}

TEST(SnakeChainRulesTest, KnockBackGuards) {
  // No distance or a negative priority: no push at all.
  Push none;
  EXPECT_FLOAT_EQ(SnakeChainRules::StartChainPush(none, 0.0f, 1.0f), 0.0f);
  EXPECT_FALSE(none.needHandle);
  Push blocked;
  blocked.priority = -1;
  EXPECT_FLOAT_EQ(SnakeChainRules::StartChainPush(blocked, 3.0f, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(blocked.speed, 0.0f);

  // A push time of 0 does not divide: the whole distance at once, no moving push.
  Push instant;
  EXPECT_FLOAT_EQ(SnakeChainRules::StartChainPush(instant, 3.0f, 0.0f), 3.0f);
  EXPECT_FLOAT_EQ(instant.speed, 0.0f);
  EXPECT_TRUE(std::isfinite(instant.deceleration));
  EXPECT_FLOAT_EQ(SnakeChainRules::StepBack(3.0f, 10.0f, 60.0f, 60.0f), 7.0f);

  // Never behind the start of the path.
  Push push;
  SnakeChainRules::StartChainPush(push, 50.0f, 0.5f);
  EXPECT_FLOAT_EQ(SnakeChainRules::StepChainPush(push, 0.1f, 0.2f, 10.0f, 60.0f), 0.0f);
  // A step that would reverse the push ends it without moving.
  Push ending;
  ending.speed = 1.0f;
  ending.deceleration = 100.0f;
  EXPECT_FLOAT_EQ(SnakeChainRules::StepChainPush(ending, 0.1f, 5.0f, 10.0f, 60.0f), 5.0f);
  EXPECT_FLOAT_EQ(ending.speed, 0.0f);
}

TEST(SnakeChainRulesTest, ChainSpeedIsItsOwnRecordWithTheLowestSpeedPctOfTheFrame) {
  auto head = std::make_shared<Attribute>();
  (*head)[AttributeType::SpeedPct] = 0.2;
  (*head)[AttributeType::HPMax] = 500;
  Attribute slowed;
  slowed[AttributeType::SpeedPct] = -2;
  Attribute normal;

  // One frame: the head's record copied, then the lowest SpeedPct of the elements.
  std::shared_ptr<Attribute> snake;
  SnakeChainRules::LowerChainSpeed(snake, *head, true);
  ASSERT_TRUE(snake);
  EXPECT_NE(snake.get(), head.get());
  EXPECT_DOUBLE_EQ((*snake)[AttributeType::SpeedPct], 0.2);
  EXPECT_DOUBLE_EQ((*snake)[AttributeType::HPMax], 500);
  SnakeChainRules::LowerChainSpeed(snake, normal, false);
  EXPECT_DOUBLE_EQ((*snake)[AttributeType::SpeedPct], 0.0);
  SnakeChainRules::LowerChainSpeed(snake, slowed, false);
  SnakeChainRules::LowerChainSpeed(snake, *head, false);
  EXPECT_DOUBLE_EQ((*snake)[AttributeType::SpeedPct], -2.0);
  // The element's own record is untouched and may go back to its pool.
  EXPECT_DOUBLE_EQ((*head)[AttributeType::SpeedPct], 0.2);

  // -2 stops the chain.
  SnakePath path(kSnakeMapW, kSnakeMapH, kSnakeWallY, 60.0f);
  EXPECT_FALSE(path.Move(1.0f, static_cast<float>((*snake)[AttributeType::SpeedPct])));

  // The next frame, the freeze over: the chain takes the head's speed again, and the element that
  // is slowed now lowers it only while it is.
  SnakeChainRules::LowerChainSpeed(snake, *head, true);
  SnakeChainRules::LowerChainSpeed(snake, normal, false);
  EXPECT_DOUBLE_EQ((*snake)[AttributeType::SpeedPct], 0.0);
  SnakeChainRules::LowerChainSpeed(snake, *head, true);
  EXPECT_DOUBLE_EQ((*snake)[AttributeType::SpeedPct], 0.2);
  AttributeHelper::Release(head);
  EXPECT_DOUBLE_EQ((*snake)[AttributeType::SpeedPct], 0.2);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

TEST(SnakeMapSettingsTest, ReadsDurationAndAngerWithDefaults) {
  struct Case {
    std::map<std::string, std::string, std::less<>> values;
    float totalTime, angerTime, angerPct;
  };
  const std::vector<Case> cases = {
      {{}, 60, -1, -1},
      {{{"SnakeMoveTotalDuration", "30"}}, 30, -1, -1},
      {{{"SnakeMoveTotalDuration", "abc"}, {"SnakeAngerTime", "x"}}, 60, -1, -1},
      {{{"SnakeMoveTotalDuration", "45"}, {"SnakeAngerTime", "20"}, {"SnakeAngerDistancePct", "0.75"}}, 45, 20, 0.75f},
  };
  for (const Case& c : cases) {
    const auto table = battle::testkit::MapParametersOf(c.values);
    const SnakeMapSettings s = SnakeMapSettings::Read(table.get());
    EXPECT_FLOAT_EQ(s.totalTime, c.totalTime);
    EXPECT_FLOAT_EQ(s.angerTime, c.angerTime);
    EXPECT_FLOAT_EQ(s.angerDistancePct, c.angerPct);
  }
  const SnakeMapSettings none = SnakeMapSettings::Read(nullptr);
  EXPECT_FLOAT_EQ(none.totalTime, 60);
  EXPECT_FLOAT_EQ(none.angerTime, -1);
}

}  // namespace
}  // namespace battle
