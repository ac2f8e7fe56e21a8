// Small reads shared by the season rules' source files (not a public interface): the pass
// record of an id through the services, list membership.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "activity/ActivityServices.h"

namespace activity::detail_rules {

inline const pbproto::BattlePassInfo* PassInfo(std::int32_t id) {
  const auto& get = ActivityServices::Get().pass.getInfo;
  return get ? get(id) : nullptr;
}

inline bool Contains(const std::vector<std::int32_t>& list, std::int32_t v) { return std::ranges::find(list, v) != list.end(); }

}  // namespace activity::detail_rules
