// What the babel tower's rules ask of features built after the modes: the
// purchase dialog of the ticket shop and the replay of the fights the server
// computed. Each slot is filled at start-up by the part that owns the answer; an
// empty slot gives the neutral answer written beside it.
//
//   modes::BabelTowerServices::Get().openCombat = [](const std::vector<std::string>& uids) { ... };
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "item/TicketPurchase.h"
#include "platform/tasks/Task.h"

namespace ui {
class UIDialog;
}

namespace modes {

// What the purchase dialog shows: the price, the goods, the daily maximum and what is left of it.
using BabelTicketOffer = item::TicketOffer;

struct BabelTowerServices {
  // Opens BuyCommonDialog and calls its Assign with the offer; `onClick` runs when the player
  // buys. Gives the open dialog (its option button lies at "widget.selectBtn"), null when it
  // could not open. Empty: no dialog opens, nothing is bought.
  std::function<platform::Task<std::shared_ptr<ui::UIDialog>>(const BabelTicketOffer& offer, std::function<void()> onClick)>
      openBuyDialog;
  // BabelTowerCombatProvider over the fight ids, entered without awaiting: the replay of a
  // challenge. Empty: the fights are not shown (logged).
  std::function<void(const std::vector<std::string>& combatUids)> openCombat;

  static BabelTowerServices& Get();
  // Empties every slot (tests).
  static void Reset() { Get() = BabelTowerServices{}; }
};

}  // namespace modes
