// The PayStore row of a goods id, read from the data bundle when no screen has loaded the
// table yet (the bundle is in memory, so the load completes at once). Null without a row.
//
//   if (const config::PayStore* row = commerce::PayStoreRows::Find("gift_1")) Show(row->Price);
#pragma once

#include <string>

namespace config {
class PayStore;
}

namespace commerce {

class PayStoreRows {
 public:
  static const config::PayStore* Find(const std::string& goodsId);
};

}  // namespace commerce
