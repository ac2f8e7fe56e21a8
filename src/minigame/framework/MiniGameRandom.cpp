#include "minigame/framework/MiniGameRandom.h"

#include <random>

#include "minigame/framework/MiniGameRandomEngine.h"

namespace minigame {

void MiniGameRandomEngine::Seed(std::uint32_t seed) {
  state_[0] = seed;
  for (std::uint32_t i = 1; i < kWords; ++i) state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
  next_ = kWords;
}

void MiniGameRandomEngine::Twist() {
  constexpr std::uint32_t kShift = 397, kUpper = 0x80000000u, kLower = 0x7fffffffu, kMatrix = 0x9908b0dfu;
  auto mix = [](std::uint32_t hi, std::uint32_t lo, std::uint32_t far) {
    const std::uint32_t y = (hi & kUpper) | (lo & kLower);
    return far ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
  };
  std::uint32_t i = 0;
  for (; i < kWords - kShift; ++i) state_[i] = mix(state_[i], state_[i + 1], state_[i + kShift]);
  for (; i < kWords - 1; ++i) state_[i] = mix(state_[i], state_[i + 1], state_[i + kShift - kWords]);
  state_[kWords - 1] = mix(state_[kWords - 1], state_[0], state_[kShift - 1]);
  next_ = 0;
}

MiniGameRandomEngine& MiniGameRandom::Engine() {
  static MiniGameRandomEngine engine{std::random_device{}()};
  return engine;
}

void MiniGameRandom::Seed(std::uint32_t seed) { Engine().Seed(seed); }

int MiniGameRandom::Range(int min, int max) {
  if (max <= min + 1) return min;
  std::uniform_int_distribution<int> pick(min, max - 1);
  return pick(Engine());
}

double MiniGameRandom::Value() { return Engine().Fraction(); }

}  // namespace minigame
