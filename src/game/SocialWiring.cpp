#include "game/SocialWiring.h"

#include "core/GameAgentBase.h"
#include "home/HomeServices.h"
#include "player/PlayerData.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatHelper.h"

namespace game {

void InstallSocial() {
  // The chat settings load with each login profile, once the per-player storage is bound.
  static const bool settingsHooked = [] {
    player::PlayerData::SeasonTableMaxHandlers().push_back([](std::int32_t) { social::ChatHelper::ChatSettingInit(); });
    return true;
  }();
  (void)settingsHooked;
  auto& welfare = home::HomeServices::Get().welfare;
  // The chat entry's red dot and its change mark, read every frame by the entry handler.
  welfare.hadAllNewMessage = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && social::ChatHelper::HadAllNewMessage(*agent);
  };
  welfare.chatChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<social::ChatData>().IsDirty();
  };
  home::HomeServices::Get().panels.sendSysMessage = [](const std::string& content) {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      social::ChatHelper::SendSysMessage(*agent, content, true);
    }
  };
}

}  // namespace game
