// The battle maps (Map rows by ID, block form; registered as Tables::Map), with the stored list
// of the tile resources that all maps use. Each row owns its wave and parameter tables, read from
// the folder its SubDir names.
//
//   for (const std::string& res : config::MapTable::Instance().GetAllTileRes()) preload(res);
#pragma once

#include <string>
#include <vector>

#include "config/Map.h"
#include "config/gen/MapTableGen.h"

namespace config {

class MapTable : public MapTableGen {
 public:
  // The distinct non-empty TileRes texts, in byte order.
  const std::vector<std::string>& GetAllTileRes() const { return _allTileResList; }

 protected:
  void OnLoaded() override;
};

}  // namespace config
