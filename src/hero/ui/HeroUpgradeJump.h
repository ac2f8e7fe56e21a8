// The jump to the hero growth screen on one of the player's heroes: a seated hero through its
// slot's feature jump, any other through the upgrade screen browsing the heroes above the
// fake star. Started without waiting; an unknown uid does nothing.
//
//   hero::JumpToHeroUpgradeDialog(agent, heroUid).Forget();
#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace core {
class GameAgentBase;
}

namespace hero {

platform::Task<> JumpToHeroUpgradeDialog(core::GameAgentBase& agent, std::string uid);

}  // namespace hero
