// The start-up wiring of the team adventure: the phase its rank pages read through the activity
// services, and its screens by row name with the component classes of their rows.
//
//   game::InstallTeamAdventure();     // once, from GameStartup::Install
#pragma once

namespace game {

void InstallTeamAdventure();

}  // namespace game
