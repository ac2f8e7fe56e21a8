// The visits and camp skins in the start-up: the visit to another player's base, the skin select,
// skin detail, decorate, customization, star-rise, result, skin-change, new-skin,
// preview and skin-skill screens and the season card by their row names with their cells, the profile panel's visit button
// (PlayerInfoPanel::visitPlayer), the season medal the visit shows
// (CampVisitServices.seasonLivenessIcon), the season card's month cards (SeasonCardServices) and the tips of camp skin and town
// or march-team skin items (ItemServices.openTip).
//
//   game::CampSkinsWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct CampSkinsWiring {
  static void Install();
};

}  // namespace game
