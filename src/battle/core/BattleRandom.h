// The random sources a battle draws from, behind one small interface so that a
// world can be given seeded or scripted ones (battle/testing/ScriptedRandom.h).
// PlatformRandom is the platform's general-purpose generator (the subtractive
// generator of the platform's class library, bit for bit); EngineRandom is the
// engine's generator (platform::RandomState: xorshift128 with the engine's range
// rules); EngineRandom::Shared() draws from the engine's shared state
// (platform::Random), so a world given its own seeded one runs apart from it.
//
//   battle::PlatformRandom r(12345);
//   int k = r.Next(0, 10);          // [0, 10)
//   double u = r.NextDouble();      // [0, 1)
//   float f = engine.Range(-1.0f, 1.0f);   // [-1, 1], both ends included
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/Random.h"

namespace battle {

class StateDigest;

class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  // Uniform in [0, 1).
  virtual double NextDouble() = 0;
  // Uniform in [0, maxExclusive); 0 when maxExclusive is 0 or less.
  virtual std::int32_t Next(std::int32_t maxExclusive) = 0;
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty or reversed.
  virtual std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
  // Uniform in [min, max], both ends included (the engine's float range).
  virtual float Range(float min, float max) = 0;
  // Feeds the generator's state into a digest.
  virtual void Digest(StateDigest& digest) const = 0;
};

class PlatformRandom final : public IRandomSource {
 public:
  explicit PlatformRandom(std::int32_t seed);

  // The process-wide generator of the platform (seeded from the machine's clock once).
  static std::shared_ptr<PlatformRandom> Global();

  // The raw draw: [0, 2^31 - 1).
  std::int32_t Next();
  double NextDouble() override { return Sample(); }
  std::int32_t Next(std::int32_t maxExclusive) override;
  std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive) override;
  float Range(float min, float max) override;
  void Digest(StateDigest& digest) const override;

 private:
  std::int32_t InternalSample();
  double Sample() { return InternalSample() * (1.0 / 2147483647.0); }
  double SampleForLargeRange();

  std::array<std::int32_t, 56> seedArray_{};
  int inext_ = 0;
  int inextp_ = 21;
};

class EngineRandom final : public IRandomSource {
 public:
  explicit EngineRandom(std::int32_t seed) : own_(seed) {}
  // A copy draws from a copy of an owned state, and from the shared state when this one does.
  EngineRandom(const EngineRandom& other) : own_(other.own_), state_(other.IsShared() ? other.state_ : &own_) {}
  EngineRandom& operator=(const EngineRandom& other) {
    own_ = other.own_;
    state_ = other.IsShared() ? other.state_ : &own_;
    return *this;
  }

  // The engine's one shared generator (platform::Random::Shared()).
  static std::shared_ptr<EngineRandom> Shared();

  void InitState(std::int32_t seed) { state_->InitState(seed); }
  // In [0, 1], both ends included.
  float Value() { return state_->Value(); }
  double NextDouble() override;
  std::int32_t Next(std::int32_t maxExclusive) override { return Next(0, maxExclusive); }
  std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive) override {
    return state_->Range(minInclusive, maxExclusive);
  }
  float Range(float min, float max) override { return state_->Range(min, max); }
  void Digest(StateDigest& digest) const override;

 private:
  struct SharedTag {};
  explicit EngineRandom(SharedTag) : state_(&platform::Random::Shared()) {}
  bool IsShared() const { return state_ != &own_; }

  platform::RandomState own_;
  platform::RandomState* state_ = &own_;
};

}  // namespace battle
