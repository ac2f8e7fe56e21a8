#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "widget/RewardTrack.h"

namespace widget {
namespace {

struct BarCase {
  const char* name;
  std::vector<std::int32_t> thresholds;  // entry 0 first
  std::int32_t value;
  double followed;
  double want;
};

TEST(RewardTrackTest, TheBarFillsAUnitPerReachedBoxAndMovesTowardsTheNext) {
  const BarCase cases[] = {
      {"below the first box", {0, 100, 200}, 50, 50, 0.5},
      {"on a box", {0, 100, 200}, 100, 100, 1.0},
      {"between boxes", {0, 100, 200}, 150, 150, 1.5},
      {"past the last box", {0, 100, 200}, 900, 900, 2.0},
      {"the bar follows another value", {0, 100, 200}, 120, 180, 1.8},
      // A value below the first box's threshold of 0 has reached nothing: no full step.
      {"equal thresholds make no step", {0, 0, 200}, -1, -1, 0.0},
      // Thresholds out of order give no way to go either: the bar stays, not past the next box.
      {"a lower next threshold", {30, 10}, 5, 5, 0.0},
      {"a single entry", {100}, 500, 500, 0.0},
      {"no entries", {}, 5, 5, 0.0},
  };
  for (const BarCase& c : cases) {
    auto threshold = [&](int i) { return c.thresholds[static_cast<std::size_t>(i)]; };
    EXPECT_DOUBLE_EQ(RewardTrack::Progress(static_cast<int>(c.thresholds.size()), threshold, c.value, c.followed), c.want)
        << c.name;
  }
}

}  // namespace
}  // namespace widget
