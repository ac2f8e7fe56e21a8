// The pawn shop, the gift chain, the new-year red packets and the celebration box in the program:
// their nodes are preloaded with the game's nodes, their screens join the dialog registry with the
// component classes of their cells, and the season entries' pawn-shop stamina dot reads the pawn
// shop's node.
//
//   game::PawnShopWiring::Install();   // once, from the start-up
#pragma once

namespace game {

class PawnShopWiring {
 public:
  static void Install();
};

}  // namespace game
