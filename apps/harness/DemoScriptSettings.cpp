// The tour's settings loop: the player opens the own profile from the main screen's player widget,
// turns to its settings page by the settings tab, switches the music off, sets the graphics level to
// normal (the scene cameras then draw into the reduced scene texture) and taps the page's
// service column: the customer service (the platform's service page, given the player's server,
// name and levels) and the user centre (the platform account's page), both answered by the SDK
// layer's local peer; then closes the profile. The returning run (client --returning on) starts on
// the device store the tour left and finds the music off and the normal graphics level from the
// start, on the settings page too; then opens the base from the home tab bar and the temple from
// the assist tab, whose tables (the war college's research tree, the city levels, the building
// levels, the temple levels) that run reads from their CSV rows (--tables), so their build steps
// run as they load.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "camp/base/SLBDialog.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampCityLevelTable.h"
#include "config/SystemUnlockID.h"
#include "config/Temple.h"
#include "config/TempleLevelTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/SettingHelper.h"
#include "data/params/AppsClient.h"
#include "data/params/Unread.h"
#include "data/params/ViewScene.h"
#include "home/HomeTabWidget.h"
#include "home/MainDialog.h"
#include "modes/temple/TempleData.h"
#include "modes/temple/TempleDialog.h"
#include "platform/native/DesktopNativeSdk.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "player/PlayerData.h"
#include "social/profile/HeadBoxDialog.h"
#include "social/profile/PlayerMessageDialog.h"
#include "social/profile/RenameDialog.h"
#include "social/profile/SettingPage.h"
#include "ui/UIDialogManager.h"
#include "view/audio/AudioHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace client {

namespace detail_DemoScriptSettings {
using detail_DemoScript::WaitFor;

platform::GObject* Child(platform::GObject* parent, const char* name) {
  platform::GComponent* com = parent ? parent->AsCom() : nullptr;
  return com ? com->GetChild(name) : nullptr;
}

// At home: the own profile opened from the main screen's player widget; null (with an Error line)
// when it does not come.
platform::Task<std::shared_ptr<social::PlayerMessageDialog>> OpenOwnProfile() {
  auto main = DemoScript::Visible<home::MainDialog>("MainDialog");
  // The player widget is a component that takes taps, not a button.
  if (!detail_DemoScript::TapControl(main ? main->_player : nullptr, "the main screen's player widget")) co_return nullptr;
  std::shared_ptr<social::PlayerMessageDialog> profile;
  const auto opened = [&] {
    return (profile = DemoScript::Visible<social::PlayerMessageDialog>("PlayerMessageDialog")) != nullptr;
  };
  if (!co_await WaitFor(opened, "the own profile", {})) co_return nullptr;
  co_return profile;
}

// At home: the own profile opened and turned to its settings page by the settings tab; null (with
// an Error line) when a step does not come.
platform::Task<std::shared_ptr<social::PlayerMessageDialog>> OpenSettings() {
  std::shared_ptr<social::PlayerMessageDialog> profile = co_await OpenOwnProfile();
  if (!profile) co_return nullptr;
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

// The settings page's button of a graphics level (the page of its `ecoMode` controller).
platform::GObject* EcoButton(social::SettingPage& page, core::SceneQuality level) {
  const std::string name = "ecoBtn" + std::to_string(static_cast<int>(level));
  return page.Content() ? page.Content()->GetChild(name) : nullptr;
}

// Whether the scene sample rate is the normal graphics level's.
bool AtNormalSampleRate() {
  const auto& rates = data::ClientParameterFields::SampleRateArr;
  const auto normal = static_cast<std::size_t>(core::SceneQuality::Normal);
  return normal < rates.size() && data::ClientParameterFields::SampleRate == rates[normal];
}

// Closes the profile by its back button and waits for home; false (with an Error line) when it
// does not come.
platform::Task<bool> CloseProfile(std::shared_ptr<social::PlayerMessageDialog> profile) {
  if (!DemoScript::TapButton(profile->_backBtn, "the profile's back button")) co_return false;
  profile.reset();
  auto home = detail_DemoScript::WaitHome({"PlayerMessageDialog"}, "the own profile", {}, {});
  co_return co_await std::move(home);
}

// The own profile's rename screen: `name` typed and sent by its OK button; true once the server's
// record carries the name and the screen has closed by itself.
platform::Task<bool> Rename(social::PlayerMessageDialog& profile, std::string name) {
  if (!profile._infoPage || !DemoScript::TapButton(profile._infoPage->_changeNameBtn, "the profile's rename button"))
    co_return false;
  std::shared_ptr<social::RenameDialog> rename;
  const auto opened = [&] { return (rename = DemoScript::Visible<social::RenameDialog>("RenameDialog")) != nullptr; };
  if (!co_await WaitFor(opened, "the rename screen", {})) co_return false;
  if (!rename->_input) co_return false;
  rename->_input->SetText(name);
  if (!DemoScript::TapButton(rename->_okBtn, "the rename screen's OK button")) co_return false;
  rename.reset();
  const auto renamed = [name] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && agent->Get<player::PlayerData>().info.playerName == name &&
           !ui::UIDialogManager::Instance().GetDialog("RenameDialog");
  };
  co_return co_await WaitFor(renamed, "the new name in the player's record and the rename screen closed", {});
}

// The calls the local peer took of the platform module `sdk`'s function `func` so far.
std::size_t PeerCalls(const char* sdk, const char* func) {
  auto* peer = dynamic_cast<platform::DesktopNativeSdk*>(platform::QZSDKBridge::Current().get());
  return peer ? peer->CallsTo(sdk, func).size() : 0;
}
// The returning player opens the base from the home tab bar's Building tab and goes back home as
// the tour does. The base screen loads its tables as it opens; in the returning run they are the
// CSV rows, so the block tables' build steps run (the war college's tree of skills, the city
// levels' cap, the building levels' shown rows), which the packed bundle stores built.
platform::Task<bool> ComeBackToBase() {
  using detail_DemoScript::Click;
  detail_DemoScript::RegisterStandInTexture(data::ClientParameterFields::SlBBackgroundRes, 256, 256);
  auto bar = DemoScript::Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!Click(bar ? bar->shopBtn : nullptr, "the Building tab")) {
    core::Log::Error("[Demo] the returning player's home tab bar has no Building tab to tap");
    co_return false;
  }
  std::shared_ptr<camp::SLBDialog> base;
  auto built = [&] {
    base = DemoScript::Visible<camp::SLBDialog>("SLBDialog");
    return base && base->_world;
  };
  if (!co_await WaitFor(built, "the returning player's base screen", {})) co_return false;
  const std::size_t skills = config::CampAcademySkillTable::Instance().TalentIds().size();
  const std::int32_t cityCap = config::CampCityLevelTable::Instance().MaxCityLevel;
  if (skills == 0 || cityCap <= 0) {
    core::Log::Error("[Demo] the returning player's base tables were not built from their CSV rows: " + std::to_string(skills) +
                     " war college skills, city level cap " + std::to_string(cityCap));
    co_return false;
  }
  // As the tour leaves it: the base closed, then the main tab.
  base->Close();
  base.reset();
  bar = DemoScript::Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  auto home = detail_DemoScript::WaitHome({"SLBDialog"}, "the returning player's base screen");
  if (!co_await std::move(home)) co_return false;
  core::Log::Info(
      "[Demo] reach: the returning player's base opened from the Building tab, its tables built from their CSV "
      "rows: " +
      std::to_string(skills) + " war college skills, city level cap " + std::to_string(cityCap));
  co_return true;
}

