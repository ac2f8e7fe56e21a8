// The battle's reproducible generator: the 32-bit Mersenne Twister MT19937 in
// its published reference form, with two integer draws on top. Loot follows
// the server's drop seed through it, so the generator and the mapping of its
// output to a range are bit-exact requirements. Every draw consumes exactly
// one 32-bit output, whatever the range.
//
//   battle::TSRandom r(seed);
//   int pick = r.Next(0, totalWeight);   // [0, totalWeight)
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace battle {

class StateDigest;

class TSRandom {
 public:
  static constexpr int N = 624;
  static constexpr int M = 397;
  static constexpr std::uint32_t MATRIX_A = 0x9908b0dfu;
  static constexpr std::uint32_t UPPER_MASK = 0x80000000u;
  static constexpr std::uint32_t LOWER_MASK = 0x7fffffffu;
  static constexpr std::int32_t MAX_RAND_INT = 0x7fffffff;

  explicit TSRandom(std::int32_t seed) { Initialize(seed); }
  explicit TSRandom(std::span<const std::int32_t> init) { Initialize(init); }
  static TSRandom New(std::int32_t seed) { return TSRandom(seed); }

  void Initialize(std::int32_t seed);
  void Initialize(std::span<const std::int32_t> init);

  std::int32_t MaxRandomInt() const { return MAX_RAND_INT; }
  // The next output shifted right by 1: [0, 2^31 - 1].
  std::int32_t Next() { return static_cast<std::int32_t>(genrand_int31()); }
  // From the smaller bound (inclusive) to the larger (exclusive); reversed
  // bounds are swapped. Equal bounds give that bound; a range wider than 32
  // bits is taken in 64 bits. One output is consumed either way.
  std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);

  void init_genrand(std::uint32_t s);
  void init_by_array(std::span<const std::uint32_t> key);
  std::uint32_t genrand_int32();
  std::uint32_t genrand_int31() { return genrand_int32() >> 1; }

  void Digest(StateDigest& digest) const;

 private:
  std::array<std::uint32_t, N> mt_{};
  int mti_ = N + 1;
};

}  // namespace battle
