// The camp building screens' part of the start-up: the camp speed-up screen opened by its row
// name, and the speed-up tip that the shared tip dialog shows.
//
//   game::CampScreensWiring::Install();   // from GameStartup::Install, after CampSceneWiring
#pragma once

namespace game {

struct CampScreensWiring {
  static void Install();
};

}  // namespace game
