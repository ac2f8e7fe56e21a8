// One fact read from the attribution service's answer at the analytics login: the
// advert mini-game id under "ad_params" / "minigameauto".
//
//   sdk::SdkDataHelper::GetMiniGameId(response);     // {"ad_params":{"minigameauto":"12"}}
//   int id = sdk::SdkDataHelper::MiniGameId;          // 12; -1 until one arrives
#pragma once

#include <cstdint>

#include "platform/analytics/EventTrackingService.h"

namespace sdk {

class SdkDataHelper {
 public:
  static std::int32_t MiniGameId;
  static constexpr const char* MiniGameAutoPermission = "minigameauto";
  static constexpr const char* ad_params = "ad_params";

  // Reads "ad_params" -> "minigameauto" as a decimal integer (text or number) into
  // MiniGameId; anything else leaves it as it is.
  static void GetMiniGameId(const platform::AnalyticsProps& value);
  static void Reset() { MiniGameId = -1; }
};

}  // namespace sdk
