// The ranking rewards (RankAward rows, several per rank Type; registered as Tables::RankAward),
// by the season in which they are valid: Season holds at least two entries and
// Season[0] <= season <= Season[1]. Each (type, season) list is made once, until the next load.
//
//   const auto& rows = config::RankAwardTable::Instance().GetBySeason(type, season);   // empty when none
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "config/KeyCombine.h"
#include "config/gen/RankAwardTableGen.h"

namespace config {

class RankAwardTable : public RankAwardTableGen {
 public:
  static std::int32_t TypeKey(std::int32_t type, std::int32_t seasonId) { return config::CombineKey(type, seasonId, 1000); }
  const std::vector<const RankAward*>& GetBySeason(std::int32_t type, std::int32_t seasonId) const;

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  mutable std::unordered_map<std::int32_t, std::vector<const RankAward*>> _rankAwardCache;
};

}  // namespace config
