/*
 * Holds the monthly cards the server pushes and answers whether a card is running, drawn or
 * lapsed. Pushes are merged into MonthCardInfos by ID, and the queries search that list anew on
 * each call. The season card's sale and end instead follow the start time of its activity loop,
 * supplied through a callback in MonthCardServices. A permanent local mark per card remembers that
 * it was seen running, which lets GetCardStr report a lapsed card once.
 */
#include "commerce/MonthCardData.h"

#include "commerce/FirstBonusHelper.h"

#include <algorithm>
#include <memory>

#include "config/MonthCardTable.h"
#include "config/PayStoreTable.h"
#include "config/rules/Commerce.h"
#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "core/LocalStorage.h"
#include "data/params/Activity.h"
#include "data/params/ActivityAds.h"
#include "data/params/Commerce.h"
#include "data/params/Commerce2.h"
#include "data/params/HomeHousekeeper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "player/UserLocalStorageHelper.h"

namespace commerce {

namespace detail_MonthCardData {

// Seconds in a day, 64-bit so that the products of days and seconds below are computed in 64 bits.
constexpr std::int64_t kDay = 86400;

std::string ActiveKey(std::int32_t cardId) { return "MonthCardNameActive" + std::to_string(cardId); }

// The pointer leads into MonthCardInfos, so use it at once and do not keep it across a push, which
// may move the entries.
const pbproto::MonthCardInfo* Find(core::GameAgentBase& agent, std::int32_t id) {
  const auto& cards = agent.Get<MonthCardData>().MonthCardInfos;
  auto it = std::find_if(cards.begin(), cards.end(), [id](const pbproto::MonthCardInfo& c) { return c.ID == id; });
  return it == cards.end() ? nullptr : &*it;
}

// The running loop of the season card's activity; null when none runs.
const pbproto::ActivityLoopInfo* SeasonLoop() {
  // An unset callback and a null list both count as no running loop.
  const auto& loops = MonthCardServices::Get().activityLoops;
  const std::vector<pbproto::ActivityLoopInfo>* list = loops ? loops() : nullptr;
  if (!list) return nullptr;
  const std::int32_t id = config::ClientParameterTable::SeasonActivityId;
  auto it = std::find_if(list->begin(), list->end(), [id](const pbproto::ActivityLoopInfo& l) { return l.ActivityID == id; });
  return it == list->end() ? nullptr : &*it;
}

}  // namespace detail_MonthCardData

MonthCardServices& MonthCardServices::Get() {
  static MonthCardServices services;
  return services;
}

// The merge has to come first: InActive looks the entries up in MonthCardInfos, not in the push.
// Without an agent the records are still kept, but no marks are set.
void MonthCardData::MonthCardNotify(const pbproto::MonthCardNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(
      MonthCardInfos, notify.infoList, notify.isInit,
      [](const pbproto::MonthCardInfo& held, const pbproto::MonthCardInfo& in) { return held.ID == in.ID; });
  if (agent) {
    core::GameAgentBase& owner = *agent;
    for (const pbproto::MonthCardInfo& entry : notify.infoList) {
      // The mark is a permanent key of the device's store: only for cards the client knows, so
      // that pushed ids of no card cannot grow the store without bound.
      if (MonthCardHelper::InActive(owner, entry.ID) && config::MonthCardTable::Instance().Get(entry.ID))
        MonthCardHelper::SetActiveNotify(entry.ID);
    }
  }
  SetDirty();
}

// A non-zero ExpireDay makes the card active whatever its ExpireTime. Otherwise the last second
// still counts: with ExpireTime 1000 the card is active at 1000 and not at 1001.
bool MonthCardHelper::InActive(core::GameAgentBase& agent, std::int32_t id) {
  const pbproto::MonthCardInfo* card = detail_MonthCardData::Find(agent, id);
  if (!card) return false;
  if (card->ExpireDay != 0) return true;
  return card->ExpireTime >= net::ServerTimeHelper::unixTime();
}

// Expiry is not looked at, so a lapsed card can still answer true.
bool MonthCardHelper::IsGet(core::GameAgentBase& agent, std::int32_t monthCardId) {
  const pbproto::MonthCardInfo* card = detail_MonthCardData::Find(agent, monthCardId);
  return card && card->IsDraw;
}

std::int32_t MonthCardHelper::GetMonthTime(core::GameAgentBase& agent, std::int32_t monthCardId) {
  const pbproto::MonthCardInfo* card = detail_MonthCardData::Find(agent, monthCardId);
  return card ? card->ExpireTime : 0;
}

bool MonthCardHelper::InActiveBuyMonthCard(core::GameAgentBase& agent) {
  return InActive(agent, config::ClientParameterTable::MonthCardId);
}

bool MonthCardHelper::InActiveBuyTowerMonthCard(core::GameAgentBase& agent) {
  return InActive(agent, config::ClientParameterTable::MonthTowerCardId);
}

bool MonthCardHelper::InActiveBuyForeverCard(core::GameAgentBase& agent) {
  return InActive(agent, config::ClientParameterTable::ForeverCardId);
}

// The parameter names a store row, not a card; the card id is that row's Param1. Without the row
// the answer is false.
bool MonthCardHelper::InActiveBattleCard(core::GameAgentBase& agent) {
  const config::PayStore* row = config::PayStoreTable::Instance().Get(config::ClientParameterTable::MonthBattleCardGoodId);
  return row && InActive(agent, row->Param1);
}

bool MonthCardHelper::InActiveTemplePrivilegeCard(core::GameAgentBase& agent) {
  return InActive(agent, config::ClientParameterTable::TemplePrivilegeCardId);
}

// True for everyone until the sale ends, and afterwards only for those who bought the card. With a
// pay-out time of 10 the sale lasts 864000 seconds from StartTime, the final second included.
bool MonthCardHelper::SeasonCardUnlock(core::GameAgentBase& agent) {
  const pbproto::ActivityLoopInfo* loop = detail_MonthCardData::SeasonLoop();
  if (!loop) return false;
  const std::int64_t saleEnd =
      static_cast<std::int64_t>(loop->StartTime) + config::ParameterTable::SeasonMonthCardPayOutTime * detail_MonthCardData::kDay;
  if (saleEnd >= net::ServerTimeHelper::unixTime()) return true;
  return MoneyShopHelper::HadSeasonCardMonthBuy(agent);
}

// Uses the reward length, not the sale length. No running loop counts as ended.
bool MonthCardHelper::IsEnd() {
  const pbproto::ActivityLoopInfo* loop = detail_MonthCardData::SeasonLoop();
  if (!loop) return true;
  const std::int64_t end =
      static_cast<std::int64_t>(loop->StartTime) + config::ParameterTable::SeasonMonthCardRewardMax * detail_MonthCardData::kDay;
  return end < net::ServerTimeHelper::unixTime();
}

void MonthCardHelper::ReqMonthCard(core::GameAgentBase& agent, const std::vector<std::int32_t>& monthCardId) {
  pbproto::MonthCardRequest req;
  req.ID = monthCardId;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

void MonthCardHelper::ReqMonthCard(core::GameAgentBase& agent, std::int32_t monthCardId) {
  // The vector type must be spelled out: a bare {monthCardId} would choose the single-id overload
  // again and recurse without end.
  ReqMonthCard(agent, std::vector<std::int32_t>{monthCardId});
}

void MonthCardHelper::SetActiveNotify(std::int32_t cardId) {
  player::UserLocalStorageHelper::SetInt(detail_MonthCardData::ActiveKey(cardId), 1, core::DataValidityType::Permanent);
}

// Names the cards that have lapsed since they were last seen running. With card 1 running and 2
// and 3 lapsed but marked, it returns the names of 2 and 3 joined by a comma and sets needBuyId to
// 3, the last one named. A second call returns an empty string and 0, because the marks are gone.
std::string MonthCardHelper::GetCardStr(core::GameAgentBase& agent, const std::vector<std::int32_t>& cards,
                                        std::int32_t& needBuyId) {
  std::string names;
  needBuyId = 0;
  for (std::int32_t id : cards) {
    const std::string key = detail_MonthCardData::ActiveKey(id);
    if (InActive(agent, id)) {
      // Renews the mark, so the card will be reported when it lapses later.
      player::UserLocalStorageHelper::SetInt(key, 1, core::DataValidityType::Permanent);
      continue;
    }
    // No mark means the card was not seen running on this device or has already been reported.
    if (player::UserLocalStorageHelper::GetInt(key, 0) <= 0) continue;
    if (const config::MonthCard* row = config::MonthCardTable::Instance().Get(id)) {
      needBuyId = id;
      if (!names.empty()) names += ",";
      names += row->Name;
    }
    // Cleared even when the table has no row for the card, so the same lapse is not looked at
    // again.
    player::UserLocalStorageHelper::SetInt(key, 0, core::DataValidityType::Permanent);
  }
  return names;
}

}  // namespace commerce

NET_PROTO_EVENTS(commerce::MonthCardData, &commerce::MonthCardData::MonthCardNotify)
