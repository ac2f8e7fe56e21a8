// The chicken farm's small screens in the start-up: the shop, its confirmation, the overview, the
// breeding animation and the pop-up join the dialog registry with the classes of their rows.
//
//   game::ChickenShopWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct ChickenShopWiring {
  static void Install();
};

}  // namespace game
