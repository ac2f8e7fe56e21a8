// The home base's part of the start-up: the relation nodes, and what the home screens, the
// feature entries and the camp ask of the buildings, research, help and friends.
//
//   game::HomeBuildingWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct HomeBuildingWiring {
  static void Install();
};

}  // namespace game
