/*
 * Fills a 624-word state from one seed or a key array and turns it into 32-bit outputs,
 * regenerating the whole block each time its words run out. mti_ is the position of the next word
 * to hand out. Seeding leaves it at N, so the first draw afterwards regenerates the block before
 * it reads anything. The arithmetic relies on unsigned 32-bit wraparound. Digest takes the
 * position as well as the words, since both decide the draws that follow.
 */
#include "battle/core/TSRandom.h"

#include <vector>

#include "battle/core/StateDigest.h"

namespace battle {

void TSRandom::Initialize(std::int32_t seed) {
  mti_ = N + 1;
  init_genrand(static_cast<std::uint32_t>(seed));
}

void TSRandom::Initialize(std::span<const std::int32_t> init) {
  mti_ = N + 1;
  std::vector<std::uint32_t> key(init.size());
  for (std::size_t i = 0; i < init.size(); ++i) key[i] = static_cast<std::uint32_t>(init[i]);
  init_by_array(key);
}

void TSRandom::init_genrand(std::uint32_t s) {
  mt_[0] = s;
  for (mti_ = 1; mti_ < N; ++mti_) {
    const std::uint32_t prev = mt_[static_cast<std::size_t>(mti_ - 1)];
    mt_[static_cast<std::size_t>(mti_)] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(mti_);
  }
}

void TSRandom::init_by_array(std::span<const std::uint32_t> key) {
  init_genrand(19650218u);
  const int keyLength = static_cast<int>(key.size());
  int i = 1;
  int j = 0;
  // Runs for the longer of state and key, so each key word is mixed in at least once: a key of 3
  // words is gone through 208 times in 624 steps. With an empty key, j returns to 0 after every
  // step and 0 is added instead of a key word.
  for (int k = N > keyLength ? N : keyLength; k != 0; --k) {
    const std::uint32_t prev = mt_[static_cast<std::size_t>(i - 1)];
    mt_[static_cast<std::size_t>(i)] = (mt_[static_cast<std::size_t>(i)] ^ ((prev ^ (prev >> 30)) * 1664525u)) +
                                       (keyLength > 0 ? key[static_cast<std::size_t>(j)] : 0u) + static_cast<std::uint32_t>(j);
    ++i;
    ++j;
    if (i >= N) {
      mt_[0] = mt_[N - 1];
      i = 1;
    }
    if (j >= keyLength) j = 0;
  }
  for (int k = N - 1; k != 0; --k) {
    const std::uint32_t prev = mt_[static_cast<std::size_t>(i - 1)];
    mt_[static_cast<std::size_t>(i)] =
        (mt_[static_cast<std::size_t>(i)] ^ ((prev ^ (prev >> 30)) * 1566083941u)) - static_cast<std::uint32_t>(i);
    ++i;
    if (i >= N) {
      mt_[0] = mt_[N - 1];
      i = 1;
    }
  }
  mt_[0] = 0x80000000u;
}

std::uint32_t TSRandom::genrand_int32() {
  static constexpr std::uint32_t mag01[2] = {0u, MATRIX_A};
  if (mti_ >= N) {
    if (mti_ == N + 1) init_genrand(5489u);
    int kk = 0;
    for (; kk < N - M; ++kk) {
      const std::uint32_t y =
          (mt_[static_cast<std::size_t>(kk)] & UPPER_MASK) | (mt_[static_cast<std::size_t>(kk + 1)] & LOWER_MASK);
      mt_[static_cast<std::size_t>(kk)] = mt_[static_cast<std::size_t>(kk + M)] ^ (y >> 1) ^ mag01[y & 1u];
    }
    // M - N is negative here, so these words mix with ones already renewed in this pass: kk = 227
    // reads word 0.
    for (; kk < N - 1; ++kk) {
      const std::uint32_t y =
          (mt_[static_cast<std::size_t>(kk)] & UPPER_MASK) | (mt_[static_cast<std::size_t>(kk + 1)] & LOWER_MASK);
      mt_[static_cast<std::size_t>(kk)] = mt_[static_cast<std::size_t>(kk + (M - N))] ^ (y >> 1) ^ mag01[y & 1u];
    }
    const std::uint32_t y = (mt_[N - 1] & UPPER_MASK) | (mt_[0] & LOWER_MASK);
    mt_[N - 1] = mt_[M - 1] ^ (y >> 1) ^ mag01[y & 1u];
    mti_ = 0;
  }
  std::uint32_t y = mt_[static_cast<std::size_t>(mti_++)];
  y ^= (y >> 11);
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  y ^= (y >> 18);
  return y;
}

std::int32_t TSRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
  const std::int64_t lo = minValue < maxValue ? minValue : maxValue;
  const std::int64_t hi = minValue < maxValue ? maxValue : minValue;
  // Drawn before the test for equal bounds, so that case also uses up one output and later draws
  // stay in step. For bounds 10 and -10, r = 25 gives -10 + 25 % 20 = -5.
  const std::int64_t r = static_cast<std::int64_t>(genrand_int32() >> 1);
  if (hi == lo) return static_cast<std::int32_t>(lo);
  return static_cast<std::int32_t>(lo + r % (hi - lo));
}

void TSRandom::Digest(StateDigest& digest) const {
  digest.Add(static_cast<std::int32_t>(mti_));
  // The state words in order, by their bytes: one copy of the array.
  digest.AddBytes(mt_.data(), sizeof mt_);
}

}  // namespace battle
