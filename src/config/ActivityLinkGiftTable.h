// The linked gifts of a season (ActivityLinkGift rows by ID; nested in each ActivitySeason
// row), held in display order: by ShowIndex ascending once loaded.
//
//   for (const config::ActivityLinkGift& gift : table->RawData()) { ... }   // by ShowIndex
#pragma once

#include "config/gen/ActivityLinkGiftTableGen.h"

namespace config {

class ActivityLinkGiftTable : public ActivityLinkGiftTableGen {
 protected:
  void OnLoaded() override;
};

}  // namespace config
