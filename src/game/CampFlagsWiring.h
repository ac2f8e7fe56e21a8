// The camp flag screens in the start-up: the flag info, star-up, planting, preview and new-flag
// screens by their row names, the flag cells for their package items, and the views the town-gate
// screen, the flag-slot HUD, the item tips and the rank titles declare for them
// (CampServices.assignFlagSlot, assignGateFlags and assignFlagOverview, ItemServices.openTip of
// SlgFlag, RankScreenServices.assignFlagAttr).
//
//   game::CampFlagsWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct CampFlagsWiring {
  static void Install();
};

}  // namespace game
