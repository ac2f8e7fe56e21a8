// The districts of a world-map version (SlgDistrictsMap rows by Id, nested in SlgVersion) and
// the district of a tile. A row's Cells holds groups of four tile indexes; the first and third
// of a group are the lower and upper corners of one of its rectangles.
//
//   const config::SlgDistrictsMap* d = version.SlgDistrictsMapTable()->GetByTileIndex(tile);   // null when none
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "config/SlgTileIndex.h"
#include "config/gen/SlgDistrictsMapTableGen.h"

namespace config {

class SlgDistrictsMapTable : public SlgDistrictsMapTableGen {
 public:
  // The first row in table order one of whose rectangles holds the tile; a group cut short by
  // the end of Cells is logged and skipped.
  const SlgDistrictsMap* GetByTileIndex(std::int32_t tileIndex) const;

  // How many groups the cache holds (each read on its first use).
  std::size_t CachedRects() const { return _dicDistric.size(); }

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  // "{Id}_{position in Cells}" to the rectangle's lower and upper corners; nullopt for a group cut
  // short, so that it is logged once.
  mutable std::unordered_map<std::string, std::optional<std::pair<SlgTile, SlgTile>>> _dicDistric;
};

}  // namespace config
