// Operate and Compare as tables of cases, with the integer guards.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/graph/OperationTools.h"
#include "core/testing/LogCapture.h"

namespace battle::graph {
namespace {

using OT = OperationTools;
// The two ends of the int32 range, where wrapping shows.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(OperationToolsTest, IntegerOperate) {
  struct Case {
    std::int32_t a, b;
    // A plain number, so that the table can also hold 6 and -1, which name no method and must give
    // back `a`.
    std::int32_t method;
    std::int32_t want;
  };
  // As the wanted results show, methods 0 to 5 are set, sum, difference, product, quotient and
  // remainder. The quotient of -7 by 2 is -3, cut toward zero, which leaves the remainder -1. In
  // the last row the true product is 2147483648, one past the maximum, so it wraps to the minimum.
  const Case cases[] = {
      {3, 9, 0, 9},       {3, 9, 1, 12},       {3, 9, 2, -6}, {3, 9, 3, 27}, {7, 2, 4, 3},  {-7, 2, 4, -3},
      {7, 2, 5, 1},       {-7, 2, 5, -1},      {7, -2, 5, 1}, {3, 9, 6, 3},  {3, 9, -1, 3}, {kMax, 1, 1, kMin},  // sums wrap
      {kMin, 1, 2, kMax}, {kMin, -1, 3, kMin},
  };
  for (const Case& c : cases) {
    // The rows share one expectation, so the trace is what names the failing row.
    SCOPED_TRACE(testing::Message() << c.a << " op" << c.method << " " << c.b);
    EXPECT_EQ(OT::Operate(c.a, c.b, static_cast<OperationMethod>(c.method)), c.want);
  }
}

// Covers the two divisors a plain C++ division can't take, next to ordinary negative operands for
// contrast.
TEST(OperationToolsTest, IntegerDivisionByZeroAndTheMinimumOverMinusOneHaveResults) {
  struct Case {
    std::int32_t a, b;
    OperationMethod method;
    std::int32_t want;
  };
  // Each element spells out Case because the loop must deduce one element type from the braces.
  for (const Case& c : {Case{7, 0, OperationMethod::Divide, 0}, Case{-7, 0, OperationMethod::Divide, 0},
                        Case{7, 0, OperationMethod::Remainder, 7}, Case{kMin, 0, OperationMethod::Remainder, kMin},
                        Case{kMin, -1, OperationMethod::Divide, kMin}, Case{kMin, -1, OperationMethod::Remainder, 0},
                        Case{-7, 2, OperationMethod::Divide, -3}, Case{-7, 2, OperationMethod::Remainder, -1}}) {
    SCOPED_TRACE(testing::Message() << c.a << " " << static_cast<int>(c.method) << " " << c.b);
    EXPECT_EQ(OT::Operate(c.a, c.b, c.method), c.want);
  }
  // Neighbours of the edges compute normally.
  EXPECT_EQ(OT::Operate(kMin, 1, OperationMethod::Divide), kMin);
  // One above the minimum, the negated value just fits: -(-2147483647) is the maximum, with no
  // wrap.
  EXPECT_EQ(OT::Operate(kMin + 1, -1, OperationMethod::Divide), kMax);
  EXPECT_EQ(OT::Operate(kMin, 2, OperationMethod::Remainder), 0);
}

// Runs each row through the float and the double form, which must agree.
TEST(OperationToolsTest, FloatOperateScalesBByTheDelta) {
  struct Case {
    float a, b;
    OperationMethod method;
    float delta, want;
  };
  // Most rows use delta 0.5 so that a scaling too many or too few shows: Set must give 3 and not
  // 1.5, and 7.5 by 2 must leave 1.5, where a scaled divisor of 1 would leave 0.5. The last row
  // has an unknown method and gives back `a`.
  const Case cases[] = {
      {2, 3, OperationMethod::Set, 0.5f, 3},
      {2, 3, OperationMethod::Add, 0.5f, 3.5f},
      {2, 3, OperationMethod::Subtract, 0.5f, 0.5f},
      {2, 3, OperationMethod::Multiply, 0.5f, 3},
      {3, 3, OperationMethod::Divide, 0.5f, 2},
      {7.5f, 2, OperationMethod::Remainder, 0.5f, 1.5f},
      {-7.5f, 2, OperationMethod::Remainder, 1, -1.5f},
      {2, 3, static_cast<OperationMethod>(9), 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method));
    EXPECT_FLOAT_EQ(OT::Operate(c.a, c.b, c.method, c.delta), c.want);
    // The operands and results are exact in binary, so widening the float values to double adds no
    // rounding error.
    EXPECT_DOUBLE_EQ(OT::Operate(double{c.a}, double{c.b}, c.method, double{c.delta}), double{c.want});
  }
  // Unlike the integer form, which answers 0, a float division by zero gives an infinity.
  EXPECT_TRUE(std::isinf(OT::Operate(1.0f, 0.0f, OperationMethod::Divide, 1.0f)));
}

