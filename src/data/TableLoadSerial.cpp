/*
 * Keeps one process-wide counter and, by table address, the number last given to a table.
 */
#include "data/TableLoadSerial.h"

#include <unordered_map>

namespace data {

namespace detail_TableLoadSerial {
struct Serials {
  std::uint64_t last = 0;
  std::unordered_map<const Table<>*, std::uint64_t> byTable;
};
Serials& Get() {
  static Serials serials;
  return serials;
}
}  // namespace detail_TableLoadSerial

std::uint64_t TableLoadSerial::Of(const Table<>& table) {
  const auto& byTable = detail_TableLoadSerial::Get().byTable;
  const auto it = byTable.find(&table);
  return it == byTable.end() ? 0 : it->second;
}

void TableLoadSerial::Note(const Table<>& table) {
  detail_TableLoadSerial::Serials& serials = detail_TableLoadSerial::Get();
  // Incrementing before storing makes the first serial 1, which leaves 0 free to mean that no load
  // was noted.
  serials.byTable.insert_or_assign(&table, ++serials.last);
}

}  // namespace data
