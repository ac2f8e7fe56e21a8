/*
 * Runs one rewarded advert as a coroutine: the unit is mapped, shown, then polled between yields
 * until the video ends and the connection is not reported down, and only then is the result read.
 * The background scope covers the showing of the video, not the wait for the connection. A
 * process-wide failure count decides when a card owner is paid despite a failed advert.
 */
#include "sdk/VideoAdUtils.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "platform/analytics/AttributionService.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Delay.h"
#include "sdk/GravityEngineHelper.h"
#include "sdk/SdkHooks.h"
#include "sdk/TrackHelper.h"

namespace sdk {

namespace detail_VideoAdUtils {

// Keeps the game running behind a full-screen video and puts the setting back when it
// goes out of scope (or earlier, with Restore), on whichever path the flow leaves by.
class RunInBackgroundScope {
 public:
  RunInBackgroundScope() : engine_(platform::Engine::CurrentOrNull()) {
    if (engine_ == nullptr) return;
    saved_ = platform::Application::RunInBackground();
    platform::Application::SetRunInBackground(true);
    active_ = true;
  }
  ~RunInBackgroundScope() { Restore(); }
  RunInBackgroundScope(const RunInBackgroundScope&) = delete;
  RunInBackgroundScope& operator=(const RunInBackgroundScope&) = delete;

  void Restore() {
    if (!active_) return;
    // Cleared first, so the destructor does nothing after an explicit Restore and cannot overwrite
    // a value set since.
    active_ = false;
    // Only the engine the setting was changed on; it is still alive while its tasks go.
    if (platform::Engine::CurrentOrNull() == engine_) platform::Application::SetRunInBackground(saved_);
  }

 private:
  platform::Engine* engine_;
  bool saved_ = false;
  bool active_ = false;
};

}  // namespace detail_VideoAdUtils

std::int32_t VideoAdUtils::_num = 0;

platform::Task<> VideoAdUtils::ShowAsync(std::shared_ptr<VideoAd> ad, std::string adUnitId, std::function<void()> success,
                                         std::function<void()> failure) {
  std::string unit = adUnitId;
  if (std::optional<std::string> mapped = co_await SdkHooks::Game().QuillomarAdFor(adUnitId)) unit = *mapped;

  detail_VideoAdUtils::RunInBackgroundScope background;
  TrackAdLog(1, unit);
  if (!ad) {
    _num = 0;
    co_return;
  }
  if (!ad->Show(unit)) co_return;
  while (ad->IsShow()) co_await platform::Yield();
  background.Restore();

  // Only a reported false keeps the wait going; an empty optional ends it at once.
  for (std::optional<bool> up = SdkHooks::Session().IsMainConnected2(); up && !*up; up = SdkHooks::Session().IsMainConnected2()) {
    co_await platform::Yield();
  }
  core::Log::Info("[SDK] 广告播放完成！" + unit);

  if (ad->result()) {
    // A reward clears the count, so failures on both sides of it do not add up.
    _num = 0;
    if (success) success();
    TrackAdLog(2, unit);
    co_return;
  }
  SdkHooks::Ui().ShowTip(ad->Error());
  if (failure) failure();
  if (SdkHooks::Game().InActiveBuyForeverCard()) {
    ++_num;
    // With failAdCount 3, the first two failures run `failure` alone; at the third, 3 >= 3 clears
    // the count and `success` runs after `failure`.
    if (_num >= SdkHooks::Settings().failAdCount) {
      _num = 0;
      if (success) success();
    }
  }
}

void VideoAdUtils::TrackAdLog(std::int32_t id, std::string_view adId) {
  TrackHelper::TrackEvent("ad_log", {{"change_reason", std::to_string(id)}, {"location_name", adId}, {"location_id", 0}});
  if (GravityEngineHelper::IsSuccess() && id == 1) {
    platform::AttributionService::Current()->TrackAdShow("topon", adId, adId, "reward", "csj", 1.0);
  }
}

}  // namespace sdk
