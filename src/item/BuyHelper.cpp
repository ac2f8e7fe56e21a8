/*
 * Answers whether the player holds enough of an item to pay a price, with every check reading the
 * held amount through GetMoneyNum.
 */
#include "item/BuyHelper.h"

#include "core/ServerNumber.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"

namespace item {

std::int64_t BuyHelper::GetMoneyNum(core::GameAgentBase& agent, std::int32_t itemId) {
  return ItemHelper::GetMoneyNum(agent, itemId);
}

bool BuyHelper::IsEnoughBuy(core::GameAgentBase& agent, std::int32_t itemId, std::int64_t needNum) {
  return GetMoneyNum(agent, itemId) >= needNum;
}

bool BuyHelper::IsEnoughAddExtraBuy(core::GameAgentBase& agent, std::int32_t itemId, std::int32_t needNum,
                                    std::int32_t extraNum) {
  return core::ServerNumber::HeldSum(GetMoneyNum(agent, itemId), std::int64_t{extraNum}) >= needNum;
}

// The list is flat pairs of id and amount: {7, 5, 8, 2} asks for 5 of item 7 and 2 of item 8. A
// last id without an amount is ignored.
bool BuyHelper::IsEnoughBuyList(core::GameAgentBase& agent, std::span<const std::int32_t> list, bool showJump) {
  if (list.size() < 2) return true;
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    const std::int32_t id = list[i];
    if (GetMoneyNum(agent, id) < list[i + 1]) {
      // Only the first item that falls short opens the dialog, and the result does not wait for
      // it.
      if (showJump) SystemJumpHelper::OpenItemSourceDialog(agent, id, 0).Forget();
      return false;
    }
  }
  return true;
}

}  // namespace item
