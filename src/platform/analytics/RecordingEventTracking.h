// The recording back end of the event-tracking service: it keeps what the client sent
// (start, auto-track mask, events with their properties, account, user properties,
// flushes) for tests and for a desktop build that has no analytics service. Events are
// kept up to a limit; the oldest go first.
//
//   auto tracking = std::make_shared<platform::RecordingEventTracking>();
//   platform::EventTrackingService::Install(tracking);
//   ...
//   ASSERT_EQ(tracking->EventsNamed("active_log").size(), 1u);
//   EXPECT_EQ(tracking->EventsNamed("active_log")[0].properties["node_id"], 20);
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/EventTrackingService.h"

namespace platform {

class RecordingEventTracking : public EventTrackingService {
 public:
  struct Start {
    std::string projectKey;
    std::string serverUrl;
    bool enableLog = false;
  };
  struct Event {
    std::string name;
    AnalyticsProps properties;
  };

  // The events kept unless told: every test's events, and a bounded record for a desktop client,
  // which reads none of them (an event with its properties is about a kilobyte).
  static constexpr std::size_t kDefaultMaxEvents = 1000;

  explicit RecordingEventTracking(std::size_t maxEvents = kDefaultMaxEvents) : maxEvents_(maxEvents) {}

  void Init(std::string_view projectKey, std::string_view serverUrl, bool enableLog) override;
  void EnableAutoTrack(int eventTypeMask) override { autoTrackMask_ = eventTypeMask; }
  void Track(std::string_view eventName, const AnalyticsProps& properties) override;
  void Login(std::string_view accountId) override { account_ = std::string(accountId); }
  void UserSetOnce(const AnalyticsProps& properties) override;
  void Flush() override { ++flushes_; }

  const std::vector<Start>& Starts() const { return starts_; }
  int AutoTrackMask() const { return autoTrackMask_; }
  const std::deque<Event>& Events() const { return events_; }
  std::vector<Event> EventsNamed(std::string_view name) const;
  const std::optional<std::string>& Account() const { return account_; }
  // The user properties set once, first value kept.
  const AnalyticsProps& UserOnce() const { return userOnce_; }
  int Flushes() const { return flushes_; }
  void Clear();

 private:
  std::size_t maxEvents_;
  std::vector<Start> starts_;
  int autoTrackMask_ = 0;
  std::deque<Event> events_;
  std::optional<std::string> account_;
  AnalyticsProps userOnce_ = AnalyticsProps::object();
  int flushes_ = 0;
};

}  // namespace platform
