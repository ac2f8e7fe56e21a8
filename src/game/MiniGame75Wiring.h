// Registers mini-game 75, the roguelike chain shooter: its dialog by class name and the classes of
// its package items (the chain panel, head, segments, markers, labels and poison marker, the hero,
// the damage number and the hit effect).
//
//   game::InstallMiniGame75();   // once, from the start-up
#pragma once

namespace game {

void InstallMiniGame75();

}  // namespace game
