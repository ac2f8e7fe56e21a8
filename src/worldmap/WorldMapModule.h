// The world map's start-up: its nodes in the game's module (the alliance, the
// world-map model, the monster levels, the world driver), the world-map rules
// of the unit views, and the world-map facts the table queries read.
//
//   worldmap::RegisterWorldMapModule();   // once, at start-up
#pragma once

namespace worldmap {

void RegisterWorldMapModule();

}  // namespace worldmap
