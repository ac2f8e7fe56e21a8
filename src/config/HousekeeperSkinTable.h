// The housekeeper skins (HousekeeperSkin rows by ID, block form; registered as
// Tables::HousekeeperSkin), with the stored ids of every row so that the whole set is known
// without reading the rows.
//
//   for (std::int32_t id : config::HousekeeperSkinTable::Instance().GetHousekeeperSkinIds()) { ... }
#pragma once

#include <cstdint>
#include <vector>

#include "config/HousekeeperSkin.h"
#include "config/gen/HousekeeperSkinTableGen.h"

namespace config {

class HousekeeperSkinTable : public HousekeeperSkinTableGen {
 public:
  const std::vector<std::int32_t>& GetHousekeeperSkinIds() const { return HousekeeperSkinIds; }

 protected:
  void OnLoaded() override {
    HousekeeperSkinTableGen::OnLoaded();
    HousekeeperSkinIds.clear();
    for (const HousekeeperSkin& row : _data) HousekeeperSkinIds.push_back(row.ID);
  }
};

}  // namespace config
