/*
 * Returns the static state of the SDK facades to its start, then puts in the recording back ends
 * and hooks that a test reads and sets. The reset runs at both ends of a bed's life, so a test
 * neither inherits state from the one before nor leaves its own behind.
 */
#include "sdk/testing/SdkTestBed.h"

#include "core/SettingHelper.h"

#include "core/Singleton.h"
#include "sdk/ADSDKHelper.h"
#include "sdk/AnalyticsSDK.h"
#include "sdk/DeviceSDKHelper.h"
#include "sdk/GravityEngineHelper.h"
#include "sdk/HealthSDKHelper.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/PaySDKHelper.h"
#include "sdk/PrivacySDKHelper.h"
#include "sdk/SDKHelper.h"
#include "sdk/SdkDataHelper.h"
#include "sdk/ServiceSDKHelper.h"
#include "sdk/SubMsgSDKHelper.h"
#include "sdk/TrackHelper.h"
#include "sdk/VideoAdUtils.h"

namespace sdk {

// A missing row gives nullopt, so ShowAsync keeps the unit it was given. There is no suspension,
// so a play passes this step in the same call.
platform::Task<std::optional<std::string>> TestSdkGame::QuillomarAdFor(std::string adUnitId) {
  auto it = adUnits.find(adUnitId);
  if (it == adUnits.end()) co_return std::nullopt;
  co_return it->second;
}

void SdkTestBed::ResetSdk() {
  ADSDKHelper::Reset();
  VideoAdUtils::Reset();
  GravityEngineHelper::Reset();
  TrackHelper::Reset();
  LoginSDKHelper::Reset();
  PaySDKHelper::Reset();
  HealthSDKHelper::Reset();
  PrivacySDKHelper::Reset();
  ServiceSDKHelper::Reset();
  SubMsgSDKHelper::Reset();
  ReportSDKHelper::Reset();
  DeviceSDKHelper::Reset();
  core::SettingHelper::SetDevice(nullptr);
  ClientFixSDKHelper::Reset();
  SdkDataHelper::Reset();
  DeviceInfoHelper::Reset();
  SdkHooks::Reset();
  core::Singleton::Clear();
}

SdkTestBed::SdkTestBed() {
  // Must come first: ResetSdk also resets the hooks, so run later it would undo the three setters
  // below.
  ResetSdk();
  platform::EventTrackingService::Install(tracking);
  platform::AttributionService::Install(attribution);
  SdkHooks::SetSession(session);
  SdkHooks::SetGame(game);
  SdkHooks::SetUi(ui);
}

SdkTestBed::~SdkTestBed() {
  ResetSdk();
  platform::EventTrackingService::Install(nullptr);
  platform::AttributionService::Install(nullptr);
}

std::vector<std::string> SdkTestBed::JsonOf(const char* sdkName, const char* funcName) {
  std::vector<std::string> out;
  for (const auto& call : Desktop().CallsTo(sdkName, funcName)) out.push_back(call.json);
  return out;
}

}  // namespace sdk
