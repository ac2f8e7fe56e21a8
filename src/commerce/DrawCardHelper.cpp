/*
 * Decides whether a draw is allowed, free or payable by combining the pushed records of
 * DrawCardData with the config tables and the player's item counts, and sends the draw and
 * purchase requests. The limit and the cost are checked separately: DrawCard looks only at the
 * pool's limit, so a caller asks IsEnoughBuy first. Nothing here writes to the draw records; they
 * change when the server's messages reach DrawCardData.
 */
#include "commerce/DrawCardHelper.h"

#include <cmath>

#include "commerce/BuyDialogs.h"
#include "commerce/DrawCardData.h"
#include "config/ConsumeTable.h"
#include "config/DrawPoolTable.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/Commerce.h"
#include "data/params/Commerce2.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/draw.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/tasks/Delay.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"

namespace commerce {

namespace detail_DrawCardHelper {

// Shared lookup for the getters below. The result may be null and points into the node's list, so
// it is read at once and not kept.
const pbproto::DrawInfo* Record(core::GameAgentBase& agent, std::int32_t pool) { return agent.Get<DrawCardData>().Find(pool); }

// True as soon as one (item, count) pair is owned; counts at or above `threshold` are lowered
// by the addition value first.
bool AnyPairReached(core::GameAgentBase& agent, const std::vector<std::int32_t>& pairs, std::int32_t threshold,
                    pbproto::AdditionType reduce, std::int32_t skipItem) {
  const std::int64_t reduction =
      core::ServerNumber::Or<std::int64_t>(player::AdditionHelper::GetAdditionValue(agent, reduce, 0), 0, "draw cost reduction");
  // The list is flat: item, count, item, count. The bound ignores an unpaired last entry, so five
  // entries give two pairs, and an empty list gives none.
  for (std::size_t i = 0; 2 * i + 1 < pairs.size(); ++i) {
    const std::int32_t itemId = pairs[2 * i];
    if (itemId == skipItem) continue;
    std::int64_t need = pairs[2 * i + 1];
    // With a threshold of 10 and a reduction of 1, a pair asking for 10 needs 9, while a pair
    // asking for 1 still needs 1.
    if (need >= threshold) need = core::ServerNumber::HeldDifference(need, reduction);
    if (item::BuyHelper::GetMoneyNum(agent, itemId) >= need) return true;
  }
  return false;
}

}  // namespace detail_DrawCardHelper

void DrawCardHelper::DrawCard(core::GameAgentBase& agent, std::int32_t drawId, std::int32_t times,
                              pbproto::DrawUseType drawUseType) {
  const config::DrawPool* pool = config::DrawPoolTable::Instance().Get(drawId);
  // An unknown pool gets a limit of 0, so a request for one or more draws ends in the tip instead
  // of being sent.
  const std::int64_t limit = pool ? pool->MaxNum : 0;
  // The sum is formed in 64 bits so that it cannot overflow. Reaching the limit exactly is
  // allowed: with MaxNum 100 and 95 draws made, 5 more pass and 10 more are refused.
  if (static_cast<std::int64_t>(times) + GetHadDrawNum(agent, drawId) > limit) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("DrawMaxDesc")).Forget();
    return;
  }
  pbproto::DrawRequest req;
  req.useType = drawUseType;
  req.poolId = drawId;
  req.times = times;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

std::int32_t DrawCardHelper::GetHadDrawNum(core::GameAgentBase& agent, std::int32_t drawPoolId) {
  const pbproto::DrawInfo* info = detail_DrawCardHelper::Record(agent, drawPoolId);
  return info ? info->drawNum : 0;
}

std::int32_t DrawCardHelper::GetTotalDrawNum(core::GameAgentBase& agent, std::int32_t drawPoolId) {
  const pbproto::DrawInfo* info = detail_DrawCardHelper::Record(agent, drawPoolId);
  return info ? info->TotalNum : 0;
}

std::int32_t DrawCardHelper::GetAdNum(core::GameAgentBase& agent, std::int32_t drawPoolId) {
  const pbproto::DrawInfo* info = detail_DrawCardHelper::Record(agent, drawPoolId);
  return info ? info->adFree : 0;
}

bool DrawCardHelper::HadFreeNum(core::GameAgentBase& agent, std::int32_t drawPoolId) {
  // A record takes precedence over the config: FreeTimes is consulted only while the pool has
  // none. The free draw opens in the very second of nextFreeTime.
  if (const pbproto::DrawInfo* info = detail_DrawCardHelper::Record(agent, drawPoolId)) {
    return net::ServerTimeHelper::unixTime() >= static_cast<std::int64_t>(info->nextFreeTime);
  }
  const config::DrawPool* pool = config::DrawPoolTable::Instance().Get(drawPoolId);
  return pool && pool->FreeTimes > 0;
}

