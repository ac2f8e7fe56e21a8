#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace platform {
namespace {

// The first raw draws of a few seeds, worked out once from the xorshift128 recurrence and the
// engine's seeding (each state word the last times 1812433253, plus 1).
TEST(RandomTest, ASeedGivesItsKnownSequence) {
  struct Case {
    std::int32_t seed;
    std::vector<std::uint32_t> draws;
  };
  const std::vector<Case> cases = {
      {0, {1900725526u, 1900725046u, 559298752u, 107093222u}},
      {1, {3690984874u, 2346916618u, 2899782266u, 2285563962u}},
      {20270104, {554054972u, 729852016u, 241679983u, 1128131857u}},
      {-1, {110471304u, 1451848272u, 305508131u, 3111582328u}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    RandomState r(c.seed);
    for (std::uint32_t expected : c.draws) EXPECT_EQ(r.NextUInt(), expected);
    // InitState starts the sequence again.
    r.InitState(c.seed);
    EXPECT_EQ(r.NextUInt(), c.draws.front());
  }
  // The integer range is the raw draw modulo its width, from its lower bound.
  RandomState r(20270104);
  for (int expected : {2, 6, 3, 7, 1, 5}) EXPECT_EQ(r.Range(0, 10), expected);
}

TEST(RandomTest, TheFloatRangeIncludesBothEndsAndTheIntegerRangeExcludesItsUpperBound) {
  // Value is the draw's low 23 bits over 2^23 - 1: all bits clear is 0 and all bits set is 1.
  RandomState r(7), same(7);
  for (int i = 0; i < 200; ++i) {
    const std::uint32_t bits = same.NextUInt() & 0x7FFFFFu;
    const float u = r.Value();
    EXPECT_EQ(u, static_cast<float>(bits) * (1.0f / 8388607.0f));
    EXPECT_GE(u, 0.0f);
    EXPECT_LE(u, 1.0f);
  }
  EXPECT_EQ(static_cast<float>(0x7FFFFFu) * (1.0f / 8388607.0f), 1.0f);

  struct IntCase {
    std::int32_t min, max, lowest, highest;
  };
  const std::vector<IntCase> ints = {
      {0, 1, 0, 0},    // one value
      {3, 3, 3, 3},    // empty: the lower bound
      {5, 2, 5, 5},    // reversed: the lower bound
      {-2, 2, -2, 1},  // across zero
      {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
       std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max() - 1},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    RandomState g(11);
    for (int i = 0; i < 500; ++i) {
      const std::int32_t k = g.Range(c.min, c.max);
      EXPECT_GE(k, c.lowest);
      EXPECT_LE(k, c.highest);
    }
  }
  // A small range meets both its ends.
  RandomState g(11);
  bool low = false, high = false;
  for (int i = 0; i < 200; ++i) {
    const std::int32_t k = g.Range(-2, 2);
    low = low || k == -2;
    high = high || k == 1;
  }
  EXPECT_TRUE(low && high);

  RandomState f(3);
  EXPECT_EQ(f.Range(2.5f, 2.5f), 2.5f);
  for (int i = 0; i < 200; ++i) {
    const float x = f.Range(4.0f, -4.0f);  // reversed: from 4 towards -4
    EXPECT_LE(x, 4.0f);
    EXPECT_GE(x, -4.0f);
  }
}

TEST(RandomTest, TheSharedStateIsTheEnginesAndItsSeedRestartsIt) {
  Random::InitState(42);
  const float first = Random::Value();
  const std::int32_t second = Random::Range(0, 1000);
  const float third = Random::Range(-1.0f, 1.0f);
  RandomState own(42);
  EXPECT_EQ(first, own.Value());
  EXPECT_EQ(second, own.Range(0, 1000));
  EXPECT_EQ(third, own.Range(-1.0f, 1.0f));
  // A state of its own does not move the shared one.
  Random::InitState(42);
  RandomState apart(5);
  apart.NextUInt();
  EXPECT_EQ(Random::Value(), first);
}

}  // namespace
}  // namespace platform
