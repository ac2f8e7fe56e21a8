/*
 * Keeps which gifts the server says are taken and answers the chain's questions from that. A
 * LinkGiftNotify push fills two maps under one key made of activity id and turn: the taken ids and
 * the highest of them. RewardGot reads the first map, while IsUnlock, ShowId and HadFreeItem work
 * from the second. Queries that get a season id go through its config row to find the activity and
 * turn. A claim only sends a request; the maps change with the next push.
 */
#include "activity/events/GiftChainData.h"

#include <algorithm>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityLinkGiftTable.h"
#include "config/ActivitySeason.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"

namespace activity {

namespace detail_GiftChainData {

// The chain of a season; null without the season row or its gift table.
const config::ActivityLinkGiftTable* Chain(std::int32_t seasonId) {
  const config::ActivitySeason* row = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityLinkGiftTable* table = row ? row->ActivityLinkGiftTable() : nullptr;
  return table && table->IsLoaded() ? table : nullptr;
}

}  // namespace detail_GiftChainData

void GiftChainData::OnLinkGiftNotify(const pbproto::LinkGiftNotify& notify) {
  if (notify.isInit) _giftChainData.clear();
  for (const pbproto::LinkGiftInfo& info : notify.infoList) {
    const std::int32_t key = GiftChainHelper::GetKeyByActivityIDTurn(info.TpltID, info.Turn);
    // The pushed list replaces the held one and nothing is merged: with 1 and 2 held, a push of
    // just 3 leaves just 3.
    _giftChainData[key] = info.ID;
    // The ids may come in any order. max_element of an empty range gives its end, which must not
    // be read, so an empty list stores 0.
    _giftChainMaxData[key] = info.ID.empty() ? 0 : *std::max_element(info.ID.begin(), info.ID.end());
  }
  // The open page polls this flag in its OnUpdate and redraws.
  SetDirty();
}

void GiftChainData::OnReset() {
  GameDataNode::OnReset();
  _giftChainData.clear();
  _giftChainMaxData.clear();
}

void GiftChainData::Reset() { _giftChainData.clear(); }

// The pointer leads into the map, so a later push or reset can change or destroy the list; use it
// at once.
const std::vector<std::int32_t>* GiftChainData::GetGiftChainData(std::int32_t activityID, std::int32_t turn) const {
  auto it = _giftChainData.find(GiftChainHelper::GetKeyByActivityIDTurn(activityID, turn));
  return it == _giftChainData.end() ? nullptr : &it->second;
}

std::int32_t GiftChainData::GetGiftChainMaxData(std::int32_t activityID, std::int32_t turn) const {
  auto it = _giftChainMaxData.find(GiftChainHelper::GetKeyByActivityIDTurn(activityID, turn));
  return it == _giftChainMaxData.end() ? 0 : it->second;
}

GiftChainData* GiftChainHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<GiftChainData>() : nullptr;
}

bool GiftChainHelper::RewardGot(std::int32_t activityId, std::int32_t turn, std::int32_t id) {
  const GiftChainData* data = Data();
  const std::vector<std::int32_t>* taken = data ? data->GetGiftChainData(activityId, turn) : nullptr;
  return taken && std::find(taken->begin(), taken->end(), id) != taken->end();
}

bool GiftChainHelper::IsUnlock(std::int32_t activityId, std::int32_t turn, std::int32_t id) {
  const GiftChainData* data = Data();
  const std::int32_t max = data ? data->GetGiftChainMaxData(activityId, turn) : 0;
  // Held: the server's highest taken id may be the int's last.
  return core::ServerNumber::HeldSum(max, 1) >= id;
}

// With ids running from 1 without gaps, gift n sits at index n - 1, so the highest taken id is the
// index of the next gift: 4 of 8 gives index 4, gift 5.
std::int32_t GiftChainHelper::ShowId(std::int32_t activityId, std::int32_t turn, std::int32_t max) {
  const GiftChainData* data = Data();
  const std::int32_t top = data ? data->GetGiftChainMaxData(activityId, turn) : 0;
  if (top == 0) return 0;
  return top < max ? top : max - 1;
}

bool GiftChainHelper::HadFreeItem(std::int32_t activitySeasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(activitySeasonId);
  const config::ActivityLinkGiftTable* chain = detail_GiftChainData::Chain(activitySeasonId);
  if (!season || !chain) return false;
  const GiftChainData* data = Data();
  // In 64 bits: past the int's last id there is no next gift.
  const std::int64_t next = std::int64_t{data ? data->GetGiftChainMaxData(season->ActivityID, season->Turn) : 0} + 1;
  if (next > std::numeric_limits<std::int32_t>::max()) return false;
  const config::ActivityLinkGift* gift = chain->Get(static_cast<std::int32_t>(next));
  return gift && gift->PayStoreID.empty();
}

// Checks the taken list, not the maximum, so a skipped gift keeps the answer false.
bool GiftChainHelper::AllRewardGot(std::int32_t activitySeasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(activitySeasonId);
  const config::ActivityLinkGiftTable* chain = detail_GiftChainData::Chain(activitySeasonId);
  if (!season || !chain) return false;
  for (const config::ActivityLinkGift& gift : chain->RawData()) {
    if (!RewardGot(season->ActivityID, season->Turn, gift.ID)) return false;
  }
  return true;
}

void GiftChainHelper::GetItem(std::int32_t activityId, std::int32_t turn) {
  pbproto::PlayerLinkGiftRequest req;
  req.TpltID = activityId;
  req.Turn = turn;
  SendOnMain(req);
}

std::vector<std::int32_t> GiftChainHelper::GetSeasonIds(std::int32_t activityId) {
  std::vector<std::int32_t> ids;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return ids;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  for (const pbproto::ActivityLoopInfo& loop : agent->Get<ActivityTemplateData>().ActivityLoopInfos) {
    // ClosedTime counts here, so a season past its EndTime stays listed until it closes; at the
    // closing second itself it drops out.
    if (loop.ActivityID == activityId && now < static_cast<std::int64_t>(loop.ClosedTime)) ids.push_back(loop.ID);
  }
  return ids;
}

}  // namespace activity

NET_PROTO_EVENTS(activity::GiftChainData, &activity::GiftChainData::OnLinkGiftNotify)
