// The new-hero and treasure pot screens in the program: the pot's board, its chance list and
// settlement history, the new-hero trial diary under their row names, with their rows' and
// cells' classes; the diary's trial line-up opens HeroTestGroupDialog.
//
//   game::NewHeroDrawWiring::Install();   // once, from the start-up
#pragma once

namespace game {

class NewHeroDrawWiring {
 public:
  static void Install();
};

}  // namespace game
