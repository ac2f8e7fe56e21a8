// The levels of the home buildings (BuildingLevel rows by ID * 1000 + Level, block form;
// registered as Tables::BuildingLevel), with the shown levels of each building stored in the file.
//
//   auto shown = config::BuildingLevelTable::Instance().GetIDShowList(12);   // nullopt when none
//   if (shown) for (const config::BuildingLevel* level : *shown) { ... }
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/gen/BuildingLevelTableGen.h"

namespace config {

class BuildingLevelTable : public BuildingLevelTableGen {
 public:
  // The level rows of building `id` whose Show is set, in table order; nullopt when it has none.
  std::optional<std::vector<const BuildingLevel*>> GetIDShowList(std::int32_t id) const;

 protected:
  void OnLoaded() override;
};

}  // namespace config
