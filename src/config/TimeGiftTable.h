// The time gifts (TimeGift rows, several per ID; registered as Tables::TimeGift), kept sorted by
// ID and, within one ID, by Day.
//
//   for (const config::TimeGift* day : config::TimeGiftTable::Instance().Get(id)) { ... }   // by Day
#pragma once

#include "config/gen/TimeGiftTableGen.h"

namespace config {

class TimeGiftTable : public TimeGiftTableGen {
 protected:
  void OnLoaded() override;
};

}  // namespace config
