// A hero's growth values as the attribute and power rules read them (item::IForceHero over a
// HeroWrapInfo, which it must outlive).
//
//   auto lines = item::ForceHelper::CalHeroDiffStarAttrs(hero::HeroForceHero(wrapInfo), nextRow);
#pragma once

#include "hero/data/HeroWrapInfo.h"
#include "item/ForceHelper.h"

namespace hero {

class HeroForceHero : public item::IForceHero {
 public:
  explicit HeroForceHero(const HeroWrapInfo& hero) : hero_(hero) {}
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
