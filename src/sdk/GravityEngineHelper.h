// The attribution service's wrapper: started after the platform login with the access
// token (a setting, never logged), initialised at the game login with the player's open
// ids, bound to the event-tracking account and device, and fed the standard game events
// (draws, sections, quests, shops, battles, levels), each followed by a flush.
//
//   sdk::GravityEngineHelper::InitSDK(token, nativeOpenId);
//   sdk::GravityEngineHelper::TrackMPQuest(0, "1001", "Daily login", 0);
//   if (sdk::GravityEngineHelper::IsSuccess()) ...
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/analytics/AttributionService.h"

namespace sdk {

class GravityEngineHelper {
 public:
  static constexpr int SilentPeriod = 7;

  // The map the service adds to its automatic events (the common player properties).
  static std::function<platform::AnalyticsProps()> GetEventCommonProps;

  // Creates and launches the service: channel from the login module's ad-tracking data
  // ("base_channel" without one), debug mode in Dev builds, automatic tracking of all
  // application events; the init-success flag goes false until the initialisation answers.
  static void InitSDK(std::string_view token, std::string_view clientId);
  static void Init(std::string_view clientID, std::string_view openId, std::string_view nickName, std::string_view userUID,
                   std::function<void(const platform::AnalyticsProps&)> action);
  static void InitWithWechat(std::string_view openId, std::string_view nickName, std::string_view userUID,
                             std::function<void(const platform::AnalyticsProps&)> action);
  static void InitWithIOS() {}
  static void SetSuccess(bool success);
  static bool IsSuccess() { return isSuccess_; }
  static void BindThirdPlatform(std::string_view playerUID, std::string_view way);

  static void TrackMPDraw(std::int32_t gacha_id, std::int32_t gacha_count);
  static void TrackMPCompleteSection(std::int32_t section_type, std::int32_t main_section_no);
  static void TrackMPQuest(std::int32_t quest_type, std::string_view quest_id, std::string_view quest_name,
                           std::int32_t quest_value);
  static void TrackMPOpenShop(std::int32_t shopId);
  // A shop-like screen reports its dialog name as the shop id.
  static void TrackMPOpenShop(std::string_view dialogName);
  static void TrackMPCompleteBattle(std::int32_t type, std::int32_t index, std::string_view name, std::int32_t id,
                                    std::int32_t totalFinish, std::int32_t keypoint);
  static void TrackMPUpLevel(std::int32_t lv, std::int32_t item_type, std::int32_t id, std::int32_t level_value);

  // The flags as at process start; GetEventCommonProps back to the common properties.
  static void Reset();

 private:
  static bool isSuccess_;
  static void TrackAndFlush(std::string_view eventName, const platform::AnalyticsProps& properties);
};

// The attribution service's initialisation callback.
class InitializeCallbackImpl : public platform::AttributionInitializeCallback {
 public:
  InitializeCallbackImpl(std::string userUID, std::function<void(const platform::AnalyticsProps&)> action)
      : OnSuccess(std::move(action)), playerUID(std::move(userUID)) {}

  void onSuccess(const platform::AnalyticsProps& response) override;
  void onFailed(std::string_view errorMsg) override;

  std::function<void(const platform::AnalyticsProps&)> OnSuccess;
  std::string playerUID;
};

}  // namespace sdk
