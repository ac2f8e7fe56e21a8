// The world map's view in the running client: every home scene carries the world view object
// ("SlgView", its camera "SlgCamera" below it), whose SlgViewReference hands the camera to the
// world-map driver. The driver keeps the object inactive until the world screen shows, then
// enters the world over it; the view goes with its scene. The world's display objects come
// from the model-object manager of the scene shown (worldmap::ModelHelper::DefaultFactory).
//
//   game::WorldViewWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct WorldViewWiring {
  static void Install();
  // The home scene's world view: made now when the scene has none (the default agent must exist).
  static void EnsureView();
};

}  // namespace game
