// Affordability: how much of any item the player owns (a currency's balance or the bag total,
// one count for both, ItemHelper::GetMoneyNum) and whether a cost can be paid. A cost list is
// flat pairs (item id, count); a trailing odd entry is ignored.
//
//   if (!item::BuyHelper::IsEnoughBuyList(agent, {row.Cost}, /*showJump=*/true)) return;   // source dialog opened
//   std::int64_t gems = item::BuyHelper::GetMoneyNum(agent, 1);
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace core {
class GameAgentBase;
}

namespace item {

class BuyHelper {
 public:
  // 0 without an Item row, and for a currency past the end of the amounts.
  static std::int64_t GetMoneyNum(core::GameAgentBase& agent, std::int32_t itemId);
  static bool IsEnoughBuy(core::GameAgentBase& agent, std::int32_t itemId, std::int64_t needNum);
  // Owned plus `extraNum` (covered otherwise, as by material already chosen) reaches the need.
  static bool IsEnoughAddExtraBuy(core::GameAgentBase& agent, std::int32_t itemId, std::int32_t needNum, std::int32_t extraNum);
  // Every pair affordable (a list of fewer than 2 entries is). At the first short pair: false,
  // and with showJump the item source dialog of that id opens (not awaited).
  static bool IsEnoughBuyList(core::GameAgentBase& agent, std::span<const std::int32_t> list, bool showJump);
};

}  // namespace item
