/*
 * Answers random draws from a queue of prepared values, so that outcomes can be fixed in advance.
 * Each draw method goes through Take, which uses the script first and then the fallback source,
 * logs the draw in `draws`, and returns a fraction that the method scales to its range.
 */
#include "battle/testing/ScriptedRandom.h"

#include <cmath>
#include <stdexcept>

#include "battle/core/StateDigest.h"

namespace battle::testkit {

ScriptedRandom::ScriptedRandom(std::vector<double> script, std::shared_ptr<IRandomSource> fallback)
    : script_(script.begin(), script.end()), fallback_(std::move(fallback)) {}

void ScriptedRandom::Push(std::initializer_list<double> values) { script_.insert(script_.end(), values); }

double ScriptedRandom::Take(const char* kind, double a, double b) {
  double u = 0;
  if (!script_.empty()) {
    u = script_.front();
    script_.pop_front();
  } else if (fallback_) {
    u = fallback_->NextDouble();
  } else {
    throw std::logic_error(std::string("ScriptedRandom: the script ran out at a draw of ") + kind);
  }
  // Written as a negation so that NaN, which fails both comparisons, is rejected too. Fallback
  // values pass the same check.
  if (!(u >= 0.0 && u < 1.0)) throw std::logic_error("ScriptedRandom: scripted values lie in [0, 1)");
  draws.push_back({kind, a, b, u});
  return u;
}

double ScriptedRandom::NextDouble() { return Take("NextDouble", 0, 1); }

std::int32_t ScriptedRandom::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
  const double u = Take("Next", minInclusive, maxExclusive);
  // An empty range still uses up one value and is logged.
  if (maxExclusive <= minInclusive) return minInclusive;
  const double span = static_cast<double>(maxExclusive) - minInclusive;
  // For 2 to 6, u = 0.5 gives 2 + floor(2.0) = 4.
  return static_cast<std::int32_t>(minInclusive + std::floor(u * span));
}

float ScriptedRandom::Range(float min, float max) {
  const double u = Take("Range", min, max);
  return static_cast<float>(min + u * (static_cast<double>(max) - min));
}

void ScriptedRandom::Digest(StateDigest& digest) const {
  digest.Add(static_cast<std::uint64_t>(draws.size())).Add(static_cast<std::uint64_t>(script_.size()));
}

}  // namespace battle::testkit