bool DrawCardHelper::HasRedDot(core::GameAgentBase& agent, bool isRace) {
  namespace ClientParameterTable = config::ClientParameterTable;
  if (!isRace) {
    // The last argument names an item to leave out; 0 is passed when no item is to be skipped.
    return detail_DrawCardHelper::AnyPairReached(agent, ClientParameterTable::DrawMoney, ClientParameterTable::DefineDrawMoneyNum,
                                                 pbproto::AdditionType::AdditionReduceDrawAccumulateTimes, 0);
  }
  // Race points stop counting once the player ticked the point store's box.
  const bool skipPoints = player::UserLocalStorageHelper::GetInt(RacePointEnoughKey, 0) > 0;
  return detail_DrawCardHelper::AnyPairReached(
      agent, ClientParameterTable::RaceDrawMoney, ClientParameterTable::DefineRaceDrawMoneyNum,
      pbproto::AdditionType::AdditionReduceDrawRaceAccumulateTimes, skipPoints ? ClientParameterTable::RacePointItemId : 0);
}

bool DrawCardHelper::IsEnoughBuy(core::GameAgentBase& agent, std::int32_t drawPoolId, std::int32_t drawCount, bool showTip) {
  const config::DrawPool* pool = config::DrawPoolTable::Instance().Get(drawPoolId);
  // Cost holds the item id and then the price of one draw. A missing pool, a shorter Cost or an
  // unknown item returns false without opening a dialog, even with showTip.
  if (!pool || pool->Cost.size() < 2) return false;
  const std::int32_t costItem = pool->Cost[0];
  if (!config::ItemTable::Instance().Get(costItem)) return false;
  const std::int64_t owned = item::BuyHelper::GetMoneyNum(agent, costItem);
  // 64-bit: a large count of an expensive pool overflows 32 bits.
  const std::int64_t need = static_cast<std::int64_t>(drawCount) * pool->Cost[1];
  // Ten draws at 150 each need 1500: owning 1500 is enough, 1499 is not.
  if (owned >= need) return true;
  if (!showTip) return false;
  // IsEnoughConsume returns the row's id, not a flag, so 1 or more means that Consume row 1 sells
  // the cost item.
  if (IsEnoughConsume(costItem, 0, 1) >= 1) {
    // Forget lets the dialog open without being awaited. The method returns false straight away,
    // so the caller has to ask again once the player has bought something.
    OpenBuyDialog(1, drawCount, nullptr, 0, 0).Forget();
  } else {
    item::SystemJumpHelper::OpenItemSourceDialog(agent, costItem, 0).Forget();
  }
  return false;
}

std::int32_t DrawCardHelper::IsEnoughConsume(std::int32_t itemId, std::int32_t, std::int32_t consumeId) {
  const config::Consume* row = config::ConsumeTable::Instance().Get(consumeId);
  // The size is tested before Value[0] is read; a missing or too short row counts as not selling
  // the item.
  if (row && row->Value.size() > 1 && row->Value[0] == itemId) return row->ID;
  return 0;
}

// The parameters are taken by value, so the coroutine keeps its own copies, the callback included,
// while it waits for the dialog.
platform::Task<std::shared_ptr<ui::UIDialog>> DrawCardHelper::OpenBuyDialog(std::int32_t id, std::int32_t num,
                                                                            std::function<void()> onOkAction,
                                                                            std::int32_t CurTimes, std::int32_t MaxTimes) {
  auto dialog = co_await ui::UIHelper::OpenDialog<BuyDialog>();
  // Opening may yield no dialog; nothing is assigned then, and the awaiting caller receives the
  // null pointer.
  if (dialog) dialog->Assign(id, num, std::move(onOkAction), CurTimes, MaxTimes);
  co_return dialog;
}

// Sends id and num as given; price and balance are not checked here.
void DrawCardHelper::ConsumeReq(core::GameAgentBase& agent, std::int32_t id, std::int32_t num) {
  pbproto::ConsumeRequest req;
  req.Id = id;
  req.Num = num;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

bool DrawCardHelper::CanDrawNextTime(core::GameAgentBase& agent, std::int32_t drawPoolId) {
  const config::DrawPool* pool = config::DrawPoolTable::Instance().Get(drawPoolId);
  // Passing false for showTip keeps this a silent question, so no dialog opens when the cost of
  // the single draw is not covered.
  if (pool && pool->Type == pbproto::DrawType::DrawDefine) return IsEnoughBuy(agent, drawPoolId, 1, false);
  return true;
}

// The waits run one after another: 10 draws take about five seconds, and a count of 0 or less
// finishes without waiting.
platform::Task<> DrawCardHelper::ReportAction(std::int32_t times) {
  for (std::int32_t i = 0; i < times; ++i) co_await platform::Delay(0.5);
}

}  // namespace commerce
