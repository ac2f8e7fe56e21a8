/*
 * Checks the generator draw by draw against std::mt19937, then checks the mapping of its output to
 * a range. The 1500 draws per seed pass the 624-word block twice, so regeneration is compared as
 * well as seeding.
 */
#include "battle/core/TSRandom.h"

#include <gtest/gtest.h>

#include <random>

namespace battle {
namespace {

TEST(TSRandomReferenceTest, SeededOutputsMatchTheStandardMersenneTwister) {
  // std::mt19937 is the reference generator seeded with init_genrand.
  for (std::int32_t seed : {0, 1, 5489, 20240101, -1, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(seed);
    TSRandom ours(seed);
    std::mt19937 reference(static_cast<std::uint32_t>(seed));
    for (int i = 0; i < 1500; ++i) ASSERT_EQ(ours.genrand_int32(), reference()) << "draw " << i;
  }
  // The 10,000th output of the default seed, as the C++ standard fixes it.
  TSRandom fixed(5489);
  std::uint32_t v = 0;
  for (int i = 0; i < 10000; ++i) v = fixed.genrand_int32();
  EXPECT_EQ(v, 4123659995u);
}

TEST(TSRandomReferenceTest, RangesMapTheThirtyOneBitDrawAsTheServerDoes) {
  struct Case {
    std::int32_t lo, hi;
  };
  // Covers reversed bounds, a range of width 1 and equal bounds.
  for (const Case c : {Case{0, 7}, Case{-10, 10}, Case{10, -10}, Case{5, 6}, Case{1000, 1}, Case{-3, -3}}) {
    SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
    TSRandom r(31337);
    std::mt19937 reference(31337u);
    const std::int64_t lo = std::min(c.lo, c.hi);
    const std::int64_t hi = std::max(c.lo, c.hi);
    for (int i = 0; i < 200; ++i) {
      // The reference advances once per call even for equal bounds, so a skipped or extra draw in
      // Next would show up in the following values.
      const std::int64_t draw = reference() >> 1;
      const std::int64_t expected = hi == lo ? lo : lo + draw % (hi - lo);
      ASSERT_EQ(r.Next(c.lo, c.hi), expected);
    }
  }
}

}  // namespace
}  // namespace battle
