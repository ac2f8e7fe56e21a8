/*
 * Packs tile coordinates after a range check, and reads list entries with a logged fallback of 0.
 */
#include "config/SlgTileIndex.h"

#include <stdexcept>
#include <string>

#include "core/Log.h"

namespace config {

std::int32_t SlgTileIndex::ToTileIndex(std::int32_t x, std::int32_t y) {
  if (!InRange(x, y)) {
    throw std::out_of_range("cellPos(" + std::to_string(x) + ", " + std::to_string(y) +
                            ") is out of range. Both x and y must be between " + std::to_string(Min) + " and " +
                            std::to_string(Max) + ".");
  }
  // The mask strips the sign bits of a negative y, which would otherwise overwrite x: -3 is
  // 0xFFFFFFFD and becomes 0xFFFD, so (10, -3) packs to 0x000AFFFD.
  const std::uint32_t packed = (static_cast<std::uint32_t>(x) << 16) | (static_cast<std::uint32_t>(y) & 0xFFFFu);
  return static_cast<std::int32_t>(packed);
}

std::int32_t SlgTileIndex::EntryOr0(const std::vector<std::int32_t>& list, std::size_t i, std::string_view what) {
  if (i < list.size()) return list[i];
  core::Log::Error([&] {
    return std::string(what) + " holds " + std::to_string(list.size()) + " entries, entry " + std::to_string(i) +
           " is missing: 0 is used";
  });
  return 0;
}

}  // namespace config
