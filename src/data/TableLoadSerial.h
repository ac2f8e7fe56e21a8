// The load serial of each table object: a number that grows with every complete load the table
// manager makes, so that code holding values converted from a table's rows can tell that the
// table has been loaded again (a reload at the same addresses included) and convert afresh.
//
//   const std::uint64_t seen = data::TableLoadSerial::Of(config::SkillTable::Instance());
//   ... later: if (data::TableLoadSerial::Of(table) != seen) rebuild();
//
// 0 for a table the manager has never loaded. Main thread only.
#pragma once

#include <cstdint>

#include "data/TableFwd.h"

namespace data {

class TableLoadSerial {
 public:
  // The serial of the table's last complete load through the manager; 0 when there was none.
  static std::uint64_t Of(const Table<>& table);
  // Called by the manager after a load left `table` loaded: gives it the next serial.
  static void Note(const Table<>& table);
};

}  // namespace data
