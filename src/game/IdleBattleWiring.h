// The idle battle behind the main screen at start-up: its manager placed in every home scene,
// the battle core's map loader, and what the main screen, the line-up screens, the battle end,
// the scene switcher, the login and the GM console ask of it.
//
//   game::IdleBattleWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct IdleBattleWiring {
  static void Install();
};

}  // namespace game
