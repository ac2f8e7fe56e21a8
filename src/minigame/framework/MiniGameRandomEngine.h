// The mini-games' random generator: the 32-bit Mersenne Twister (the same words as std::mt19937
// for the same seed) kept in 32-bit words, with its fraction made inline for loops that draw
// many (a map's point sampling). MiniGameRandom draws from the one instance.
//
//   MiniGameRandomEngine& random = MiniGameRandom::Engine();
//   const double f = random.Fraction();   // as MiniGameRandom::Value()
//   double a, b;
//   random.FractionPair(a, b);            // as a = Fraction(), b = Fraction()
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
    const double low = static_cast<double>((*this)());
    const double high = static_cast<double>((*this)());
    const double f = (low + high * 4294967296.0) / 18446744073709551616.0;
    return f < 1.0 ? f : 0x1.fffffffffffffp-1;
  }

  // The next two fractions, the same as `first = Fraction(); second = Fraction();`. With SSE2
  // the four words are tempered and combined side by side (the same integer and double steps,
  // so the same bits); a pair that would run past the state's renewal goes the plain way.
  void FractionPair(double& first, double& second) {
    if (next_ + 4 > kWords) [[unlikely]] {
      PlainFractionPair(first, second);
      return;
    }
#if defined(__SSE2__)
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state_ + next_));
    next_ += 4;
    y = _mm_xor_si128(y, _mm_srli_epi32(y, 11));
    y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 7), _mm_set1_epi32(static_cast<int>(0x9d2c5680u))));
    y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 15), _mm_set1_epi32(static_cast<int>(0xefc60000u))));
    y = _mm_xor_si128(y, _mm_srli_epi32(y, 18));
    // Words (0, 2 | 1, 3): the low halves, then the high ones. SSE2 converts signed words only,
    // so each is moved down by 2^31 and the 2^31 added back in doubles, which is exact.
    y = _mm_xor_si128(_mm_shuffle_epi32(y, _MM_SHUFFLE(3, 1, 2, 0)), _mm_set1_epi32(static_cast<int>(0x80000000u)));
    const __m128d half = _mm_set1_pd(2147483648.0);
    const __m128d low = _mm_add_pd(_mm_cvtepi32_pd(y), half);
    const __m128d high = _mm_add_pd(_mm_cvtepi32_pd(_mm_shuffle_epi32(y, _MM_SHUFFLE(1, 0, 3, 2))), half);
    // (low + high * 2^32) / 2^64: the division by a power of two is the exact product by its
    // inverse, and no fraction exceeds 1, so the minimum is the plain draw's correction.
    __m128d f = _mm_mul_pd(_mm_add_pd(low, _mm_mul_pd(high, _mm_set1_pd(4294967296.0))), _mm_set1_pd(0x1p-64));
    f = _mm_min_pd(f, _mm_set1_pd(0x1.fffffffffffffp-1));
    first = _mm_cvtsd_f64(f);
    second = _mm_cvtsd_f64(_mm_unpackhi_pd(f, f));
#else
    first = Fraction();
    second = Fraction();
#endif
  }

 private:
  static constexpr std::uint32_t kWords = 624;
  // The next 624 words' state.
  void Twist();
  // FractionPair one word at a time, out of line for the rare pair across a renewal.
  void PlainFractionPair(double& first, double& second);
  std::uint32_t state_[kWords];
  std::uint32_t next_ = kWords;
};

}  // namespace minigame
