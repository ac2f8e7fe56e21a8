// The chicken farm in the start-up: its screens join the dialog registry with the component
// classes of their cells, the season entry's dot asks ChickenPlayHelper.HadRedPoint, a tap on the
// farm's entry sets its check, and every profile push clears the check again.
//
//   game::ChickenFarmWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct ChickenFarmWiring {
  static void Install();
};

}  // namespace game
