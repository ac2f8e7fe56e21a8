// The tour's settings loop: the player opens the own profile from the main screen's player widget,
// turns to its settings page by the settings tab, switches the music off and taps the page's
// service column: the customer service (the platform's service page, given the player's server,
// name and levels) and the user centre (the platform account's page), both answered by the SDK
// layer's local peer; then closes the profile. The returning run (client --returning on) starts on
// the device store the tour left and finds the music off from the start, on the settings page too.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "home/MainDialog.h"
#include "platform/native/DesktopNativeSdk.h"
#include "platform/uitk/GObject.h"
#include "social/profile/PlayerMessageDialog.h"
#include "social/profile/SettingPage.h"
#include "view/audio/AudioHelper.h"

namespace client {

namespace detail_DemoScript {
// DemoScript.cpp's wait, bounded on both clocks, with its Error line when it gives up.
platform::Task<bool> WaitFor(const std::function<bool()>& done, const char* what, std::function<std::string()> detail);
platform::Task<bool> WaitHome(std::vector<std::string> gone, std::string from, std::function<bool()> also,
                              std::string after);
}  // namespace detail_DemoScript

namespace detail_DemoScriptSettings {
using detail_DemoScript::WaitFor;

platform::GObject* Child(platform::GObject* parent, const char* name) {
  platform::GComponent* com = parent ? parent->AsCom() : nullptr;
  return com ? com->GetChild(name) : nullptr;
}

// At home: the own profile opened from the main screen's player widget and turned to its settings
// page by the settings tab; null (with an Error line) when a step does not come.
platform::Task<std::shared_ptr<social::PlayerMessageDialog>> OpenSettings() {
  auto main = DemoScript::Visible<home::MainDialog>("MainDialog");
  // The player widget is a component that takes taps, not a button.
  if (!detail_DemoScript::TapControl(main ? main->_player : nullptr, "the main screen's player widget")) co_return nullptr;
  std::shared_ptr<social::PlayerMessageDialog> profile;
  const auto opened = [&] {
    return (profile = DemoScript::Visible<social::PlayerMessageDialog>("PlayerMessageDialog")) != nullptr;
  };
  if (!co_await WaitFor(opened, "the own profile", {})) co_return nullptr;
  if (!DemoScript::TapButton(Child(profile->Content.get(), "settingTab"), "the profile's settings tab")) co_return nullptr;
  const auto onSettings = [&] {
    return profile->_page && profile->_page->SelectedIndex() == static_cast<int>(social::PlayerMessageDialog::Page::Setting) &&
           profile->_settingPage;
  };
  if (!co_await WaitFor(onSettings, "the profile's settings page", {})) co_return nullptr;
  co_return profile;
}

// The settings page's music switch, and whether it shows on.
platform::GObject* MusicSwitch(social::SettingPage& page) {
  const std::string name = "switchBtn" + std::to_string(static_cast<int>(social::SettingPage::SwitchBtnType::Music) + 1);
  return page.Content() ? page.Content()->GetChild(name) : nullptr;
}

// Closes the profile by its back button and waits for home; false (with an Error line) when it
// does not come.
platform::Task<bool> CloseProfile(std::shared_ptr<social::PlayerMessageDialog> profile) {
  if (!DemoScript::TapButton(profile->_backBtn, "the profile's back button")) co_return false;
  profile.reset();
  auto home = detail_DemoScript::WaitHome({"PlayerMessageDialog"}, "the own profile", {}, {});
  co_return co_await std::move(home);
}

// The calls the local peer took of the platform module `sdk`'s function `func` so far.
std::size_t PeerCalls(const char* sdk, const char* func) {
  auto* peer = dynamic_cast<platform::DesktopNativeSdk*>(platform::QZSDKBridge::Current().get());
  return peer ? peer->CallsTo(sdk, func).size() : 0;
}
}  // namespace detail_DemoScriptSettings

platform::Task<bool> DemoScript::OpenServicesFromSettings() {
  using namespace detail_DemoScriptSettings;
  using ButtonType = social::SettingPage::ButtonType;
  std::shared_ptr<social::PlayerMessageDialog> profile = co_await OpenSettings();
  if (!profile) co_return false;
  social::SettingPage& page = *profile->_settingPage;
  const bool musicBefore = page.GetSwitchOn(social::SettingPage::SwitchBtnType::Music);
  if (!TapButton(MusicSwitch(page), "the settings page's music switch")) co_return false;
  if (!musicBefore || page.GetSwitchOn(social::SettingPage::SwitchBtnType::Music) || !view::AudioHelper::GetSeting().bgmMute) {
    core::Log::Error(std::string("[Demo] the settings page's music switch did not turn the music off (it showed ") +
                     (musicBefore ? "on" : "off") + " before the tap)");
    co_return false;
  }
  const std::size_t serviceBefore = PeerCalls("QZService", "afterEnterGame");
  const std::size_t centreBefore = PeerCalls("QZCombine", "doUserCenter");
  const std::string service = std::to_string(static_cast<int>(ButtonType::CustomerService));
  const std::string centre = std::to_string(static_cast<int>(ButtonType::UserCenter));
  if (!TapButton(Child(page.list, service.c_str()), "the settings page's customer service button")) co_return false;
  if (!TapButton(Child(page.list, centre.c_str()), "the settings page's user centre button")) co_return false;
  const std::size_t serviceCalls = PeerCalls("QZService", "afterEnterGame") - serviceBefore;
  const std::size_t centreCalls = PeerCalls("QZCombine", "doUserCenter") - centreBefore;
  if (serviceCalls != 1 || centreCalls != 1) {
    core::Log::Error("[Demo] the settings page's service buttons reached the platform's peer " + std::to_string(serviceCalls) +
                     " and " + std::to_string(centreCalls) + " times (once each expected)");
    co_return false;
  }
  if (!co_await CloseProfile(std::move(profile))) co_return false;
  core::Log::Info("[Demo] reach: the settings page's customer service and user centre opened from the own profile: "
                  "the platform's peer took the service page and the account page once each, the music switched off");
  co_return true;
}

platform::Task<bool> DemoScript::ComeBack() {
  using namespace detail_DemoScriptSettings;
  // Read from the device store when the audio started, before any screen.
  if (!view::AudioHelper::GetSeting().bgmMute) {
    core::Log::Error("[Demo] the returning player's music is on: the stored audio settings were not read at start-up");
    co_return false;
  }
  std::shared_ptr<social::PlayerMessageDialog> profile = co_await OpenSettings();
  if (!profile) co_return false;
  if (profile->_settingPage->GetSwitchOn(social::SettingPage::SwitchBtnType::Music)) {
    core::Log::Error("[Demo] the returning player's settings page shows the music on");
    co_return false;
  }
  if (!co_await CloseProfile(std::move(profile))) co_return false;
  core::Log::Info("[Demo] reach: the returning player's stored settings read at start-up: the music the tour switched "
                  "off stays off, on the settings page too");
  co_return true;
}

}  // namespace client
