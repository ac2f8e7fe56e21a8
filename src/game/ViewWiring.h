// The start-up wiring of the view layer into the libraries below it: the dialog framework's main
// camera is the view layer's render camera, and the built-in resources hold the client settings
// asset "ClientUnityParameter" (its camera-shake presets); the UI camera "Stage" is made once and
// kept for the program's life.
// Called once from GameStartup::Install.
//
//   game::InstallView();
#pragma once

namespace game {

// The name under which the UI camera is registered with the camera manager.
inline constexpr const char* kStageCamera = "Stage";

void InstallView();

}  // namespace game
