/*
 * Puts the consent flow in front of the platform SDKs. Start registers a one-time listener and
 * opens the flow; agreement leads to StartSDKs, which initialises the facades one after another.
 */
#include "sdk/SdkStartup.h"

#include <memory>

#include "core/Log.h"
#include "platform/engine/Application.h"
#include "sdk/ADSDKHelper.h"
#include "sdk/AnalyticsSDK.h"
#include "sdk/DeviceSDKHelper.h"
#include "sdk/HealthSDKHelper.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/PaySDKHelper.h"
#include "sdk/PrivacySDKHelper.h"
#include "sdk/SDKHelper.h"
#include "sdk/SdkHooks.h"
#include "sdk/ServiceSDKHelper.h"
#include "sdk/SubMsgSDKHelper.h"
#include "sdk/TrackHelper.h"

namespace sdk {

void SdkStartup::Start() {
  // The graphics settings reach the screen through the device facade from their first use on.
  core::SettingHelper::SetDevice(std::make_shared<DeviceSettingDevice>());
  if (!PrivacySDKHelper::USE_SDK) {
    StartSDKs();
    return;
  }
  // The consent is answered once: a repeated answer must not start the SDKs twice.
  auto id = std::make_shared<ListenerId>(0);
  *id = PrivacySDKHelper::AddCallback([id](const PrivacyMsg& msg) {
    // The id is known only once AddCallback has returned, after this lambda was built, so both
    // share a heap slot that is filled in later.
    PrivacySDKHelper::RemoveCallback(*id);
    core::Log::Info(std::string("[SDK] PrivacySDKHelper ") + (msg.isAgree ? "True" : "False"));
    if (msg.isAgree) {
      StartSDKs();
    } else if (platform::Application::IsPlaying()) {
      platform::Application::Quit();
    }
  });
  // Comes after AddCallback because an answer that finds no listener is dropped.
  PrivacySDKHelper::Start(SdkHooks::Settings().quillomarGameName);
}

void SdkStartup::StartSDKs() {
  // Login goes first: the logout listener, the launch report and the channel read below all use
  // its facade.
  LoginSDKHelper::Init();
  LoginSDKHelper::AddLogoutCallback(&SDKHelper::OnLogout);
  HealthSDKHelper::Init();
  AnalyticsSDK::Instance().Init();
  PaySDKHelper::Init();
  ADSDKHelper::Init();
  ServiceSDKHelper::Init();
  SubMsgSDKHelper::Init();
  LoginSDKHelper::AddInitSDK(&ReportHelper::ReportLaunch);
  SdkHooks::Game().SetRemoteLogChannel(LoginSDKHelper::GetChannel());
  DeviceSDKHelper::Init();
}

}  // namespace sdk
