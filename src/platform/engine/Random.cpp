/*
 * Turns a seed into four state words and draws from them; the float and integer ranges each use up
 * one raw draw, so the order of calls decides the sequence.
 */
#include "platform/engine/Random.h"

#include <chrono>

#include "platform/engine/DeviceClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace platform {

void RandomState::InitState(std::int32_t seed) {
  s0_ = static_cast<std::uint32_t>(seed);
  // The added 1 keeps the state from being all zero, which would yield zeros for ever: seed 0
  // gives s1_ = 1.
  s1_ = s0_ * 1812433253u + 1u;
  s2_ = s1_ * 1812433253u + 1u;
  s3_ = s2_ * 1812433253u + 1u;
}

std::uint32_t RandomState::NextUInt() {
  const std::uint32_t t = s0_ ^ (s0_ << 11);
  s0_ = s1_;
  s1_ = s2_;
  s2_ = s3_;
  s3_ = s3_ ^ (s3_ >> 19) ^ t ^ (t >> 8);
  return s3_;
}

float RandomState::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) * (1.0f / 8388607.0f); }

std::int32_t RandomState::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because the full int32 span, 4294967295, overflows 32-bit signed
  // subtraction.
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(NextUInt() % range));
}

RandomState& Random::Shared() {
  // Built on the first call, so even an explicit InitState first seeds from the clock and then
  // overwrites it.
  static RandomState shared(ClockSeed());
  return shared;
}

std::int32_t Random::ClockSeed() {
  const std::int64_t ms =
      Engine::CurrentOrNull()
          ? Time::Clock().UnixTimeNs() / 1000000
          : std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

}  // namespace platform
