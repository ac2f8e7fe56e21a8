/*
 * Answers questions about one season's reward steps by walking the list from Get(season) in table
 * order. The damage lookups stop at the first Value above the damage and GetShowAwardList at the
 * first ID above the reached one, so both depend on rising rows. Results are row pointers, not
 * copies.
 */
#include "config/ClanBossAwardTable.h"

#include <algorithm>

namespace config {

const ClanBossAward* ClanBossAwardTable::GetAwardByDamage(std::int32_t season, double damage) const {
  const ClanBossAward* reached = nullptr;
  for (const ClanBossAward* step : Get(season)) {
    // A Value equal to the damage counts as reached: with steps at 100 and 500, damage 100 gives
    // the first.
    if (damage < step->Value) break;
    reached = step;
  }
  return reached;
}

const ClanBossAward* ClanBossAwardTable::GetTargetAwardByDamage(std::int32_t season, double damage) const {
  const RecordList& steps = Get(season);
  if (steps.empty()) return nullptr;
  for (const ClanBossAward* step : steps) {
    if (step->Value > damage) return step;
  }
  return steps.back();
}

const ClanBossAward* ClanBossAwardTable::GetAward(std::int32_t season, std::int32_t awardId) const {
  for (const ClanBossAward* step : Get(season)) {
    if (step->ID == awardId) return step;
  }
  return nullptr;
}

const ClanBossAward* ClanBossAwardTable::GetNextAward(std::int32_t season, std::int32_t awardId) const {
  const RecordList& steps = Get(season);
  if (steps.empty()) return nullptr;
  if (awardId == 0) return steps.front();
  const ClanBossAward* next = GetAward(season, awardId + 1);
  return next != nullptr ? next : steps.back();
}

const ClanBossAward* ClanBossAwardTable::GetMaxAward(std::int32_t season) const {
  const RecordList& steps = Get(season);
  return steps.empty() ? nullptr : steps.back();
}

void ClanBossAwardTable::GetShowAwardList(std::int32_t season, std::int32_t awardId,
                                          std::vector<const ClanBossAward*>& collection, std::int32_t capacity) const {
  const RecordList& steps = Get(season);
  if (steps.empty() || capacity < 1) return;
  const auto count = static_cast<std::int32_t>(steps.size());
  std::int32_t n = count - 1;
  for (std::int32_t i = 0; i < count; ++i) {
    if (steps[static_cast<std::size_t>(i)]->ID > awardId) {
      // The step before the first higher ID is the reached one; index 0 serves when even the first
      // ID is higher.
      n = std::max(0, i - 1);
      break;
    }
  }
  const auto want = static_cast<std::size_t>(capacity);
  // With ten steps and a capacity of 4, step 5 (index 4) shows its fixed page, 8 down to 5. Step 9
  // (index 8) has only two steps left, so the list runs down from it, 9 to 6.
  if (count - n >= capacity) {
    for (std::int32_t p = (n / capacity) * capacity; p < count && collection.size() < want; ++p) {
      collection.push_back(steps[static_cast<std::size_t>(p)]);
    }
    std::reverse(collection.begin(), collection.end());
  } else {
    for (std::int32_t p = n; p >= 0 && collection.size() < want; --p) collection.push_back(steps[static_cast<std::size_t>(p)]);
  }
}

}  // namespace config