TEST(OperationToolsTest, VectorOperate) {
  const platform::Vector3 a(1, 2, 3), b(2, 4, 6);
  // Half of (2, 4, 6) is added to (1, 2, 3), which gives (2, 4, 6).
  EXPECT_EQ(OT::Operate(a, b, OperationMethod::Add, 0.5f), platform::Vector3(2, 4, 6));
  EXPECT_EQ(OT::Operate(a, b, OperationMethod::Subtract, 1), platform::Vector3(-1, -2, -3));
  EXPECT_EQ(OT::Operate(a, b, OperationMethod::Multiply, 1), platform::Vector3(2, 8, 18));
  // The operands are swapped here so that each quotient is a whole 2.
  EXPECT_EQ(OT::Operate(b, a, OperationMethod::Divide, 1), platform::Vector3(2, 2, 2));
  EXPECT_EQ(OT::Operate(a, b, OperationMethod::Remainder, 1), a);
  // The delta of 7 must leave no trace, since Set returns `b` unscaled.
  EXPECT_EQ(OT::Operate(a, b, OperationMethod::Set, 7), b);
}

TEST(OperationToolsTest, Compare) {
  struct Case {
    std::int32_t method;
    // The triples of the six known methods all differ, so a mix-up of two methods fails at least
    // one integer check.
    bool lt, eq, gt;  // answers for (1, 2), (2, 2), (3, 2)
  };
  const Case cases[] = {
      {0, false, true, false}, {1, false, false, true}, {2, true, false, false}, {3, false, true, true},
      {4, true, true, false},  {5, true, false, true},  {9, true, true, true},  // an unknown method answers true
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    const auto m = static_cast<CompareMethod>(c.method);
    // Integers are checked on all three pairs. The float, double and vector forms take one pair
    // each, so a full check of those needs more lines here.
    EXPECT_EQ(OT::Compare(1, 2, m), c.lt);
    EXPECT_EQ(OT::Compare(2, 2, m), c.eq);
    EXPECT_EQ(OT::Compare(3, 2, m), c.gt);
    EXPECT_EQ(OT::Compare(1.0f, 2.0f, m, 0.05f), c.lt);
    EXPECT_EQ(OT::Compare(2.0, 2.0, m, 0.05), c.eq);
    // Y and Z are set against the answer: 3 beats 2 on X, while 0 loses to 9 on the other axes, so
    // reading the wrong axis fails.
    EXPECT_EQ(OT::Compare(platform::Vector3(3, 0, 0), platform::Vector3(2, 9, 9), m, CompareAxis::X), c.gt);
  }
}

// The same pairs go through EqualTo and NotEqualTo, which must give opposite answers: a gap of
// 0.04 is within the threshold of 0.05, one of 0.06 is not.
TEST(OperationToolsTest, FloatEqualityUsesTheThresholdAndVectorsTheEnginesTolerance) {
  EXPECT_TRUE(OT::Compare(1.0f, 1.04f, CompareMethod::EqualTo, 0.05f));
  EXPECT_FALSE(OT::Compare(1.0f, 1.06f, CompareMethod::EqualTo, 0.05f));
  EXPECT_FALSE(OT::Compare(1.0f, 1.04f, CompareMethod::NotEqualTo, 0.05f));
  EXPECT_TRUE(OT::Compare(1.0f, 1.06f, CompareMethod::NotEqualTo, 0.05f));
  // Different vectors of the same length: (3, 4, 0) and (0, 5, 0) both measure 5.
  EXPECT_TRUE(
      OT::Compare(platform::Vector3(3, 4, 0), platform::Vector3(0, 5, 0), CompareMethod::EqualTo, CompareAxis::Magnitude));
  // A gap of 0.001 is far beyond the relative tolerance, about 0.000001 at this size.
  EXPECT_FALSE(OT::Compare(platform::Vector3(1, 0, 0), platform::Vector3(1.001f, 0, 0), CompareMethod::EqualTo, CompareAxis::X));
  EXPECT_FLOAT_EQ(OT::GetAxisValue(CompareAxis::Z, platform::Vector3(1, 2, 3)), 3);
  // An axis outside the enum gives 0 and not one of the components.
  EXPECT_FLOAT_EQ(OT::GetAxisValue(static_cast<CompareAxis>(7), platform::Vector3(1, 2, 3)), 0);
  EXPECT_EQ(OT::GetOperationString(OperationMethod::Remainder), " %= ");
  EXPECT_EQ(OT::GetOperationString(static_cast<OperationMethod>(8)), "");
}

}  // namespace
}  // namespace battle::graph
