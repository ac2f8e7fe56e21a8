#include "core/ServerNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/testing/LogCapture.h"

namespace core {
namespace {

// Floating values: NaN, the infinities, values past the bounds and past int64 are refused
// with a warning that names the use; others are truncated toward zero (-0 gives 0).
TEST(ServerNumberTest, FloatingValuesAreTruncatedOrRefused) {
  struct Case {
    double value;
    bool accepted;
    std::int32_t expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {std::nan(""), false, 0},
      {inf, false, 0},
      {-inf, false, 0},
      {-0.0, true, 0},
      {2.9, true, 2},
      {-2.9, true, -2},
      {2147483647.5, true, 2147483647},
      {2147483648.0, false, 0},
      {-2147483649.0, false, 0},
      {1e300, false, 0},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const auto got = ServerNumber::To<std::int32_t>(c.value, "free count");
    EXPECT_EQ(got.has_value(), c.accepted) << c.value;
    if (got) {
      EXPECT_EQ(*got, c.expected) << c.value;
    }
    EXPECT_EQ(log.Contains(platform::LogType::Warning, "[ServerNumber] free count"), !c.accepted) << c.value;
  }
  // 2^63 does not fit an int64 although it equals the bound as a double.
  EXPECT_FALSE(ServerNumber::To<std::int64_t>(9223372036854775808.0, "duration"));
}

// Integers: outside the target type or the asked range is refused; Or gives the fallback;
// Index takes [0, size) and refuses every value for an empty list.
TEST(ServerNumberTest, IntegersAreRangeCheckedForSizesAndIndexes) {
  LogCapture log;
  EXPECT_EQ(ServerNumber::To<std::size_t>(5, "seat", 1, 8), 5u);
  EXPECT_FALSE(ServerNumber::To<std::size_t>(-1, "seat", 1, 8));
  EXPECT_FALSE(ServerNumber::To<std::size_t>(2000000000, "seat", 1, 8));
  EXPECT_FALSE(ServerNumber::To<std::int16_t>(std::int64_t{70000}, "level"));
  EXPECT_FALSE(ServerNumber::To<std::int32_t>(std::uint64_t{1} << 40, "count"));
  EXPECT_EQ(ServerNumber::To<std::int32_t>(std::int64_t{-7}, "count"), -7);
  EXPECT_EQ(ServerNumber::Or<std::int32_t>(std::nan(""), 3, "count"), 3);
  EXPECT_EQ(ServerNumber::Index(2, 3, "row"), 2u);
  EXPECT_FALSE(ServerNumber::Index(3, 3, "row"));
  EXPECT_FALSE(ServerNumber::Index(-1, 3, "row"));
  EXPECT_FALSE(ServerNumber::Index(0, 0, "row"));
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[ServerNumber] seat -1 refused: outside 1 to 8"));
  EXPECT_FALSE(log.Contains(platform::LogType::Error, ""));
}

// A shown figure is truncated toward zero and held at the ends of the type, NaN as 0, and no
// refusal is logged or counted however often it is drawn.
TEST(ServerNumberTest, ShownFiguresAreHeldAtTheEndsWithoutARefusal) {
  using L = std::numeric_limits<std::int64_t>;
  using I = std::numeric_limits<std::int32_t>;
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    std::int64_t as64;
    std::int32_t as32;
    std::uint32_t asUnsigned;
  };
  const Case cases[] = {
      {std::nan(""), 0, 0, 0},
      {-std::nan(""), 0, 0, 0},
      {inf, L::max(), I::max(), 4294967295u},
      {-inf, L::min(), I::min(), 0},
      {-0.0, 0, 0, 0},
      {2.9, 2, 2, 2},
      {-2.9, -2, -2, 0},
      {-0.5, 0, 0, 0},
      // The int64's ends: 2^63 is past the top, -2^63 is the bottom, the next double below it is past it.
      {9223372036854775808.0, L::max(), I::max(), 4294967295u},
      {9223372036854774784.0, 9223372036854774784, I::max(), 4294967295u},
      {-9223372036854775808.0, L::min(), I::min(), 0},
      {-9223372036854777856.0, L::min(), I::min(), 0},
      {1e300, L::max(), I::max(), 4294967295u},
      {-1e300, L::min(), I::min(), 0},
      // The int32's ends and just past them.
      {2147483647.0, 2147483647, I::max(), 2147483647u},
      {2147483647.9, 2147483647, I::max(), 2147483647u},
      {2147483648.0, 2147483648, I::max(), 2147483648u},
      {-2147483648.0, -2147483648, I::min(), 0},
      {-2147483649.0, -2147483649, I::min(), 0},
      {4294967296.0, 4294967296, I::max(), 4294967295u},
  };
  LogCapture log;
  const std::uint64_t refusals = ServerNumber::Refusals();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ServerNumber::HeldForDisplay<std::int64_t>(c.value), c.as64);
    EXPECT_EQ(ServerNumber::HeldForDisplay<std::int32_t>(c.value), c.as32);
    EXPECT_EQ(ServerNumber::HeldForDisplay<std::uint32_t>(c.value), c.asUnsigned);
  }
  // Single precision takes the same path.
  EXPECT_EQ(ServerNumber::HeldForDisplay<std::int32_t>(-3.75f), -3);
  EXPECT_EQ(ServerNumber::HeldForDisplay<std::int64_t>(std::numeric_limits<float>::infinity()), L::max());
  EXPECT_EQ(ServerNumber::HeldForDisplay<std::int64_t>(std::numeric_limits<float>::quiet_NaN()), 0);
  // Integers past a narrower type are held at its ends.
  EXPECT_EQ(ServerNumber::HeldForDisplay<std::int32_t>(L::max()), I::max());
  EXPECT_EQ(ServerNumber::HeldForDisplay<std::int32_t>(L::min()), I::min());
  EXPECT_EQ(ServerNumber::HeldForDisplay<std::int32_t>(std::int64_t{-7}), -7);
  EXPECT_EQ(ServerNumber::HeldForDisplay<std::int64_t>(std::numeric_limits<std::uint64_t>::max()), L::max());
  EXPECT_EQ(ServerNumber::HeldForDisplay<std::uint32_t>(std::int64_t{-1}), 0u);
  EXPECT_EQ(ServerNumber::HeldForDisplay<std::int64_t>(L::min()), L::min());
  EXPECT_EQ(ServerNumber::Refusals(), refusals);
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(ServerNumberTest, HeldArithmeticStopsAtTheEndsOfTheRange) {
  using L = std::numeric_limits<std::int64_t>;
  using I = std::numeric_limits<std::int32_t>;
  struct Case {
    std::int64_t a, b, sum, difference, product;
  };
  const Case cases[] = {
      {2, 3, 5, -1, 6},
      {L::max(), 1, L::max(), L::max() - 1, L::max()},
      {L::min(), -1, L::min(), L::min() + 1, L::max()},
      {L::max(), L::min(), -1, L::max(), L::min()},
      {L::min(), L::max(), -1, L::min(), L::min()},
      {-5, L::max(), L::max() - 5, L::min(), L::min()},
      {0, L::min(), L::min(), L::max(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ServerNumber::HeldSum(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(ServerNumber::HeldDifference(c.a, c.b), c.difference) << c.a << " - " << c.b;
    EXPECT_EQ(ServerNumber::HeldProduct(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
  EXPECT_EQ(ServerNumber::HeldSum<std::int32_t>(I::max(), 1), I::max());
  EXPECT_EQ(ServerNumber::HeldDifference<std::int32_t>(I::min(), 1), I::min());
  EXPECT_EQ(ServerNumber::HeldProduct<std::int32_t>(I::min(), 2), I::min());
}

}  // namespace
}  // namespace core
