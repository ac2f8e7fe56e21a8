// What the player's profile push needs of libraries built after it, filled at start-up by
// src/game's wiring: the state of features that lasts until the next profile. Each slot runs
// after every profile push has been taken; an empty slot does nothing.
//
//   player::ProfileServices::Get().clearChickenCheck = [] { activity::ChickenPlayHelper::IsCheck = false; };
#pragma once

#include <functional>

namespace player {

struct ProfileServices {
  // The chicken farm's entry check is cleared (it holds until the next profile).
  std::function<void()> clearChickenCheck;

  static ProfileServices& Get();
  static void Reset() { Get() = ProfileServices{}; }
};

}  // namespace player
