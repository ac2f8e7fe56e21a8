// The start-up wiring of the node-path adventure's chest and harvest screens: the screens by row
// name and the component classes of their rows and pages.
//
//   game::InstallSaveAQiuChests();     // once, from GameStartup::Install
#pragma once

namespace game {

void InstallSaveAQiuChests();

}  // namespace game
