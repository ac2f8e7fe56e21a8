// A battle map (Map rows by ID, block form): its enemies, tiles and drops, and the wave and
// parameter tables read from the folder its SubDir names (rows with one SubDir share them).
//
//   const config::MapWaveTable* waves = map.WaveTable();   // empty until the map's tables load
//   auto held = map.LoadedWaveTable();                     // shared with the row; null until loaded
#pragma once

#include <cstddef>
#include <memory>

#include "config/MapParameterTable.h"
#include "config/MapWaveTable.h"
#include "config/gen/MapGen.h"

namespace config {

class Map : public MapGen {
 public:
  // The nested tables by their place: null when the table there is of another class.
  config::MapWaveTable* WaveTable() const { return MapWaveTable(); }
  config::MapParameterTable* ParameterTable() const { return MapParameterTable(); }

  // The places of the nested tables, in the order the row's folder lists them.
  static constexpr std::size_t kWaveNest = 0;
  static constexpr std::size_t kParameterNest = 1;

  // The nested tables once loaded, held together with the row's own hold on them (so that a
  // holder keeps them past a reload of the map table); null before they load.
  std::shared_ptr<const config::MapWaveTable> LoadedWaveTable() const { return LoadedNest<config::MapWaveTable>(kWaveNest); }
  std::shared_ptr<const config::MapParameterTable> LoadedParameterTable() const {
    return LoadedNest<config::MapParameterTable>(kParameterNest);
  }

 private:
  template <class T>
  std::shared_ptr<const T> LoadedNest(std::size_t place) const {
    if (place >= _nestTables.size()) return nullptr;
    auto table = std::dynamic_pointer_cast<const T>(std::shared_ptr<const data::Table<>>(_nestTables[place]));
    return table && table->IsLoaded() ? table : nullptr;
  }
};

}  // namespace config
