// The login facade: the game's one way to the platform account. LoginSDKHelper forwards
// to the installed ILoginSDK, QZCombinSDK by default, which drives the native login
// module and gives every login listener one LoginMsg per login reply. With no
// implementation every call does nothing and answers false or the empty text.
//
//   auto id = sdk::LoginSDKHelper::AddCallback([](const sdk::LoginMsg& msg) {
//     if (msg.status == "success") UseAccount(msg.sdkOpenID, msg.token);
//   });
//   sdk::LoginSDKHelper::Init();                        // once, at SDK start
//   if (sdk::LoginSDKHelper::IsInited()) sdk::LoginSDKHelper::Login();
//   sdk::LoginSDKHelper::DoADTrackingReport("ENTER", {"playerId", uid});
//
// The login token travels in LoginMsg and the stored login record only; it is never logged.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native/QZCombine.h"
#include "sdk/ActionList.h"

namespace sdk {

// The platform login result given to the login chain and the login screen.
struct LoginMsg {
  std::string status;  // "success", "cancel" or "fail"
  std::int32_t code = 0;
  std::string error;
  std::string sdkOpenID;     // the platform account's open id
  std::string token;         // the platform login token
  std::string nativeOpenID;  // the platform user id
  bool firstLogin = false;
  std::any data;
};

struct UserCenterMsg {
  std::string playerId;
  std::string playerName;
  std::string playerLevel;
  std::string serverId;
  std::string serverName;  // the server id as text, as for payments
  std::string vipLevel;
};

class ILoginSDK {
 public:
  virtual ~ILoginSDK() = default;
  virtual bool IsInited() const = 0;
  virtual void Init(std::string_view gameVersion) = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void UserCenter(const UserCenterMsg& msg) = 0;
  virtual ListenerId AddCallback(std::function<void(const LoginMsg&)> action) = 0;
  virtual void RemoveCallback(ListenerId id) = 0;
  virtual ListenerId AddLogoutCallback(std::function<void()> action) = 0;
  virtual void RemoveLogoutCallback(ListenerId id) = 0;
  virtual void DoSwitchAccount() = 0;
  virtual std::string GetChannel() = 0;
  virtual std::string GetCodeID() = 0;
};

// A login implementation that can send ad-tracking reports.
class IADReport {
 public:
  virtual ~IADReport() = default;
  virtual void DoADTrackingReport(std::string_view eventName, std::string_view json) = 0;
};

// A login implementation that calls back once it has started.
class IInitSDK {
 public:
  virtual ~IInitSDK() = default;
  virtual void AddInitCallback(std::function<void()> action) = 0;
};

class QZCombinSDK : public ILoginSDK, public IADReport {
 public:
  QZCombinSDK() = default;
  ~QZCombinSDK() override { *alive_ = false; }
  QZCombinSDK(const QZCombinSDK&) = delete;
  QZCombinSDK& operator=(const QZCombinSDK&) = delete;

  bool IsInited() const override { return isInited_; }
  bool IsLoginSuccess() const { return isLoginSuccess_; }
  // Resets the login state and the stored record (listeners stay), fills the module's
  // init, login and logout slots, then starts the module.
  void Init(std::string_view gameVersion) override;
  void Login() override;
  // The listeners hear of it only when the module answers.
  void Logout() override;
  void UserCenter(const UserCenterMsg& msg) override;
  ListenerId AddCallback(std::function<void(const LoginMsg&)> action) override { return callbacks_.Add(std::move(action)); }
  void RemoveCallback(ListenerId id) override { callbacks_.Remove(id); }
  ListenerId AddLogoutCallback(std::function<void()> action) override { return logoutCallbacks_.Add(std::move(action)); }
  void RemoveLogoutCallback(ListenerId id) override { logoutCallbacks_.Remove(id); }
  void DoSwitchAccount() override;
  std::string GetChannel() override;
  std::string GetCodeID() override;
  void DoADTrackingReport(std::string_view eventName, std::string_view json) override;

  // The last successful login's record (empty texts after Init).
  static const platform::LoginSuccessInfo& LoginSuccessInfo();
  static void ClearLoginSuccessInfo();

 private:
  void OnLoginSuccess(const platform::LoginSuccessInfo& r);
  void OnLoginEnded(const char* status);
  void OnLogout();

  ActionList<const LoginMsg&> callbacks_;
  ActionList<> logoutCallbacks_;
  bool isLoginSuccess_ = false;
  bool isInited_ = false;
  // Set when this instance goes, so that a module slot it filled does nothing afterwards.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The stand-by implementation for builds without a native SDK.
class DefLoginSDK : public ILoginSDK {
 public:
  bool IsInited() const override { return true; }
  void Init(std::string_view) override {}
  void Login() override {}
  void Logout() override {}
  void UserCenter(const UserCenterMsg&) override {}
  ListenerId AddCallback(std::function<void(const LoginMsg&)>) override { return 0; }
  void RemoveCallback(ListenerId) override {}
  ListenerId AddLogoutCallback(std::function<void()>) override { return 0; }
  void RemoveLogoutCallback(ListenerId) override {}
  void DoSwitchAccount() override {}
  std::string GetChannel() override { return {}; }
  std::string GetCodeID() override { return {}; }
};

class LoginSDKHelper {
 public:
  // The implementation; a QZCombinSDK unless another was installed.
  static ILoginSDK* SDKIns();
  static void SetSDKIns(std::shared_ptr<ILoginSDK> sdk);
  // A new QZCombinSDK, as at process start.
  static void Reset();

  // SDKIns.Init with the application's build version text.
  static void Init();
  static void Login();
  static void Logout();
  static void DoSwitchAccount();
  static void UserCenter(const UserCenterMsg& msg);
  static ListenerId AddCallback(std::function<void(const LoginMsg&)> action);
  static void RemoveCallback(ListenerId id);
  static ListenerId AddLogoutCallback(std::function<void()> action);
  static void RemoveLogoutCallback(ListenerId id);
  // Registered with an implementation that offers IInitSDK; otherwise run at once.
  static void AddInitSDK(std::function<void()> initCallback);
  static std::string GetChannel();
  static std::string GetCodeID();
  static bool IsInited();
  static bool HasUserCenter() { return true; }
  // An ad-tracking report; `array` holds key, value, key, value... An odd count sends
  // the empty parameter text. A repeated key is a caller's error (core::ArgumentException).
  static void DoADTrackingReport(std::string_view eventName, const std::vector<std::string>& array);
};

}  // namespace sdk
