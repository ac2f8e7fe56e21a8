// The companions' favour levels (BeautyGoodLevel rows by ID; registered as
// Tables::BeautyGoodLevel), with every level id from highest to lowest.
//
//   const std::vector<std::int32_t>& ids = config::BeautyGoodLevelTable::Instance().GetSortedIds();
#pragma once

#include <cstdint>
#include <vector>

#include "config/gen/BeautyGoodLevelTableGen.h"

namespace config {

class BeautyGoodLevelTable : public BeautyGoodLevelTableGen {
 public:
  const std::vector<std::int32_t>& GetSortedIds() const { return sortedIds; }

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  std::vector<std::int32_t> sortedIds;
};

}  // namespace config
