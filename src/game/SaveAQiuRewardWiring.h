// The node-path adventure's reward screens in the start-up: the boss reward preview, the
// congratulations, the rare-treasure and the shop screens join the dialog registry with the
// component classes of their cells.
//
//   game::SaveAQiuRewardWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct SaveAQiuRewardWiring {
  static void Install();
};

}  // namespace game
