// The event-tracking service's wrapper: starts it, logs the player in once the game
// login has succeeded, and owns the switch that enables all tracking (only builds with
// the code name Dev or Release keep it on). After the first successful platform login
// it starts the attribution service (GravityEngineHelper.h).
//
//   sdk::AnalyticsSDK::Instance().Init();                       // at SDK start
//   sdk::AnalyticsSDK::Instance().Login(uid, name, sdkOpenId, nativeOpenId, nullptr);
//   if (sdk::AnalyticsSDK::Instance().IsEnabled()) ...
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/analytics/EventTrackingService.h"
#include "sdk/ActionList.h"

namespace sdk {

struct LoginMsg;

class AnalyticsSDK {
 public:
  // The one instance, made on first use by the framework's singleton holder.
  static AnalyticsSDK& Instance();

  // Keeps the switch on only for Dev and Release builds; when on, starts the
  // event-tracking service with the project key and receiver address and listens for
  // the first successful platform login.
  void Init();
  // The platform login listener: the first success starts the attribution service.
  void OnLoginOK(const LoginMsg& info);
  // The game login has succeeded: log the account in and initialise the attribution
  // service; `action` runs with the attribution service's answer.
  void Login(std::string_view playerUID, std::string_view nickName, std::string_view sdkOpenID, std::string_view nativeSDKOpenId,
             std::function<void(const platform::AnalyticsProps&)> action);
  void Flush();

  bool IsEnabled() const { return isEnabled_; }
  bool UseGravityEngine() const { return useGravityEngine_; }
  // The device's unique identifier.
  static std::string GetDistinctId();

 private:
  bool isEnabled_ = true;
  bool useGravityEngine_ = true;
  ListenerId loginListener_ = 0;
};

}  // namespace sdk
