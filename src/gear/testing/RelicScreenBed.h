// A test bed for the relic screens: the gear package bed on the relic screens' package
// (testdata/ui/Treasure.json) with the dialog types it is given, the relic node and small relic
// tables. Tests push relics, open the screens, tap them as a player would and read back what the
// server received.
//
//   gear::RelicScreenBed bed(commerce::RelicDialogTypes());
//   bed.LogIn();
//   bed.Relics(gear::RelicScreenBed::Relic(1, -1, 0, 5));
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "gear/testing/GearPackageBed.h"

namespace gear {

class RelicScreenBed : public GearPackageBed {
 public:
  // Relic rows: csv body of ID,Name,Icon,Quality,Type,Season,Suit (by default relic 1, quality 3,
  // attack, season 0, no suit); every relic has star rows needing 5 and 8 fragments. Qualities 3 and 4 have
  // levels 0 to 2, free of items, level 2 from star 1.
  explicit RelicScreenBed(std::vector<ui::DialogType> types, const std::string& relicRows = "1,Crown,icon/crown,3,1,0,0\n");
  ~RelicScreenBed();

  // A relic push of the relics (JSON objects joined by commas); `init` replaces every record.
  void Relics(const std::string& list, bool init = true);
  static std::string Relic(std::int32_t id, std::int32_t star, std::int32_t level, std::int32_t fragments);
  // The player's season (a profile push).
  void Season(std::int32_t season);
};

}  // namespace gear
