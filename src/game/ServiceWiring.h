// Fills the service slots of the libraries whose providers have landed, each from its one
// source: the owned items (the item rules), the roster's size and maxima and the hero preview
// (the hero rules). The battle settings and the line-ups are the modes' own fill (BattleRoadWiring).
// GameStartup::Install runs it; docs/wiring.md lists what still waits.
//
//   game::ServiceWiring::Install();
#pragma once

namespace game {

class ServiceWiring {
 public:
  static void Install();
};

}  // namespace game
