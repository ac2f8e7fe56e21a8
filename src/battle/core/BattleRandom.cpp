#include "battle/core/BattleRandom.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "battle/core/StateDigest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Time.h"

namespace battle {

namespace detail_BattleRandom {
constexpr std::int32_t MBIG = 2147483647;
constexpr std::int32_t MSEED = 161803398;

// Two's-complement wrapping, as the platform's unchecked int arithmetic.
inline std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// The device clock's milliseconds: the machine's time on a device, the stepped time of a
// headless run on simulated time (so that such a run deals the same draws each time).
std::int32_t ClockSeed() {
  const std::int64_t ms =
      platform::Engine::CurrentOrNull()
          ? platform::Time::Clock().UnixTimeNs() / 1000000
          : std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}
}  // namespace detail_BattleRandom

PlatformRandom::PlatformRandom(std::int32_t seed) {
  using namespace detail_BattleRandom;
  const std::int32_t subtraction = seed == INT32_MIN ? MBIG : std::abs(seed);
  std::int32_t mj = MSEED - subtraction;
  seedArray_[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    const int ii = (21 * i) % 55;
    seedArray_[static_cast<std::size_t>(ii)] = mk;
    mk = Wrap(static_cast<std::int64_t>(mj) - mk);
    if (mk < 0) mk = Wrap(static_cast<std::int64_t>(mk) + MBIG);
    mj = seedArray_[static_cast<std::size_t>(ii)];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      std::int32_t& s = seedArray_[static_cast<std::size_t>(i)];
      s = Wrap(static_cast<std::int64_t>(s) - seedArray_[static_cast<std::size_t>(1 + (i + 30) % 55)]);
      if (s < 0) s = Wrap(static_cast<std::int64_t>(s) + MBIG);
    }
  }
  inext_ = 0;
  inextp_ = 21;
}

std::shared_ptr<PlatformRandom> PlatformRandom::Global() {
  static const std::shared_ptr<PlatformRandom> global =
      std::make_shared<PlatformRandom>(detail_BattleRandom::ClockSeed());
  return global;
}

std::int32_t PlatformRandom::InternalSample() {
  using namespace detail_BattleRandom;
  int locINext = inext_ + 1;
  int locINextp = inextp_ + 1;
  if (locINext >= 56) locINext = 1;
  if (locINextp >= 56) locINextp = 1;
  std::int32_t retVal = Wrap(static_cast<std::int64_t>(seedArray_[static_cast<std::size_t>(locINext)]) -
                             seedArray_[static_cast<std::size_t>(locINextp)]);
  if (retVal == MBIG) --retVal;
  if (retVal < 0) retVal = Wrap(static_cast<std::int64_t>(retVal) + MBIG);
  seedArray_[static_cast<std::size_t>(locINext)] = retVal;
  inext_ = locINext;
  inextp_ = locINextp;
  return retVal;
}

double PlatformRandom::SampleForLargeRange() {
  std::int32_t result = InternalSample();
  const bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;
  double d = result;
  d += 2147483647.0 - 1;
  d /= 2.0 * 2147483647.0 - 1;
  return d;
}

std::int32_t PlatformRandom::Next() { return InternalSample(); }

std::int32_t PlatformRandom::Next(std::int32_t maxExclusive) {
  if (maxExclusive <= 0) return 0;
  return static_cast<std::int32_t>(Sample() * maxExclusive);
}

std::int32_t PlatformRandom::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::int64_t range = static_cast<std::int64_t>(maxExclusive) - minInclusive;
  if (range <= INT32_MAX) return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + minInclusive;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) +
                                   minInclusive);
}

float PlatformRandom::Range(float min, float max) {
  return min + static_cast<float>(Sample()) * (max - min);
}

void PlatformRandom::Digest(StateDigest& digest) const {
  digest.Add(static_cast<std::int32_t>(inext_)).Add(static_cast<std::int32_t>(inextp_));
  for (std::int32_t v : seedArray_) digest.Add(v);
}

std::shared_ptr<EngineRandom> EngineRandom::Shared() {
  static const std::shared_ptr<EngineRandom> shared =
      std::make_shared<EngineRandom>(detail_BattleRandom::ClockSeed());
  return shared;
}

void EngineRandom::InitState(std::int32_t seed) {
  s0_ = static_cast<std::uint32_t>(seed);
  s1_ = s0_ * 1812433253u + 1u;
  s2_ = s1_ * 1812433253u + 1u;
  s3_ = s2_ * 1812433253u + 1u;
}

std::uint32_t EngineRandom::NextUInt() {
  const std::uint32_t t = s0_ ^ (s0_ << 11);
  s0_ = s1_;
  s1_ = s2_;
  s2_ = s3_;
  s3_ = s3_ ^ (s3_ >> 19) ^ t ^ (t >> 8);
  return s3_;
}

float EngineRandom::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) * (1.0f / 8388607.0f); }

double EngineRandom::NextDouble() {
  // 23 bits in [0, 1): never 1.
  return static_cast<double>(NextUInt() & 0x7FFFFFu) / 8388608.0;
}

std::int32_t EngineRandom::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(NextUInt() % range));
}

float EngineRandom::Range(float min, float max) { return min + (max - min) * Value(); }

void EngineRandom::Digest(StateDigest& digest) const { digest.Add(s0_).Add(s1_).Add(s2_).Add(s3_); }

}  // namespace battle
