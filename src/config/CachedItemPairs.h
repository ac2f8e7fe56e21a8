// A row member that reads an item column as (item id, count) pairs on first use and keeps them
// for the row's lifetime (the rows of a table never change once loaded).
//
//   CachedItemPairs awards_;
//   const std::vector<ItemEntity>& GetAwards() const { return awards_.Get(Award); }
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/ItemEntity.h"

namespace config {

class CachedItemPairs {
 public:
  const std::vector<ItemEntity>& Get(const std::vector<std::int32_t>& list) const {
    if (!items_) items_ = ParseItemEntityArray(list);
    return *items_;
  }

 private:
  mutable std::optional<std::vector<ItemEntity>> items_;
};

}  // namespace config
