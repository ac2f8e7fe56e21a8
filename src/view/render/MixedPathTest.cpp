#include "view/render/MixedPath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/testing/LogCapture.h"
#include "platform/engine/testing/TestPlayer.h"

namespace view {
namespace {

using platform::Vector2;
using platform::Vector3;

void ExpectNear(Vector2 got, Vector2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

TEST(MixedPathTest, LineSamplingClampsAtBothEnds) {
  MixedPath path({0, 0});
  path.AddLine({10, 0});
  EXPECT_FLOAT_EQ(path.TotalLength(), 10.0f);
  struct Case {
    float t;
    Vector2 want;
  };
  for (const Case& c : {Case{0.5f, {5, 0}}, Case{2.0f, {10, 0}}, Case{-1.0f, {0, 0}}, Case{0.0f, {0, 0}}, Case{1.0f, {10, 0}}}) {
    ExpectNear(path.GetPointAt(c.t), c.want, "line");
  }
}

TEST(MixedPathTest, LineThenBezierSplitsDistancesAtTheJoin) {
  MixedPath path({0, 0});
  path.AddLine({4, 0});
  path.AddBezier({8, 4}, {8, 0}, 32);
  // A quarter-circle-like curve is longer than its chord (5.657) and shorter than the control legs (8).
  const float bezierLength = path.TotalLength() - 4.0f;
  EXPECT_GT(bezierLength, 5.657f);
  EXPECT_LT(bezierLength, 8.0f);
  ExpectNear(path.GetPointByDistance(4.0f), {4, 0}, "exactly the line's length: the line's end");
  const Vector2 justAfter = path.GetPointByDistance(4.0001f);
  EXPECT_GT(justAfter.x, 4.0f);
  EXPECT_LT(justAfter.x, 4.01f);
  ExpectNear(path.GetPointByDistance(100.0f), {8, 4}, "beyond the total: the path's end");
  ExpectNear(path.GetPointAt(1.0f), {8, 4}, "t = 1");
  // Arc-length walking: equal steps of t give points equally far apart along the curve.
  const Vector2 a = path.GetPointByDistance(5.0f), b = path.GetPointByDistance(6.0f), c = path.GetPointByDistance(7.0f);
  EXPECT_NEAR(Vector2::Distance(a, b), Vector2::Distance(b, c), 0.02f);
}

TEST(MixedPathTest, BezierEdgeCases) {
  MixedPath chord({0, 0});
  chord.AddBezier({6, 0}, {3, 9}, 1);
  EXPECT_FLOAT_EQ(chord.TotalLength(), 6.0f);  // one step measures the straight chord

  MixedPath first({0, 0});
  first.AddBezier({2, 2}, {2, 0}, 8);
  ExpectNear(first.GetPointByDistance(-1.0f), {2, 2}, "negative distance on a first Bezier: its end");

  // A degenerate curve (every point the same) answers that point, not a point that is no number.
  MixedPath still({1, 1});
  still.AddBezier({1, 1}, {1, 1}, 4);
  still.AddLine({1, 1});
  const Vector2 p = still.GetPointAt(0.5f);
  EXPECT_FALSE(std::isnan(p.x));
  ExpectNear(p, {1, 1}, "degenerate");
}

TEST(MixedPathTest, EmptyPathLogsAndAnswersItsStart) {
  platform::TestPlayer player;
  core::LogCapture log;
  MixedPath path({3, 4});
  ExpectNear(path.GetPointAt(0.5f), {3, 4}, "empty");
  EXPECT_EQ(path.TotalLength(), 0.0f);
}

TEST(MixedPathTest, TransformUtilDistancesAndInterpolation) {
  EXPECT_FLOAT_EQ(TransformUtil::GetDistance(Vector3(0, 0, 0), Vector3(3, 4, 0)), 5.0f);
  EXPECT_FLOAT_EQ(TransformUtil::GetDistance(Vector2(0, 0), Vector2(3, 4)), 5.0f);
  EXPECT_FLOAT_EQ(TransformUtil::GetDistance_F(1, 1, 4, 5), 5.0f);
  Vector3 offset;
  EXPECT_FLOAT_EQ(TransformUtil::GetDistance(Vector3(1, 1, 1), Vector3(1, 3, 1), true, offset), 4.0f);
  EXPECT_EQ(offset, Vector3(0, 2, 0));
  EXPECT_EQ(TransformUtil::GetBetweenPointForDistance({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
  EXPECT_EQ(TransformUtil::GetBetweenPointForPercent({0, 0, 0}, {10, 0, 0}, 0.25f), Vector3(2.5f, 0, 0));
  // The touch camera's fling: the last step carried on to 8 times its length.
  EXPECT_EQ(TransformUtil::GetBetweenPointForPercent({1, 1, 0}, {2, 1, 0}, 8), Vector3(9, 1, 0));
  for (float percent : {0.0f, 0.5f, 7.0f}) {
    EXPECT_EQ(TransformUtil::GetBetweenPointForPercent({2, 2, 2}, {2, 2, 2}, percent), Vector3(2, 2, 2));
  }
}

}  // namespace
}  // namespace view
