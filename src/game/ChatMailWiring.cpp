#include "game/ChatMailWiring.h"

#include <memory>
#include <vector>

#include "battleui/BattleScreenServices.h"
#include "camp/buildings/CampServices.h"
#include "config/Talent.h"
#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/TalentHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatDialog.h"
#include "social/chat/ChatEmoji.h"
#include "social/chat/ChatHelper.h"
#include "social/chat/ChatLines.h"
#include "social/chat/ChatSettingDialog.h"
#include "social/chat/ChatShowWarp.h"
#include "social/mail/MailScreens.h"
#include "social/redpacket/RedPacketScreens.h"
#include "social/redpacket/RegionRedPacketData.h"
#include "social/redpacket/RegionRedPacketPresenter.h"
#include "ui/UIDialogManager.h"

namespace game {

namespace detail_ChatMailWiring {

// The widgets the home screens show (the chat tickers, the red-packet widget), stepped every
// frame while their host lives.
struct Stepped {
  std::weak_ptr<platform::GObject> host;
  std::shared_ptr<social::ChatShowWarp> ticker;  // null for the red-packet widget
};

std::vector<Stepped>& SteppedWidgets() {
  static std::vector<Stepped> widgets;
  return widgets;
}

void StepWidgets() {
  auto& widgets = SteppedWidgets();
  std::erase_if(widgets, [](const Stepped& t) {
    auto host = t.host.lock();
    return !host || host->IsDisposed();
  });
  const std::vector<Stepped> now = widgets;
  for (const Stepped& t : now) {
    if (t.ticker) {
      t.ticker->Update();
    } else if (auto host = t.host.lock()) {
      if (auto* show = dynamic_cast<social::Unit_RegionRedPacketShow*>(host.get())) show->Step();
    }
  }
}

// Steps the widgets in the late step of every frame: after the frame's pushes are handled and
// before the nodes forget that they changed.
class WidgetStepper : public platform::Component {
 public:
  void LateUpdate() override { StepWidgets(); }
};

platform::Ref<WidgetStepper>& Stepper() {
  static platform::Ref<WidgetStepper> stepper;
  return stepper;
}

Stepped* FindStepped(platform::GObject& host) {
  for (Stepped& t : SteppedWidgets()) {
    if (t.host.lock().get() == &host) return &t;
  }
  return nullptr;
}

void KeepStepped(Stepped widget) {
  SteppedWidgets().push_back(std::move(widget));
  if (!Stepper()) {
    auto* go = platform::GameObject::Create("ChatMailWidgets");
    platform::Object::DontDestroyOnLoad(go);
    Stepper() = go->AddComponent<WidgetStepper>();
  }
}

void ShowLobbyTicker(platform::GObject& host) {
  Stepped* held = FindStepped(host);
  std::shared_ptr<social::ChatShowWarp> ticker = held ? held->ticker : nullptr;
  if (!ticker) {
    ticker = ui::UIObjectWrap<platform::GComponent>::Create<social::ChatShowWarp>(&host);
    KeepStepped({host.weak_from_this(), ticker});
  }
  ticker->Show(pbproto::ChatChannelType::ChatChannelLobby);
}

// The red-packet entry of the main screen: the widget shows the first grabbable packet and their
// number; a plain button shows the number as its title.
void ShowRedPacket(platform::GObject& entry, int count) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (auto* show = dynamic_cast<social::Unit_RegionRedPacketShow*>(&entry)) {
    const auto packets = social::RegionRedPacketHelper::GetHandleRegionRedPacketInfo(*agent);
    if (packets.empty()) return;
    show->SetInfo(packets.front(), count);
    if (!FindStepped(entry)) KeepStepped({entry.weak_from_this(), nullptr});
  } else if (auto* button = dynamic_cast<platform::GButton*>(&entry)) {
    button->SetTitle(std::to_string(count));
  }
}

// The battle screen's chat entry and region red packet cell (its red dot, the chat node's change
// and the packets' count and pop-up come with the home screens' fills, in the social wiring).
void InstallBattleChat() {
  auto& battle = battle::BattleScreenServices::Get();
  battle.chatButtonChosen = [] { return social::ChatSettingDialog::ChatBtnType == social::ChatSettingDialog::Show; };
  battle.showLobbyChat = ShowLobbyTicker;
  battle.openLobbyChat = [] { social::ChatViewHelper::OpenChatDialog(pbproto::ChatChannelType::ChatChannelLobby); };
  battle.chatBtnChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<social::ChatData>().IsDirty(social::ChatDataFlag::Btn);
  };
  battle.showRedPacket = ShowRedPacket;
}

}  // namespace detail_ChatMailWiring

void InstallChatMail() {
  using namespace detail_ChatMailWiring;
  // The result screen of a red packet's grab, or the refusal's tip.
  core::AgentModule::Game().AddNode<social::RegionRedPacketPresenter>();
  DialogRegistry::Add(ui::MakeDialogType<social::ChatDialog>(social::ChatHelper::ChatDialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::ChatSettingDialog>(social::ChatSettingDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::MailListDialog>(social::MailListDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::MailContentDialog>(social::MailContentDialog::DialogName));
  social::MailItem2::Register();
  DialogRegistry::Add(ui::MakeDialogType<social::RegionRedPacketDownDialog>(social::RegionRedPacketDownDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::RegionGetRedPacketDialog>(social::RegionGetRedPacketDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::RegionRedPacketListDialog>(social::RegionRedPacketListDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::RegionSendRedPacketDialog>(social::RegionSendRedPacketDialog::DialogName));
  social::RegisterRedPacketParts();
  social::ChatEmojiComp::Register();
  social::ChatPlayerItem::Register();
  social::RegisterChatLineParts();

  home::HomeServices::Get().panels.showLobbyChat = ShowLobbyTicker;
  home::HomeServices::Get().panels.showRedPacket = ShowRedPacket;
  camp::CampServices::Get().showLobbyChat = ShowLobbyTicker;
  InstallBattleChat();

  // The research-help lines read the home base's research.
  social::ChatListHelper::canHelp = [](core::GameAgentBase& agent, const std::string& uid, std::int32_t id, std::int32_t level) {
    return home::TalentHelper::CanHelp(agent, uid, id, level);
  };
  social::ChatListHelper::talentName = [](std::int32_t id) -> std::optional<std::string> {
    const config::Talent* row = home::TalentHelper::GetTalentConfig(id, 1);
    if (!row) return std::nullopt;
    return row->Name;
  };
  social::ChatListHelper::reqTalentHelp = [](core::GameAgentBase& agent, const std::string& uid) {
    home::BuildingHelper::ReqTalent(agent, pbproto::TalentRequestType::TalentRequestHelp, uid);
  };
  social::ChatListHelper::researchChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<home::BuildingTalentData>().IsDirty();
  };
  social::ChatListHelper::techHelpRaised = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<home::BuildingTalentData>().IsDirty(home::BuildingFlag::TechHelp);
  };
}

}  // namespace game
