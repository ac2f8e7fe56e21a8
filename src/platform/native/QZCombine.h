// The native SDK module for the account: start, login, account switch, logout, user
// centre, payment, real-name check, ad-tracking reports and channel ids. Calls go out
// with the module name "QZCombine"; replies arrive as messages to the callback object
// "QZCombineBridgeCallback" and run the actions of the handler records set in the slots.
//
//   platform::IQZCombine& combine = platform::QZCombineBridge::Instance();
//   combine.SetQZCombineLoginCallback(platform::QZCombineLoginCallback{
//       [](const platform::LoginSuccessInfo& r) { ... }, [](const platform::CommonInfo&) {}, {}});
//   combine.DoLogin();
//
// Status codes: init and logout "0" true, anything else false; login "0" success,
// "10002" cancel, anything else failure; pay "0" success, "11003" cancel, "11005"
// unknown, anything else failure; real name "0" success, "13001" no real name (guest
// time), "13002" cancelled, anything else failure. A slot left empty drops its replies.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/native/NativeMessages.h"
#include "platform/native/PlatformUtil.h"

namespace platform {

// A successful login: status and message of the reply, the rest from its "data".
struct LoginSuccessInfo {
  std::string uuid;
  std::string status;
  std::string message;
  std::string openId;
  std::string token;
  std::string userId;
  std::string unionId;
  std::string channelId;
  std::string identityBirthday;
  std::string identityAge;
  std::string paymentCode;
  std::string passportCode;
};

struct PayInfo {
  std::string status;
  std::string message;
  std::string orderId;
  std::string gameOrderId;
};

struct RealNameSuccessInfo {
  std::string status;
  std::string message;
  std::string identityBirthday;
  std::string identityAge;
};

// The guest play time of a player without a real name.
struct UnRealNameInfo {
  std::string status;
  std::string message;
  std::string totalTime;
  std::string remainTime;
};

enum class PaySignType { md5 = 0, rsa = 1 };
// "md5", "rsa".
const char* PaySignTypeName(PaySignType type);

struct QZCombineLoginCallback {
  std::function<void(const LoginSuccessInfo&)> successCallback;
  std::function<void(const CommonInfo&)> cancelCallback;
  std::function<void(const CommonInfo&)> failedCallback;
};

struct QZCombinePayCallback {
  std::function<void(const PayInfo&)> successCallback;
  std::function<void(const PayInfo&)> cancelCallback;
  std::function<void(const PayInfo&)> failedCallback;
  // The outcome is still open.
  std::function<void(const PayInfo&)> unknownCallback;
};

struct QZCombineRealNameCallback {
  std::function<void(const RealNameSuccessInfo&)> successCallback;
  std::function<void(const UnRealNameInfo&)> unRealNameCallback;
  std::function<void(const CommonInfo&)> cancelRealNameCallback;
  std::function<void(const CommonInfo&)> failedCallback;
};

class IQZCombine {
 public:
  virtual ~IQZCombine() = default;

  // "doInit" through the init entry with "gameVersion", then the version registration.
  virtual void DoInit(std::string_view gameVersion) = 0;
  virtual void DoLogin() = 0;
  virtual void DoSwitchAccount() = 0;
  // A logout, asked for or not, arrives as QZCombineLogoutCallback.
  virtual void DoLogout() = 0;
  virtual void DoUserCenter(std::string_view playerId, std::string_view playerName, std::string_view playerLevel,
                            std::string_view serverId, std::string_view serverName, std::string_view vipLevel) = 0;
  virtual void DoPay(std::string_view playerId, std::string_view playerName, std::string_view playerLevel,
                     std::string_view serverId, std::string_view serverName, std::string_view goodsId, std::string_view goodsName,
                     std::string_view payAmount, std::string_view gameOrderId, PaySignType paySignType, std::string_view vipLevel,
                     std::string_view notifyExt, std::string_view notifyURL) = 0;
  // "params" is the parameters' JSON text as one text value.
  virtual void DoADTrackingReport(std::string_view eventName, std::string_view paramsJson) = 0;
  // The native texts; a null answer reads as the empty text.
  virtual std::string GetADTrackingData() = 0;
  virtual std::string GetChannelId() = 0;
  virtual std::string GetChannelTemplateId() = 0;

