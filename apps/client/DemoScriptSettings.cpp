// The tour's settings loop: the player opens the own profile from the main screen's player widget,
// turns to its settings page by the settings tab and taps the page's service column: the customer
// service (the platform's service page, given the player's server, name and levels) and the user
// centre (the platform account's page), both answered by the SDK layer's local peer; then closes
// the profile.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "core/Log.h"
#include "home/MainDialog.h"
#include "platform/native/DesktopNativeSdk.h"
#include "platform/uitk/GObject.h"
#include "social/profile/PlayerMessageDialog.h"
#include "social/profile/SettingPage.h"

namespace client {

namespace detail_DemoScript {
// DemoScript.cpp's wait, bounded on both clocks, with its Error line when it gives up.
platform::Task<bool> WaitFor(const std::function<bool()>& done, const char* what, std::function<std::string()> detail);
platform::Task<bool> WaitHome(std::vector<std::string> gone, std::string from, std::function<bool()> also,
                              std::string after);
}  // namespace detail_DemoScript

namespace detail_DemoScriptSettings {
using detail_DemoScript::WaitFor;

// A tap on a control that is not a button (the player widget is a component that takes taps).
bool Tap(platform::GObject* control, const char* what) {
  const bool taken = control && control->FireClick();
  core::Log::Info(std::string("[Demo] tap ") + what + (taken ? "" : " (not taken)"));
  return taken;
}

platform::GObject* Child(platform::GObject* parent, const char* name) {
  platform::GComponent* com = parent ? parent->AsCom() : nullptr;
  return com ? com->GetChild(name) : nullptr;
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
  auto main = Visible<home::MainDialog>("MainDialog");
  if (!Tap(main ? main->_player : nullptr, "the main screen's player widget")) co_return false;
  std::shared_ptr<social::PlayerMessageDialog> profile;
  const auto opened = [&] { return (profile = Visible<social::PlayerMessageDialog>("PlayerMessageDialog")) != nullptr; };
  if (!co_await WaitFor(opened, "the own profile", {})) co_return false;
  if (!TapButton(Child(profile->Content.get(), "settingTab"), "the profile's settings tab")) co_return false;
  const auto onSettings = [&] {
    return profile->_page && profile->_page->SelectedIndex() == static_cast<int>(social::PlayerMessageDialog::Page::Setting);
  };
  if (!co_await WaitFor(onSettings, "the profile's settings page", {})) co_return false;
  social::SettingPage* page = profile->_settingPage.get();
  platform::GObject* column = page ? page->list : nullptr;
  const std::size_t serviceBefore = PeerCalls("QZService", "afterEnterGame");
  const std::size_t centreBefore = PeerCalls("QZCombine", "doUserCenter");
  const std::string service = std::to_string(static_cast<int>(ButtonType::CustomerService));
  const std::string centre = std::to_string(static_cast<int>(ButtonType::UserCenter));
  if (!TapButton(Child(column, service.c_str()), "the settings page's customer service button")) co_return false;
  if (!TapButton(Child(column, centre.c_str()), "the settings page's user centre button")) co_return false;
  const std::size_t serviceCalls = PeerCalls("QZService", "afterEnterGame") - serviceBefore;
  const std::size_t centreCalls = PeerCalls("QZCombine", "doUserCenter") - centreBefore;
  if (serviceCalls != 1 || centreCalls != 1) {
    core::Log::Error("[Demo] the settings page's service buttons reached the platform's peer " + std::to_string(serviceCalls) +
                     " and " + std::to_string(centreCalls) + " times (once each expected)");
    co_return false;
  }
  if (!TapButton(profile->_backBtn, "the profile's back button")) co_return false;
  profile.reset();
  auto home = detail_DemoScript::WaitHome({"PlayerMessageDialog"}, "the own profile", {}, {});
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: the settings page's customer service and user centre opened from the own profile: "
                  "the platform's peer took the service page and the account page once each");
  co_return true;
}

}  // namespace client
