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
};

}  // namespace config
