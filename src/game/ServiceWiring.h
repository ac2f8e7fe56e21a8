// Fills the service slots of the libraries whose providers have landed, each from its one
// source: the owned items (the item rules), the roster's size and maxima and the hero preview
// (the hero rules), and the default battle settings (the hero, plan, addition, scene and jump
// rules). GameStartup::Install runs it; docs/wiring.md lists what still waits.
//
//   game::ServiceWiring::Install();
#pragma once

namespace game {

class ServiceWiring {
 public:
  static void Install();
  // battle::BattleSettingServices over the game's own rules (BattleSettingWiring.cpp).
  static void InstallBattleSettings();
};

}  // namespace game
