// The mini-games' random generator: the 32-bit Mersenne Twister (the same words as std::mt19937
// for the same seed) kept in 32-bit words, with its fraction made inline for loops that draw
// many (a map's point sampling). MiniGameRandom draws from the one instance.
//
//   MiniGameRandomEngine& random = MiniGameRandom::Engine();
//   const double f = random.Fraction();   // as MiniGameRandom::Value()
#pragma once

#include <cstdint>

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
    const double low = static_cast<double>((*this)());
    const double high = static_cast<double>((*this)());
    const double f = (low + high * 4294967296.0) / 18446744073709551616.0;
    return f < 1.0 ? f : 0x1.fffffffffffffp-1;
  }

 private:
  static constexpr std::uint32_t kWords = 624;
  // The next 624 words' state.
  void Twist();
  std::uint32_t state_[kWords];
  std::uint32_t next_ = kWords;
};

}  // namespace minigame
