// The glacier expedition in the start-up: its state node in the game's module, and what other
// libraries read of it: the feature entry's state, change, checked and finished facts
// (HomeServices.glacier), the world tab's season, end, sweeps and refresh (WorldTabServices), the
// line-up screen's cell and battle requests and the glacier battle setting's carried state and
// season (ModeServices), and the glacier screens' classes.
//
//   game::GlacierWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct GlacierWiring {
  static void Install();
};

}  // namespace game
