/*
 * Connects the native real-name and play-time modules to the game through one replaceable
 * IHealthSDK. QZHealthSDK::Init fills the native callback slots and then starts the play-time
 * module; IsTimeOut and ResetTime send requests whose answers come back through those slots.
 * Pop-up answers go on to the registered listeners. The static helper forwards to the installed
 * object and does nothing when there is none.
 */
#include "sdk/HealthSDKHelper.h"

#include "core/Log.h"
#include "platform/native/QZAntiAddiction.h"
#include "platform/native/QZCombine.h"
#include "sdk/LoginSDKHelper.h"

namespace sdk {

namespace detail_HealthSDKHelper {
// Built on first use and returned by reference, so that SetSDKIns and Reset can replace the
// pointer itself.
std::shared_ptr<IHealthSDK>& Installed() {
  static std::shared_ptr<IHealthSDK> sdk = std::make_shared<QZHealthSDK>();
  return sdk;
}
}  // namespace detail_HealthSDKHelper

void QZHealthSDK::Init() {
  platform::QZCombineRealNameCallback realName;
  realName.successCallback = [](const platform::RealNameSuccessInfo& info) {
    core::Log::Info("[SDK] QZHealthSDK 认证成功!");
    // The ids come from the last stored login, while the birthday and age come from this result.
    // The login's own report passes "1" where this one passes "2".
    const platform::LoginSuccessInfo& login = QZCombinSDK::LoginSuccessInfo();
    platform::QZAntiAddictionBridge::Instance().RealName(login.unionId, login.openId, info.identityBirthday, info.identityAge,
                                                         "2");
  };
  realName.unRealNameCallback = [](const platform::UnRealNameInfo&) { core::Log::Info("[SDK] QZHealthSDK 未实名游客时间!"); };
  realName.cancelRealNameCallback = [](const platform::CommonInfo&) { core::Log::Info("[SDK] QZHealthSDK 实名认证取消!"); };
  realName.failedCallback = [](const platform::CommonInfo&) { core::Log::Info("[SDK] QZHealthSDK 实名认证Fail!"); };
  platform::QZCombineBridge::Instance().SetQZCombineRealNameCallback(std::move(realName));

  platform::IQZAntiAddiction& limits = platform::QZAntiAddictionBridge::Instance();
  // The copy outlives this object, whose destructor sets the flag to false; the slot tests it
  // before touching the listener list.
  std::shared_ptr<bool> alive = alive_;
  limits.SetQZANAntiAddictionCallback([this, alive](bool pass) {
    core::Log::Info(std::string("[SDK] QZHealthSDK 弹窗回调! ") + (pass ? "True" : "False"));
    if (*alive) msgDialogCallback_.Invoke(pass);
  });
  platform::QZANTimeOutCallback timeOut;
  // Captures nothing, so unlike the pop-up slot it needs no alive check.
  timeOut.timeOutCallback = [](const platform::TimeOutInfo& info) {
    core::Log::Info("[SDK] QZHealthSDK 到达防沉迷时间!" + info.remainTime + "/" + info.totalTime);
    platform::QZAntiAddictionBridge::Instance().AntiAddiction("2");
  };
  timeOut.timeNotUpCallback = [](const platform::TimeOutInfo& info) {
    core::Log::Info("[SDK] QZHealthSDK 未到达防沉迷时间!" + info.remainTime + "/" + info.totalTime);
  };
  limits.SetQZANTimeOutCallback(std::move(timeOut));
  // Started last, so that the slots are filled before the module can answer.
  limits.DoInit();
}

void QZHealthSDK::IsTimeOut() { platform::QZAntiAddictionBridge::Instance().IsTimeOut(); }

void QZHealthSDK::ResetTime() { platform::QZAntiAddictionBridge::Instance().AntiAddiction("1"); }

IHealthSDK* HealthSDKHelper::SDKIns() { return detail_HealthSDKHelper::Installed().get(); }

void HealthSDKHelper::SetSDKIns(std::shared_ptr<IHealthSDK> sdk) { detail_HealthSDKHelper::Installed() = std::move(sdk); }

// The new instance has no listeners and still needs Init.
void HealthSDKHelper::Reset() { detail_HealthSDKHelper::Installed() = std::make_shared<QZHealthSDK>(); }

void HealthSDKHelper::Init() {
  if (IHealthSDK* sdk = SDKIns()) sdk->Init();
}

// With no implementation the action is dropped and 0 returned.
ListenerId HealthSDKHelper::AddMsgDialogCallback(std::function<void(bool)> action) {
  IHealthSDK* sdk = SDKIns();
  return sdk ? sdk->AddMsgDialogCallback(std::move(action)) : 0;
}

void HealthSDKHelper::RemoveMsgDialogCallback(ListenerId id) {
  if (IHealthSDK* sdk = SDKIns()) sdk->RemoveMsgDialogCallback(id);
}

void HealthSDKHelper::IsTimeOut() {
  if (IHealthSDK* sdk = SDKIns()) sdk->IsTimeOut();
}

void HealthSDKHelper::ResetTime() {
  if (IHealthSDK* sdk = SDKIns()) sdk->ResetTime();
}

}  // namespace sdk
