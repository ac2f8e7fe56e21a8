// The mini-games' random generator: the 32-bit Mersenne Twister (the same words as std::mt19937
// for the same seed) kept in 32-bit words, with its fraction made inline for loops that draw
// many (a map's point sampling). MiniGameRandom draws from the one instance.
//
//   MiniGameRandomEngine& random = MiniGameRandom::Engine();
//   const double f = random.Fraction();   // as MiniGameRandom::Value()
//   __m128i four;
//   random.NextFour(four);                // with SSE2: four words as four calls give them
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace minigame {

class MiniGameRandomEngine {
 public:
  using result_type = std::uint32_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return 0xffffffffu; }

  explicit MiniGameRandomEngine(std::uint32_t seed = 5489u) { Seed(seed); }
  // Restarts the sequence from `seed`.
  void Seed(std::uint32_t seed);

  result_type operator()() {
    if (next_ >= kWords) Twist();
    std::uint32_t y = state_[next_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
  }

  // A uniform fraction in [0, 1) from the next two words, the first the low half, combined as
  // the standard library's canonical 53-bit draw combines them: (low + high * 2^32) / 2^64 in
  // doubles, the largest double below 1 where that rounds up to 1.
  double Fraction() {
    const std::uint32_t low = (*this)();
    return FractionOf(low, (*this)());
  }
  // The fraction Fraction() makes of two words.
  static double FractionOf(std::uint32_t low, std::uint32_t high) {
    const double f = (static_cast<double>(low) + static_cast<double>(high) * 4294967296.0) / 18446744073709551616.0;
    return f < 1.0 ? f : 0x1.fffffffffffffp-1;
  }

#if defined(__SSE2__)
  // The next four words, the same as four calls give them, tempered side by side in the lanes
  // in their order; false, drawing nothing, when fewer than four are left before the state's
  // renewal (the calls then draw them).
  bool NextFour(__m128i& words) {
    if (next_ + 4 > kWords) return false;
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state_ + next_));
    next_ += 4;
    y = _mm_xor_si128(y, _mm_srli_epi32(y, 11));
    y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 7), _mm_set1_epi32(static_cast<int>(0x9d2c5680u))));
    y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 15), _mm_set1_epi32(static_cast<int>(0xefc60000u))));
    words = _mm_xor_si128(y, _mm_srli_epi32(y, 18));
    return true;
  }
#endif

 private:
  static constexpr std::uint32_t kWords = 624;
  // The next 624 words' state.
  void Twist();
  std::uint32_t state_[kWords];
  std::uint32_t next_ = kWords;
};

}  // namespace minigame
