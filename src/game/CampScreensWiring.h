// The camp building screens' part of the start-up: the camp speed-up screen, the time effect
// popup, the first-aid screen and the upgrade confirmation and result opened by their row names,
// the speed-up tip that the shared tip dialog shows, the help changes the screens refresh on, and
// the home research's speed-up screen with the home research rules it asks.
//
//   game::CampScreensWiring::Install();   // from GameStartup::Install, after CampSceneWiring
#pragma once

namespace game {

struct CampScreensWiring {
  static void Install();
};

}  // namespace game
