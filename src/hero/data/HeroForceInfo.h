// A hero as the power rules (item::ForceHelper) read it: its growth values from its wrapper.
// Holds the wrapper by reference, so it lives no longer than the wrapper.
//
//   hero::HeroWrapInfo wrapper(heroId);
//   auto attrs = item::ForceHelper::GetHeroMaxAttrs(hero::HeroForceInfo(wrapper));
#pragma once

#include <cstdint>

#include "hero/data/HeroWrapInfo.h"
#include "item/ForceHelper.h"

namespace hero {

class HeroForceInfo final : public item::IForceHero {
 public:
  explicit HeroForceInfo(const HeroWrapInfo& hero) : hero_(hero) {}
  std::int32_t HeroID() const override { return hero_.ID(); }
  std::int32_t Star() const override { return hero_.Star(); }
  std::int32_t SubStar() const override { return hero_.SubStar(); }
  std::int32_t Level() const override { return hero_.Level(); }
  std::int32_t Grade() const override { return hero_.Grade(); }
  std::int32_t Quality() const override { return hero_.Quality(); }
  std::int32_t AwakeLevel() const override { return hero_.Awake(); }

 private:
  const HeroWrapInfo& hero_;
};

}  // namespace hero
