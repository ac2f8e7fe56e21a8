// A random source that answers from a script: each draw takes the next
// scripted value u in [0, 1) and maps it as the draw asks (an int in [a, b)
// is a + floor(u * (b - a)), a float range a + u * (b - a)). Every draw is
// recorded. When the script runs out the source throws, unless a fallback
// generator was given, which then answers.
//
//   auto r = std::make_shared<battle::testkit::ScriptedRandom>(std::vector<double>{0.0, 0.99});
//   r->Next(0, 10);   // 0
//   r->Next(0, 10);   // 9
//   EXPECT_EQ(r->draws.size(), 2u);
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleRandom.h"

namespace battle::testkit {

class ScriptedRandom final : public IRandomSource {
 public:
  struct Draw {
    // "NextDouble", "Next", "Range".
    std::string kind;
    double a = 0;
    double b = 0;
    double u = 0;
  };

  explicit ScriptedRandom(std::vector<double> script = {}, std::shared_ptr<IRandomSource> fallback = nullptr);

  // Appends values to the script.
  void Push(std::initializer_list<double> values);
  std::size_t Remaining() const { return script_.size(); }

  double NextDouble() override;
  std::int32_t Next(std::int32_t maxExclusive) override { return Next(0, maxExclusive); }
  std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive) override;
  float Range(float min, float max) override;
  void Digest(StateDigest& digest) const override;

  std::vector<Draw> draws;

 private:
  double Take(const char* kind, double a, double b);

  std::deque<double> script_;
  std::shared_ptr<IRandomSource> fallback_;
};

}  // namespace battle::testkit
