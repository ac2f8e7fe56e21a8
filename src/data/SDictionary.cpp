/*
 * Checks shared by both index templates while they read their entries.
 */
#include "data/SDictionary.h"

namespace data::detail_SDictionary {

std::int32_t ReadEntryCount(core::BinaryReader& reader, std::size_t entryMin, const std::string& type) {
  const std::int32_t n = reader.ReadInt32();
  // Rejected before callers reserve room: at 5 bytes minimum with 12 left, 2 entries pass and 3
  // throw.
  if (n < 0 || static_cast<std::uint64_t>(n) * entryMin > reader.Remaining()) {
    throw std::runtime_error(type + ": entry count " + std::to_string(n) + " does not fit the " +
                             std::to_string(reader.Remaining()) + " bytes left");
  }
  return n;
}

void ThrowDuplicateKey(const std::string& type) {
  throw std::runtime_error(type + ": An item with the same key has already been added");
}

}  // namespace data::detail_SDictionary
