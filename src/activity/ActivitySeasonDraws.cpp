// The season hub's draw pool operations: the draw red dot, affordability with the purchase or
// item-source dialog, free and up counters, the chosen prize, and the draw requests.
#include <any>

#include "activity/ActivityRuleParts.h"
#include "activity/ActivitySend.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityDrawPoolTable.h"
#include "config/ActivitySeason.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace activity {

namespace {

// Null means either that no draw service is installed or that the service holds no record for the
// pool. Callers treat both alike, as a pool that has no draws recorded yet.
const pbproto::DrawInfo* DrawRecord(std::int32_t poolId) {
  const auto& get = ActivityServices::Get().draw.getInfo;
  return get ? get(poolId) : nullptr;
}

// Without the service the count is 0, so the limit checks then compare against MaxNum alone.
std::int32_t DrawsMade(std::int32_t poolId) {
  const auto& had = ActivityServices::Get().draw.hadDrawNum;
  return had ? had(poolId) : 0;
}

// Null when the season has no config or the season has no pool table, so callers need a single
// check.
const config::ActivityDrawPoolTable* PoolsOf(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  return season ? season->ActivityDrawPoolTable() : nullptr;
}

}  // namespace

// Answers without opening any dialog, unlike IsEnoughBuy, so it suits a state that is asked for
// repeatedly. Season id 0 stands for the current season.
bool ActivityTemplateHelper::EnoughDraw(std::int32_t seasonId) {
  if (seasonId == 0) seasonId = ActivityTemplateData::ActivitySeasonId;
  const config::ActivitySeason* season = GetSeasonConfig(seasonId);
  if (!season || IsOutTime(seasonId)) return false;
  // Only the first pool's limit counts here. A season without pools skips the limit and is judged
  // by its cost alone.
  if (const config::ActivityDrawPoolTable* pools = season->ActivityDrawPoolTable(); pools && !pools->RawData().empty()) {
    const config::ActivityDrawPool& p = pools->RawData().front();
    if (DrawsMade(p.ID) >= p.MaxNum) return false;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return false;
  const std::vector<std::int32_t>& cost = season->Cost;
  // Cost is a flat list of item id and amount pairs, and one affordable pair is enough. With {501,
  // 160}, holding 160 gives true and 159 gives false. The bound 2 * i + 1 drops an unpaired last
  // value and makes an empty list end in false.
  for (std::size_t i = 0; 2 * i + 1 < cost.size(); ++i) {
    if (item::ItemHelper::GetMoneyNum(*agent, cost[2 * i]) >= cost[2 * i + 1]) return true;
  }
  return false;
}

bool ActivityTemplateHelper::IsEnoughBuy(const config::ActivityDrawPool& drawPool, std::int32_t drawCount) {
  return IsEnoughBuy(drawPool.Cost, drawCount);
}

// A false answer can come with a dialog: once the item is known and the agent exists, a shortage
// opens either the purchase dialog or the item-source dialog. Call it when the player asks to
// draw, not from a refresh. Only the first pair of Cost is looked at.
bool ActivityTemplateHelper::IsEnoughBuy(const std::vector<std::int32_t>& Cost, std::int32_t drawCount) {
  if (Cost.size() < 2) return false;
  const config::ItemTable& items = config::ItemTable::Instance();
  // An id without an item row is refused before any dialog, since there is nothing to offer for
  // it.
  if (!items.IsLoaded() || !items.Get(Cost[0])) return false;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return false;
  const std::int64_t held = item::ItemHelper::GetMoneyNum(*agent, Cost[0]);
  // 64-bit: a 32-bit product of count and price wraps for large counts.
  if (held >= static_cast<std::int64_t>(drawCount) * Cost[1]) return true;
  const auto& draw = ActivityServices::Get().draw;
  // An item with a consume row of 1 or more goes to the purchase dialog, which receives the number
  // of draws and not the missing amount. Other items, or an unset consumeRowOf, lead to the
  // item-source dialog.
  if (draw.consumeRowOf && draw.consumeRowOf(Cost[0]) >= 1) {
    if (draw.openBuyDialog) draw.openBuyDialog(drawCount);
  } else {
    // The dialog task is not awaited, so the caller gets false at once and has to ask again after
    // the player has obtained the item.
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, Cost[0], 0).Forget();
  }
  return false;
}

