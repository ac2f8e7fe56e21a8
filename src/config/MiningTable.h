// The mines of the mining contest (Mining rows, several per ID; registered as Tables::Mining),
// each row open for a range of seasons.
//
//   const config::Mining* mine = config::MiningTable::Instance().GetIdBySeason(3);   // null when none
#pragma once

#include <cstdint>

#include "config/Mining.h"
#include "config/gen/MiningTableGen.h"

namespace config {

class MiningTable : public MiningTableGen {
 public:
  // The first row of `Id` whose Season [from, to] covers the player's season (1 before the
  // profile has arrived).
  const Mining* GetIdBySeason(std::int32_t Id) const;
  // The last season any row's Season [from, to] reaches (0 when no row names one): the bound of
  // a walk over seasons that starts from the server's season number.
  std::int32_t LastSeason() const;
};

}  // namespace config
