// The companions' part of the start-up: their state nodes, and the feature entry's
// red dot and change mark that the home screens read of them.
//
//   game::CompanionWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct CompanionWiring {
  static void Install();
};

}  // namespace game
