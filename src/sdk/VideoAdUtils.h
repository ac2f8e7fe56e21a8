// The one way features play a rewarded video: maps the ad unit through the table
// WechatAdToDY, plays it with the game kept running in the background, waits for the
// end of the video and for the main connection, then runs `success` or `failure` once
// and reports the outcome to analytics ("ad_log"). An owner of the permanent month
// card whose adverts keep failing gets `success` too after FailAdCount failures.
//
//   sdk::VideoAdUtils::ShowAsync(sdk::AdSDK::Instance().videoAd, "adunit-123",
//                                [] { ClaimReward(); }, [] { ShowNothing(); }).Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/tasks/Task.h"
#include "sdk/ADSDKHelper.h"

namespace sdk {

class VideoAdUtils {
 public:
  // Asynchronous; callers start it without awaiting it. When `ad` is null or refuses
  // to show (another advert is on its way) no action runs. The run-in-background
  // setting is restored on every path.
  static platform::Task<> ShowAsync(std::shared_ptr<VideoAd> ad, std::string adUnitId, std::function<void()> success,
                                    std::function<void()> failure);
  // "ad_log" with "change_reason" `id` ("1" asked for, "2" granted), the unit and 0;
  // with `id` 1 and the attribution service started, its advert-show event too.
  static void TrackAdLog(std::int32_t id, std::string_view adId);

  // Failed adverts of an owner of the permanent month card, over the whole process.
  static std::int32_t FailedCount() { return _num; }
  static void Reset() { _num = 0; }

 private:
  static std::int32_t _num;
};

}  // namespace sdk
