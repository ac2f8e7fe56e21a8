// The world map's view in the running client: every home scene carries the world view object
// ("SlgView", its camera "SlgCamera" below it), whose SlgViewReference hands the camera to the
// world-map driver. The driver keeps the object inactive until the world screen shows, then
// enters the world over it; the view goes with its scene. The world's display objects come
// from the model-object manager of the scene shown (worldmap::ModelHelper::DefaultFactory).
// The march lines' texture and the temporary camp's placement model (with its marker
// controller) are built in, unless a package brings them.
//
//   game::WorldViewWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct WorldViewWiring {
  static constexpr const char* kLineMaterial = "mat_slgline";
  static constexpr const char* kTempCampModel = "slgbuildingtempcamp";  // the model "m:slgbuildingtempcamp"

  static void Install();
  // The built-in world assets, once an engine runs.
  static void InstallWorldAssets();
  // The home scene's world view: made now when the scene has none (the default agent must exist).
  static void EnsureView();
};

}  // namespace game
