// The native SDK module for the rules for minors: it takes the player's real-name
// facts after login, watches the play time, shows its own pop-ups and decides whether
// a payment is allowed. Calls go out with the module name "QZAntiAddiction"; replies
// arrive at the callback object "QZAntiAddictionBridgeCallback".
//
//   platform::IQZAntiAddiction& limits = platform::QZAntiAddictionBridge::Instance();
//   limits.SetQZANAntiAddictionCallback([](bool mayGoOn) { ... });
//   limits.AntiAddiction("1");                        // a fresh check; the pop-up result follows
//
// Status codes: pop-up "0" true (the player may go on), anything else false; time-out
// "0" time is up, anything else (the empty status too) not yet; pay limit "0" allowed,
// anything else limited. Real-name replies are ignored (no record can be set).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/native/NativeMessages.h"
#include "platform/native/PlatformUtil.h"

namespace platform {

struct TimeOutInfo {
  std::string status;
  std::string message;
  std::string totalTime;
  std::string remainTime;
};

struct LimitPayInfo {
  std::string status;
  std::string message;
  std::string playerId;
  std::string serverId;
  std::string openId;
  std::string amount;
  std::string extra;
};

struct QZANTimeOutCallback {
  std::function<void(const TimeOutInfo&)> timeOutCallback;
  std::function<void(const TimeOutInfo&)> timeNotUpCallback;
};

struct QZANLimitPayCallback {
  std::function<void(const LimitPayInfo&)> successCallback;  // payment allowed
  std::function<void(const LimitPayInfo&)> limitedCallback;  // payment refused
};

struct QZANRealNameCallback {
  std::function<void(const CommonInfo&)> successCallback;
  std::function<void(const CommonInfo&)> failureCallback;
};

class IQZAntiAddiction {
 public:
  virtual ~IQZAntiAddiction() = default;

  // "doInit" through the init entry without an argument object, then the version registration.
  virtual void DoInit() = 0;
  // scene "1" right after a login, "2" after a successful real-name check.
  virtual void RealName(std::string_view unionId, std::string_view openId, std::string_view identityBirthday,
                        std::string_view identityAge, std::string_view scene) = 0;
  // scene "1" for a fresh check, "2" when the play time has run out.
  virtual void AntiAddiction(std::string_view scene) = 0;
  virtual void LimitPay(std::string_view playerId, std::string_view serverId, std::string_view openId, std::string_view amount,
                        std::string_view extra) = 0;
  // The answer arrives as QZANTimeOutCallback.
  virtual void IsTimeOut() = 0;

  virtual const std::function<void(bool)>& QZANAntiAddictionCallback() const = 0;
  virtual void SetQZANAntiAddictionCallback(std::function<void(bool)> action) = 0;
  virtual const std::optional<platform::QZANTimeOutCallback>& QZANTimeOutCallback() const = 0;
  virtual void SetQZANTimeOutCallback(platform::QZANTimeOutCallback record) = 0;
  virtual const std::optional<platform::QZANLimitPayCallback>& QZANLimitPayCallback() const = 0;
  virtual void SetQZANLimitPayCallback(platform::QZANLimitPayCallback record) = 0;
  // Read only, always empty.
  virtual const std::optional<platform::QZANRealNameCallback>& QZANRealNameCallback() const = 0;
};

class QZAntiAddiction final : public IQZAntiAddiction {
 public:
  static constexpr const char* SdkName = "QZAntiAddiction";

  void DoInit() override;
  void RealName(std::string_view unionId, std::string_view openId, std::string_view identityBirthday,
                std::string_view identityAge, std::string_view scene) override;
  void AntiAddiction(std::string_view scene) override;
  void LimitPay(std::string_view playerId, std::string_view serverId, std::string_view openId, std::string_view amount,
                std::string_view extra) override;
  void IsTimeOut() override;

  const std::function<void(bool)>& QZANAntiAddictionCallback() const override { return popup_; }
  void SetQZANAntiAddictionCallback(std::function<void(bool)> action) override { popup_ = std::move(action); }
  const std::optional<platform::QZANTimeOutCallback>& QZANTimeOutCallback() const override { return timeOut_; }
  void SetQZANTimeOutCallback(platform::QZANTimeOutCallback record) override { timeOut_ = std::move(record); }
  const std::optional<platform::QZANLimitPayCallback>& QZANLimitPayCallback() const override { return limitPay_; }
  void SetQZANLimitPayCallback(platform::QZANLimitPayCallback record) override { limitPay_ = std::move(record); }
  const std::optional<platform::QZANRealNameCallback>& QZANRealNameCallback() const override { return realName_; }

 private:
  std::function<void(bool)> popup_;
  std::optional<platform::QZANTimeOutCallback> timeOut_;
  std::optional<platform::QZANLimitPayCallback> limitPay_;
  std::optional<platform::QZANRealNameCallback> realName_;
};

class QZAntiAddictionBridge {
 public:
  static constexpr const char* CallbackObjectName = "QZAntiAddictionBridgeCallback";

  static IQZAntiAddiction& Instance();
  static void Reset();
};

class QZAntiAddictionBridgeCallback : public NativeMessageReceiver {
 public:
  bool ReceiveNativeMessage(std::string_view handler, const std::string& json) override;

  void QZANAntiAddictionCallback(const std::string& json);
  void QZANTimeOutCallback(const std::string& json);
  void QZANLimitPayCallback(const std::string& json);
  void QZANRealNameCallback(const std::string& json);
};

}  // namespace platform
