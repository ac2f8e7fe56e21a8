// The seven-day awards (SevenDayAward rows by ID; registered as Tables::SevenDayAward), kept
// sorted by ID.
//
//   for (const config::SevenDayAward& day : config::SevenDayAwardTable::Instance().RawData()) { ... }
#pragma once

#include "config/gen/SevenDayAwardTableGen.h"

namespace config {

class SevenDayAwardTable : public SevenDayAwardTableGen {
 protected:
  void OnLoaded() override;
};

}  // namespace config
