// The node-path adventure's stronghold, buff and line-up screens in the program: the damage
// ranking, the hero change, the buff choice and result and the line-up report under their row
// names with their cells' and button's classes (the rescue entry opens the line-up by its row
// name, NodePathWiring).
//
//   game::NodePathScreensWiring::Install();   // once, from the start-up
#pragma once

namespace game {

class NodePathScreensWiring {
 public:
  static void Install();
};

}  // namespace game
