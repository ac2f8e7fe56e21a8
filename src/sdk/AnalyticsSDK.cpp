/*
 * Starts event tracking, then brings up attribution in two steps tied to the platform login and
 * the game login. Init settles isEnabled_ and registers OnLoginOK only if it stays on. The first
 * successful platform login either launches attribution or clears useGravityEngine_. Login reads
 * both switches, so the expected order is Init, platform login, then Login.
 */
#include "sdk/AnalyticsSDK.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/Singleton.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"
#include "sdk/GravityEngineHelper.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/SdkDataHelper.h"
#include "sdk/SdkHooks.h"

namespace sdk {

namespace detail_AnalyticsSDK {
const char* YesNo(bool value) { return value ? "True" : "False"; }
}  // namespace detail_AnalyticsSDK

AnalyticsSDK& AnalyticsSDK::Instance() { return core::Singleton::Get<AnalyticsSDK>(); }

void AnalyticsSDK::Init() {
  const std::string& codeName = SdkHooks::Settings().codeName;
  // Can only turn the switch off: an instance that ran Init under another code name stays off even
  // if Init runs again under "Release".
  isEnabled_ = isEnabled_ && (codeName == "Dev" || codeName == "Release");
  core::Log::Info(std::string("[SDK] AnalyticsSDK Init ") + detail_AnalyticsSDK::YesNo(isEnabled_));
  if (!isEnabled_) return;
  const SdkSettings& settings = SdkHooks::Settings();
  // Only warns; the service is still started with the empty value.
  if (settings.analyticsProjectKey.empty() || settings.analyticsServerUrl.empty()) {
    core::Log::Warn("[SDK] AnalyticsSDK: the event-tracking project key or receiver address is not set");
  }
  auto tracking = platform::EventTrackingService::Current();
  tracking->Init(settings.analyticsProjectKey, settings.analyticsServerUrl, false);
  tracking->EnableAutoTrack(35);
  loginListener_ = LoginSDKHelper::AddCallback([this](const LoginMsg& info) { OnLoginOK(info); });
  core::Log::Info("[SDK] LoginSDK AddCallback AnalyticsSDK");
}

void AnalyticsSDK::OnLoginOK(const LoginMsg& info) {
  // Returns before the listener is removed, so a failed or cancelled login leaves it waiting for
  // the next attempt.
  if (info.status != "success") return;
  if (useGravityEngine_) {
    if (SdkHooks::HasBootFlag(WechatAndroid) || SdkHooks::HasBootFlag(AndroidApp)) {
      GravityEngineHelper::InitSDK(SdkHooks::Settings().attributionAccessToken, info.nativeOpenID);
      core::Log::Info("[SDK] AnalyticsSDK GravityEngine InitSDK " + info.nativeOpenID);
    } else {
      // Without either Android flag attribution stays off for this instance, and Login stops after
      // the tracking part.
      useGravityEngine_ = false;
    }
  }
  core::Log::Info(std::string("[SDK] AnalyticsSDK OnLoginOK ") + detail_AnalyticsSDK::YesNo(useGravityEngine_) + " " +
                  info.nativeOpenID);
  // Removed after the first success, so a later platform login can't launch attribution a second
  // time.
  LoginSDKHelper::RemoveCallback(loginListener_);
  loginListener_ = 0;
}

void AnalyticsSDK::Login(std::string_view playerUID, std::string_view nickName, std::string_view sdkOpenID,
                         std::string_view nativeSDKOpenId, std::function<void(const platform::AnalyticsProps&)> action) {
  core::Log::Info("[SDK] AnalyticsSDK Login " + BootFlagsText(SdkHooks::Settings().bootFlags) + " " +
                  detail_AnalyticsSDK::YesNo(isEnabled_) + " " + detail_AnalyticsSDK::YesNo(useGravityEngine_) + " " +
                  std::string(nativeSDKOpenId) + " " + std::string(nickName));
  if (!isEnabled_) return;
  auto tracking = platform::EventTrackingService::Current();
  tracking->Login(playerUID);
  tracking->UserSetOnce({{"open_id", nativeSDKOpenId}});
  tracking->Flush();
  // The account, the open id and the flush above belong to event tracking and happen even when
  // attribution is off.
  if (!useGravityEngine_) return;
  tracking->Track("net_log", {{"tag", "GEInit"}, {"nativeSDKOpenId", nativeSDKOpenId}, {"sdkOpenID", sdkOpenID}});
  // Takes ownership of `action`, since the answer may come after Login has returned. The mini-game
  // id is read before `action` runs, so the caller's code can already use it; under WechatAndroid
  // that step is skipped. An empty `action` is allowed.
  auto completion = [action = std::move(action)](const platform::AnalyticsProps& response) {
    if (!SdkHooks::HasBootFlag(WechatAndroid)) SdkDataHelper::GetMiniGameId(response);
    if (action) action(response);
  };
  if (SdkHooks::HasBootFlag(WechatAndroid) || SdkHooks::HasBootFlag(AndroidApp)) {
    GravityEngineHelper::Init(sdkOpenID, nativeSDKOpenId, nickName, playerUID, completion);
  } else {
    GravityEngineHelper::InitWithWechat(nativeSDKOpenId, nickName, playerUID, completion);
  }
}

void AnalyticsSDK::Flush() {
  if (isEnabled_) platform::EventTrackingService::Current()->Flush();
}

// Empty when the application is not playing.
std::string AnalyticsSDK::GetDistinctId() {
  return platform::Application::IsPlaying() ? platform::SystemInfo::DeviceUniqueIdentifier() : std::string();
}

}  // namespace sdk
