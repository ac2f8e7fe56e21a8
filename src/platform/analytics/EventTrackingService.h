// The event-tracking analytics service as the client calls it: started for one
// project, named events with property maps, the logged-in account, user properties set
// once, a flush, and automatic tracking of application events. The service itself is
// an outside library; a build installs its back end, and without one a recording back
// end (RecordingEventTracking.h) keeps what the client sent.
//
//   auto& service = *platform::EventTrackingService::Current();
//   service.Init(projectKey, receiverUrl, false);
//   platform::AnalyticsProps props = {{"tag", "GameStart"}};   // needs <nlohmann/json.hpp>
//   service.Track("net_log", props);
//
// The project key and receiver address are deployment settings: back ends never log them.
#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Event and user properties: a JSON object whose keys keep the order they were set in.
using AnalyticsProps = nlohmann::ordered_json;

class EventTrackingService {
 public:
  virtual ~EventTrackingService() = default;

  // Starts the service for the project `projectKey`, sending to `serverUrl`; `enableLog`
  // turns the service's own debug log on.
  virtual void Init(std::string_view projectKey, std::string_view serverUrl, bool enableLog) = 0;
  // Automatic tracking of application events, as a mask of the service's event kinds
  // (1 application start, 2 application end, 32 first install: 35 for those three).
  virtual void EnableAutoTrack(int eventTypeMask) = 0;
  virtual void Track(std::string_view eventName, const AnalyticsProps& properties) = 0;
  // Later events belong to this account.
  virtual void Login(std::string_view accountId) = 0;
  // User properties that keep their first value.
  virtual void UserSetOnce(const AnalyticsProps& properties) = 0;
  virtual void Flush() = 0;

  // The installed back end; a RecordingEventTracking on first use when none was installed.
  static std::shared_ptr<EventTrackingService> Current();
  // Null goes back to a fresh recording back end on next use.
  static void Install(std::shared_ptr<EventTrackingService> service);
};

}  // namespace platform
