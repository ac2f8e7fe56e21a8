// The game's analytics events and the start-up funnel. TrackHelper sends events to
// the event-tracking service with the eleven common player properties added (an event
// keeps its own value for a key it has), and keeps on the device, under
// "AnalyticsCacheJson", which funnel milestones this installation has reported.
// ReportHelper reports each fixed milestone as the event "active_log", at most once
// per installation, with the reports that go with it.
//
//   sdk::TrackHelper::TrackEvent("click", {{"change_reason", "1"}, {"ui_name", "PayDialog"}});
//   sdk::ReportHelper::ReportBeginLoading();          // "active_log" node 20, once per installation
//
// Nothing is sent while the tracking switch of AnalyticsSDK is off; milestones reached
// then are still recorded and never sent later.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/EventTrackingService.h"

namespace sdk {

enum class TrackID : std::int32_t {
  None = 0,
  Launch = 10,
  BeginLoading = 20,
  EndLoading = 30,
  Register = 40,
  Login = 50,
  BeginGuideMap = 60,
  EndGuideMap = 99,
  EnterHome = 101,
};
// "Launch", "BeginLoading", ...; the number for a value without a name.
std::string TrackIDName(std::int32_t id);

class TrackHelper {
 public:
  static constexpr const char* AnalyticsCache = "AnalyticsCacheJson";

  // With the tracking switch on: the common properties added, the event sent.
  static void TrackEvent(std::string_view eventName, platform::AnalyticsProps props);
  // The same; the funnel sends through this one.
  static void TrackEventFirst(std::string_view eventName, platform::AnalyticsProps props);
  // A new map of the common properties only (empty before the game agent exists).
  static platform::AnalyticsProps GetCommonProps();
  // Adds each common property the map does not hold yet; nothing for a map that is
  // not an object or before the game agent exists.
  static void AssignCommonProps(platform::AnalyticsProps& props);
  // Reports the milestone `id` once per installation ("node_value" only with a value).
  static void Track(TrackID id, std::optional<std::int32_t> value = std::nullopt);
  static void Track(std::int32_t id, std::optional<std::int32_t> value = std::nullopt);
  // The event "click" of a dialog.
  static void TrackDialog(std::string_view dialog, std::int32_t action, std::string_view goodId);

  // The milestones this installation has reported, read from the device on first use.
  static const std::vector<std::int32_t>& TrackCache();
  static bool IsInTrackCache(std::int32_t trackId);
  static void SetTrackCache(std::int32_t trackId);

  static std::string GetChannelId();
  static std::string GetCodeID();
  static std::string GetSDKOpenID();
  static bool IsGravityEngineOK();

  // Forgets the milestone list read from the device (it is read again on next use).
  static void Reset();
};

class ReportHelper {
 public:
  // Only when the login facade has started already at this call.
  static void ReportLaunch();
  static void ReportBeginLoading();
  static void ReportEndLoading();
  // Then, every time: the ad-tracking report "CREATE" and the attribution role creation.
  static void ReportRegister(std::string_view playerUid);
  // Then, every time: the attribution login, "net_log" "GameStart", the ad-tracking report "ENTER".
  static void ReportLogin(std::string_view playerUid);
  static void ReportBeginGuideMap(std::int32_t mapId);
  // Then, every time: the attribution tutorial finish.
  static void ReportEndGuideMap();
  static void ReportEnterHome();
  // Marks "FirstPayNode" on the device once.
  static void ReportFirstPayNode();
  // A daily quest (type 2) goes to the attribution service.
  static void QuestFinish(std::int32_t type, std::int32_t questId, std::string_view questName);
  static void ReportEnterGamePlay() {}
  static void ReportSkillUpOne() {}
  static void ReportPassSessionOne() {}
  static void ReportPassChapterOne() {}
  static void ReportGaoJiXuYuanOne() {}
};

}  // namespace sdk
