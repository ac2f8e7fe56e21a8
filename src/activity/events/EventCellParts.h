// Small steps the event pages share: a controller page set only when the controller has it, a
// reward list of (item id, count) pairs as item values, the count of an item the player holds (a
// currency's balance or the bag total, the one ownership count of every cost), and the loading of
// the season table with a season row's nested tables.
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameAgent.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"

namespace activity::detail_EventCellParts {

// A trailing odd number is ignored.
inline std::vector<item::ItemWrapInfo> Pairs(const std::vector<std::int32_t>& list) {
  std::vector<item::ItemWrapInfo> out;
  for (std::size_t k = 0; 2 * k + 1 < list.size(); ++k) out.emplace_back(list[2 * k], list[2 * k + 1]);
  return out;
}

inline std::int64_t Owned(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, itemId) : 0;
}

// Loads the ActivitySeason table when it is not loaded, then the nested tables of the row of
// `seasonId` when it has one (none for 0).
platform::Task<> LoadSeasonTables(std::int32_t seasonId);

}  // namespace activity::detail_EventCellParts
