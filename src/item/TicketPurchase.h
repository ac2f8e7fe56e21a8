// The daily ticket purchase of the challenge modes (the arena's, the tower's): two refusals (no
// purchase left today; as many tickets held as purchases allowed), the price pair of the day's
// purchase count in the Consume row, then the purchase dialog or, with its confirmation off for
// the day, the purchase at once (the price's sources when it is not at hand).
//
//   item::TicketPurchase p;
//   p.consumeId = config::ParameterTable::ArenaConsumeId;  // ... and the other fields
//   item::BuyTickets(std::move(p)).Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tasks/Task.h"

namespace platform {
class GButton;
}  // namespace platform
namespace ui {
class UIDialog;
}  // namespace ui

namespace item {

// What the purchase dialog shows: the price, the goods, the daily maximum and what is left of it.
struct TicketOffer {
  std::int32_t costId = 0;
  std::int32_t costNum = 0;
  std::int32_t awardId = 0;
  std::int32_t awardNum = 0;
  std::int32_t maxNum = 0;
  // Purchases left, read from the counters each time (a dialog assigned after its own opening
  // shows the count of that moment, whatever the pushes changed in between); 0 without a reader.
  std::function<std::int32_t()> readRemain;
  std::int32_t RemainNow() const { return readRemain ? readRemain() : 0; }
};

enum class TicketRefusal { NoPurchaseLeft, TicketCap };

struct TicketPurchase {
  std::int32_t consumeId = 0;
  std::int32_t ticketId = 0;
  // Purchases allowed today; the tickets held are bounded by the same number.
  std::int32_t purchaseMax = 0;
  // Today's purchases: they choose the price pair.
  std::int32_t bought = 0;
  // Purchases left that the dialog shows, read after the Consume table has loaded (not before).
  std::function<std::int32_t()> remain;
  // Taken off the price, which never falls below 0.
  std::int32_t rebate = 0;
  // Whether the Consume table is loaded first (else it is read as it is).
  bool loadConsumeTable = false;
  // Device setting per user: 0 buys without the dialog for the rest of the day.
  const char* confirmKey = "";
  std::function<std::int64_t(std::int32_t id)> moneyNum;
  std::function<void(TicketRefusal)> refused;
  // Opens the purchase dialog showing `offer`; `buy` runs when the player buys. Null: no dialog.
  std::function<platform::Task<std::shared_ptr<ui::UIDialog>>(const TicketOffer& offer, std::function<void()> buy)> openDialog;
};

platform::Task<> BuyTickets(TicketPurchase purchase);

// The purchase dialog's "ask again" option: stores its choice under `confirmKey` for the day.
void StoreAskAgain(const char* confirmKey, const platform::GButton& btn);

}  // namespace item
