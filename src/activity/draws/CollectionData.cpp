/*
 * Keeps the totem counts, suit claims and pool counters that the server pushes, and works out from
 * them which suits can be claimed. The push handlers write the maps and raise a dirty flag; the
 * red dot and the reward list then read those maps together with the season's config tables. Both
 * rest on the same completion test, asked for one completion more than was claimed. Requests only
 * send: the maps change when a push arrives, not when a request leaves.
 */
#include "activity/draws/CollectionData.h"

#include <algorithm>
#include <limits>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivitySeason.h"
#include "config/ActivityTotemCollectionTable.h"
#include "config/ActivityTotemDrawTable.h"
#include "core/GameAgent.h"
#include "net/ProtoEvent.h"

namespace activity {

namespace detail_CollectionData {

// With isInit an empty list leaves an empty map, since the clear comes first. If one push names a
// key twice, the later record wins.
template <class Info, class Key>
void Merge(std::map<std::int32_t, Info>& map, const std::vector<Info>& list, bool isInit, Key key) {
  if (isInit) map.clear();
  for (const Info& info : list) map.insert_or_assign(key(info), info);
}

// A suit without a record counts as claimed 0 times. The lookup uses find because data is const
// and a read must not add entries.
std::int32_t Claimed(const CollectionData& data, std::int32_t suitId) {
  auto it = data.itemCollectionDic.find(suitId);
  return it == data.itemCollectionDic.end() ? 0 : it->second.Count;
}

}  // namespace detail_CollectionData

void CollectionData::ItemEvent(const pbproto::TotemNotify& notify) {
  detail_CollectionData::Merge(itemDic, notify.infoList, notify.isInit, [](const pbproto::TotemInfo& i) { return i.ID; });
  SetDirty(CollectionFlag::Draw);
}

void CollectionData::ItemAwardEvent(const pbproto::TotemCollectionNotify& notify) {
  detail_CollectionData::Merge(itemCollectionDic, notify.infoList, notify.isInit,
                               [](const pbproto::TotemCollectionInfo& i) { return i.ID; });
  SetDirty(CollectionFlag::Suit);
}

void CollectionData::ItemShowNotifyEvent(const pbproto::TotemAwardNotify& notify) {
  ShowInfos = notify.infoList;
  // Raised even for an empty list; CollectionRewardPresenter lowers it in its next LateUpdate.
  _needShowReward = true;
  SetDirty(CollectionFlag::Draw);
}

void CollectionData::ItemShowNotifyEvent(const pbproto::TotemDrawNotify& notify) {
  // isInit is fixed to true here, so a pool that is absent from the push disappears from DrawData.
  detail_CollectionData::Merge(DrawData, notify.infoList, true, [](const pbproto::TotemDrawInfo& i) { return i.id; });
  SetDirty(CollectionFlag::Draw);
}

void CollectionData::OnReset() {
  GameDataNode::OnReset();
  itemDic.clear();
  itemCollectionDic.clear();
  DrawData.clear();
  ShowInfos.reset();
  // Must fall together with ShowInfos, or the presenter would open the reveal with an empty list
  // after the reset.
  _needShowReward = false;
}

void CollectionHelper::CollectionReq(pbproto::TotemReqType type, std::int32_t activityID, std::int32_t turn, std::int32_t parma1,
                                     std::int32_t parma2, const std::vector<pbproto::TotemDrawAwardInfo>* drawList) {
  pbproto::TotemRequest req;
  req.reqType = type;
  req.activityID = activityID;
  req.turn = turn;
  req.Setparma1(parma1);
  req.Setparma2(parma2);
  if (drawList) req.drawList = *drawList;
  SendOnMain(req);
}

// Tests that each pair's owned count reaches times * need, in 64 bits so the product cannot wrap.
// With pairs (1, 2) and (2, 1) and counts 5 and 2, times = 2 passes (5 >= 4, 2 >= 2) and times = 3
// fails (5 < 6).
bool CollectionHelper::IsComplete(const config::ActivityTotemCollection& suit, const CollectionData& data, std::int64_t times) {
  bool anyNeed = false;
  // The list is flat: totem id, needed count, and so on. Testing i + 1 skips a trailing id without
  // a count and also copes with an empty list.
  for (std::size_t i = 0; i + 1 < suit.CollectionList.size(); i += 2) {
    const std::int32_t need = suit.CollectionList[i + 1];
    anyNeed = anyNeed || need > 0;
    auto it = data.itemDic.find(suit.CollectionList[i]);
    // A totem without a record fails the suit even if the pair needs 0 of it.
    if (it == data.itemDic.end()) return false;
    if (static_cast<std::int64_t>(it->second.Num) < times * need) return false;
  }
  return anyNeed;
}

bool CollectionHelper::GetRewardsRedDot(const config::ActivitySeason* table) {
  const CollectionData* data = Data();
  if (!table || !data || ActivityTemplateHelper::IsOutTime(table->ID)) return false;
  const config::ActivityTotemCollectionTable* suits = table->ActivityTotemCollectionTable();
  if (!suits) return false;
  for (const config::ActivityTotemCollection& suit : suits->RawData()) {
    // The sum is made in 64 bits, so a claimed count at the int's maximum asks for one more than
    // any totem count can reach instead of wrapping below zero.
    if (IsComplete(suit, *data, std::int64_t{detail_CollectionData::Claimed(*data, suit.ID)} + 1)) return true;
  }
  return false;
}

void CollectionHelper::GetAvailableSuitRewards(const config::ActivitySeason* table,
                                               std::map<std::int32_t, std::int32_t>& suitData) {
  suitData.clear();
  const CollectionData* data = Data();
  const config::ActivityTotemCollectionTable* suits = table ? table->ActivityTotemCollectionTable() : nullptr;
  if (!data || !suits) return;
  for (const config::ActivityTotemCollection& suit : suits->RawData()) {
    const std::int64_t claimed = detail_CollectionData::Claimed(*data, suit.ID);
    if (!IsComplete(suit, *data, claimed + 1)) continue;
    // Complete once more than claimed: the highest count is the least owned / needed over the
    // pairs that need pieces, worked out at once (the server's counts may reach the int's end).
    std::int64_t most = std::numeric_limits<std::int32_t>::max();
    for (std::size_t i = 0; i + 1 < suit.CollectionList.size(); i += 2) {
      const std::int32_t need = suit.CollectionList[i + 1];
      if (need <= 0) continue;
      // at() cannot throw here, because IsComplete has just found every id of the suit. As for the
      // rounding below, owned 5 and need 2 give 2, while owned -5 gives -((5 + 1) / 2) = -3.
      const std::int64_t owned = data->itemDic.at(suit.CollectionList[i]).Num;
      // Rounded down, also below 0.
      most = std::min(most, owned >= 0 ? owned / need : -((-owned + need - 1) / need));
    }
    // The cast fits: most starts at the int's maximum and only falls, and a suit that passed the
    // test has claimed + 1 within the int too.
    suitData[suit.ID] = static_cast<std::int32_t>(std::max(most, claimed + 1));
  }
}

// Only the first row of the pool table is read. Weights are added to what the map already holds,
// but the answer sums the row alone: 60, 30 and 10 give 100 even if the map started with 5 for
// totem 1, which then stands at 65. A caller wanting fresh weights passes an empty map.
std::int32_t CollectionHelper::SetWeight(const config::ActivitySeason* table, std::map<std::int32_t, std::int64_t>& drawWeight) {
  const config::ActivityTotemDrawTable* pools = table ? table->ActivityTotemDrawTable() : nullptr;
  if (!pools || pools->RawData().empty()) return 0;
  const std::vector<std::int32_t>& list = pools->RawData().front().DrawList;
  std::int64_t sum = 0;
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    drawWeight[list[i]] += list[i + 1];
    sum += list[i + 1];
  }
  return static_cast<std::int32_t>(sum);
}

CollectionData* CollectionHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<CollectionData>() : nullptr;
}

}  // namespace activity

// Two handlers share one name, so each needs a cast to pick the overload by its message type.
NET_PROTO_EVENTS(activity::CollectionData, &activity::CollectionData::ItemEvent, &activity::CollectionData::ItemAwardEvent,
                 static_cast<void (activity::CollectionData::*)(const pbproto::TotemAwardNotify&)>(
                     &activity::CollectionData::ItemShowNotifyEvent),
                 static_cast<void (activity::CollectionData::*)(const pbproto::TotemDrawNotify&)>(
                     &activity::CollectionData::ItemShowNotifyEvent))
