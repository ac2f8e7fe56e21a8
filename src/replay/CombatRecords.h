// The table records a round of the fight reads, each copied on first use and kept until the
// round ends: a reload of a table (a hot update, the relogin) frees the table's records while
// the round runs, and its units, screens and rules keep reading the copies they were made with.
// A unit holds its copy by shared pointer, so a copy outlives the round's store too.
//
//   std::shared_ptr<const config::CombatBullet> row = world.Records().Of(table.Get(id));   // null for null
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <typeindex>
#include <typeinfo>

namespace replay {

class CombatRecords {
 public:
  // The round's copy of `row`, made at its first request; null for null.
  template <class Row>
  std::shared_ptr<const Row> Of(const Row* row) {
    if (!row) return nullptr;
    std::shared_ptr<const void>& copy = _copies[Key{std::type_index(typeid(Row)), row, row->GetKey()}];
    if (!copy) copy = std::make_shared<const Row>(*row);
    return std::static_pointer_cast<const Row>(copy);
  }
  // Drops the store's copies (those units still hold stay alive with them).
  void Clear() { _copies.clear(); }

 private:
  // A record of a table's load by its class, address and key: a later load may place another
  // record at a freed address, which then has a key of its own or is the same record again.
  using Key = std::tuple<std::type_index, const void*, std::int32_t>;
  std::map<Key, std::shared_ptr<const void>> _copies;
};

}  // namespace replay
