// One cash-shop goods row (PayStore rows by GoodsID): the platforms it is sold on, combined from
// PlatformTags as for system unlocks ([All, a, b] is every platform but a and b), computed once.
//
//   bool here = config::TableServices::Get().PlatformAccepts(goods->Tag(), /*auditCheck=*/true);
#pragma once

#include <cstdint>
#include <vector>

#include "config/PlatformFlag.h"
#include "config/gen/PayStoreGen.h"

namespace config {

class PayStore : public PayStoreGen {
 public:
  PlatformFlag Tag() const;
  std::int32_t PricePlatform() const { return Price; }
  const std::vector<std::int32_t>& PayAwardPlatform() const { return PayAward; }

 private:
  mutable PlatformFlag _tag{};
};

}  // namespace config
