#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/analytics/RecordingAttribution.h"
#include "platform/analytics/RecordingEventTracking.h"

namespace platform {
namespace {

// A client that runs for hours with the recording back ends keeps only their newest entries.
TEST(RecordingAnalyticsTest, BothRecordersKeepTheirNewestEntriesUpToTheirLimit) {
  constexpr std::size_t kLimit = 5;
  RecordingAttribution attribution(kLimit);
  RecordingEventTracking tracking(kLimit);
  for (int i = 0; i < 12; ++i) {
    attribution.Track("event" + std::to_string(i), AnalyticsProps::object());
    tracking.Track("event" + std::to_string(i), AnalyticsProps::object());
  }
  ASSERT_EQ(attribution.Calls().size(), kLimit);
  ASSERT_EQ(tracking.Events().size(), kLimit);
  EXPECT_EQ(tracking.Events().front().name, "event7");
  EXPECT_EQ(tracking.Events().back().name, "event11");
  EXPECT_EQ(attribution.Calls().front().args["event"], "event7");
  EXPECT_EQ(attribution.Calls().back().args["event"], "event11");

  RecordingAttribution byDefault;
  for (int i = 0; i < 10001; ++i) byDefault.TrackLogin();
  EXPECT_EQ(byDefault.Calls().size(), 10000u);
}

}  // namespace
}  // namespace platform
