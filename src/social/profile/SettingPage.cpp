/*
 * Connects the page's controls with the stored audio and graphics settings and with the account
 * and service actions. Read copies the stored values into the controls; a tapped switch or a
 * changed ecoMode runs Save, which writes the controls back to both stores. The controls
 * themselves hold the state between the two, so Read belongs before the first Save, or the initial
 * look of the controls would be stored. InitComponent also drops the service buttons that do not
 * apply and gives each remaining one the kind that OnClickOtherBtn acts on.
 */
#include "social/profile/SettingPage.h"

#include <charconv>

#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/GameConfig.h"
#include "core/GameVersion.h"
#include "core/SettingHelper.h"
#include "data/params/SocialProfile.h"
#include "net/LoginHelper.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/ServiceSDKHelper.h"
#include "ui/TextDialogHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/PlatformTagHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "view/audio/AudioHelper.h"

namespace social {

namespace detail_SettingPage {

// Accepts a name only if all of it is a number: "10" gives 10, while "help", "3a" and an empty
// name give nothing, and the caller falls back to the position.
std::optional<std::int32_t> NameNumber(const std::string& name) {
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
  if (name.empty() || ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return v;
}

void Tip(std::string_view key) { ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key)).Forget(); }

// Opens a dialog known only by its name; a name without a configuration gives null. The name is
// taken by value so that the coroutine owns its text while it is suspended.
platform::Task<std::shared_ptr<ui::UIDialog>> OpenNamed(std::string name) {
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  if (config.DialogName.empty()) co_return nullptr;
  co_return co_await ui::UIDialogManager::Instance().Open(std::move(config), ui::UIDialog::Args{});
}

platform::Task<void> OpenMiniGames() {
  auto dialog = co_await OpenNamed("MiniGameEntrance");
  // The cast gives null both for a dialog that did not open and for one that is no mini-game
  // entrance, so either is passed over.
  if (auto* entrance = dynamic_cast<IMiniGameEntrance*>(dialog.get())) {
    entrance->ShowAllGames();
    entrance->SetTitle(player::UITextHelper::GetStr("MinigameEntTitle"));
  }
}

}  // namespace detail_SettingPage

using namespace detail_SettingPage;

void SettingPage::DescribeFields(ui::BindFieldList& f) {
  f.Controller("ecoMode", ecoMode);
  f.Control("list", list, "GList");
}

void SettingPage::InitComponent() {
  platform::GComponent* page = Content();
  if (!page) return;
  for (int t = 0; t < static_cast<int>(SwitchBtnType::Max); ++t) {
    // Names count from 1 and the enum from 0: switchBtn1 is Music and switchBtn6 is SkillTip. A
    // child that is no button leaves a null entry, which the switch methods tolerate.
    auto* button = dynamic_cast<platform::GButton*>(page->GetChild(core::CompositeFormat::Format("switchBtn{0}", t + 1)));
    switchBtns[static_cast<std::size_t>(t)] = button;
    if (button) {
      const auto type = static_cast<SwitchBtnType>(t);
      button->OnClick().Add([this, type](platform::EventContext&) { OnClickSwitch(type); });
    }
  }
  if (list) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    int p = 0;
    // p moves on only past a kept child, so it is at once the position in the list and the index
    // into otherBtns and otherKinds. The bound of Max keeps it within their 12 entries.
    while (p < list->NumChildren() && p < static_cast<int>(ButtonType::Max)) {
      platform::GObject* child = list->GetChildAt(p);
      auto* button = dynamic_cast<platform::GButton*>(child);
      const auto number = NameNumber(child->Name());
      bool keep = true;
      if (number) {
        switch (static_cast<ButtonType>(*number)) {
          case ButtonType::UserCenter:
            keep = sdk::LoginSDKHelper::HasUserCenter();
            break;
          case ButtonType::CDK:
            keep = unlock::PlatformTagHelper::CheckPlatformTag(config::ClientParameterTable::SettingOfCDKPlatformFlag);
            break;
          case ButtonType::Notification:
            keep = unlock::PlatformTagHelper::CheckPlatformTag(config::ClientParameterTable::SettingOfNoticePlatformFlag);
            break;
          case ButtonType::MiniGame:
            keep = unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::MiniGame, false);
            break;
          case ButtonType::UserDelete:
            keep = false;
            break;
          default:
            break;
        }
      }
      if (!keep) {
        // The next child moves into this position and is examined next.
        list->RemoveChild(child, true);
        continue;
      }
      // The number in the name wins because removals shift positions: once "2" is gone, the child
      // "3" sits at position 2 but still has to act as Announcement. A child without a number
      // takes the position it has after the removals.
      const auto kind = static_cast<ButtonType>(number ? *number : p);
      otherBtns[static_cast<std::size_t>(p)] = button;
      otherKinds[static_cast<std::size_t>(p)] = kind;
      if (button) button->OnClick().Add([this, kind](platform::EventContext&) { OnClickOtherBtn(kind); });
      ++p;
    }
  }
  if (ecoMode) ecoMode->OnChanged().Add([this](platform::EventContext&) { Save(); });
}

// Moves only the button's "on" controller, to page 1 or 0; storing is left to Save. Without a
// button or controller nothing happens, and Max, being 6, fails the index test.
void SettingPage::SetSwitchOn(SwitchBtnType type, bool on) {
  const auto i = static_cast<std::size_t>(type);
  platform::GButton* button = i < switchBtns.size() ? switchBtns[i] : nullptr;
  if (platform::Controller* c = button ? button->GetController("on") : nullptr) c->SetSelectedIndex(on ? 1 : 0);
}

