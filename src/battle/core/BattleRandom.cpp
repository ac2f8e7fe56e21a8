/*
 * Turns seeds into repeatable draws for a battle. PlatformRandom fills a table from its seed,
 * takes raw draws by subtracting one slot from another, and scales them into ranges. EngineRandom
 * reads a state it owns or the engine's shared one. The number of raw draws a call uses is part of
 * the sequence, so changing it shifts the results that follow.
 */
#include "battle/core/BattleRandom.h"

#include <cmath>
#include <cstdlib>

#include "battle/core/StateDigest.h"

namespace battle {

namespace detail_BattleRandom {
constexpr std::int32_t MBIG = 2147483647;
constexpr std::int32_t MSEED = 161803398;

// Two's-complement wrapping, as the platform's unchecked int arithmetic.
inline std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

}  // namespace detail_BattleRandom

PlatformRandom::PlatformRandom(std::int32_t seed) {
  using namespace detail_BattleRandom;
  // The absolute value of INT32_MIN does not fit in 32 bits, so MBIG stands in. Seeds 5 and -5
  // give the same sequence.
  const std::int32_t subtraction = seed == INT32_MIN ? MBIG : std::abs(seed);
  std::int32_t mj = MSEED - subtraction;
  seedArray_[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so the 54 steps fill slots 1 to 54 once each: 21, 42, 8, 29 and
    // so on. Slot 0 stays unused.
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
  static const std::shared_ptr<PlatformRandom> global = std::make_shared<PlatformRandom>(platform::Random::ClockSeed());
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
  // Keeps the draw below MBIG, so Sample() stays below 1.
  if (retVal == MBIG) --retVal;
  if (retVal < 0) retVal = Wrap(static_cast<std::int64_t>(retVal) + MBIG);
  seedArray_[static_cast<std::size_t>(locINext)] = retVal;
  inext_ = locINext;
  inextp_ = locINextp;
  return retVal;
}

double PlatformRandom::SampleForLargeRange() {
  std::int32_t result = InternalSample();
  // A second draw picks the sign, so this uses two. The sum below runs from 0 to 4294967292 and
  // the divisor is 4294967293, which keeps the result under 1.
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
  // Taken in 64 bits because INT32_MIN to INT32_MAX spans 4294967295. An empty range has already
  // returned without using a draw.
  const std::int64_t range = static_cast<std::int64_t>(maxExclusive) - minInclusive;
  if (range <= INT32_MAX) return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + minInclusive;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minInclusive);
}

// The largest samples round to 1.0f as a float, which is how max can come out.
float PlatformRandom::Range(float min, float max) { return min + static_cast<float>(Sample()) * (max - min); }

void PlatformRandom::Digest(StateDigest& digest) const {
  digest.Add(static_cast<std::int32_t>(inext_)).Add(static_cast<std::int32_t>(inextp_));
  for (std::int32_t v : seedArray_) digest.Add(v);
}

std::shared_ptr<EngineRandom> EngineRandom::Shared() {
  // Uses new because make_shared cannot reach the private tagged constructor.
  static const std::shared_ptr<EngineRandom> shared(new EngineRandom(SharedTag{}));
  return shared;
}

double EngineRandom::NextDouble() {
  // 23 bits in [0, 1): never 1.
  return static_cast<double>(state_->NextUInt() & 0x7FFFFFu) / 8388608.0;
}

void EngineRandom::Digest(StateDigest& digest) const {
  for (std::uint32_t w : state_->Words()) digest.Add(w);
}

}  // namespace battle
