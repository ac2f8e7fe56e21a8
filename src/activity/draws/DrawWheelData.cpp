/*
 * Holds the turntable state the server pushes and answers the screens' questions about it. The
 * notify handlers fill DrawWheelData; DrawWheelActivityWrap joins that data with one season's
 * config tables to find the current floor, the cost, the pay task and whether a spin is possible.
 * The helper's requests change none of the pushed values themselves: the new state comes back
 * through the notifies. A spin's callback waits in the data node until the next notify that is not
 * an init.
 */
#include "activity/draws/DrawWheelData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivityTotalPayTable.h"
#include "config/ActivityTurntableItemTable.h"
#include "config/ActivityTurntableTable.h"
#include "config/activity_params/Draws.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "item/BuyHelper.h"
#include "net/ProtoEvent.h"

namespace activity {

namespace detail_DrawWheelData {

// The first record with the id answers, and an id without a record counts as 0.
std::int32_t FirstNum(const std::vector<pbproto::TurntableSelectEnd>& list, std::int32_t id) {
  for (const pbproto::TurntableSelectEnd& e : list) {
    if (e.ID == id) return e.Num;
  }
  return 0;
}

// Reads a missing element as 0, so a cost list that is too short gives a count of 0, which CanDraw
// refuses.
std::int32_t At(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace detail_DrawWheelData

// An init push replaces both lists; any other push appends to them and also answers the waiting
// spin. The callback runs after Floor, Times and SelectId are set but before the lists grow, so it
// sees the new floor while GetGotCount does not yet include this result.
void DrawWheelData::HandleNotify(const pbproto::TurntableNotify& notify) {
  Floor.SetValue(notify.Index);
  Times.SetValue(notify.ShouldSerializetimes() ? notify.times() : 0);
  SelectId.SetValue(notify.SelectId);
  if (notify.isInit) {
    _gotList.clear();
    _selectedList.clear();
  } else {
    // Taken before the call: the callback may start the next spin, which sets a new one.
    OnDrawWheelResult callback = std::move(onDrawWheelResult);
    // A moved-from callback is not guaranteed to be empty, so it is cleared explicitly to keep it
    // from running twice.
    onDrawWheelResult = nullptr;
    if (callback) {
      // An answer without an opened item still calls back, with nullopt, so the waiting screen
      // learns that the spin is over.
      callback(notify.openInfo.empty() ? std::nullopt : std::optional<pbproto::TurntableSelectEnd>(notify.openInfo.front()));
    }
  }
  _gotList.insert(_gotList.end(), notify.openInfo.begin(), notify.openInfo.end());
  _selectedList.insert(_selectedList.end(), notify.selectEnd.begin(), notify.selectEnd.end());
  SetDirty(DrawWheelDirtyMask::Turntable);
}

void DrawWheelData::HandleNotify(const pbproto::TurntablePayNotify& notify) {
  TotalPay.SetValue(notify.TotalPay);
  TotalDrawID.SetValue(notify.TotalDrawID);
  SetDirty(DrawWheelDirtyMask::TurntablePay);
}

// Other show types pass by without touching _rewards, so a turntable result stays until it is
// taken or replaced.
void DrawWheelData::HandleNotify(const pbproto::ItemShowNotify& notify) {
  if (notify.showType != pbproto::ItemShowType::ItemShowTurnable) return;
  _rewards = notify.infoList;
}

void DrawWheelData::OnReset() {
  GameDataNode::OnReset();
  // A spin still waiting is dropped, so that no later push can call into the screen that started
  // it.
  onDrawWheelResult = nullptr;
  for (core::MutableDirtyData<std::int32_t>* v : {&Floor, &Times, &SelectId, &TotalPay, &TotalDrawID}) v->Clear();
  _gotList.clear();
  _selectedList.clear();
  _rewards.reset();
}

// Hands the rewards over once; a second call gives nullopt. The reset is needed because an
// optional that was moved from still counts as holding a value.
std::optional<std::vector<pbproto::ItemShowInfo>> DrawWheelData::TakeRewards() {
  std::optional<std::vector<pbproto::ItemShowInfo>> out = std::move(_rewards);
  _rewards.reset();
  return out;
}

std::int32_t DrawWheelData::GetGotCount(std::int32_t itemId) const { return detail_DrawWheelData::FirstNum(_gotList, itemId); }

std::int32_t DrawWheelData::GetSelectedCount(std::int32_t itemId) const {
  return detail_DrawWheelData::FirstNum(_selectedList, itemId);
}

// MaxFloor becomes the highest row ID in the floor table, whatever the row order. Without a season
// or table it keeps its initial value.
DrawWheelActivityWrap::DrawWheelActivityWrap(std::int32_t seasonId, const DrawWheelData* data)
    : Data(data), ActivitySeason(ActivityTemplateHelper::GetSeasonConfig(seasonId)), SeasonId(seasonId) {
  const config::ActivityTurntableTable* floors = ActivitySeason ? ActivitySeason->ActivityTurntableTable() : nullptr;
  if (!floors) return;
  for (const config::ActivityTurntable& row : floors->RawData()) MaxFloor = std::max(MaxFloor, row.ID);
}

const config::ActivityTurntable* DrawWheelActivityWrap::GetActivityTurntable() const {
  const config::ActivityTurntableTable* floors = ActivitySeason ? ActivitySeason->ActivityTurntableTable() : nullptr;
  if (!floors || !Data) return nullptr;
  // A floor beyond the table stays on the last row: with rows up to 3, a pushed floor of 5 gives
  // row 3.
  return floors->Get(std::min(MaxFloor, Data->Floor.Value()));
}

const config::ActivityTurntableItem* DrawWheelActivityWrap::GetMasterTurntableItem() const {
  // SelectId 0 means that no item is chosen.
  if (!Data || Data->SelectId.Value() == 0 || !ActivitySeason) return nullptr;
  const config::ActivityTurntableItemTable* items = ActivitySeason->ActivityTurntableItemTable();
  return items ? items->Get(Data->SelectId.Value()) : nullptr;
}

config::ItemEntity DrawWheelActivityWrap::GetCost() const {
  const config::ActivityTurntable* row = GetActivityTurntable();
  if (!row) return {};
  return {detail_DrawWheelData::At(row->Cost, 0), detail_DrawWheelData::At(row->Cost, 1)};
}

// Gives the first total-pay row, in table order, whose ID is above the last claimed one. Once all
// are claimed it gives the row with the highest Value, so the screen still has a task to show.
// With IDs 1, 2, 3 and rising values, a claimed 1 gives row 2 and a claimed 3 gives row 3.
const config::ActivityTotalPay* DrawWheelActivityWrap::GetPayTask() const {
  const config::ActivityTotalPayTable* rows = ActivitySeason ? ActivitySeason->ActivityTotalPayTable() : nullptr;
  if (!rows) return nullptr;
  const std::int32_t claimed = Data ? Data->TotalDrawID.Value() : 0;
  const config::ActivityTotalPay* best = nullptr;
  for (const config::ActivityTotalPay& row : rows->RawData()) {
    if (row.Type != pbproto::PayTotalType::PayTotalTotal) continue;
    if (!best || row.Value > best->Value) best = &row;
    if (row.ID > claimed) return &row;
  }
  return best;
}

// Received needs both the paid total and the claim; a task claimed by ID but not reached by
// payment still answers None.
DrawWheelPayTaskState DrawWheelActivityWrap::GetPayTaskState(const config::ActivityTotalPay* task) const {
  if (!task || !Data) return DrawWheelPayTaskState::None;
  const bool reached = Data->TotalPay.Value() >= task->Value;
  if (reached && Data->TotalDrawID.Value() >= task->ID) return DrawWheelPayTaskState::Received;
  return reached ? DrawWheelPayTaskState::Completed : DrawWheelPayTaskState::None;
}

bool DrawWheelActivityWrap::IsAnyMasterRewards() const {
  const config::ActivityTurntable* row = GetActivityTurntable();
  const config::ActivityTurntableItemTable* items = ActivitySeason ? ActivitySeason->ActivityTurntableItemTable() : nullptr;
  // Data needs no test of its own below: GetActivityTurntable gives no row without it.
  if (!row || !items) return false;
  for (std::int32_t id : row->RareID) {
    const config::ActivityTurntableItem* item = items->Get(id);
    if (!item) continue;
    // Held: the server's count taken may lie at either end of the int.
    const std::int32_t remaining = std::max(0, core::ServerNumber::HeldDifference(item->Num, Data->GetSelectedCount(id)));
    // An item counts only from its NeedIndex floor on. With Num 3 and 1 already selected, 2 remain
    // and a spin makes sense; with 3 selected the next rare item is tried.
    if (Data->Floor.Value() >= item->NeedIndex && remaining > 0) return true;
  }
  return false;
}

// A count of 0 also stands for a missing floor row or cost, so no spin is offered without a known
// price. After that the player must hold the cost and some rare item must still be left.
bool DrawWheelActivityWrap::CanDraw() const {
  const config::ItemEntity cost = GetCost();
  if (cost.count == 0) return false;
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int64_t held = agent ? item::BuyHelper::GetMoneyNum(*agent, cost.id) : 0;
  if (held < cost.count) return false;
  return IsAnyMasterRewards();
}

// Spins still missing before skipping is allowed: needed 10 with 4 done gives 6, and 12 done gives
// 0, not -2. Without the parameter table nothing is needed.
std::int32_t DrawWheelActivityWrap::GetSkipTimes() const {
  const config::ActivityParameterTable* p = ActivitySeason ? ActivitySeason->ActivityParameterTable() : nullptr;
  const std::int32_t needed = p ? p->Draws().DrawWheelSkipTimes : 0;
  // In 64 bits: the server's count may lie at either end of the int.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{needed} - (Data ? Data->Times.Value() : 0), 0,
                                                            std::numeric_limits<std::int32_t>::max()));
}

void DrawWheelHelper::RequestDraw(std::int32_t activityId, std::int32_t turn, OnDrawWheelResult callBack) {
  // Stored before the request leaves, so the answer finds it. A second request before the answer
  // replaces the first callback.
  if (DrawWheelData* data = Data()) data->onDrawWheelResult = std::move(callBack);
  pbproto::TurntableRequest req;
  req.reqType = pbproto::TurntableReqType::TurntableReqTurn;
  req.activityID = activityId;
  req.turn = turn;
  SendOnMain(req);
}

// SelectId is not changed here; the choice shows once the next TurntableNotify brings it.
void DrawWheelHelper::RequestChoose(std::int32_t activityId, std::int32_t turn, std::int32_t itemId) {
  pbproto::TurntableRequest req;
  req.reqType = pbproto::TurntableReqType::TurntableReqSelect;
  req.activityID = activityId;
  req.turn = turn;
  req.Setparam1(itemId);
  SendOnMain(req);
}

// No task id is sent; the claimed ID moves on when a TurntablePayNotify arrives.
void DrawWheelHelper::RequestPayAward(std::int32_t activityId, std::int32_t turn) {
  pbproto::ActivityDayAwardRequest req;
  req.reqType = pbproto::ActivityPayReqType::ActivityPayReqTotal;
  req.activityID = activityId;
  req.turn = turn;
  SendOnMain(req);
}

DrawWheelData* DrawWheelHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<DrawWheelData>() : nullptr;
}

}  // namespace activity

// All three handlers are overloads of one name, so the casts tell which message each entry takes.
NET_PROTO_EVENTS(
    activity::DrawWheelData,
    static_cast<void (activity::DrawWheelData::*)(const pbproto::TurntableNotify&)>(&activity::DrawWheelData::HandleNotify),
    static_cast<void (activity::DrawWheelData::*)(const pbproto::TurntablePayNotify&)>(&activity::DrawWheelData::HandleNotify),
    static_cast<void (activity::DrawWheelData::*)(const pbproto::ItemShowNotify&)>(&activity::DrawWheelData::HandleNotify))
