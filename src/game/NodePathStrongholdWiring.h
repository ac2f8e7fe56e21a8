// The start-up wiring of the node-path adventure's monster stronghold and cash gift screens:
// both by row name, and the class of the stronghold's attacker markers.
//
//   game::InstallNodePathStronghold();     // once, from GameStartup::Install
#pragma once

namespace game {

void InstallNodePathStronghold();

}  // namespace game
