// The housekeeper's mission screens in the program: the shop goods chooser and the battle
// report join the dialog registry, and the mission row classes are built for their package
// items (the row's Item names one of them).
//
//   game::HouseKeeperWiring::Install();   // once, from the start-up
#pragma once

namespace game {

class HouseKeeperWiring {
 public:
  static void Install();
};

}  // namespace game
