// The new-hero draw page in the program: its three layouts and the featured-hero choice under
// their row names, and the hero-information popup's class.
//
//   game::NewHeroDrawPageWiring::Install();   // once, from the start-up
#pragma once

namespace game {

class NewHeroDrawPageWiring {
 public:
  static void Install();
};

}  // namespace game
