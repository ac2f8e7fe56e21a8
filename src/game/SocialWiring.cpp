#include "game/SocialWiring.h"

#include "core/GameAgentBase.h"
#include "home/HomeServices.h"
#include "social/chat/ChatData.h"

namespace game {

void InstallSocial() {
  home::HomeServices::Get().panels.sendSysMessage = [](const std::string& content) {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      agent->Get<social::ChatData>().SendSysMessage(content, true);
    }
  };
}

}  // namespace game
