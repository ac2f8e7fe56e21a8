// The start-up wiring of the world-map team screens: the march teams, their
// soldiers and the beast trainer come from the camp nodes, the coach request
// and the duration format from the world map.
//
//   game::InstallTeamScreens();   // once, from GameStartup::Install, after the camp wiring
#pragma once

namespace game {

void InstallTeamScreens();

}  // namespace game
