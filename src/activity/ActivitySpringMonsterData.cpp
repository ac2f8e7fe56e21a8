/*
 * Server pushes fill three nodes held by the game agent, and static helpers read two of them back
 * for callers that have no agent at hand. Each handler takes a whole notify message, updates its
 * fields or maps under a key built from activity and turn, and then marks the node dirty. The
 * macros on the last lines tie each handler to its node type. Without a default agent the helpers
 * answer false, null or 0, and the drops request is not sent.
 */
#include "activity/ActivitySpringMonsterData.h"

#include <algorithm>

#include "activity/ActivitySend.h"
#include "core/GameAgent.h"
#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"
#include "player/PlayerData.h"

namespace activity {

// The values are overwritten, not added up: a push with 3 combats after one with 2 leaves 3.
void ActivitySpringMonsterData::OnSpringMonsterInfoNotify(const pbproto::ActivitySpringMonsterInfoNotify& notify) {
  activityID = notify.ActivityID;
  turn = notify.Turn;
  todayCombatTimes = notify.TodayCombatTimes;
  SetDirty();
}

void ActivitySpringMonsterData::OnReset() {
  GameDataNode::OnReset();
  activityID = 0;
  turn = 0;
  todayCombatTimes = 0;
}

bool ActivitySpringMonsterHelper::ActivitySpringMonsterDataDirty() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && agent->Get<ActivitySpringMonsterData>().IsDirty();
}

// Season 3 still answers false; 4 is the first that answers true.
bool ActivitySpringMonsterHelper::IsInSlgState() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && agent->Get<player::PlayerData>().info.seasonID > 3;
}

// The underscore keeps pairs apart: (1, 23) gives "1_23" and (12, 3) gives "12_3", which would
// both be "123" without it.
std::string ActivityDropsData::Key(std::int32_t activityId, std::int32_t turnId) {
  return std::to_string(activityId) + "_" + std::to_string(turnId);
}

void ActivityDropsData::HandleEvent(const pbproto::ActivityDropsNotify& notify) {
  // The lambda must build the same key as GetItems, or stored records would not be found. Without
  // IsInit a push for "7_3" leaves "8_1" alone; with it, records absent from the push go.
  core::GameDataNodeHelper::AddOrUpdate(Infos, notify.Infos, notify.IsInit,
                                        [](const pbproto::ActivityDropsInfo& i) { return Key(i.ActivityId, i.Turn); });
  SetDirty();
}

// Returns a copy, so the result stays usable after a later push or reset changes Infos.
std::vector<pbproto::ItemShowInfo> ActivityDropsData::GetItems(std::int32_t activityId, std::int32_t turnId) const {
  auto it = Infos.find(Key(activityId, turnId));
  return it == Infos.end() ? std::vector<pbproto::ItemShowInfo>{} : it->second.Items;
}

void ActivityDropsData::OnReset() {
  GameDataNode::OnReset();
  Infos.clear();
}

// Nothing is returned here: GetItems keeps giving the old records until the answer has reached
// HandleEvent.
void ActivityDropsHelper::ActivityDropsReq() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::ActivityDropsRequest req;
  // Only the own uid: the request names the player whose drops are asked for.
  req.Pid = agent->Get<player::PlayerData>().GetPlayerUID();
  SendOnMain(req);
}

void ActivityRandomShopData::OnActivityRandomShop(const pbproto::ActivityRandomShopNotify& notify) {
  if (notify.isInit) _activityRandomShopItems.clear();
  for (const pbproto::ActivityRandomShop& shop : notify.infoList) {
    const std::int64_t key = GetKey(shop.ActivityID, shop.Turn);
    // Sorting works on a copy because the message is const; the shop record stored below therefore
    // keeps its own infoList in the order sent.
    std::vector<pbproto::ActivityRandomShopItem> items = shop.infoList;
    // Slots 3, 2, 1, 4 with buy counts 1, 0, 1, 0 come out as 2, 4, 1, 3.
    std::ranges::stable_sort(items, [](const pbproto::ActivityRandomShopItem& x, const pbproto::ActivityRandomShopItem& y) {
      if (x.BuyCount != y.BuyCount) return x.BuyCount < y.BuyCount;
      return x.Slot < y.Slot;
    });
    // If a push names the same shop twice, the later entry wins. An empty slot list is stored too,
    // so its lookup gives an empty vector and not null.
    _activityRandomShopItems.insert_or_assign(key, std::move(items));
    _activityRandomShop.insert_or_assign(key, shop);
  }
  SetDirty();
}

// The pointer leads into the map: a later push for the same shop changes what it shows, and
// OnReset leaves it dangling.
const pbproto::ActivityRandomShop* ActivityRandomShopData::GetActivityRandomShop(std::int32_t activity, std::int32_t turn) const {
  auto it = _activityRandomShop.find(GetKey(activity, turn));
  return it == _activityRandomShop.end() ? nullptr : &it->second;
}

// Null means no list is held, which can be so while GetActivityRandomShop still finds the shop, as
// after an init push that leaves it out. That push also ends pointers returned earlier.
const std::vector<pbproto::ActivityRandomShopItem>* ActivityRandomShopData::GetActivityRandomShopItems(std::int32_t activity,
                                                                                                       std::int32_t turn) const {
  auto it = _activityRandomShopItems.find(GetKey(activity, turn));
  return it == _activityRandomShopItems.end() ? nullptr : &it->second;
}

void ActivityRandomShopData::OnReset() {
  GameDataNode::OnReset();
  _activityRandomShopItems.clear();
  _activityRandomShop.clear();
}

namespace {

const ActivityRandomShopData* Shops() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<ActivityRandomShopData>() : nullptr;
}

}  // namespace

const std::vector<pbproto::ActivityRandomShopItem>* ActivityRandomShopHelper::GetActivityRandomShopItems(std::int32_t activity,
                                                                                                         std::int32_t turn) {
  const ActivityRandomShopData* shops = Shops();
  return shops ? shops->GetActivityRandomShopItems(activity, turn) : nullptr;
}

// A result of 0 does not tell an unknown shop from one pushed with 0.
std::int32_t ActivityRandomShopHelper::FreeTime(std::int32_t activity, std::int32_t turn) {
  const ActivityRandomShopData* shops = Shops();
  const pbproto::ActivityRandomShop* shop = shops ? shops->GetActivityRandomShop(activity, turn) : nullptr;
  return shop ? shop->FreeRefreshTime : 0;
}

std::int32_t ActivityRandomShopHelper::RefreshTime(std::int32_t activity, std::int32_t turn) {
  const ActivityRandomShopData* shops = Shops();
  const pbproto::ActivityRandomShop* shop = shops ? shops->GetActivityRandomShop(activity, turn) : nullptr;
  return shop ? shop->RefreshTime : 0;
}

}  // namespace activity

NET_PROTO_EVENTS(activity::ActivitySpringMonsterData, &activity::ActivitySpringMonsterData::OnSpringMonsterInfoNotify)
NET_PROTO_EVENTS(activity::ActivityDropsData, &activity::ActivityDropsData::HandleEvent)
NET_PROTO_EVENTS(activity::ActivityRandomShopData, &activity::ActivityRandomShopData::OnActivityRandomShop)
