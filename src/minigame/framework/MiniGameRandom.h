// The random source of the mini-games: one seeded generator for every draw a game makes, so
// that a game never repeats the same draws in every run (a freshly made default generator
// would) and a test can replay a run from its seed.
//
//   const int r = minigame::MiniGameRandom::Range(1, 4);   // 1, 2 or 3
//   minigame::MiniGameRandom::Seed(7);                      // tests: a known sequence
#pragma once

#include <cstdint>

namespace minigame {

class MiniGameRandomEngine;

class MiniGameRandom {
 public:
  // Restarts the sequence from `seed`.
  static void Seed(std::uint32_t seed);
  // A uniform whole number from `min` (included) to `max` (excluded); `min` when the range is empty.
  static int Range(int min, int max);
  // A uniform fraction in [0, 1).
  static double Value();
  // The generator every draw above comes from (MiniGameRandomEngine.h), for loops that draw many.
  static MiniGameRandomEngine& Engine();
};

}  // namespace minigame
