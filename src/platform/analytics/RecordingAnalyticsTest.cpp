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

  // Unless told, each keeps its newest thousand: a desktop client that tracks for hours holds
  // about a megabyte of them, not ten.
  RecordingAttribution byDefault;
  RecordingEventTracking trackingByDefault;
  for (int i = 0; i < 1005; ++i) {
    byDefault.TrackLogin();
    trackingByDefault.Track("event" + std::to_string(i), AnalyticsProps::object());
  }
  EXPECT_EQ(RecordingAttribution::kDefaultMaxCalls, 1000u);
  EXPECT_EQ(RecordingEventTracking::kDefaultMaxEvents, 1000u);
  EXPECT_EQ(byDefault.Calls().size(), 1000u);
  ASSERT_EQ(trackingByDefault.Events().size(), 1000u);
  EXPECT_EQ(trackingByDefault.Events().front().name, "event5");
}

}  // namespace
}  // namespace platform
