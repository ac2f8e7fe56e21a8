// The start-up wiring of the view layer into the libraries below it: the dialog framework's main
// camera is the view layer's render camera, and the built-in resources hold the client settings
// asset "ClientUnityParameter" (its camera-shake presets).
// Called once from GameStartup::Install.
//
//   game::InstallView();
#pragma once

namespace game {

void InstallView();

}  // namespace game
