// The start-up wiring of the battle rules' display slots to the model rules:
// camera shakes of skills and the effects buffs attach.
// Called once from GameStartup::Install.
//
//   game::InstallBattleDisplay();
#pragma once

namespace game {

void InstallBattleDisplay();

}  // namespace game
