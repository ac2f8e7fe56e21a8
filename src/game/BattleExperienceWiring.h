// The start-up wiring of the battle-experience scene and the developer battle scene: the
// experience scene ("BattleExperience") is registered with its one object, whose component
// loads the dialog framework, the common package and the battle tables, then opens the battle
// experience screen; the Playground component's steps create the agent, load the UI, hand its
// start data to the battle data node and enter the battle scene.
//
//   game::InstallBattleExperience();   // once, from GameStartup::Install
#pragma once

namespace game {

void InstallBattleExperience();
// Registers the scene again (tests whose engine came after the start-up).
void RegisterBattleExperienceScene();

}  // namespace game
