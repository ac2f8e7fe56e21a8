// The start-up wiring of the fights on the map and the castle repair: the
// heads on a map fight's title (the profile library's head widget), and the
// alliance node's hand-over of the alliance details' territory counters and
// the alliance brief's castles to the default agent's SlgRepairData.
//
//   game::InstallMapFights();   // once, from GameStartup::Install
#pragma once

namespace game {

void InstallMapFights();

}  // namespace game
