// What a table load replaced and a holder may still read: the rows of the load before, the row
// lists of a table of several rows per key, the rows read from a block file, and what a table
// class handed out from its own caches (attribute blocks). A reload or unload hands them here
// instead of freeing them, so a screen, cell or node that keeps a row across frames reads the
// values of the load it took the row from, never freed memory; it sees the new rows when it
// looks the row up again. Nothing is freed until FreeAll, which runs only where nothing made
// before can still hold a row (TableManager::Clear, the full reset between test fixtures).
//
//   data::RetiredRows::Keep(std::make_shared<std::vector<Row>>(std::move(rows)));
//
// The running client loads each registered table once, so in play nothing is kept here; the push
// storm and the test beds reload tables under open screens.
#pragma once

#include <cstddef>
#include <memory>

namespace data {

class RetiredRows {
 public:
  // Keeps `storage` alive until FreeAll; a null storage is ignored.
  static void Keep(std::shared_ptr<void> storage);
  // How many storages are kept.
  static std::size_t Count();
  // Frees every storage kept.
  static void FreeAll();
};

}  // namespace data
