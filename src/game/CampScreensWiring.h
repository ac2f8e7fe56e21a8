// The camp building screens' part of the start-up: the camp speed-up screen and the time effect
// popup opened by their row names, and the speed-up tip that the shared tip dialog shows.
//
//   game::CampScreensWiring::Install();   // from GameStartup::Install, after CampSceneWiring
#pragma once

namespace game {

struct CampScreensWiring {
  static void Install();
};

}  // namespace game
