// Small steps the purchase dialogs share: a controller page set only when the controller has
// it, the amount of a cost item the player holds (as a purchase judges it), an item cell filled.
#pragma once

#include <cstdint>

#include "core/GameAgent.h"
#include "item/BuyHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GObject.h"

namespace commerce::detail_BuyDialogParts {

inline std::int64_t Owned(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

inline void ShowItem(platform::GComponent* cell, std::int32_t itemId, std::int64_t num) {
  if (auto* unit = dynamic_cast<item::UnitItem*>(cell)) unit->SetInfo(itemId, num);
}

}  // namespace commerce::detail_BuyDialogParts
