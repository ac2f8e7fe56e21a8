// The start-up wiring of the road of one battle: the clan and mode nodes, the
// slots the modes and the battle screens fill in the lower libraries, the
// battle screens' dialog classes, and the clan facts of the home entries.
//
//   game::BattleRoadWiring::Install();     // once, from GameStartup::Install
#pragma once

namespace game {

class BattleRoadWiring {
 public:
  static void Install();
};

}  // namespace game
