// The golden-carrot search in the start-up: its board and reward preview join the dialog registry
// with the component classes of their cells.
//
//   game::GoldenCarrotTrackingWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct GoldenCarrotTrackingWiring {
  static void Install();
};

}  // namespace game
