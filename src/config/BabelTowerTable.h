// The babel tower's floors (BabelTower rows by ID, block form; registered as Tables::BabelTower),
// with the highest floor of each season stored in the file; the tower's rules read it directly.
//
//   auto it = config::BabelTowerTable::Instance()._seasonMaxDict.find(season);
#pragma once

#include "config/gen/BabelTowerTableGen.h"

namespace config {

class BabelTowerTable : public BabelTowerTableGen {
 protected:
  void OnLoaded() override;
};

}  // namespace config
