// The pass rows (BattlePass rows, several per ID; registered as Tables::BattlePass), with the
// distinct row ids of each pass type.
//
//   const std::vector<std::int32_t>& ids = config::BattlePassTable::Instance().GetListIdByType(9);   // never null
#pragma once

#include <cstdint>
#include <vector>

#include "config/gen/BattlePassTableGen.h"
#include "data/SDictionary.h"

namespace config {

class BattlePassTable : public BattlePassTableGen {
 public:
  // The distinct IDs of the rows of pass type `type`, in table order; a shared empty list when none.
  const std::vector<std::int32_t>& GetListIdByType(std::int32_t type) const;

 protected:
  void OnLoaded() override;

 private:
  data::SMultiDictionary<pbproto::BattlePassType, BattlePass, std::int32_t> _dic;
  static const std::vector<std::int32_t> _empty;
};

}  // namespace config
