// The cash shop's goods (PayStore rows by GoodsID; registered as Tables::PayStore), by show tab
// (Lab). A tab lists only the goods offered on this platform (TableServices.h, with the audit
// server test), checked once when the table loads; rows with Lab 0 are in no tab.
//
//   const std::vector<std::string>* goods = config::PayStoreTable::Instance().GetGoodsByLab(lab);   // null when none
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/PayStore.h"
#include "config/gen/PayStoreTableGen.h"

namespace config {

class PayStoreTable : public PayStoreTableGen {
 public:
  const std::vector<std::string>* GetGoodsByLab(pbproto::PayShowType lab) const;
  const std::vector<std::string>* GetGoodsByLab(std::int32_t lab) const {
    return GetGoodsByLab(static_cast<pbproto::PayShowType>(lab));
  }

 protected:
  void OnLoaded() override;

 private:
  std::unordered_map<pbproto::PayShowType, std::vector<std::string>> _showTypeList;
};

}  // namespace config
