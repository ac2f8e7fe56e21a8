// The castles of a world-map version (SlgCastlesMap rows by Id, nested in SlgVersion), found by
// the tile index of their TilePos and by district; a later row replaces an earlier one.
//
//   const config::SlgCastlesMap* c = version.SlgCastlesMapTable()->GetByTileIndex(tile);   // null when none
#pragma once

#include <cstdint>
#include <unordered_map>

#include "config/SlgCastlesMap.h"
#include "config/gen/SlgCastlesMapTableGen.h"

namespace config {

class SlgCastlesMapTable : public SlgCastlesMapTableGen {
 public:
  const SlgCastlesMap* GetByTileIndex(std::int32_t tileIndex) const;
  const SlgCastlesMap* GetByDistrict(std::int32_t district) const;

  void Unload() override;

 protected:
  // A castle whose TilePos lies off the 16-bit tile range is logged and left out of the tile index.
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, const SlgCastlesMap*> _tileIndexToCastle;
  std::unordered_map<std::int32_t, const SlgCastlesMap*> _districtToCastle;
};

}  // namespace config
