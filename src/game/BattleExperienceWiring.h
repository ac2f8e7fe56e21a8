// The start-up wiring of the battle-experience scene and the developer battle scene: the
// experience scene ("BattleExperience") is registered with its one object, whose component
// loads the dialog framework, the common package and the battle tables, then opens the battle
// experience screen; the Playground component's steps create the agent, load the UI, hand its
// start data to the battle data node and enter the battle scene. A build whose boot flags hold
// `BattleExperience` starts in that scene: the boot hands over to StartBattleExperience instead
// of the game entry, so no login runs.
//
//   game::InstallBattleExperience();   // once, from GameStartup::Install
#pragma once

#include "platform/tasks/Task.h"

namespace game {

void InstallBattleExperience();
// The boot's hand-over under the `BattleExperience` boot flag: the boot tables (the client
// parameters name the battle tables and speeds), then the switch to the battle-experience scene.
platform::Task<> StartBattleExperience();
// Registers the scene again (tests whose engine came after the start-up).
void RegisterBattleExperienceScene();

}  // namespace game