// Then the temple from the assist tab's entry, whose screen loads the temple levels (block form)
// from their CSV rows as it opens, and back home.
platform::Task<bool> ComeBackToTemple() {
  if (!co_await detail_DemoScript::TapAssistEntry(config::SystemUnlockID::Temple, "temple")) co_return false;
  auto temple = co_await detail_DemoScript::WaitVisible<modes::TempleDialog>("TempleDialog", "the returning player's temple");
  if (!temple) co_return false;
  temple.reset();
  const config::Temple* today = modes::TempleHelper::GetTodayTempleConfig();
  const config::TempleLevel* first =
      today ? config::TempleLevelTable::Instance().GetLevel(static_cast<std::int32_t>(today->Race), 1) : nullptr;
  if (!first) {
    core::Log::Error(
        "[Demo] the returning player's temple levels were not built from their CSV rows: today's temple has no level 1");
    co_return false;
  }
  const std::vector<std::string> opened = {"TempleDialog", "AssistNavDialog"};
  if (!co_await detail_DemoScript::LeaveAssist(opened, "the returning player's temple")) co_return false;
  core::Log::Info(
      "[Demo] reach: the returning player's temple opened from the assist tab, its levels built from their CSV "
      "rows: " +
      today->TempleName + " level 1 is row " + std::to_string(first->ID));
  co_return true;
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
  // The graphics level's normal button: the scene cameras draw into the reduced scene texture from
  // then on (the normal level's sample rate), and the returning player starts with it.
  if (!TapButton(EcoButton(page, core::SceneQuality::Normal), "the settings page's normal graphics level")) co_return false;
  if (core::SettingHelper::GetSavedData().sceneQuality != core::SceneQuality::Normal || !AtNormalSampleRate()) {
    core::Log::Error("[Demo] the settings page's normal graphics level was not saved and applied");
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
  core::Log::Info(
      "[Demo] reach: the settings page's customer service and user centre opened from the own profile: "
      "the platform's peer took the service page and the account page once each, the music switched off, "
      "the graphics level set to normal");
  co_return true;
}

// The decoration box from the own profile's head button: each of its five pages turned by its tab,
// on each the first listed decoration other than the worn one chosen by its cell, and worn by the
// use button where the player owns it; the title page's second tab (the warfare titles) turned too.
platform::Task<bool> DemoScript::DressProfile() {
  using namespace detail_DemoScriptSettings;
  std::shared_ptr<social::PlayerMessageDialog> profile = co_await OpenOwnProfile();
  if (!profile) co_return false;
  if (!profile->_infoPage || !TapButton(profile->_infoPage->_changeHeadBtn, "the profile's head button")) co_return false;
  std::shared_ptr<social::HeadBoxDialog> box;
  const auto boxOpen = [&] { return (box = DemoScript::Visible<social::HeadBoxDialog>("HeadBoxDialog")) != nullptr; };
  if (!co_await WaitFor(boxOpen, "the decoration box", {})) co_return false;
  int turned = 0, chosen = 0, worn = 0;
  for (int i = 0; i < static_cast<int>(social::HeadBoxDialog::Page::Max); ++i) {
    platform::GObject* tab = box->_btnList ? box->_btnList->GetChildAt(i) : nullptr;
    if (!detail_DemoScript::TapControl(tab, "a decoration box tab")) co_return false;
    if (!box->_page || box->_page->SelectedIndex() != i || static_cast<std::size_t>(i) >= box->pages.size()) {
      core::Log::Error("[Demo] the decoration box's tab " + std::to_string(i) + " did not turn to its page");
      co_return false;
    }
    ++turned;
    auto* page = dynamic_cast<social::HeadPage*>(box->pages[static_cast<std::size_t>(i)]);
    if (!page || !page->_list) continue;
    if (auto* title = dynamic_cast<social::TitlePage*>(page);
        title && i == static_cast<int>(social::HeadBoxDialog::Page::Title) && title->_tab2)
      detail_DemoScript::TapControl(title->_tab2->Content(), "the title page's warfare tab");
    for (std::size_t k = 0; k < page->_ids.size() && static_cast<int>(k) < page->_list->NumChildren(); ++k) {
      if (page->_ids[k] == page->_UsedID) continue;
      const std::int32_t id = page->_ids[k];
      if (!detail_DemoScript::TapControl(page->_list->GetChildAt(static_cast<int>(k)), "a decoration's cell") ||
          page->_ID != id) {
        core::Log::Error("[Demo] the decoration box's cell of " + std::to_string(id) + " did not choose it");
        co_return false;
      }
      ++chosen;
      // The use page shows 1 or 2 for an owned decoration (2: the one worn).
      if (page->_state && page->_state->SelectedIndex() == 1) {
        if (!TapButton(page->_useBtn, "the decoration box's use button")) co_return false;
        ++worn;
      }
      break;
    }
  }
  if (!TapButton(box->_backBtn, "the decoration box's back button")) co_return false;
  box.reset();
  const auto boxGone = [] { return DemoScript::Visible<social::HeadBoxDialog>("HeadBoxDialog") == nullptr; };
  if (!co_await WaitFor(boxGone, "the decoration box to close", {})) co_return false;
  if (!co_await CloseProfile(std::move(profile))) co_return false;
  core::Log::Info("[Demo] reach: the decoration box opened from the own profile's head button: " + std::to_string(turned) +
                  " pages turned by their tabs, " + std::to_string(chosen) + " decorations chosen by their cells, " +
                  std::to_string(worn) + " owned ones worn by the use button");
  co_return true;
}

// At home: the own profile's rename screen twice: a new name, then the old one back.
platform::Task<bool> DemoScript::RenameFromProfile() {
  using namespace detail_DemoScriptSettings;
  std::shared_ptr<social::PlayerMessageDialog> profile = co_await OpenOwnProfile();
  if (!profile) co_return false;
  core::GameAgent* agent = core::GameAgent::Default();
  const std::string old = agent ? agent->Get<player::PlayerData>().info.playerName : std::string();
  if (old.empty() || !co_await Rename(*profile, old + " the Bold") || !co_await Rename(*profile, old)) co_return false;
  const std::string shown = profile->_infoPage && profile->_infoPage->_playerName ? profile->_infoPage->_playerName->Text() : "";
  if (!co_await CloseProfile(std::move(profile))) co_return false;
  core::Log::Info("[Demo] reach: the player renamed from the own profile's rename screen: " + old + " to " + old +
                  " the Bold and back, the profile shows " + shown);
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
  if (!AtNormalSampleRate() || !profile->_settingPage->ecoMode ||
      profile->_settingPage->ecoMode->SelectedIndex() != static_cast<int>(core::SceneQuality::Normal)) {
    core::Log::Error("[Demo] the returning player's graphics level is not the normal one the tour chose");
    co_return false;
  }
  if (!co_await CloseProfile(std::move(profile))) co_return false;
  core::Log::Info(
      "[Demo] reach: the returning player's stored settings read at start-up: the music the tour switched "
      "off stays off and the graphics level stays normal, on the settings page too");
  if (!co_await detail_DemoScriptSettings::ComeBackToBase()) co_return false;
  co_return co_await detail_DemoScriptSettings::ComeBackToTemple();
}

}  // namespace client
