// The base scene's part of the start-up: the camp rules' one-shot effects played and stopped
// through the base scene's model helper, the rows' skin models from the camp skin rules, and the
// home records those rules read.
//
//   game::CampSceneWiring::Install();   // from GameStartup::Install, after CampWiring
#pragma once

namespace game {

struct CampSceneWiring {
  static void Install();
  // A scene that shows display objects (the base scene's buildings, the world map's units)
  // carries the model-object manager that makes them: made here unless one lives.
  static void EnsureModelObjectManager();
};

}  // namespace game
