/*
 * Runs the attribution service through its whole life on the service that
 * platform::AttributionService::Current() returns. InitSDK creates and launches it, then Init or
 * InitWithWechat sends the player's ids. The answer reaches InitializeCallbackImpl, which sets the
 * shared isSuccess_ flag and, on success, binds the player to the analytics device id. InitSDK has
 * to come before the initialisation because it clears that flag at its end. The flag gates the
 * binding alone; game events are passed on without consulting it.
 */
#include "sdk/GravityEngineHelper.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "platform/native/QZCombine.h"
#include "sdk/AnalyticsSDK.h"
#include "sdk/SdkHooks.h"
#include "sdk/TrackHelper.h"

namespace sdk {

bool GravityEngineHelper::isSuccess_ = false;
// Replaceable, and may be emptied: InitSDK tests it before calling.
std::function<platform::AnalyticsProps()> GravityEngineHelper::GetEventCommonProps = &TrackHelper::GetCommonProps;

// Restores the wrapper's own statics; the running service is not told.
void GravityEngineHelper::Reset() {
  isSuccess_ = false;
  GetEventCommonProps = &TrackHelper::GetCommonProps;
}

void GravityEngineHelper::InitSDK(std::string_view token, std::string_view clientId) {
  // Keep the token out of this line; the client id alone is logged.
  core::Log::Info("[SDK] GravityEngineHelper InitSDK clientId:" + std::string(clientId));
  auto service = platform::AttributionService::Current();
  service->Create(SilentPeriod);

  const std::string data = platform::QZCombineBridge::Instance().GetADTrackingData();
  SdkHooks::Game().RemoteLogDebug("获取ADTrack 数据" + data);
  std::string channel;
  if (!data.empty()) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in the warning below instead of throwing.
    nlohmann::json parsed = nlohmann::json::parse(data, nullptr, false);
    if (parsed.is_object()) {
      auto it = parsed.find("channel");
      // A channel that is not text, such as {"channel": 12}, is skipped without a warning and
      // leaves the default to apply.
      if (it != parsed.end() && it->is_string()) channel = it->get<std::string>();
    } else {
      core::Log::Warn("[SDK] GravityEngineHelper: the ad-tracking data is not a JSON object");
    }
  }
  // Catches every way to end up without a channel: no data, bad JSON, a missing or non-text key,
  // or an empty text.
  if (channel.empty()) channel = "base_channel";

  service->Launch(token, clientId, SdkHooks::Settings().codeName == "Dev", channel);
  // The function is called here and its result handed over, so the service gets the properties as
  // they stand at launch. An emptied function gives an empty object instead of throwing
  // std::bad_function_call.
  service->EnableAutoTrack(227, GetEventCommonProps ? GetEventCommonProps() : platform::AnalyticsProps::object());
  isSuccess_ = false;
}

// userUID is not sent with this call. The callback object keeps its own copy for the binding,
// since the caller's view may be gone when the answer arrives.
void GravityEngineHelper::Init(std::string_view clientID, std::string_view openId, std::string_view nickName,
                               std::string_view userUID, std::function<void(const platform::AnalyticsProps&)> action) {
  platform::AttributionService::Current()->Initialize(
      clientID, nickName, 1, openId, false, std::make_shared<InitializeCallbackImpl>(std::string(userUID), std::move(action)));
}

// Differs from Init in two arguments: the open id also takes the client id's place, and the flag
// after it is true.
void GravityEngineHelper::InitWithWechat(std::string_view openId, std::string_view nickName, std::string_view userUID,
                                         std::function<void(const platform::AnalyticsProps&)> action) {
  platform::AttributionService::Current()->Initialize(
      openId, nickName, 1, openId, true, std::make_shared<InitializeCallbackImpl>(std::string(userUID), std::move(action)));
}

// The last answer wins: a failure after a success stops later bindings.
void GravityEngineHelper::SetSuccess(bool success) {
  isSuccess_ = success;
  core::Log::Info(std::string("[SDK] GravityEngineHelper SetSuccess ") + (success ? "True" : "False"));
}

// Binds only after a successful initialisation, but logs and tracks the attempt either way, with
// GEInitResult telling the two apart. way is just a label for that event.
void GravityEngineHelper::BindThirdPlatform(std::string_view playerUID, std::string_view way) {
  const std::string deviceId = AnalyticsSDK::GetDistinctId();
  if (isSuccess_) platform::AttributionService::Current()->BindTAThirdPlatform(playerUID, deviceId);
  core::Log::Info("[SDK] GravityEngineHelper BindThirdPlatform " + std::string(playerUID) + " " + deviceId);
  if (AnalyticsSDK::Instance().IsEnabled()) {
    platform::EventTrackingService::Current()->Track(
        "net_log",
        {{"tag", "BindThirdPlatform"}, {"playerUID", playerUID}, {"taID", deviceId}, {"way", way}, {"GEInitResult", isSuccess_}});
  }
}

