// The visits and camp skins in the start-up: the visit to another player's base, the skin select,
// skin detail, decorate, customization, star-rise and result screens by their row names with their cells, the profile panel's visit button
// (PlayerInfoPanel::visitPlayer), the season medal the visit shows
// (CampVisitServices.seasonLivenessIcon) and the camp skin items' tip (ItemServices.openTip).
//
//   game::CampSkinsWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct CampSkinsWiring {
  static void Install();
};

}  // namespace game
