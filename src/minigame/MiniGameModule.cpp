/*
 * Names the node type here, so callers need not include its header.
 */
#include "minigame/MiniGameModule.h"

#include "core/AgentModule.h"
#include "minigame/framework/MiniGameData.h"

namespace minigame {

void RegisterMiniGameModule(core::AgentModule& module) { module.AddNode<MiniGameData>(); }

}  // namespace minigame
