/*
 * Keeps the player's seven-day event records and pack purchase counts as the server pushes them,
 * and works out from them which dots to light and which packs are sold out. The two notify
 * handlers merge a push into Infos or GiftInfos, sort by ID and mark the node dirty. The helper's
 * checks then join those lists with the Activity, SevenRankGift and PayStore tables and with the
 * pay counts, reading everything afresh on each call. A table that is not loaded or a row that is
 * missing counts as absent, so most dots simply stay off.
 */
#include "activity/ActivityData.h"

#include <algorithm>
#include <set>
#include <string>

#include "commerce/PayInfoData.h"
#include "config/Activity.h"
#include "config/ActivityTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "config/SevenRankGift.h"
#include "config/SevenRankGiftTable.h"
#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "core/ServerNumber.h"
#include "net/LoginHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "player/AdditionData.h"
#include "quest/model/QuestHelper.h"

namespace activity {

namespace detail_ActivityData {

std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }

// Run after each merge, since a push may list its records in any order: event 8 before event 7
// still ends up as 7, 8.
template <class List>
void SortById(List& list) {
  std::ranges::stable_sort(list, {}, [](const auto& r) { return r.ID; });
}

const config::Activity* Row(std::int32_t id) {
  const config::ActivityTable& table = config::ActivityTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

// PayStore rows are keyed by text, so pack 71 is looked up as "71". The packs' pay and advert
// counts are then read under the row's GoodsID, not under the pack id.
const config::PayStore* StoreOf(std::int32_t giftId) {
  const config::PayStoreTable& table = config::PayStoreTable::Instance();
  return table.IsLoaded() ? table.Get(std::to_string(giftId)) : nullptr;
}

// The gift packs the event sells (its row's Param1 rank type), in table order.
std::vector<const config::SevenRankGift*> PacksOf(std::int32_t activityId) {
  const config::Activity* row = Row(activityId);
  const config::SevenRankGiftTable& gifts = config::SevenRankGiftTable::Instance();
  if (!row || !gifts.IsLoaded()) return {};
  return gifts.GetRankTypeData(row->Param1).value_or(std::vector<const config::SevenRankGift*>{});
}

// Both ends count: Season {1, 5} passes in seasons 1 to 5 and fails in 6. A row with fewer than
// two entries is never in season. The season compared is the login's, not one of the event.
bool InSeason(const config::SevenRankGift& gift) {
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  return gift.Season.size() >= 2 && gift.Season[0] <= season && season <= gift.Season[1];
}

std::int32_t ExtraAdverts(core::GameAgentBase& agent) {
  return player::AdditionHelper::GetAdditionCount(agent, pbproto::AdditionType::AdditionADExtra, 0);
}

// The event while it plays (StartTime < now <= EndTime); null otherwise.
const pbproto::ActivityInfo* Playing(core::GameAgentBase& agent, std::int32_t activityId) {
  // The start is exclusive and the end inclusive: an event from 500 to 2000 plays from 501 up to
  // and including 2000.
  const pbproto::ActivityInfo* info = agent.Get<ActivityData>().Find(activityId);
  const std::int64_t now = Now();
  return info && info->StartTime < now && now <= info->EndTime ? info : nullptr;
}

// Whether any held event of the group answers `test`.
template <class Test>
bool AnyOfGroup(core::GameAgentBase& agent, std::int32_t groupId, Test test) {
  // Goes through the held records, not the table, so an event of the group that the server has not
  // pushed is never tested. A record without an Activity row is skipped because its group is
  // unknown.
  for (const pbproto::ActivityInfo& info : agent.Get<ActivityData>().Infos) {
    const config::Activity* row = Row(info.ID);
    if (row && row->GroupId == groupId && test(info, *row)) return true;
  }
  return false;
}

}  // namespace detail_ActivityData

namespace dad = detail_ActivityData;

void ActivityData::OnRankTopNotify(const pbproto::ActivityNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(
      Infos, notify.infoList, notify.isInit,
      [](const pbproto::ActivityInfo& a, const pbproto::ActivityInfo& b) { return a.ID == b.ID; });
  dad::SortById(Infos);
  SetDirty();
}

void ActivityData::OnRankGiftNotify(const pbproto::SevenRankGiftNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(
      GiftInfos, notify.infoList, notify.isInit,
      [](const pbproto::SevenRankGiftInfo& a, const pbproto::SevenRankGiftInfo& b) { return a.ID == b.ID; });
  dad::SortById(GiftInfos);
  SetDirty();
}

void ActivityData::OnReset() {
  GameDataNode::OnReset();
  Infos.clear();
  GiftInfos.clear();
}

// The pointer leads into Infos, so it holds only until the next push or reset, which may move or
// remove the records. Use it at once and don't store it.
const pbproto::ActivityInfo* ActivityData::Find(std::int32_t activityId) const {
  auto it = std::ranges::find(Infos, activityId, [](const pbproto::ActivityInfo& i) { return i.ID; });
  return it == Infos.end() ? nullptr : &*it;
}

std::int64_t ActivityData::GetEndTimeByActivityId(std::int32_t activityId) const {
  const pbproto::ActivityInfo* info = Find(activityId);
  // An event not held gives the largest int64, so a comparison with the current time never finds
  // it ended.
  return info ? static_cast<std::int64_t>(info->EndTime) : kNoEnd;
}

// Only sends. The held record stays as it is, so a claim leaves the dot lit until a record with
// IsDraw set arrives or the window closes.
void ActivityHelper::ActivityReq(core::GameAgentBase& agent, pbproto::ActivityRequestType type, std::int32_t id) {
  pbproto::ActivityRequest req;
  req.reqType = type;
  req.ID = id;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

void ActivityHelper::ActivityGiftReq(core::GameAgentBase& agent, std::int32_t id) {
  pbproto::SevenRankGiftRequest req;
  req.ID = id;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

bool ActivityHelper::GetOneDrawRed(core::GameAgentBase& agent, std::int32_t activityId) {
  const pbproto::ActivityInfo* info = agent.Get<ActivityData>().Find(activityId);
  const std::int64_t now = dad::Now();
  // EndTime itself counts here but not in GetDrawRed. With an end of 2000 and a close of 3000, at
  // 2000 this lights and the group dot does not; at 2001 both do; at 3000 neither.
  return info && info->EndTime <= now && now < info->ClosedTime && !info->IsDraw;
}

bool ActivityHelper::GetDrawRed(core::GameAgentBase& agent, std::int32_t groupId) {
  const std::int64_t now = dad::Now();
  return dad::AnyOfGroup(agent, groupId, [now](const pbproto::ActivityInfo& info, const config::Activity&) {
    return info.EndTime < now && now < info.ClosedTime && !info.IsDraw;
  });
}

bool ActivityHelper::GetTargetRed(core::GameAgentBase& agent, std::int32_t activityId) {
  const pbproto::ActivityInfo* info = dad::Playing(agent, activityId);
  if (!info) return false;
  const commerce::PayInfoData& pays = agent.Get<commerce::PayInfoData>();
  std::set<std::int32_t> limits;
  for (const config::SevenRankGift* gift : dad::PacksOf(activityId)) {
    // The season is tested before the limit is noted, so an out-of-season pack doesn't use up the
    // threshold for a later pack that is in season.
    if (gift->GiftType != pbproto::SevenRankGiftType::SevenRankGiftTarget || limits.contains(gift->DrawLimit) ||
        !dad::InSeason(*gift))
      continue;
    // The first in-season pack of a threshold decides for it, even when it has no PayStore row.
    // With packs 71 and 72 both at 100, taking 71 puts the dot out and 72 is not considered.
    limits.insert(gift->DrawLimit);
    const config::PayStore* store = dad::StoreOf(gift->ID);
    if (!store) continue;
    if (pays.GetCount(store->GoodsID) < 1 && info->Value() >= gift->DrawLimit) return true;
  }
  return false;
}

bool ActivityHelper::GetGiftRed(core::GameAgentBase& agent, std::int32_t activityId) {
  if (!dad::Playing(agent, activityId)) return false;
  const commerce::PayInfoData& pays = agent.Get<commerce::PayInfoData>();
  const std::int32_t extra = dad::ExtraAdverts(agent);
  for (const config::SevenRankGift* gift : dad::PacksOf(activityId)) {
    if (gift->GiftType != pbproto::SevenRankGiftType::SevenRankGiftDay || !dad::InSeason(*gift)) continue;
    const config::PayStore* store = dad::StoreOf(gift->ID);
    // Passes over paid packs that have no adverts of their own. A free pack with AdCount 0 goes on
    // to the next test, where it lights only through extra adverts: with none, 0 < 0 fails.
    if (!store || (store->AdCount < 1 && store->Price > 0)) continue;
    if (pays.GetADCount(store->GoodsID) < core::ServerNumber::HeldSum(store->AdCount, extra)) return true;
  }
  return false;
}

// Needs the Activity row for its quest list, so an event without one shows no dot here even while
// GetOneDrawRed would answer true for it.
bool ActivityHelper::GetRedDot(core::GameAgentBase& agent, std::int32_t activityId) {
  const config::Activity* row = dad::Row(activityId);
  if (!row) return false;
  return quest::QuestHelper::HasReward(pbproto::QuestType::QuestActivity, &row->QuestList) || GetOneDrawRed(agent, activityId) ||
         GetTargetRed(agent, activityId) || GetGiftRed(agent, activityId);
}

bool ActivityHelper::GetAllGiftRed(core::GameAgentBase& agent, std::int32_t groupId) {
  return dad::AnyOfGroup(agent, groupId, [&agent](const pbproto::ActivityInfo&, const config::Activity& row) {
    return GetTargetRed(agent, row.ID) || GetGiftRed(agent, row.ID);
  });
}

bool ActivityHelper::NoBuyNum(core::GameAgentBase& agent, const config::SevenRankGift& gift) {
  if (gift.BuyType == pbproto::SevenGiftBuyType::SevenGiftBuyPayStore) {
    const config::PayStore* store = dad::StoreOf(gift.ID);
    if (!store) return true;
    if (store->LimitTimes == 0) return false;
    const commerce::PayInfoData& pays = agent.Get<commerce::PayInfoData>();
    if (pays.GetCount(store->GoodsID) < store->LimitTimes) return false;
    // Reached once the purchases are used up; the pack then stays open while adverts remain. Extra
    // adverts count only for a pack with adverts of its own. Pack 71, with LimitTimes 1, AdCount 0
    // and one purchase, is therefore sold out.
    return store->AdCount < 1 ||
           pays.GetADCount(store->GoodsID) >= core::ServerNumber::HeldSum(store->AdCount, dad::ExtraAdverts(agent));
  }
  // Packs bought outside the pay store are counted by GiftInfos. Count 0 means no limit; a Count
  // of 2 is sold out at the second purchase.
  if (gift.Count == 0) return false;
  return GetGiftBuyNum(agent, gift.ID) >= gift.Count;
}

std::int32_t ActivityHelper::GetGiftBuyNum(core::GameAgentBase& agent, std::int32_t payGiftID) {
  const config::SevenRankGiftTable& gifts = config::SevenRankGiftTable::Instance();
  if (!gifts.IsLoaded() || !gifts.Get(payGiftID)) return 0;
  const std::vector<pbproto::SevenRankGiftInfo>& held = agent.Get<ActivityData>().GiftInfos;
  auto it = std::ranges::find(held, payGiftID, [](const pbproto::SevenRankGiftInfo& g) { return g.ID; });
  return it == held.end() ? 0 : it->Count;
}

}  // namespace activity

NET_PROTO_EVENTS(activity::ActivityData, &activity::ActivityData::OnRankTopNotify, &activity::ActivityData::OnRankGiftNotify)
