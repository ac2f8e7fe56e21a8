// The visits and camp skins in the start-up: the visit to another player's base, the skin select,
// skin detail, decorate, customization, star-rise, result, skin-change, new-skin,
// preview and skin-skill screens by their row names with their cells, the profile panel's visit button
// (PlayerInfoPanel::visitPlayer), the season medal the visit shows
// (CampVisitServices.seasonLivenessIcon) and the tips of camp skin and town or march-team skin
// items (ItemServices.openTip).
//
//   game::CampSkinsWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct CampSkinsWiring {
  static void Install();
};

}  // namespace game
