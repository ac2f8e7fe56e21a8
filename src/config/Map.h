// A battle map (Map rows by ID, block form): its enemies, tiles and drops, and the wave and
// parameter tables read from the folder its SubDir names (rows with one SubDir share them).
//
//   const config::MapWaveTable* waves = map.WaveTable();   // empty until the map's tables load
#pragma once

#include "config/gen/MapGen.h"

namespace config {

class Map : public MapGen {
 public:
  // The nested tables by their place: null when the table there is of another class.
  config::MapWaveTable* WaveTable() const { return MapWaveTable(); }
  config::MapParameterTable* ParameterTable() const { return MapParameterTable(); }
};

}  // namespace config
