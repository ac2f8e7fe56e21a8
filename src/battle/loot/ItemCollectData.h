// The item a map-drop collection unit shows and grants at pick-up, handed to
// its process through SetConfig when the unit is made.
//
//   npc.process->SetConfig(npc,
//   std::make_shared<battle::ItemCollectData>(itemId, num, style));
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "battle/core/ProcessBase.h"

namespace battle {

struct ItemCollectData final : IProcessConfig {
  ItemCollectData() = default;
  ItemCollectData(std::int32_t item, std::int32_t count, std::int32_t dropStyle) : itemID(item), num(count), style(dropStyle) {}
  std::int32_t itemID = 0;
  std::int32_t num = 0;
  std::int32_t style = 0;
};

inline void from_json(const nlohmann::json& j, ItemCollectData& d) {
  d.itemID = j.value("itemID", 0);
  d.num = j.value("num", 0);
  d.style = j.value("style", 0);
}

}  // namespace battle
