// Small reads shared by the season shop pages' source files (not a public interface): the game
// agent, a controller page set only when the controller has it, a list entry or 0, the holding
// of a price item and its source dialog.
#pragma once

#include <cstdint>
#include <vector>

#include "commerce/PayInfoData.h"
#include "config/PayStore.h"
#include "core/GameAgent.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/AdditionData.h"

namespace activity::page_parts {

inline core::GameAgent* Agent() { return core::GameAgent::Default(); }

inline std::int32_t At(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

inline std::int64_t Held(std::int32_t itemId) {
  core::GameAgent* agent = Agent();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

inline void OpenItemSource(std::int32_t itemId) {
  if (core::GameAgent* agent = Agent()) item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
}

// A store pack's purchases and advert redemptions (the first pay record of its goods) and the
// player's extra advert redemptions.
struct StoreCounts {
  std::int32_t count = 0;
  std::int32_t adCount = 0;
  std::int32_t extra = 0;
};

inline StoreCounts CountsOf(const config::PayStore& store) {
  StoreCounts c;
  core::GameAgent* agent = Agent();
  if (!agent) return c;
  const commerce::PayInfoData& pays = agent->Get<commerce::PayInfoData>();
  c.count = pays.GetCount(store.GoodsID);
  c.adCount = pays.GetADCount(store.GoodsID);
  // The server's addition as a checked count (one out of the int's range counts none).
  c.extra = player::AdditionHelper::GetAdditionCount(*agent, pbproto::AdditionType::AdditionADExtra, 0);
  return c;
}

}  // namespace activity::page_parts
