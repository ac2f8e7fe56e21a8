/*
 * Checks the lengths, counts and positions of a block table file before they are used, and words
 * the errors. The two reading functions take an int32 and compare it with the bytes left in the
 * reader; the length that SkipRowsArea returns is the bound that CheckRowPosition needs for row
 * positions.
 */
#include "data/BlockRows.h"

#include <stdexcept>

#include "core/Log.h"

namespace data::detail_BlockRows {

std::int32_t SkipRowsArea(core::BinaryReader& reader) {
  const std::int32_t length = reader.ReadInt32();
  // The sign is tested first, because a negative length would turn into a huge unsigned one.
  if (length < 0 || static_cast<std::uint64_t>(length) > reader.Remaining()) {
    throw std::runtime_error("rows area of " + std::to_string(length) + " bytes does not fit the " +
                             std::to_string(reader.Remaining()) + " bytes left");
  }
  reader.SetPosition(reader.Position() + static_cast<std::size_t>(length));
  return length;
}

std::int32_t ReadKeyCount(core::BinaryReader& reader, std::size_t entryMin) {
  const std::int32_t count = reader.ReadInt32();
  // Multiplies in 64 bits: a 32-bit product could wrap and pass.
  if (count < 0 || static_cast<std::uint64_t>(count) * entryMin > reader.Remaining()) {
    throw std::runtime_error("key count " + std::to_string(count) + " does not fit the " +
                             std::to_string(reader.Remaining()) + " bytes left");
  }
  return count;
}

void CheckRowPosition(std::int32_t pos, std::int32_t rowsLength, const std::string& table) {
  // Positions count from the file start, past the 4-byte length: 10 bytes of rows allow 4 to 13.
  if (pos < 4 || static_cast<std::int64_t>(pos) >= 4 + static_cast<std::int64_t>(rowsLength)) {
    throw std::runtime_error(table + ": row position " + std::to_string(pos) + " lies outside the rows area [4, " +
                             std::to_string(4 + static_cast<std::int64_t>(rowsLength)) + ")");
  }
}

void LogRowReadError(const std::string& table, std::int32_t pos, const char* what) {
  core::Log::Error("[TableManager] " + table + ": row at " + std::to_string(pos) + " cannot be read: " + what);
}

void ThrowDuplicateKey(const std::string& table, const std::string& key) {
  throw std::runtime_error(table + ": An item with the same key has already been added. Key: " + key);
}

}  // namespace data::detail_BlockRows
