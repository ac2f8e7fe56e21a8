/*
 * Checks the helpers against hand-worked values at their edges: yaws at both ends of the range,
 * zero vectors, a point on a polygon's border, a polygon of no corners and the clamp of the
 * spring. Results that pass through sine and cosine get an absolute tolerance, since an expected 0
 * leaves no room for a relative one. The random direction is repeatable because its generator is
 * scripted.
 */
#include "battle/bullet/MathHelper.h"

#include <cmath>

#include <gtest/gtest.h>

#include "battle/testing/ScriptedRandom.h"

namespace battle {
namespace {

constexpr float kMathPi = 3.1415927f;

TEST(MathHelperTest, YawsAndDirections) {
  EXPECT_FLOAT_EQ(MathHelper::DirToYaw({1, 0, 5}), kMathPi / 2);
  // atan2 keeps the sign of a zero x: with y at -1, +0 gives pi and -0.0 gives -pi.
  EXPECT_FLOAT_EQ(MathHelper::DirToYaw({0, -1, 0}), kMathPi);
  EXPECT_FLOAT_EQ(MathHelper::DirToYaw({-0.0f, -1, 0}), -kMathPi);
  // Both start at 9, so the expectations hold only if the call writes both outputs.
  float x = 9, z = 9;
  MathHelper::Yaw2Dir(0, x, z);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_FLOAT_EQ(z, 1);
  EXPECT_FLOAT_EQ(MathHelper::NormalizeYaw(7.0f), 7.0f - 6.2831855f);
  // Compared exactly, because neither loop may take a step at the ends of the range.
  EXPECT_EQ(MathHelper::NormalizeYaw(-3.1415927f), -3.1415927f);
  EXPECT_EQ(MathHelper::NormalizeYaw(3.1415927f), 3.1415927f);
  // The vector's yaw is about -3.042, which is 6.042 away from 3.0 before wrapping and 0.241
  // after, so 0.5 accepts it and 0.2 does not.
  EXPECT_TRUE(MathHelper::IsInAngle(3.0f, {-0.1f, -1, 0}, 0.5f));
  EXPECT_FALSE(MathHelper::IsInAngle(3.0f, {-0.1f, -1, 0}, 0.2f));

  struct Case {
    platform::Vector2 dir;
    float angle;
    platform::Vector2 expected;
  };
  for (const Case& c : {Case{{0, 1}, 90, {1, 0}}, Case{{0, 0}, 0, {0, 1}}, Case{{1, 0}, -90, {0, 1}}}) {
    const platform::Vector2 r = MathHelper::RotationDir(c.dir, c.angle);
    EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.angle;
    EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.angle;
  }
  EXPECT_NEAR(MathHelper::GetAngleDir(0).y, 1, 1e-6f);
  EXPECT_NEAR(MathHelper::GetAngleDir(kMathPi / 2).x, 1, 1e-6f);
  EXPECT_NEAR(MathHelper::GetAngleDir(kMathPi / 2).y, 0, 1e-6f);
}

TEST(MathHelperTest, RandomDirDrawsWithinTheGivenSpread) {
  // Range(-45, 45) at 75/90 of the way: 30 degrees from +y toward +x.
  testkit::ScriptedRandom random({75.0 / 90.0});
  const platform::Vector2 r = MathHelper::RandomDir({0, 1}, 45, random);
  EXPECT_NEAR(r.x, 0.5f, 1e-5f);
  EXPECT_NEAR(r.y, std::sqrt(3.0f) / 2, 1e-5f);
}

TEST(MathHelperTest, PolygonSectorsAndSpring) {
  const platform::Vector2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The same corners in the opposite order; both windings must give the same answers.
  const platform::Vector2 reversed[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  struct Case {
    platform::Vector2 pos;
    bool inside;
  };
  // The last point lies on the edge x = 1 and is expected to be outside.
  for (const Case& c : {Case{{0.5f, 0.5f}, true}, Case{{1.5f, 0.5f}, false}, Case{{1, 0.5f}, false}}) {
    EXPECT_EQ(MathHelper::IsInPolygon(square, 4, c.pos), c.inside) << c.pos.x;
    EXPECT_EQ(MathHelper::IsInPolygon(reversed, 4, c.pos), c.inside) << c.pos.x;
  }
  EXPECT_TRUE(MathHelper::IsInPolygon(square, 0, {5, 5}));
  EXPECT_FLOAT_EQ(MathHelper::Cross({1, 0}, {0, 1}), 1);

  // The limit is squared: length 2 gives exactly 4 and passes, 2.1 gives 4.41 and fails.
  EXPECT_TRUE(MathHelper::IsPointInCircularSector(4.0f, {2, 0, 0}, {1, 0, 0}, 0));
  EXPECT_FALSE(MathHelper::IsPointInCircularSector(4.0f, {2.1f, 0, 0}, {1, 0, 0}, 0));
  // The offset (0, 1, 0) is 45 degrees from the axis; the extra 0.01 absorbs rounding.
  EXPECT_TRUE(MathHelper::IsPointInCircularSector({1, 2, 0}, {1, 1, 0}, {1, 1, 0}, 45.01f));
  EXPECT_FALSE(MathHelper::IsPointInCircularSector({1, 2, 0}, {1, 1, 0}, {1, 0, 0}, 89));
  // A zero vector has angle 0 to everything.
  EXPECT_TRUE(MathHelper::IsPointInCircularSector({1, 1, 0}, {1, 1, 0}, {1, 0, 0}, 0));

  EXPECT_FLOAT_EQ(MathHelper::SpringDampen(10, 0.5f, 1, 1), 5);
  EXPECT_FLOAT_EQ(MathHelper::SpringDampen(10, 0.5f, 0, 1), 10);
  EXPECT_FLOAT_EQ(MathHelper::SpringDampen(10, -0.5f, 1, 1), 10);
}

}  // namespace
}  // namespace battle