  // Handler slots. The logout slot holds a list: Add combines with what is there.
  virtual const std::function<void(bool)>& QZCombineInitCallback() const = 0;
  virtual void SetQZCombineInitCallback(std::function<void(bool)> action) = 0;
  virtual const std::optional<platform::QZCombineLoginCallback>& QZCombineLoginCallback() const = 0;
  virtual void SetQZCombineLoginCallback(platform::QZCombineLoginCallback record) = 0;
  virtual const std::vector<std::function<void(bool)>>& QZCombineLogoutCallback() const = 0;
  virtual void SetQZCombineLogoutCallback(std::function<void(bool)> action) = 0;
  virtual void AddQZCombineLogoutCallback(std::function<void(bool)> action) = 0;
  virtual const std::optional<platform::QZCombinePayCallback>& QZCombinePayCallback() const = 0;
  virtual void SetQZCombinePayCallback(platform::QZCombinePayCallback record) = 0;
  virtual const std::optional<platform::QZCombineRealNameCallback>& QZCombineRealNameCallback() const = 0;
  virtual void SetQZCombineRealNameCallback(platform::QZCombineRealNameCallback record) = 0;
  // Read only, always empty: no handler can be registered for these messages.
  virtual const std::function<void(bool)>& QZCombineExitGameCallback() const = 0;
  virtual const std::function<void(bool)>& QZCombineBindCallback() const = 0;
};

class QZCombine final : public IQZCombine {
 public:
  static constexpr const char* SdkName = "QZCombine";

  void DoInit(std::string_view gameVersion) override;
  void DoLogin() override;
  void DoSwitchAccount() override;
  void DoLogout() override;
  void DoUserCenter(std::string_view playerId, std::string_view playerName, std::string_view playerLevel,
                    std::string_view serverId, std::string_view serverName, std::string_view vipLevel) override;
  void DoPay(std::string_view playerId, std::string_view playerName, std::string_view playerLevel, std::string_view serverId,
             std::string_view serverName, std::string_view goodsId, std::string_view goodsName, std::string_view payAmount,
             std::string_view gameOrderId, PaySignType paySignType, std::string_view vipLevel, std::string_view notifyExt,
             std::string_view notifyURL) override;
  void DoADTrackingReport(std::string_view eventName, std::string_view paramsJson) override;
  std::string GetADTrackingData() override;
  std::string GetChannelId() override;
  std::string GetChannelTemplateId() override;

  const std::function<void(bool)>& QZCombineInitCallback() const override { return init_; }
  void SetQZCombineInitCallback(std::function<void(bool)> action) override { init_ = std::move(action); }
  const std::optional<platform::QZCombineLoginCallback>& QZCombineLoginCallback() const override { return login_; }
  void SetQZCombineLoginCallback(platform::QZCombineLoginCallback record) override { login_ = std::move(record); }
  const std::vector<std::function<void(bool)>>& QZCombineLogoutCallback() const override { return logout_; }
  void SetQZCombineLogoutCallback(std::function<void(bool)> action) override;
  void AddQZCombineLogoutCallback(std::function<void(bool)> action) override;
  const std::optional<platform::QZCombinePayCallback>& QZCombinePayCallback() const override { return pay_; }
  void SetQZCombinePayCallback(platform::QZCombinePayCallback record) override { pay_ = std::move(record); }
  const std::optional<platform::QZCombineRealNameCallback>& QZCombineRealNameCallback() const override { return realName_; }
  void SetQZCombineRealNameCallback(platform::QZCombineRealNameCallback record) override { realName_ = std::move(record); }
  const std::function<void(bool)>& QZCombineExitGameCallback() const override { return none_; }
  const std::function<void(bool)>& QZCombineBindCallback() const override { return none_; }

 private:
  std::function<void(bool)> init_;
  std::optional<platform::QZCombineLoginCallback> login_;
  std::vector<std::function<void(bool)>> logout_;
  std::optional<platform::QZCombinePayCallback> pay_;
  std::optional<platform::QZCombineRealNameCallback> realName_;
  std::function<void(bool)> none_;
};

class QZCombineBridge {
 public:
  static constexpr const char* CallbackObjectName = "QZCombineBridgeCallback";

  // The module instance, made on first use; the running engine gets the callback object.
  static IQZCombine& Instance();
  // Drops the instance and its slots, as at process start (tests; a fresh start-up).
  static void Reset();
};

// The callback object's component: one handler per message of the module.
class QZCombineBridgeCallback : public NativeMessageReceiver {
 public:
  bool ReceiveNativeMessage(std::string_view handler, const std::string& json) override;

  void QZCombineInitCallback(const std::string& json);
  void QZCombineLoginCallback(const std::string& json);
  void QZCombineLogoutCallback(const std::string& json);
  void QZCombinePayCallback(const std::string& json);
  void QZCombineExitGameCallback(const std::string& json);
  void QZCombineRealNameCallback(const std::string& json);
  void QZCombineQueryLocalProductsCallback(const std::string& json);
  void QZCombineBindCallback(const std::string& json);
};

}  // namespace platform
