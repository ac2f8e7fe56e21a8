/*
 * Takes one ticket purchase from its checks to a ConsumeRequest for the server. BuyTickets builds
 * the offer from the Consume row, then the user's setting under confirmKey decides between a
 * dialog whose buy callback sends the request and sending it at once. StoreAskAgain writes that
 * same setting, so a choice made in one dialog decides the path of the next purchase. Sending is
 * all that happens here: no count or balance is changed locally.
 */
#include "item/TicketPurchase.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/ConsumeTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialog.h"

namespace item {

namespace detail_TicketPurchase {

// A missing entry reads as 0, so a short Cost or Value list never leads to a read past its end.
std::int32_t At(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

// Without a current user storage the default holds; for the confirmation setting that means
// asking.
std::int32_t UserInt(const char* key, std::int32_t defaultValue) {
  return player::UserLocalStorageHelper::Current() ? player::UserLocalStorageHelper::GetInt(key, defaultValue) : defaultValue;
}

void Send(std::int32_t consumeId, std::int32_t num) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::ConsumeRequest req;
  req.Id = consumeId;
  req.Num = num;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

// The dialog's option button stores the "ask again" choice, in place of its own handlers.
void TakeOverSelectButton(const std::shared_ptr<ui::UIDialog>& dialog, const char* confirmKey) {
  if (!dialog || !dialog->Content) return;
  auto* btn = dynamic_cast<platform::GButton*>(dialog->Content->GetChildByPath("widget.selectBtn"));
  if (!btn) return;
  btn->OnClick().Clear();
  // The button holds this listener, so the raw btn is valid whenever it runs. Only the pointer of
  // confirmKey is kept: its text must outlive the dialog, as a string literal does.
  btn->OnClick().Add([btn, confirmKey](platform::EventContext&) { StoreAskAgain(confirmKey, *btn); });
}

}  // namespace detail_TicketPurchase

platform::Task<> BuyTickets(TicketPurchase p) {
  using namespace detail_TicketPurchase;
  // Both counts may come from the server: the difference is held, not overflowed.
  if (core::ServerNumber::HeldDifference(p.purchaseMax, p.bought) < 1) {
    if (p.refused) p.refused(TicketRefusal::NoPurchaseLeft);
    co_return;
  }
  // With purchaseMax 5, holding 5 tickets refuses. The purchase count is tested first, so
  // NoPurchaseLeft is reported when both limits are reached.
  if (p.moneyNum && p.moneyNum(p.ticketId) >= p.purchaseMax) {
    if (p.refused) p.refused(TicketRefusal::TicketCap);
    co_return;
  }
  if (p.loadConsumeTable) co_await data::TableHelper::LoadTable<config::ConsumeTable>();
  const config::ConsumeTable& consumes = config::ConsumeTable::Instance();
  // An unloaded table and an unknown id end alike: logged, with no refusal callback.
  const config::Consume* row = consumes.IsLoaded() ? consumes.Get(p.consumeId) : nullptr;
  if (!row) {
    core::Log::Error("找不到Consume配置：" + std::to_string(p.consumeId));
    co_return;
  }
  // One price pair per purchase of the day; beyond the list the last pair holds.
  std::size_t pair = static_cast<std::size_t>(std::max(p.bought, 0));
  const std::size_t pairs = row->Cost.size() / 2;
  // With Cost {1, 50, 1, 100} there are two pairs: bought 0 costs 50, bought 1 costs 100, and
  // bought 7 is held at pair 1, again 100.
  if (pairs > 0 && pair >= pairs) pair = pairs - 1;
  TicketOffer offer;
  offer.costId = At(row->Cost, 2 * pair);
  // A rebate larger than the price makes it free, never a payment to the player.
  offer.costNum = std::max(0, core::ServerNumber::HeldDifference(At(row->Cost, 2 * pair + 1), p.rebate));
  offer.awardId = At(row->Value, 0);
  offer.awardNum = At(row->Value, 1);
  offer.maxNum = p.purchaseMax;
  offer.readRemain = p.remain;
  // Copied into locals because the buy callback may run long after this coroutine has ended.
  const std::int32_t consumeId = p.consumeId;
  const std::int32_t awardNum = offer.awardNum;
  if (UserInt(p.confirmKey, 1) != 0) {
    if (!p.openDialog) co_return;
    const char* confirmKey = p.confirmKey;
    TakeOverSelectButton(co_await p.openDialog(offer, [consumeId, awardNum] { Send(consumeId, awardNum); }), confirmKey);
    co_return;
  }
  // The direct purchase checks the money first: when short, it shows the sources of the price item
  // with the price as target, and sends nothing.
  if (p.moneyNum && p.moneyNum(offer.costId) < offer.costNum) {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      co_await SystemJumpHelper::OpenItemSourceDialog(*agent, offer.costId, offer.costNum);
    }
    co_return;
  }
  Send(consumeId, awardNum);
}

void StoreAskAgain(const char* confirmKey, const platform::GButton& btn) {
  if (!player::UserLocalStorageHelper::Current()) return;
  // Selected stores 0, which makes BuyTickets skip the dialog; cleared stores 1, which brings it
  // back.
  player::UserLocalStorageHelper::SetInt(confirmKey, btn.Selected() ? 0 : 1, core::DataValidityType::Today);
  player::UserLocalStorageHelper::Save();
}

}  // namespace item
