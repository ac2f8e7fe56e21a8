#include "minigame/framework/MiniGameRandom.h"

#include <random>

#include "minigame/framework/MiniGameRandomEngine.h"
#include "platform/engine/Random.h"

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
#if defined(__SSE2__)
  // Four words at once: word i reads words i + 1 and i + 397 (i - 227 past the middle), none of
  // them among the four being renewed, so the steps are those of the plain loop.
  const __m128i upper = _mm_set1_epi32(static_cast<int>(kUpper)), lower = _mm_set1_epi32(static_cast<int>(kLower));
  const __m128i matrix = _mm_set1_epi32(static_cast<int>(kMatrix));
  auto mix4 = [&](std::uint32_t at, std::uint32_t farAt) {
    auto load = [this](std::uint32_t k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(state_ + k)); };
    const __m128i low = load(at + 1);
    const __m128i y = _mm_or_si128(_mm_and_si128(load(at), upper), _mm_and_si128(low, lower));
    // y's lowest bit is the next word's.
    const __m128i odd = _mm_srai_epi32(_mm_slli_epi32(low, 31), 31);
    const __m128i next = _mm_xor_si128(_mm_xor_si128(load(farAt), _mm_srli_epi32(y, 1)), _mm_and_si128(odd, matrix));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state_ + at), next);
  };
  // 227 words: 56 fours and three alone; then 396 words: 99 fours.
  static_assert((kWords - kShift) % 4 == 3 && (kWords - 1 - (kWords - kShift)) % 4 == 0);
#pragma GCC unroll 2
  for (; i + 4 <= kWords - kShift; i += 4) mix4(i, i + kShift);
  for (; i < kWords - kShift; ++i) state_[i] = mix(state_[i], state_[i + 1], state_[i + kShift]);
#pragma GCC unroll 2
  for (; i < kWords - 1; i += 4) mix4(i, i + kShift - kWords);
#else
  for (; i < kWords - kShift; ++i) state_[i] = mix(state_[i], state_[i + 1], state_[i + kShift]);
  for (; i < kWords - 1; ++i) state_[i] = mix(state_[i], state_[i + 1], state_[i + kShift - kWords]);
#endif
  state_[kWords - 1] = mix(state_[kWords - 1], state_[0], state_[kShift - 1]);
  next_ = 0;
}

MiniGameRandomEngine& MiniGameRandom::Engine() {
  // Seeded from the engine's generator: the machine's seeding on a person's client, the fixed
  // seed of a headless run.
  static MiniGameRandomEngine engine{platform::Random::Shared().NextUInt()};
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
