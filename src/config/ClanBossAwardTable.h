// The clan boss's reward steps (ClanBossAward rows, several per SeasonId; registered as
// Tables::ClanBossAward). The steps of a season are taken in table order, with rising ID and
// rising Value; every query answers null for a season without steps.
//
//   const config::ClanBossAwardTable& steps = config::ClanBossAwardTable::Instance();
//   const config::ClanBossAward* reached = steps.GetAwardByDamage(season, damage);
//   std::vector<const config::ClanBossAward*> page;
//   steps.GetShowAwardList(season, reached ? reached->ID : 0, page, 4);   // highest first
#pragma once

#include <cstdint>
#include <vector>

#include "config/ClanBossAward.h"
#include "config/gen/ClanBossAwardTableGen.h"

namespace config {

class ClanBossAwardTable : public ClanBossAwardTableGen {
 public:
  // The last step whose Value `damage` reaches.
  const ClanBossAward* GetAwardByDamage(std::int32_t season, double damage) const;
  // The first step whose Value is above `damage`; the last step when `damage` reaches them all.
  const ClanBossAward* GetTargetAwardByDamage(std::int32_t season, double damage) const;
  const ClanBossAward* GetAward(std::int32_t season, std::int32_t awardId) const;
  // The first step for `awardId` 0; otherwise the step with ID `awardId` + 1, or the last step.
  const ClanBossAward* GetNextAward(std::int32_t season, std::int32_t awardId) const;
  const ClanBossAward* GetMaxAward(std::int32_t season) const;
  // Appends to `collection` the page of `capacity` steps around the reached step `awardId`, in
  // descending step order; a capacity below 1 appends nothing.
  void GetShowAwardList(std::int32_t season, std::int32_t awardId, std::vector<const ClanBossAward*>& collection,
                        std::int32_t capacity) const;
};

}  // namespace config
