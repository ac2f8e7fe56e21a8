#include "minigame/framework/MiniGameRandom.h"

#include <random>

namespace minigame {

namespace detail_MiniGameRandom {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace detail_MiniGameRandom

void MiniGameRandom::Seed(std::uint32_t seed) { detail_MiniGameRandom::Generator().seed(seed); }

int MiniGameRandom::Range(int min, int max) {
  if (max <= min + 1) return min;
  std::uniform_int_distribution<int> pick(min, max - 1);
  return pick(detail_MiniGameRandom::Generator());
}

double MiniGameRandom::Value() {
  std::uniform_real_distribution<double> pick(0.0, 1.0);
  return pick(detail_MiniGameRandom::Generator());
}

}  // namespace minigame
