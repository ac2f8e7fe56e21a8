// The visits and camp skins in the start-up: the visit to another player's base by its row name,
// the profile panel's visit button (PlayerInfoPanel::visitPlayer) and the season medal the visit
// shows (CampVisitServices.seasonLivenessIcon).
//
//   game::CampSkinsWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct CampSkinsWiring {
  static void Install();
};

}  // namespace game
