/*
 * Finds table descriptions by record name with a linear scan, and tests whether two-part keys pack
 * into distinct int32 values, stopping at the first row that fails.
 */
#include "packing/TableCatalogue.h"

#include <cstdint>
#include <limits>

#include "data/Table.h"

namespace config {

const TableInfo* TableCatalogue::FindByRecord(std::string_view record) {
  for (const TableInfo& t : All()) {
    if (t.record == record) return &t;
  }
  return nullptr;
}

std::string TableCatalogue::CheckKeyPacking(const TableInfo& info, const data::Table<>& table) {
  // Other tables have factors of 0, so leaving here also avoids dividing by zero below.
  if (!info.IsTwoPart()) return "";
  const std::string_view key = info.key;
  const std::size_t comma = key.find(',');
  const std::string first(key.substr(0, comma));
  const std::string second(key.substr(comma + 1));
  // The second part, times its own factor, must stay below the first factor.
  const std::int64_t limit = info.factor1 / info.factor2;
  const std::string formula = first + " * " + std::to_string(info.factor1) + " + " + second +
                              (info.factor2 != 1 ? " * " + std::to_string(info.factor2) : "");
  for (std::int32_t i = 0; i < table.Count(); ++i) {
    std::int64_t part1 = 0;
    std::int64_t part2 = 0;
    info.keyParts(table.GetRecordAt(i), part1, part2);
    const std::string row = std::string(info.record) + " row " + std::to_string(i + 1) + " (" + first + " " +
                            std::to_string(part1) + ", " + second + " " + std::to_string(part2) + "): ";
    // With factors 1000 and 1 the limit is 1000: parts 3 and 1000 would pack to 4000, the same key
    // as 4 and 0.
    if (part2 < 0 || part2 >= limit) {
      return row + second + " must lie in 0 to " + std::to_string(limit - 1) + " to keep the key " + formula + " unique";
    }
    // Worked out in 64 bits so that a key too large for int32 is seen: 3000000 * 1000 gives
    // 3000000000, which is refused.
    const std::int64_t packed = part1 * info.factor1 + part2 * info.factor2;
    if (packed < std::numeric_limits<std::int32_t>::min() || packed > std::numeric_limits<std::int32_t>::max()) {
      return row + "the key " + formula + " = " + std::to_string(packed) + " does not fit 32 bits";
    }
  }
  return "";
}

}  // namespace config
