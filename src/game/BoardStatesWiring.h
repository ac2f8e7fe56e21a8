// The board activities' states in the program: the cooking, contest, golden-carrot, dice and dig
// nodes join the game's nodes (preloaded, so that their pushes reach them from the first login),
// and the season entries' dots, the cooking entry's window and change test, the tab bar's cover
// during the automatic dig and the reward display's hand-over of the dig's rewards read them.
//
//   game::BoardStatesWiring::Install();   // once, from the start-up
#pragma once

namespace game {

class BoardStatesWiring {
 public:
  static void Install();
};

}  // namespace game