// A pool that offers free draws but has no record yet counts as free now. With a record, the draw
// is free from the very second of nextFreeTime on.
bool ActivityTemplateHelper::HadFreeNum(const config::ActivityDrawPool& drawPool) {
  if (drawPool.FreeTimes < 1) return false;
  const pbproto::DrawInfo* record = DrawRecord(drawPool.ID);
  return !record || net::ServerTimeHelper::unixTime() >= static_cast<std::int64_t>(record->nextFreeTime);
}

// LoopUp holds two values per turn and the first is the turn's up count, so turn t reads index 2 *
// t. With {30, 0, 40, 0, 50, 0}, turn 2 reads 50, and an up1Num of 7 leaves 43. Turn 3 would read
// index 6, past the end, and gives 0. A negative turn is read as turn 0.
std::int32_t ActivityTemplateHelper::HadUp1Num(const config::ActivityDrawPool& drawPool) {
  const pbproto::DrawInfo* record = DrawRecord(drawPool.ID);
  const std::size_t at = record ? 2 * static_cast<std::size_t>(std::max(record->turn, 0)) : 0;
  if (at >= drawPool.LoopUp.size()) return 0;
  return drawPool.LoopUp[at] - (record ? record->up1Num : 0);
}

std::int32_t ActivityTemplateHelper::GetDrawTurn(const config::ActivityDrawPool& drawPool) {
  const pbproto::DrawInfo* record = DrawRecord(drawPool.ID);
  return record ? record->turn : 0;
}

// 0 is also the answer when there is no record, so callers can't tell that case from a stored
// index of 0.
std::int32_t ActivityTemplateHelper::GetDrawSelecId(const config::ActivityDrawPool& drawPool) {
  const pbproto::DrawInfo* record = DrawRecord(drawPool.ID);
  return record ? record->SelectIndex() : 0;
}

const config::ActivityDrawPool* ActivityTemplateHelper::GetDrawPoolTable() {
  const config::ActivityDrawPoolTable* pools = PoolsOf(ActivityTemplateData::ActivitySeasonId);
  return pools && !pools->RawData().empty() ? &pools->RawData().front() : nullptr;
}

// The pool is looked up in the current season, while activityId goes into the request unchecked,
// so the caller must pass the activity that belongs to that season. An unknown pool sends nothing
// and shows no tip.
void ActivityTemplateHelper::DrawCard(std::int32_t activityId, std::int32_t drawId, std::int32_t _times,
                                      pbproto::DrawUseType drawUseType) {
  // The limit of the pool drawn from, not of the season's first pool.
  const config::ActivityDrawPoolTable* pools = PoolsOf(ActivityTemplateData::ActivitySeasonId);
  const config::ActivityDrawPool* pool = pools ? pools->Get(drawId) : nullptr;
  if (!pool) return;
  // Held in 64 bits so that adding _times can't overflow. The limit is inclusive: with MaxNum 10
  // and 5 drawn, 5 more are sent and 6 bring the tip.
  const std::int64_t drawn = DrawsMade(drawId);
  if (pool->MaxNum >= static_cast<std::int64_t>(_times) + drawn) {
    pbproto::ActivityLoopDrawRequest req;
    req.ActivityID = activityId;
    req.useType = drawUseType;
    req.poolId = drawId;
    req.times = _times;
    SendOnMain(req);
    return;
  }
  ui::UIHelper::ShowTip(player::UITextHelper::GetStr("DrawMaxDesc")).Forget();
}

// Sends the values as given, with no check against the pool or its turns. Nothing changes locally,
// so GetDrawSelecId keeps its old answer until the draw record itself changes.
void ActivityTemplateHelper::CallSerSetActivityLoopDraw(std::int32_t activityId, std::int32_t turn, std::int32_t poolId,
                                                        std::int32_t setIndex) {
  pbproto::ActivityLoopDrawSetRequest req;
  req.ActivityID = activityId;
  req.Turn = turn;
  req.poolId = poolId;
  req.setIndex = setIndex;
  SendOnMain(req);
}

}  // namespace activity
