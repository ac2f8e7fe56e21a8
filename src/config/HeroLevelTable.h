// The hero levels (HeroLevel rows by Level, block form; registered as Tables::HeroLevel), with
// the stored highest level.
//
//   std::int32_t cap = config::HeroLevelTable::Instance().MaxLevel;
#pragma once

#include "config/HeroLevel.h"
#include "config/gen/HeroLevelTableGen.h"

namespace config {

class HeroLevelTable : public HeroLevelTableGen {
 protected:
  // MaxLevel: the Level of the last row; unchanged for an empty table.
  void OnLoaded() override {
    HeroLevelTableGen::OnLoaded();
    if (!_data.empty()) MaxLevel = _data.back().Level;
  }
};

}  // namespace config
