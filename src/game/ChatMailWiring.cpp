#include "game/ChatMailWiring.h"

#include <memory>
#include <vector>

#include "camp/buildings/CampServices.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/TalentHelper.h"
#include "platform/uitk/Timers.h"
#include "social/chat/ChatDialog.h"
#include "social/chat/ChatEmoji.h"
#include "social/chat/ChatLines.h"
#include "social/chat/ChatSettingDialog.h"
#include "social/chat/ChatShowWarp.h"
#include "social/mail/MailScreens.h"
#include "config/Talent.h"
#include "ui/UIDialogManager.h"

namespace game {

namespace detail_ChatMailWiring {

// The tickers shown on the main and base screens, stepped every frame while their host lives.
struct Ticker {
  std::weak_ptr<platform::GObject> host;
  std::shared_ptr<social::ChatShowWarp> warp;
};

std::vector<Ticker>& Tickers() {
  static std::vector<Ticker> tickers;
  return tickers;
}

bool& Stepping() {
  static bool stepping = false;
  return stepping;
}

void StepTickers() {
  auto& tickers = Tickers();
  std::erase_if(tickers, [](const Ticker& t) {
    auto host = t.host.lock();
    return !host || host->IsDisposed();
  });
  const std::vector<Ticker> now = tickers;
  for (const Ticker& t : now) t.warp->Update();
  Stepping() = !tickers.empty();
  if (Stepping()) platform::Timers::CallLater(0, StepTickers, true);
}

void ShowLobbyTicker(platform::GObject& host) {
  auto& tickers = Tickers();
  std::shared_ptr<social::ChatShowWarp> warp;
  for (const Ticker& t : tickers) {
    if (t.host.lock().get() == &host) warp = t.warp;
  }
  if (!warp) {
    warp = ui::UIObjectWrap<platform::GComponent>::Create<social::ChatShowWarp>(&host);
    tickers.push_back({host.weak_from_this(), warp});
  }
  warp->Show(pbproto::ChatChannelType::ChatChannelLobby);
  if (!Stepping()) {
    Stepping() = true;
    platform::Timers::CallLater(0, StepTickers, true);
  }
}

}  // namespace detail_ChatMailWiring

void InstallChatMail() {
  using namespace detail_ChatMailWiring;
  DialogRegistry::Add(ui::MakeDialogType<social::ChatDialog>(social::ChatHelper::ChatDialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::ChatSettingDialog>(social::ChatSettingDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::MailListDialog>(social::MailListDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::MailContentDialog>(social::MailContentDialog::DialogName));
  social::MailItem2::Register();
  social::ChatEmojiComp::Register();
  social::ChatPlayerItem::Register();
  social::RegisterChatLineParts();

  home::HomeServices::Get().panels.showLobbyChat = ShowLobbyTicker;
  camp::CampServices::Get().showLobbyChat = ShowLobbyTicker;

  // The research-help lines read the home base's research.
  social::ChatListHelper::canHelp = [](core::GameAgentBase& agent, const std::string& uid, std::int32_t id,
                                       std::int32_t level) { return home::TalentHelper::CanHelp(agent, uid, id, level); };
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
