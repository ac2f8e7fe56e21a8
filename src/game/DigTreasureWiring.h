// The treasure-digging board in the start-up: its page, grand-treasure choice and reward list join
// the dialog registry with the component classes of their cells.
//
//   game::DigTreasureWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct DigTreasureWiring {
  static void Install();
};

}  // namespace game
