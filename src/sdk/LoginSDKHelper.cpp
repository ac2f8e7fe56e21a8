/*
 * Carries login, logout and ad-tracking traffic between the game and the native login module.
 * Requests go from LoginSDKHelper to the installed ILoginSDK; QZCombinSDK passes them to the
 * native bridge, and the replies return through the slots its Init fills. Each login reply becomes
 * one LoginMsg for the listeners, and a success also replaces the login record. That record is
 * static, so it is shared by all instances and is read by the health code too. Init must run
 * before Login, or no slot is there to take the reply.
 */
#include "sdk/LoginSDKHelper.h"

#include <nlohmann/json.hpp>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "platform/native/QZAntiAddiction.h"
#include "sdk/SdkHooks.h"

namespace sdk {

namespace detail_LoginSDKHelper {

// Built on first use; the reference lets SetSDKIns and Reset swap the object.
std::shared_ptr<ILoginSDK>& Installed() {
  static std::shared_ptr<ILoginSDK> sdk = std::make_shared<QZCombinSDK>();
  return sdk;
}

platform::LoginSuccessInfo& StoredLogin() {
  static platform::LoginSuccessInfo info;
  return info;
}

// Reused by every ad-tracking report.
nlohmann::ordered_json& CacheDict() {
  // The ordered type keeps insertion order, so a report lists its parameters in the caller's
  // order.
  static nlohmann::ordered_json dict = nlohmann::ordered_json::object();
  return dict;
}

}  // namespace detail_LoginSDKHelper

// ---- QZCombinSDK ----

const platform::LoginSuccessInfo& QZCombinSDK::LoginSuccessInfo() { return detail_LoginSDKHelper::StoredLogin(); }

void QZCombinSDK::ClearLoginSuccessInfo() { detail_LoginSDKHelper::StoredLogin() = platform::LoginSuccessInfo(); }

// Old state is cleared first and the module started last, so an answer finds its slot filled and
// is not wiped by the reset.
void QZCombinSDK::Init(std::string_view gameVersion) {
  isLoginSuccess_ = false;
  isInited_ = false;
  ClearLoginSuccessInfo();
  core::Log::Info("[SDK] QZCombinSDK Init!!");
  platform::IQZCombine& combine = platform::QZCombineBridge::Instance();
  // Each slot holds its own copy of this flag, which stays valid after the instance is gone and
  // then reads false.
  std::shared_ptr<bool> alive = alive_;
  combine.SetQZCombineInitCallback([this, alive](bool ok) {
    if (*alive) isInited_ = ok;
  });
  // The three slots are filled by position: success, cancel, fail.
  combine.SetQZCombineLoginCallback(platform::QZCombineLoginCallback{[this, alive](const platform::LoginSuccessInfo& r) {
                                                                       if (*alive) OnLoginSuccess(r);
                                                                     },
                                                                     [this, alive](const platform::CommonInfo&) {
                                                                       if (*alive) OnLoginEnded("cancel");
                                                                     },
                                                                     [this, alive](const platform::CommonInfo&) {
                                                                       if (*alive) OnLoginEnded("fail");
                                                                     }});
  // The reply's bool is ignored: either value counts as a logout.
  combine.AddQZCombineLogoutCallback([this, alive](bool) {
    if (*alive) OnLogout();
  });
  combine.DoInit(gameVersion);
}

// The record is stored before the listeners run, so they can already read LoginSuccessInfo().
// isLoginSuccess_ is set after them, so a listener should go by msg.status and not by
// IsLoginSuccess().
void QZCombinSDK::OnLoginSuccess(const platform::LoginSuccessInfo& r) {
  detail_LoginSDKHelper::StoredLogin() = r;
  core::Log::Info("[SDK] QZCombinSDK LoginCallback  Success!!");
  LoginMsg msg;
  msg.status = "success";
  // Two different ids: openId becomes sdkOpenID, while userId becomes nativeOpenID.
  msg.sdkOpenID = r.openId;
  msg.nativeOpenID = r.userId;
  msg.token = r.token;
  callbacks_.Invoke(msg);
  isLoginSuccess_ = true;
  platform::QZAntiAddictionBridge::Instance().RealName(r.unionId, r.openId, r.identityBirthday, r.identityAge, "1");
}

// The status text doubles as the error text, and the ids and token stay empty. The stored record
// is left alone, so one from an earlier login survives a cancelled or failed attempt.
void QZCombinSDK::OnLoginEnded(const char* status) {
  core::Log::Info(std::string("[SDK] QZCombinSDK LoginCallback  ") + status + "!!");
  LoginMsg msg;
  msg.status = status;
  msg.error = status;
  callbacks_.Invoke(msg);
  isLoginSuccess_ = false;
}

void QZCombinSDK::OnLogout() {
  // Cleared before the listeners run, so they already see the player as logged out. The stored
  // record is kept.
  isLoginSuccess_ = false;
  logoutCallbacks_.Invoke();
}

// Returns without a result; the outcome arrives later through the login slots.
void QZCombinSDK::Login() {
  core::Log::Info("[SDK] QZCombinSDK DoLogin!!");
  platform::QZCombineBridge::Instance().DoLogin();
}

void QZCombinSDK::Logout() { platform::QZCombineBridge::Instance().DoLogout(); }

void QZCombinSDK::UserCenter(const UserCenterMsg& msg) {
  platform::QZCombineBridge::Instance().DoUserCenter(msg.playerId, msg.playerName, msg.playerLevel, msg.serverId, msg.serverName,
                                                     msg.vipLevel);
}

void QZCombinSDK::DoSwitchAccount() { platform::QZCombineBridge::Instance().DoSwitchAccount(); }

std::string QZCombinSDK::GetChannel() { return platform::QZCombineBridge::Instance().GetChannelId(); }

std::string QZCombinSDK::GetCodeID() { return platform::QZCombineBridge::Instance().GetChannelTemplateId(); }

void QZCombinSDK::DoADTrackingReport(std::string_view eventName, std::string_view json) {
  platform::QZCombineBridge::Instance().DoADTrackingReport(eventName, json);
  // The whole parameter text is logged, so callers must not put the token in it.
  core::Log::Info("[SDK] DoADTrackingReport:" + std::string(eventName) + " json:" + std::string(json));
}

// ---- LoginSDKHelper ----

ILoginSDK* LoginSDKHelper::SDKIns() { return detail_LoginSDKHelper::Installed().get(); }

// Listeners belong to the instance and do not move to the new one. Null is accepted and turns the
// forwarding calls into no-ops.
void LoginSDKHelper::SetSDKIns(std::shared_ptr<ILoginSDK> sdk) { detail_LoginSDKHelper::Installed() = std::move(sdk); }

void LoginSDKHelper::Reset() {
  detail_LoginSDKHelper::Installed() = std::make_shared<QZCombinSDK>();
  // The record is static, so replacing the instance does not clear it.
  QZCombinSDK::ClearLoginSuccessInfo();
  detail_LoginSDKHelper::CacheDict() = nlohmann::ordered_json::object();
}

void LoginSDKHelper::Init() {
  if (ILoginSDK* sdk = SDKIns()) sdk->Init(SdkHooks::AppVersion());
}

void LoginSDKHelper::Login() {
  if (ILoginSDK* sdk = SDKIns()) sdk->Login();
}

void LoginSDKHelper::Logout() {
  if (ILoginSDK* sdk = SDKIns()) sdk->Logout();
}

void LoginSDKHelper::DoSwitchAccount() {
  if (ILoginSDK* sdk = SDKIns()) sdk->DoSwitchAccount();
}

void LoginSDKHelper::UserCenter(const UserCenterMsg& msg) {
  if (ILoginSDK* sdk = SDKIns()) sdk->UserCenter(msg);
}

// The id is valid for the implementation installed now; 0 means nothing was registered.
ListenerId LoginSDKHelper::AddCallback(std::function<void(const LoginMsg&)> action) {
  ILoginSDK* sdk = SDKIns();
  return sdk ? sdk->AddCallback(std::move(action)) : 0;
}

void LoginSDKHelper::RemoveCallback(ListenerId id) {
  if (ILoginSDK* sdk = SDKIns()) sdk->RemoveCallback(id);
}

ListenerId LoginSDKHelper::AddLogoutCallback(std::function<void()> action) {
  ILoginSDK* sdk = SDKIns();
  return sdk ? sdk->AddLogoutCallback(std::move(action)) : 0;
}

void LoginSDKHelper::RemoveLogoutCallback(ListenerId id) {
  if (ILoginSDK* sdk = SDKIns()) sdk->RemoveLogoutCallback(id);
}

void LoginSDKHelper::AddInitSDK(std::function<void()> initCallback) {
  // The cast of a null pointer is null, so with no implementation the callback also runs at once.
  // QZCombinSDK does not offer IInitSDK either, so there it may run while IsInited() is still
  // false.
  if (auto* init = dynamic_cast<IInitSDK*>(SDKIns())) {
    init->AddInitCallback(std::move(initCallback));
  } else if (initCallback) {
    initCallback();
  }
}

std::string LoginSDKHelper::GetChannel() {
  ILoginSDK* sdk = SDKIns();
  return sdk ? sdk->GetChannel() : std::string();
}

std::string LoginSDKHelper::GetCodeID() {
  ILoginSDK* sdk = SDKIns();
  return sdk ? sdk->GetCodeID() : std::string();
}

bool LoginSDKHelper::IsInited() {
  ILoginSDK* sdk = SDKIns();
  return sdk != nullptr && sdk->IsInited();
}

void LoginSDKHelper::DoADTrackingReport(std::string_view eventName, const std::vector<std::string>& array) {
  auto* report = dynamic_cast<IADReport*>(SDKIns());
  // Leaves before looking at the array, so a repeated key throws only when the implementation can
  // report.
  if (report == nullptr) return;
  std::string json;
  // Zero is even, so an empty array sends "{}", while an odd count sends an empty text.
  // {"playerId", "7", "level", "3"} gives {"playerId":"7","level":"3"}.
  if (array.size() % 2 == 0) {
    nlohmann::ordered_json& dict = detail_LoginSDKHelper::CacheDict();
    // Keys left from the previous report would otherwise be sent again or trip the duplicate
    // check.
    dict = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < array.size(); i += 2) {
      // Tested first because operator[] would silently overwrite the earlier value. The throw
      // comes before anything is sent, and the half-filled map is emptied by the next report.
      if (dict.contains(array[i])) {
        throw core::ArgumentException("An item with the same key has already been added. Key: " + array[i]);
      }
      dict[array[i]] = array[i + 1];
    }
    // Replaces invalid UTF-8 in a key or value, so that bad text does not make dump throw.
    json = dict.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
  report->DoADTrackingReport(eventName, json);
}

}  // namespace sdk
