/*
 * Tests the settings page on a component built in code: which service buttons survive, how
 * switches and graphics level travel to and from the store, and what the service buttons do. Build
 * binds a fresh page, and the page chooses its buttons at that moment, so platform flags and the
 * unlock table have to be set before it. Settings and tables are shared by the process; SetUp
 * remembers the stored settings, and TearDown restores them and unloads the unlock table.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/PlatformFlag.h"
#include "config/SystemUnlockTable.h"
#include "core/SettingHelper.h"
#include "data/params/SocialProfile.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/AccountDialogs.h"
#include "social/profile/SettingPage.h"
#include "social/testing/SocialScreenKit.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "view/audio/AudioHelper.h"

namespace social {
namespace {

using SW = SettingPage::SwitchBtnType;
using BT = SettingPage::ButtonType;

// The settings page of a "Profile" package built here: six switches with their "on"
// controller, the graphics controller and a service column of the buttons "0" (server),
// "1" (gift code), "2" (notifications), "3" (announcement), "6" (official account),
// "8" (mini-games), "9" (user centre), "10" (account deletion) and one without a number.
class SettingPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("UnderConstruction,Soon\nCopiedToClipboard,Copied\n");
    auto pkg = platform::UIPackage::AddPackage("Profile");
    platform::ObjectDesc page;
    // Four pages, so that index 3, which the switches test selects, exists.
    page.controllers.push_back({"ecoMode", {"0", "1", "2", "3"}});
    for (int i = 1; i <= 6; ++i) {
      platform::ObjectDesc sw;
      sw.name = "switchBtn" + std::to_string(i);
      sw.type = "button";
      sw.controllers.push_back({"on", {"0", "1"}});
      page.children.push_back(sw);
    }
    platform::ObjectDesc list;
    list.name = "list";
    list.type = "list";
    // The numbers have gaps and one name is a word, so kinds taken from names can be told from
    // kinds taken from positions.
    for (const char* name : {"0", "1", "2", "3", "6", "8", "9", "10", "help"}) {
      platform::ObjectDesc b;
      b.name = name;
      b.type = "button";
      list.children.push_back(b);
    }
    page.children.push_back(list);
    pkg->AddComponentDesc("SettingPage", page);
    // Both dialogs borrow the page's component, since the tests look at whether they open or what
    // text they get, not at their layout.
    for (const char* name : {"SystemTipDialog", "CodeDialog"}) {
      ui::UITemplateRow& row = bed_.Rows()[name];
      row.Name = name;
      row.Package = {"Profile"};
      row.Component = "SettingPage";
      row.Layer = ui::DialogLayer::Popop;
    }
    ui::UIDialogManager::Instance().RegisterAllDialog(AccountDialogTypes());
    savedAudio_ = view::AudioHelper::GetSeting();
    savedGraphics_ = core::SettingHelper::GetSavedData();
  }
  void TearDown() override {
    view::AudioHelper::SetSetting(savedAudio_);
    core::SettingHelper::Apply(savedGraphics_, true);
    // One test loads a table that locks the mini-games; unloading it keeps the lock from reaching
    // later tests.
    config::SystemUnlockTable::Instance().Unload();
  }

  // The page is given only a raw pointer, so object_ keeps the component alive while the test uses
  // its buttons. A second Build replaces object_, so a page from an earlier call should no longer
  // be used.
  std::shared_ptr<SettingPage> Build() {
    object_ = platform::UIPackage::CreateObject("Profile", "SettingPage");
    return ui::UIObjectWrap<platform::GComponent>::Create<SettingPage>(object_.get());
  }
  static std::vector<std::string> Column(const SettingPage& page) {
    std::vector<std::string> names;
    for (int i = 0; i < page.list->NumChildren(); ++i) names.push_back(page.list->GetChildAt(i)->Name());
    return names;
  }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }

  player::PlayerTestBed bed_;
  std::shared_ptr<platform::GObject> object_;
  view::AudioSetting savedAudio_;
  core::SettingData savedGraphics_;
};

TEST_F(SettingPageTest, TheServiceColumnDependsOnPlatformAndUnlock) {
  // The desktop build is no WeChat platform and no audit server: the gift code stays,
  // notifications and account deletion go; the mini-games stay while their unlock is open.
  auto page = Build();
  EXPECT_EQ(Column(*page), (std::vector<std::string>{"0", "1", "3", "6", "8", "9", "help"}));
  EXPECT_EQ(page->otherKinds[1], BT::CDK);
  EXPECT_EQ(page->otherKinds[6], static_cast<BT>(6));  // "help": its position

  // Puts the mini-games behind section 999, so their unlock check fails and the next page built
  // loses "8" as well.
  player::LoadCsvText(config::SystemUnlockTable::Instance(), "Name,Section\nstring,int32\nname,section\n,\nMiniGame,999\n");
  auto locked = Build();
  EXPECT_EQ(Column(*locked), (std::vector<std::string>{"0", "1", "3", "6", "9", "help"}));
}

TEST_F(SettingPageTest, SwitchesReadAndStoreTheAudioAndGraphicsSettings) {
  auto audio = view::AudioHelper::GetSeting();
  audio.vibrate = view::Vibrate::High;
  // Music and sound get opposite values, as do the battle HUD and skill tips below, so a switch
  // tied to its neighbour's field would be noticed.
  audio.bgmMute = true;
  audio.sndMute = false;
  view::AudioHelper::SetSetting(audio);
  auto graphics = core::SettingHelper::GetSavedData();
  graphics.rate = core::FrameRate::SD;
  graphics.battleHud = true;
  graphics.skillTip = false;
  graphics.sceneQuality = core::SceneQuality::Normal;
  core::SettingHelper::Apply(graphics, true);

  auto page = Build();
  page->Refresh();
  EXPECT_TRUE(page->GetSwitchOn(SW::Shake));  // a stored High reads as on
  EXPECT_FALSE(page->GetSwitchOn(SW::Music));
  EXPECT_TRUE(page->GetSwitchOn(SW::Sound));
  EXPECT_FALSE(page->GetSwitchOn(SW::FPS));
  EXPECT_TRUE(page->GetSwitchOn(SW::Hud));
  EXPECT_FALSE(page->GetSwitchOn(SW::SkillTip));
  // The quality's enum value serves as the page index, and Normal is 1.
  EXPECT_EQ(page->ecoMode->SelectedIndex(), 1);

  // Vibration off, then on again: stored as None, then Low; each tap stores both settings.
  Tap(page->switchBtns[static_cast<std::size_t>(SW::Shake)]);
  EXPECT_EQ(view::AudioHelper::GetSeting().vibrate, view::Vibrate::None);
  Tap(page->switchBtns[static_cast<std::size_t>(SW::Shake)]);
  EXPECT_EQ(view::AudioHelper::GetSeting().vibrate, view::Vibrate::Low);
  Tap(page->switchBtns[static_cast<std::size_t>(SW::FPS)]);
  EXPECT_EQ(core::SettingHelper::GetSavedData().rate, core::FrameRate::High);
  // The tap on the frame rate stored the quality too, so it has to come back as the value loaded
  // by Refresh.
  EXPECT_EQ(core::SettingHelper::GetSavedData().sceneQuality, core::SceneQuality::Normal);
  // No tap is needed here: the change of selection alone makes the page save.
  page->ecoMode->SetSelectedIndex(3);
  EXPECT_EQ(core::SettingHelper::GetSavedData().sceneQuality, core::SceneQuality::Super);
}

TEST_F(SettingPageTest, ServiceButtonsCopyTipAndOpen) {
  auto page = Build();
  // The index is a position, not a kind: with "2" removed the column starts 0, 1, 3, 6, so
  // position 3 holds the button named "6".
  Tap(page->otherBtns[3]);  // official account
  std::string clip;
  ui::ClipboardHelper::GetBuffer([&](const std::string& text) { clip = text; });
  EXPECT_EQ(clip, config::ClientParameterTable::WechatOfficialAccount);
  Tap(page->otherBtns[1]);  // gift code
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::ContainsDialog("CodeDialog"); }));

  // On a platform that keeps the notification button, its tap is answered only with a tip.
  const auto savedNotice = config::ClientParameterTable::SettingOfNoticePlatformFlag;
  config::ClientParameterTable::SettingOfNoticePlatformFlag = {static_cast<std::int32_t>(config::PlatformFlag::All)};
  auto withNotice = Build();
  // The flag is read only while the page is built, so it can be restored at once, before an
  // assertion could end the test early.
  config::ClientParameterTable::SettingOfNoticePlatformFlag = savedNotice;
  ASSERT_EQ(withNotice->otherKinds[2], BT::Notification);
  // Closes the dialog left open by the gift code tap; otherwise the last check could not tell
  // whether the notification tap had opened it.
  ui::UIHelper::CloseDialog("CodeDialog", true);
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<screen_kit::TipRecorder>("SystemTipDialog")});
  // The recorded texts are static, so they are emptied before the tap whose tip is awaited.
  screen_kit::TipRecorder::texts.clear();
  Tap(withNotice->otherBtns[2]);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return screen_kit::TipRecorder::Shown("Soon"); }));
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("CodeDialog"));
}

}  // namespace
}  // namespace social
