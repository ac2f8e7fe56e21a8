#include "PushStormRotation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace client {
namespace {

// The shares of a rotation: together they hold every screen once, each starts where the one before
// it ends, and the sizes differ by one at most (723 screens in four shares: 180, 181, 181, 181).
TEST(PushStormRotationTest, TheSharesCoverTheRotationOnceInTurn) {
  struct Case {
    std::uint64_t parts;
    std::uint64_t screens;
  };
  for (const Case c : {Case{4, 723}, Case{4, 4}, Case{3, 10}, Case{1, 7}, Case{5, 3}}) {
    SCOPED_TRACE(std::to_string(c.parts) + " shares of " + std::to_string(c.screens));
    std::set<std::uint64_t> covered;
    std::uint64_t total = 0, least = c.screens, most = 0;
    for (std::uint64_t part = 0; part < c.parts; ++part) {
      const std::uint64_t start = RotationShareStart(part, c.parts, 0, c.screens);
      const std::uint64_t size = RotationShareSize(part, c.parts, c.screens);
      for (std::uint64_t i = 0; i < size; ++i) EXPECT_TRUE(covered.insert(start + i).second) << "screen " << start + i;
      if (part + 1 < c.parts) {
        EXPECT_EQ(RotationShareStart(part + 1, c.parts, 0, c.screens), start + size);
      }
      total += size;
      least = std::min(least, size);
      most = std::max(most, size);
    }
    EXPECT_EQ(total, c.screens);
    EXPECT_EQ(covered.size(), c.screens);
    EXPECT_LE(most - least, 1u);
  }
  EXPECT_EQ(RotationShareSize(1, 4, 723), 181u);
  EXPECT_EQ(RotationShareStart(1, 4, 0, 723), 180u);
}

// Without shares the storm's share is the whole rotation; a part past the last is the last; the
// skip goes round the rotation; an empty rotation has nothing to open.
TEST(PushStormRotationTest, NoSharesAPartPastTheLastTheSkipAndAnEmptyRotation) {
  EXPECT_EQ(RotationShareSize(0, 0, 723), 723u);
  EXPECT_EQ(RotationShareStart(0, 0, 5, 723), 0u);
  EXPECT_EQ(RotationShareSize(9, 4, 723), RotationShareSize(3, 4, 723));
  EXPECT_EQ(RotationShareStart(9, 4, 0, 723), RotationShareStart(3, 4, 0, 723));
  EXPECT_EQ(RotationShareStart(3, 4, 200, 723), (542u + 200u) % 723u);
  EXPECT_EQ(RotationShareStart(0, 4, 723 * 2 + 1, 723), 1u);
  EXPECT_EQ(RotationShareSize(2, 4, 0), 0u);
  EXPECT_EQ(RotationShareStart(2, 4, 3, 0), 0u);
}

}  // namespace
}  // namespace client
