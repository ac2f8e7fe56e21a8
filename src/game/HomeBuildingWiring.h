// The home buildings' part of the start-up: what the home screens and the camp ask of
// the building records.
//
//   game::HomeBuildingWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct HomeBuildingWiring {
  static void Install();
};

}  // namespace game
