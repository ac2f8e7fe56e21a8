// The base scene's building HUDs and work queues in the start-up: the component URLs of the home
// and camp building HUD items, the visit items, the work-area rows and bars, and the chapter panel
// the main screen shows; the barracks screen, the residence tips and the march-team tip.
//
//   game::BuildingHudWiring::Install();   // from GameStartup::Install, after CampScreensWiring
#pragma once

namespace game {

struct BuildingHudWiring {
  static void Install();
};

}  // namespace game
