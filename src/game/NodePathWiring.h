// The start-up wiring of the node-path adventure: the play window, red dots, report mark, node
// change and line-up screen that the season entry handlers read through the activity services,
// and its screens by row name with the component classes of their rows.
//
//   game::InstallNodePath();     // once, from GameStartup::Install
#pragma once

namespace game {

void InstallNodePath();

}  // namespace game
