#include "core/ServerNumber.h"

#include <gtest/gtest.h>

#include <cmath>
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
      {std::nan(""), false, 0}, {inf, false, 0},       {-inf, false, 0},   {-0.0, true, 0},
      {2.9, true, 2},           {-2.9, true, -2},      {2147483647.5, true, 2147483647},
      {2147483648.0, false, 0}, {-2147483649.0, false, 0}, {1e300, false, 0},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const auto got = ServerNumber::To<std::int32_t>(c.value, "free count");
    EXPECT_EQ(got.has_value(), c.accepted) << c.value;
    if (got) EXPECT_EQ(*got, c.expected) << c.value;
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

}  // namespace
}  // namespace core