// Does not check isSuccess_, so an event sent before the initialisation answers is still handed to
// the service.
void GravityEngineHelper::TrackAndFlush(std::string_view eventName, const platform::AnalyticsProps& properties) {
  auto service = platform::AttributionService::Current();
  service->Track(eventName, properties);
  service->Flush();
}

void GravityEngineHelper::TrackMPDraw(std::int32_t gacha_id, std::int32_t gacha_count) {
  TrackAndFlush("DrawCard", {{"gacha_pool_id", gacha_id}, {"card_draw_count", gacha_count}});
}

// The type goes out as text and the number as a number: (2, 15) sends "$section_type":"2" and
// "$main_section_no":15.
void GravityEngineHelper::TrackMPCompleteSection(std::int32_t section_type, std::int32_t main_section_no) {
  TrackAndFlush("$CompleteSection", {{"$section_type", std::to_string(section_type)}, {"$main_section_no", main_section_no}});
}

// Two keys carry the "$" prefix and two do not; they are sent exactly as spelled.
void GravityEngineHelper::TrackMPQuest(std::int32_t quest_type, std::string_view quest_id, std::string_view quest_name,
                                       std::int32_t quest_value) {
  TrackAndFlush("$Quest", {{"$quest_type", std::to_string(quest_type)},
                           {"quest_value", quest_value},
                           {"$quest_id", quest_id},
                           {"quest_name", quest_name}});
}

// Converted to text so that both overloads send a string under "$shop_id": 3 becomes "3".
void GravityEngineHelper::TrackMPOpenShop(std::int32_t shopId) {
  TrackAndFlush("$OpenShop", {{"$shop_id", std::to_string(shopId)}});
}

void GravityEngineHelper::TrackMPOpenShop(std::string_view dialogName) { TrackAndFlush("$OpenShop", {{"$shop_id", dialogName}}); }

// Shares its event name with TrackMPCompleteSection and adds four properties, so the two are told
// apart by their properties, not by name.
void GravityEngineHelper::TrackMPCompleteBattle(std::int32_t type, std::int32_t index, std::string_view name, std::int32_t id,
                                                std::int32_t totalFinish, std::int32_t keypoint) {
  TrackAndFlush("$CompleteSection", {{"$section_type", std::to_string(type)},
                                     {"$main_section_no", index},
                                     {"$section_name", name},
                                     {"$section_id", id},
                                     {"$section_sum", totalFinish},
                                     {"$section_value", keypoint}});
}

// Four integers in a row: swapped arguments still compile. (12, 1, 3004, 50) sends level 12, item
// type 1, item id "3004" and level value 50.
void GravityEngineHelper::TrackMPUpLevel(std::int32_t lv, std::int32_t item_type, std::int32_t id, std::int32_t level_value) {
  TrackAndFlush("$UpdateLevel", {{"$user_level", lv},
                                 {"$level_value", level_value},
                                 {"$level_item_type", item_type},
                                 {"$level_item_id", std::to_string(id)}});
}

void InitializeCallbackImpl::onSuccess(const platform::AnalyticsProps& response) {
  core::Log::Info("[SDK] GravityEngine initialize finished");
  auto service = platform::AttributionService::Current();
  if (!response.is_null()) {
    // Invalid UTF-8 in the reply is replaced, where the default handler would throw.
    service->LogDebug(response.dump(-1, ' ', false, platform::AnalyticsProps::error_handler_t::replace));
  }
  // Must precede BindThirdPlatform, which skips the binding while the flag is false.
  GravityEngineHelper::SetSuccess(true);
  service->Flush();
  GravityEngineHelper::BindThirdPlatform(playerUID, "GEInitResultOK");
  // Runs last, with the flag already set; the response may be null here, as only the logging above
  // is guarded.
  if (OnSuccess) OnSuccess(response);
}

// OnSuccess is not run on failure; a caller can see the result through IsSuccess().
void InitializeCallbackImpl::onFailed(std::string_view errorMsg) {
  core::Log::Info("[SDK] GravityEngine initialize failed: " + std::string(errorMsg));
  GravityEngineHelper::SetSuccess(false);
  if (AnalyticsSDK::Instance().IsEnabled()) {
    platform::EventTrackingService::Current()->Track("net_log", {{"tag", "GEInitResultFail"}, {"playerUID", playerUID}});
  }
}

}  // namespace sdk
