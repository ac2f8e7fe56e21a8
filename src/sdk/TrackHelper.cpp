/*
 * Events leave through TrackEvent, which drops them while tracking is off and otherwise completes
 * them with facts read from SdkHooks at that moment. Funnel milestones go through Track: it looks
 * the id up in a list loaded once from PlayerPrefs, sends the event, then appends the id and
 * stores the list as JSON. ReportHelper ties moments of the game to milestones and adds the ad and
 * attribution reports, which the once-only record does not hold back.
 */
#include "sdk/TrackHelper.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "platform/analytics/AttributionService.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/AnalyticsSDK.h"
#include "sdk/GravityEngineHelper.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/SdkHooks.h"

namespace sdk {

namespace detail_TrackHelper {

struct Cache {
  std::vector<std::int32_t> trackCache;
  // Tells "not read yet" from "read and empty", so an empty record is not read again at every
  // milestone.
  bool isInitCache = false;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// The stored list, or none when the text is not a JSON array of 32-bit integers.
std::optional<std::vector<std::int32_t>> ReadIds(const std::string& text) {
  // With exceptions switched off, malformed text gives a discarded value, which is no array and
  // fails the check below.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_array()) return std::nullopt;
  std::vector<std::int32_t> ids;
  for (const auto& v : doc) {
    // One bad entry rejects the whole list: [20,"x"] gives none, not 20 alone.
    if (!v.is_number_integer()) return std::nullopt;
    // Read as 64 bits so that the range is checked before narrowing: 99999999999 is above
    // 2147483647 and is refused instead of being cut to another id.
    const auto n = v.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    ids.push_back(static_cast<std::int32_t>(n));
  }
  return ids;
}

void SetIfAbsent(platform::AnalyticsProps& props, const char* key, platform::AnalyticsProps value) {
  if (!props.contains(key)) props[key] = std::move(value);
}

}  // namespace detail_TrackHelper

std::string TrackIDName(std::int32_t id) {
  // The enum has a fixed underlying type, so casting any 32-bit id is defined; 7 matches no case
  // and comes back as "7".
  switch (static_cast<TrackID>(id)) {
    case TrackID::None:
      return "None";
    case TrackID::Launch:
      return "Launch";
    case TrackID::BeginLoading:
      return "BeginLoading";
    case TrackID::EndLoading:
      return "EndLoading";
    case TrackID::Register:
      return "Register";
    case TrackID::Login:
      return "Login";
    case TrackID::BeginGuideMap:
      return "BeginGuideMap";
    case TrackID::EndGuideMap:
      return "EndGuideMap";
    case TrackID::EnterHome:
      return "EnterHome";
  }
  return std::to_string(id);
}

// ---- Events ----

void TrackHelper::TrackEvent(std::string_view eventName, platform::AnalyticsProps props) {
  if (!AnalyticsSDK::Instance().IsEnabled()) return;
  // Works on this function's own copy, so the caller's map stays as it was.
  AssignCommonProps(props);
  platform::EventTrackingService::Current()->Track(eventName, props);
}

void TrackHelper::TrackEventFirst(std::string_view eventName, platform::AnalyticsProps props) {
  // No once-only check happens here; that rule lives in Track, and a direct call sends every time.
  TrackEvent(eventName, std::move(props));
}

platform::AnalyticsProps TrackHelper::GetCommonProps() {
  platform::AnalyticsProps props = platform::AnalyticsProps::object();
  AssignCommonProps(props);
  return props;
}

void TrackHelper::AssignCommonProps(platform::AnalyticsProps& props) {
  using detail_TrackHelper::SetIfAbsent;
  // String-key access on a JSON array or plain value would throw in SetIfAbsent.
  if (!props.is_object()) return;
  ISdkGame& game = SdkHooks::Game();
  if (!game.AgentExists()) return;
  ISdkSession& session = SdkHooks::Session();
  const std::optional<SdkPlayerFacts> player = game.Player();
  if (player) {
    SetIfAbsent(props, "create_role_time", player->createTime);
    SetIfAbsent(props, "clan_uid", player->clanUid);
    SetIfAbsent(props, "power", player->power);
  } else {
    // Without a player the three keys are still sent. The creation time is then the text "0",
    // while a player's goes out as a number.
    SetIfAbsent(props, "create_role_time", "0");
    SetIfAbsent(props, "clan_uid", "");
    SetIfAbsent(props, "power", 0);
  }
  SetIfAbsent(props, "domain", SdkHooks::Domain());
  // An event's own region wins: with region_id 77 in the map and server 3 in the session, 77
  // stays.
  SetIfAbsent(props, "region_id", session.LoginServerId().value_or(0));
  SetIfAbsent(props, "total_payment", game.TotalPayCount().value_or(0));
  SetIfAbsent(props, "channel_id", GetChannelId());
  SetIfAbsent(props, "code_id", GetCodeID());
  SetIfAbsent(props, "nb_open_id", GetSDKOpenID());
  SetIfAbsent(props, "native_open_id", session.GetWechatOpenIdOrAccount());
  SetIfAbsent(props, "minigame_id", game.AdMiniGameId());
}

void TrackHelper::TrackDialog(std::string_view dialog, std::int32_t action, std::string_view goodId) {
  TrackEvent("click", {{"change_reason", std::to_string(action)}, {"ui_name", dialog}, {"good_id", goodId}});
}

// ---- The funnel ----

void TrackHelper::Track(TrackID id, std::optional<std::int32_t> value) { Track(static_cast<std::int32_t>(id), value); }

void TrackHelper::Track(std::int32_t id, std::optional<std::int32_t> value) {
  const std::string name = TrackIDName(id);
  platform::AnalyticsProps props = platform::AnalyticsProps::object();
  props["node_id"] = id;
  props["node_name"] = name;
  // The key is left out when there is no value, so a real 0 stays distinguishable.
  if (value) props["node_value"] = *value;
  core::Log::Info("[QebTrack]-Before " + std::to_string(id) + " " + name);
  // A repeated milestone stops here, so its log shows "Before" without "After".
  if (IsInTrackCache(id)) return;
  TrackEventFirst("active_log", std::move(props));
  // Runs whether or not TrackEvent dropped the event, which is why a milestone reached with
  // tracking off is used up.
  SetTrackCache(id);
  core::Log::Info("[QebTrack]-After " + std::to_string(id) + " " + name);
}

const std::vector<std::int32_t>& TrackHelper::TrackCache() {
  auto& cache = detail_TrackHelper::TheCache();
  if (cache.isInitCache) return cache.trackCache;
  // Set before the read, so a failed or broken read is not retried; the list stays empty until
  // milestones are added or Reset is called.
  cache.isInitCache = true;
  std::string text;
  try {
    text = platform::PlayerPrefs::GetString(AnalyticsCache, "");
  } catch (const std::exception& e) {
    core::Log::Warn(std::string("[QebTrack] the milestone record cannot be read: ") + e.what());
    return cache.trackCache;
  }
  // Nothing stored yet is the normal first run and gets no warning.
  if (text.empty()) return cache.trackCache;
  if (auto ids = detail_TrackHelper::ReadIds(text)) {
    cache.trackCache = std::move(*ids);
  } else {
    core::Log::Warn("[QebTrack] the milestone record under AnalyticsCacheJson is not a list of ids; starting empty");
  }
  return cache.trackCache;
}

bool TrackHelper::IsInTrackCache(std::int32_t trackId) {
  const auto& ids = TrackCache();
  return std::find(ids.begin(), ids.end(), trackId) != ids.end();
}

void TrackHelper::SetTrackCache(std::int32_t trackId) {
  // Loads the stored list before appending. Without it, a first call with 50 over a stored [20,30]
  // would write [50] and lose the rest. Duplicates are not checked here; Track does that.
  TrackCache();
  auto& ids = detail_TrackHelper::TheCache().trackCache;
  ids.push_back(trackId);
  try {
    platform::PlayerPrefs::SetString(AnalyticsCache, nlohmann::json(ids).dump());
  } catch (const std::exception& e) {
    // The id stays in memory, so the milestone is silent for this run but can be reported again
    // after a restart.
    core::Log::Warn(std::string("[QebTrack] the milestone record cannot be stored: ") + e.what());
  }
}

// Clears only the memory copy; the text in PlayerPrefs stays.
void TrackHelper::Reset() { detail_TrackHelper::TheCache() = detail_TrackHelper::Cache(); }

std::string TrackHelper::GetChannelId() { return SdkHooks::Session().GetChannelId(); }

std::string TrackHelper::GetCodeID() { return SdkHooks::Session().GetCodeID(); }

std::string TrackHelper::GetSDKOpenID() { return SdkHooks::Session().GetSDKOpenIDOrAccount(); }

bool TrackHelper::IsGravityEngineOK() { return GravityEngineHelper::IsSuccess(); }

// ---- ReportHelper ----

void ReportHelper::ReportLaunch() {
  // Leaves before anything is recorded, so a later call can still report the launch.
  if (!LoginSDKHelper::IsInited()) return;
  TrackHelper::Track(TrackID::Launch);
}

void ReportHelper::ReportBeginLoading() { TrackHelper::Track(TrackID::BeginLoading); }

void ReportHelper::ReportEndLoading() { TrackHelper::Track(TrackID::EndLoading); }

void ReportHelper::ReportRegister(std::string_view playerUid) {
  // Only this line is limited to once per installation; the calls below run each time.
  TrackHelper::Track(TrackID::Register);
  LoginSDKHelper::DoADTrackingReport("CREATE", {"playerId", std::string(playerUid)});
  platform::AttributionService::Current()->TrackRegister(playerUid);
}

void ReportHelper::ReportLogin(std::string_view playerUid) {
  TrackHelper::Track(TrackID::Login);
  platform::AttributionService::Current()->TrackLogin();
  TrackHelper::TrackEvent("net_log", {{"tag", "GameStart"}, {"isFirstLogin", SdkHooks::Session().IsFirstLogin()}});
  LoginSDKHelper::DoADTrackingReport("ENTER", {"playerId", std::string(playerUid)});
}

void ReportHelper::ReportBeginGuideMap(std::int32_t mapId) { TrackHelper::Track(TrackID::BeginGuideMap, mapId); }

void ReportHelper::ReportEndGuideMap() {
  TrackHelper::Track(TrackID::EndGuideMap);
  platform::AttributionService::Current()->TrackTutorialFinish();
}

void ReportHelper::ReportEnterHome() { TrackHelper::Track(TrackID::EnterHome); }

void ReportHelper::ReportFirstPayNode() {
  // The key check keeps the value that was written first.
  if (!platform::PlayerPrefs::HasKey("FirstPayNode")) platform::PlayerPrefs::SetString("FirstPayNode", "ready_to_1st_pay");
}

void ReportHelper::QuestFinish(std::int32_t type, std::int32_t questId, std::string_view questName) {
  constexpr std::int32_t QuestDaily = 2;
  if (type == QuestDaily) GravityEngineHelper::TrackMPQuest(0, std::to_string(questId), questName, 0);
}

}  // namespace sdk
