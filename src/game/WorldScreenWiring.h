// The world screen's part of the start-up: the world screen, the tile detail dialog and the
// instructions screen opened by their row names, the march-team
// and gate icons of the team bar, the base screen and the line-up cells, the HUD system's world
// tick to the screen's camp arrows, the rankings and quest changes the screen reads, and the
// clan and alliance permissions the feature entries ask.
//
//   game::WorldScreenWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct WorldScreenWiring {
  static void Install();
};

}  // namespace game
