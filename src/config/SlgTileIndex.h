// World-map tiles packed into one int32 tile index: x in the upper 16 bits, y in the lower 16
// bits, both read back as signed 16-bit values. Packing a tile outside -32768 to 32767 is an
// error (std::out_of_range); reading list entries that a row leaves out gives 0 and a log line.
//
//   std::int32_t tile = config::SlgTileIndex::ToTileIndex(10, -3);   // (10 << 16) | 0xFFFD
//   config::SlgTile t = config::SlgTileIndex::FromTileIndex(tile);    // {10, -3}
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace config {

struct SlgTile {
  std::int32_t x = 0;
  std::int32_t y = 0;

  bool operator==(const SlgTile&) const = default;
};

struct SlgTileIndex {
  static constexpr std::int32_t Min = -32768;
  static constexpr std::int32_t Max = 32767;

  static bool InRange(std::int32_t x, std::int32_t y) { return x >= Min && x <= Max && y >= Min && y <= Max; }
  // Throws std::out_of_range "cellPos(x, y) is out of range. Both x and y must be between
  // -32768 and 32767." for a tile outside the range.
  static std::int32_t ToTileIndex(std::int32_t x, std::int32_t y);
  static SlgTile FromTileIndex(std::int32_t tileIndex) {
    const auto bits = static_cast<std::uint32_t>(tileIndex);
    return {static_cast<std::int16_t>(bits >> 16), static_cast<std::int16_t>(bits & 0xFFFFu)};
  }

  // The entry `i` of a row's list, or 0 with an error line naming `what` when the list is shorter.
  static std::int32_t EntryOr0(const std::vector<std::int32_t>& list, std::size_t i, std::string_view what);
};

}  // namespace config
