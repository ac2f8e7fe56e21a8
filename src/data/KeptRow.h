// A row a reader looked up once and keeps for later calls, while its table holds the same load:
// after a reload (or when the reader is given another table object) Get answers null and the
// reader looks the row up again, so a cache never answers the rows of an earlier load.
//
//   mutable data::KeptRow<config::SlgCastle> _config;
//   if (const config::SlgCastle* row = _config.Get(table)) return row;
//   return _config.Set(table, table ? table->Get(id) : nullptr);
#pragma once

#include <cstdint>

#include "data/Table.h"

namespace data {

template <class Row>
class KeptRow {
 public:
  // The row kept from `table`'s current load; null when none is (not set, set from another
  // table object or another load, or set to null).
  const Row* Get(const Table<>* table) const {
    return table != nullptr && table == table_ && generation_ == table->Generation() ? row_ : nullptr;
  }
  // Keeps `row` as looked up in `table` now; answers it.
  const Row* Set(const Table<>* table, const Row* row) {
    table_ = table;
    generation_ = table != nullptr ? table->Generation() : 0;
    row_ = row;
    return row;
  }
  void Reset() { Set(nullptr, nullptr); }

 private:
  const Table<>* table_ = nullptr;
  std::uint64_t generation_ = 0;
  const Row* row_ = nullptr;
};

}  // namespace data
