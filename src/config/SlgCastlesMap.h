// A castle's footprint on the world map (SlgCastlesMap rows by Id, nested in SlgVersion): the
// tiles of its Size rectangle around TilePos, the tile indexes of its land (Size + ExtendSize)
// and its land size, each computed on first use and kept.
//
//   for (const config::SlgTile& t : castle->Tiles()) { ... }
//   const std::vector<std::int32_t>& land = castle->LandTiles();   // throws for a tile off the map
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/SlgTileIndex.h"
#include "config/gen/SlgCastlesMapGen.h"

namespace config {

class SlgCastlesMap : public SlgCastlesMapGen {
 public:
  // The rectangle's tiles, column by column (x outer, y inner): x from TilePos[0] - (width - 1) / 2
  // for width tiles, y alike.
  const std::vector<SlgTile>& Tiles() const;
  // The tile indexes of the Size + ExtendSize rectangle; a tile outside the 16-bit range throws
  // std::out_of_range (SlgTileIndex.h).
  const std::vector<std::int32_t>& LandTiles() const;
  // Size[0] + ExtendSize[0] + ProtectSize[0], recomputed while it is 0.
  std::int32_t LandSize() const;

  // The tile of TilePos; entries the row leaves out read as 0.
  SlgTile Pos() const;

  // The tiles of the width x height rectangle around `center`, column by column.
  static std::vector<SlgTile> Rect(SlgTile center, std::int32_t width, std::int32_t height);

 private:
  mutable std::optional<std::vector<SlgTile>> _tilesPos;
  mutable std::optional<std::vector<std::int32_t>> _landTiles;
  mutable std::int32_t _landSize = 0;
};

}  // namespace config
