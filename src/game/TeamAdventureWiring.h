// The start-up wiring of the team adventure: the phase its rank pages read through the activity
// services.
//
//   game::InstallTeamAdventure();     // once, from GameStartup::Install
#pragma once

namespace game {

void InstallTeamAdventure();

}  // namespace game
