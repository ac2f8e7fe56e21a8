// The hero cell of the world-map screens' lists as the tests build it: the hero id it was last
// shown (the lists show march and castle teams' heroes, fresh records without a uid).
#pragma once

#include <cstdint>
#include <string>

#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "platform/uitk/GObject.h"

namespace mapscreens {

class MapHeroCell : public platform::GComponent, public hero::IUnitRole {
 public:
  void SetInfo(const hero::HeroWrapInfo& hero) override { shown = hero.ID(); }
  void SetHasName(bool) override {}
  void SetNameText(const std::string&) override {}
  void SetRedPoint(bool) override {}
  void SetGemCanUpgrade(bool) override {}
  std::int32_t shown = 0;
};

}  // namespace mapscreens
