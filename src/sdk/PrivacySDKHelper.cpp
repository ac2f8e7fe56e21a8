/*
 * Routes the game's privacy calls to one installed IPrivacySDK, which starts out as a
 * QZPrivacySDK. Listeners are added first, then Start opens the consent flow on the native bridge;
 * the answer comes back through DoCallback and reaches the listeners as a PrivacyMsg. With a null
 * SDK installed, the facade's calls do nothing.
 */
#include "sdk/PrivacySDKHelper.h"

#include <string>

#include "core/Log.h"
#include "platform/native/QZPrivacy.h"

namespace sdk {

namespace detail_PrivacySDKHelper {
// Built on first use, so a caller running during static initialisation still finds an SDK.
std::shared_ptr<IPrivacySDK>& Installed() {
  static std::shared_ptr<IPrivacySDK> sdk = std::make_shared<QZPrivacySDK>();
  return sdk;
}
}  // namespace detail_PrivacySDKHelper

bool PrivacySDKHelper::USE_SDK = true;

void QZPrivacySDK::Start(std::string_view gameName) {
  core::Log::Info("[SDK] QZPrivacySDK Start");
  platform::IQZPrivacy& privacy = platform::QZPrivacyBridge::Instance();
  std::shared_ptr<bool> alive = alive_;
  // The lambda tests its own copy of the flag because the bridge can hold it longer than this
  // object lives. The destructor sets the flag to false, and a late answer then never touches
  // `this`.
  privacy.AddQZPRAuthCallback([this, alive](bool isAgree, bool hasUsedChannelPrivacy) {
    if (*alive) DoCallback(isAgree, hasUsedChannelPrivacy);
  });
  const std::string name(gameName);
  privacy.Start({name + "用户协议", name + "隐私协议", name + "儿童隐私保护"},
                {{"phone", "读取手机设备信息权限"}, {"storage", "存储权限"}, {"location", "获取定位权限"}}, "", "");
}

void QZPrivacySDK::DoCallback(bool isAgree, bool hasUsedChannelPrivacy) {
  core::Log::Info(std::string("[SDK] QZPrivacySDK DoCallback isAgree ") + (isAgree ? "True" : "False"));
  if (callback_.Empty()) return;
  callback_.Invoke(PrivacyMsg{isAgree, hasUsedChannelPrivacy});
}

void QZPrivacySDK::OpenText() {
  core::Log::Info("[SDK] QZPrivacySDK CheckAuth");
  platform::QZPrivacyBridge::Instance().CheckAuth();
}

IPrivacySDK* PrivacySDKHelper::SDKIns() { return detail_PrivacySDKHelper::Installed().get(); }

void PrivacySDKHelper::SetSDKIns(std::shared_ptr<IPrivacySDK> sdk) { detail_PrivacySDKHelper::Installed() = std::move(sdk); }

void PrivacySDKHelper::Reset() {
  // Listeners belong to the SDK object, so those added to the previous one don't carry over to
  // this one.
  detail_PrivacySDKHelper::Installed() = std::make_shared<QZPrivacySDK>();
  USE_SDK = true;
}

void PrivacySDKHelper::Start(std::string_view gameName) {
  if (IPrivacySDK* sdk = SDKIns()) sdk->Start(gameName);
}

void PrivacySDKHelper::OpenText() {
  if (IPrivacySDK* sdk = SDKIns()) sdk->OpenText();
}

ListenerId PrivacySDKHelper::AddCallback(std::function<void(const PrivacyMsg&)> action) {
  IPrivacySDK* sdk = SDKIns();
  // 0 stands for "nothing registered" when no SDK is installed.
  return sdk ? sdk->AddCallback(std::move(action)) : 0;
}

void PrivacySDKHelper::RemoveCallback(ListenerId id) {
  if (IPrivacySDK* sdk = SDKIns()) sdk->RemoveCallback(id);
}

}  // namespace sdk
