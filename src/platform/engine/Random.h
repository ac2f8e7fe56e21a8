// The engine's random generator: xorshift128 with the engine's range rules.
// `RandomState` is one generator's state (a battle world or a test may own one);
// `Random` is the engine's one shared state, which every view, screen and effect
// draws from. A person's client keeps it seeded from the clock at its first draw;
// a headless run seeds it with a fixed number at start-up (client --random-seed),
// so that two runs of one build deal the same draws.
//
//   platform::Random::InitState(20270104);
//   float x = platform::Random::Range(-1.0f, 1.0f);   // [-1, 1], both ends included
//   int k = platform::Random::Range(0, 10);           // [0, 10), the upper bound excluded
//   float u = platform::Random::Value();              // [0, 1], both ends included
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class RandomState {
 public:
  explicit RandomState(std::int32_t seed = 0) { InitState(seed); }

  void InitState(std::int32_t seed);
  // The raw 32-bit draw.
  std::uint32_t NextUInt();
  // In [0, 1], both ends included (23 bits).
  float Value();
  // In [min, max], both ends included; a reversed range runs from min towards max.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // In [minInclusive, maxExclusive); minInclusive when the range is empty or reversed.
  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
  // The four state words, for a digest of a simulation's state.
  std::array<std::uint32_t, 4> Words() const { return {s0_, s1_, s2_, s3_}; }

 private:
  std::uint32_t s0_ = 0, s1_ = 0, s2_ = 0, s3_ = 0;
};

class Random {
 public:
  // The engine's shared state, seeded from the clock (ClockSeed) at its first use.
  static RandomState& Shared();
  static void InitState(std::int32_t seed) { Shared().InitState(seed); }
  static float Value() { return Shared().Value(); }
  static float Range(float min, float max) { return Shared().Range(min, max); }
  static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    return Shared().Range(minInclusive, maxExclusive);
  }
  // The system's own seed: the device clock's milliseconds while an engine runs (the stepped
  // time of a headless run on simulated time), the machine's time before one does.
  static std::int32_t ClockSeed();
};

}  // namespace platform