bool SettingPage::GetSwitchOn(SwitchBtnType type) const {
  const auto i = static_cast<std::size_t>(type);
  platform::GButton* button = i < switchBtns.size() ? switchBtns[i] : nullptr;
  platform::Controller* c = button ? button->GetController("on") : nullptr;
  // A missing button or controller reads as off, and Save then stores it that way.
  return c && c->SelectedIndex() == 1;
}

void SettingPage::Read() {
  const view::AudioSetting& audio = view::AudioHelper::GetSeting();
  const core::SettingData graphics = core::SettingHelper::GetSavedData();
  // The store keeps mute flags while the switches show sound as on, hence the negation here and
  // again in Save.
  SetSwitchOn(SwitchBtnType::Music, !audio.bgmMute);
  SetSwitchOn(SwitchBtnType::Sound, !audio.sndMute);
  SetSwitchOn(SwitchBtnType::Shake, audio.vibrate != view::Vibrate::None);
  SetSwitchOn(SwitchBtnType::FPS, graphics.rate == core::FrameRate::High);
  SetSwitchOn(SwitchBtnType::Hud, graphics.battleHud);
  SetSwitchOn(SwitchBtnType::SkillTip, graphics.skillTip);
  // An ordinary change of selection runs Save through the handler from InitComponent, so loading
  // uses the silent setter.
  if (ecoMode) ecoMode->SetSelectedIndexSilently(static_cast<int>(graphics.sceneQuality));
}

void SettingPage::Save() {
  // Starting from the stored records keeps the fields that have no control on this page; only
  // those assigned below change.
  view::AudioSetting audio = view::AudioHelper::GetSeting();
  core::SettingData graphics = core::SettingHelper::GetSavedData();
  audio.bgmMute = !GetSwitchOn(SwitchBtnType::Music);
  audio.sndMute = !GetSwitchOn(SwitchBtnType::Sound);
  // The switch has two states for several strengths: on is stored as Low, whichever strength was
  // read before.
  audio.vibrate = GetSwitchOn(SwitchBtnType::Shake) ? view::Vibrate::Low : view::Vibrate::None;
  graphics.rate = GetSwitchOn(SwitchBtnType::FPS) ? core::FrameRate::High : core::FrameRate::SD;
  graphics.battleHud = GetSwitchOn(SwitchBtnType::Hud);
  graphics.skillTip = GetSwitchOn(SwitchBtnType::SkillTip);
  if (ecoMode) graphics.sceneQuality = static_cast<core::SceneQuality>(ecoMode->SelectedIndex());
  core::SettingHelper::Apply(graphics, true);
  view::AudioHelper::SetSetting(audio);
}

void SettingPage::OnClickSwitch(SwitchBtnType type) {
  // The flip has to come before Save, which reads the new state back from the switch.
  SetSwitchOn(type, !GetSwitchOn(type));
  Save();
}

// Acts on the kind fixed when the page was built, not on the button's position. The agent may be
// null, so the cases that read player data test it first; a kind without a case does nothing.
void SettingPage::OnClickOtherBtn(ButtonType kind) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  switch (kind) {
    case ButtonType::ChoiceServer:
      OpenNamed("SelectServerDialog").Forget();
      break;
    case ButtonType::CDK:
      OpenNamed("CodeDialog").Forget();
      break;
    case ButtonType::Notification:
    case ButtonType::Announcement:
      Tip("UnderConstruction");
      break;
    case ButtonType::PrivacyPolicy:
      ui::TextDialogHelper::OnPriClicked();
      break;
    case ButtonType::UserAgreement:
      ui::TextDialogHelper::OnUserClicked();
      break;
    case ButtonType::OfficialAccount:
      ui::ClipboardHelper::SetBuffer(config::ClientParameterTable::WechatOfficialAccount);
      Tip("CopiedToClipboard");
      break;
    case ButtonType::CustomerService: {
      // The request carries the player's id, name and levels, so without a loaded profile the tap
      // has no effect.
      if (!agent || !agent->Get<player::PlayerData>().HasProfile()) break;
      const auto& me = agent->Get<player::PlayerData>().info;
      const core::GameVersion* version = core::GameConfig::AppVersion();
      const std::string server = std::to_string(net::LoginHelper::GetServerID());
      // Several of these arguments are plain strings told apart only by position, so a swapped
      // pair would still compile.
      sdk::ServiceSDKHelper::AfterGame(sdk::ServiceReqData(
          version ? version->ToShortString() : std::string(), net::LoginHelper::GetSDKOpenIDOrAccount(), server, server,
          me.playerUid, me.playerName, std::to_string(me.level), std::to_string(me.vipLevel)));
      break;
    }
    case ButtonType::MiniGame:
      OpenMiniGames().Forget();
      break;
    case ButtonType::UserCenter: {
      if (!agent) break;
      const auto& me = agent->Get<player::PlayerData>().info;
      const std::string server = std::to_string(net::LoginHelper::GetServerID());
      sdk::LoginSDKHelper::UserCenter(
          sdk::UserCenterMsg{me.playerUid, me.playerName, std::to_string(me.level), server, server, std::to_string(me.vipLevel)});
      break;
    }
    case ButtonType::ActCode:
      OpenNamed("ActivityCodeDialog").Forget();
      break;
    default:
      break;
  }
}

}  // namespace social
