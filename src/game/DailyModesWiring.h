// The start-up wiring of the daily modes (the daily dungeons and the temples): the
// main screen's feature entries read their nodes through the home slots.
//
//   game::InstallDailyModes();     // once, from GameStartup::Install, after the road of one battle
#pragma once

namespace game {

void InstallDailyModes();

}  // namespace game
