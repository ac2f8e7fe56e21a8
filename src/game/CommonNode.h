// The agent node that the game entry creates beside the login node at every
// start. It holds nothing and handles nothing; nothing else refers to it.
//
//   agent.Get<game::CommonNode>();
#pragma once

#include "core/GameAgentNode.h"

namespace game {

class CommonNode : public core::GameAgentNode {};

}  // namespace game
