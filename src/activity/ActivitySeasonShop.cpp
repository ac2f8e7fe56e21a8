// The season hub's shop, gift and cost rules: purchase and treasure-dig requests, purchase
// counts, shop levels, the free-gift and hero-star red dots and the season's main cost.
#include "activity/ActivityRuleParts.h"
#include "activity/ActivitySend.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityDrawPoolTable.h"
#include "config/ActivityGiftTable.h"
#include "config/ActivityHeroGiftTable.h"
#include "config/ActivityLoop.h"
#include "config/ActivitySeason.h"
#include "config/ActivityShop.h"
#include "config/ActivityTotemDrawTable.h"
#include "config/ActivityTreasureTable.h"
#include "config/PayStoreTable.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "item/ItemHelper.h"

namespace activity {

namespace {

// Both parameters are set whatever their value, unlike the treasure request below, which can leave
// its fields out.
void SendLoop(pbproto::ActivityLoopRequestType type, std::int32_t activityId, std::int32_t p1, std::int32_t p2) {
  pbproto::ActivityLoopRequest req;
  req.reqType = type;
  req.ActivityID = activityId;
  req.SetParam1(p1);
  req.SetParam2(p2);
  SendOnMain(req);
}

// An absent argument leaves its field unset and out of the bytes, while a given 0 is still set.
// The server can thus tell slot 0 from no slot.
void SendTreasure(pbproto::TreasureReqType type, std::optional<std::int32_t> slot, std::optional<std::int32_t> param1) {
  pbproto::TreasureRequest req;
  req.reqType = type;
  if (slot) req.SetSlot(*slot);
  if (param1) req.SetParam1(*param1);
  SendOnMain(req);
}

// Matches on activity and turn together, so an earlier turn's purchases do not count for a later
// one. The result points into the live list, so read it at once and do not keep it across a push.
const pbproto::ActivityShopInfo* ShopRecord(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const ActivityTemplateData* data = ActivityTemplateHelper::Data();
  if (!season || !data) return nullptr;
  for (const pbproto::ActivityShopInfo& info : data->ActivityShopInfos) {
    if (info.ActivityID == season->ActivityID && info.Turn == season->Turn) return &info;
  }
  return nullptr;
}

// The table is keyed by text, so gift id 11 is looked up as "11". Null until the table is loaded.
const config::PayStore* Store(std::int32_t id) {
  const config::PayStoreTable& table = config::PayStoreTable::Instance();
  return table.IsLoaded() ? table.Get(std::to_string(id)) : nullptr;
}

const pbproto::PayInfo* PayRecord(const std::string& goodsId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<commerce::PayInfoData>().Find(goodsId) : nullptr;
}

std::int64_t Held(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, itemId) : 0;
}

// The list is read as item and amount pairs, and one affordable pair is enough: {501, 10, 502, 5}
// passes with 5 of item 502 alone. An empty list gives false, and an odd last entry is ignored.
bool AnyPairAffordable(const std::vector<std::int32_t>& cost) {
  for (std::size_t i = 0; 2 * i + 1 < cost.size(); ++i) {
    if (Held(cost[2 * i]) >= cost[2 * i + 1]) return true;
  }
  return false;
}

}  // namespace

void ActivityTemplateHelper::BuyShop(std::int32_t activityId, std::int32_t shopId, std::int32_t shopNum) {
  SendLoop(pbproto::ActivityLoopRequestType::ActivityLoopRequestShopBuy, activityId, shopId, shopNum);
}

void ActivityTemplateHelper::BuyGift(std::int32_t activityId, std::int32_t giftId, std::int32_t shopNum) {
  SendLoop(pbproto::ActivityLoopRequestType::ActivityLoopRequestGiftBuy, activityId, giftId, shopNum);
}

void ActivityTemplateHelper::DigTreasureIndex(std::int32_t index) {
  SendTreasure(pbproto::TreasureReqType::TreasureReqOpen, index, std::nullopt);
}

void ActivityTemplateHelper::DigTreasureSelectId(std::int32_t id) {
  SendTreasure(pbproto::TreasureReqType::TreasureReqSelect, std::nullopt, id);
}

void ActivityTemplateHelper::DigTreasureNext() {
  SendTreasure(pbproto::TreasureReqType::TreasureReqNext, std::nullopt, std::nullopt);
}

// No season, no record for its turn and no entry for the item all read as 0, so callers cannot
// tell them from nothing bought.
std::int32_t ActivityTemplateHelper::GetBuyCount(std::int32_t seasonID, std::int32_t shopItemID) {
  const pbproto::ActivityShopInfo* record = ShopRecord(seasonID);
  if (!record) return 0;
  for (const pbproto::ActivityShopItemInfo& item : record->infoList) {
    if (item.ID == shopItemID) return item.Num;
  }
  return 0;
}

std::int32_t ActivityTemplateHelper::GetTotalBuyCount(std::int32_t seasonId) {
  const pbproto::ActivityShopInfo* record = ShopRecord(seasonId);
  return record ? record->BuyCount : 0;
}

// Sums what was spent per cost item, for ShopLevelUnlock to compare against. Only the first cost
// pair of a row counts, and rows that are null or lack a full pair are skipped. Items on which
// nothing was spent get no key.
std::map<std::int32_t, std::int64_t> ActivityTemplateHelper::GetShopLevel(
    const std::vector<const config::ActivityShop*>& shopItems, std::int32_t seasonID) {
  std::map<std::int32_t, std::int64_t> spent;
  for (const config::ActivityShop* row : shopItems) {
    if (!row || row->Cost.size() < 2) continue;
    const std::int32_t count = GetBuyCount(seasonID, row->ID);
    // The count is widened before multiplying: 3 purchases at 1000000000 make 3000000000, more
    // than 32 bits can hold.
    if (count > 0) spent[row->Cost[0]] += static_cast<std::int64_t>(count) * row->Cost[1];
  }
  return spent;
}

// An unknown season stays locked even when no cost is asked, so that check comes first. Otherwise
// a missing or empty cost unlocks, and a listed one needs all its pairs met.
bool ActivityTemplateHelper::ShopLevelUnlock(std::int32_t seasonId, const std::vector<std::int32_t>* needCost,
                                             const std::map<std::int32_t, std::int64_t>& itemDic) {
  if (!GetSeasonConfig(seasonId)) return false;
  if (!needCost || needCost->empty()) return true;
  for (std::size_t i = 0; 2 * i + 1 < needCost->size(); ++i) {
    auto it = itemDic.find((*needCost)[2 * i]);
    // An item missing from the map was never spent, so it fails its pair; spending exactly the
    // needed amount passes.
    if (it == itemDic.end() || it->second < (*needCost)[2 * i + 1]) return false;
  }
  return true;
}

// The turn is not compared here, unlike in ShopRecord, so two seasons of the same activity read
// the same gift count.
std::int32_t ActivityTemplateHelper::GetGiftBuyNum(std::int32_t seasonId, std::int32_t payGiftID) {
  const config::ActivitySeason* season = GetSeasonConfig(seasonId);
  const ActivityTemplateData* data = Data();
  if (!season || !data) return 0;
  for (const pbproto::ActivityGiftInfo& info : data->ActivityGiftInfos) {
    if (info.ActivityID == season->ActivityID && info.ID == payGiftID) return info.Num;
  }
  return 0;
}

// Reads the season currently selected in the shared data, not one passed in. The pointer refers to
// the config row and is not the caller's to free.
const std::vector<std::int32_t>* ActivityTemplateHelper::GetCostIds() {
  const config::ActivityLoop* loop = GetLoopConfig(ActivityTemplateData::ActivitySeasonId);
  return loop ? &loop->CostId : nullptr;
}

// Walks the gifts in table order and stops at the first row that settles the answer, so the order
// of rows matters. Rows of other groups, rows without a store entry and cash-only rows settle
// nothing.
bool ActivityTemplateHelper::HadShopFreeItem(std::int32_t id, std::int32_t subId) {
  if (IsOutTime(id)) return false;
  const config::ActivitySeason* season = GetSeasonConfig(id);
  if (!season || !season->ActivityGiftTable()) return false;
  // An empty slot counts as no card; it has to be tested first because calling an empty
  // std::function throws.
  const bool card = ActivityServices::Get().card.foreverCardActive && ActivityServices::Get().card.foreverCardActive();
  for (const config::ActivityGift& row : season->ActivityGiftTable()->RawData()) {
    // A sub id below 1 means no filter, so gifts of every group are looked at.
    if (subId >= 1 && !detail_rules::Contains(row.SubId, subId)) continue;
    const config::PayStore* store = Store(row.ID);
    if (!store) continue;
    if (store->AdCount < 1 && store->Price > 0) continue;  // for cash only
    const pbproto::PayInfo* pay = PayRecord(store->GoodsID);
    const std::int32_t count = pay ? pay->Count : 0;
    const std::int32_t ads = pay ? pay->ADCount : 0;
    // Returns either way, so the rows after a free gift are not looked at. With LimitTimes 3 the
    // dot shows for counts 0 to 2; with LimitTimes 0 it shows only until the first take.
    if (store->AdCount < 1) return count < 1 || count < store->LimitTimes;  // a free gift decides
    if (ads < store->AdCount) return true;
    // Reached once the adverts are used up: a gift with LimitTimes 0 that was never bought still
    // shows the dot.
    if (count < 1 && store->LimitTimes == 0) return true;
    // The card adds one advert view: with AdCount 3, the dot stays on at 3 views watched and goes
    // off at 4.
    if (card && ads < core::ServerNumber::HeldSum(store->AdCount, 1)) return true;
  }
  return false;
}

// Shows a dot while a gift with Index 1, whose star the season's second value has reached, has no
// purchase on record.
bool ActivityTemplateHelper::HadHeroStarGift(std::int32_t id) {
  if (IsOutTime(id)) return false;
  const config::ActivitySeason* season = GetSeasonConfig(id);
  if (!season || !season->ActivityHeroGiftTable()) return false;
  const std::int32_t star = GetValue2(id);
  for (const config::ActivityHeroGift& row : season->ActivityHeroGiftTable()->RawData()) {
    const config::PayStore* store = Store(row.ID);
    if (!store) continue;
    if (row.Index != 1 || row.HeroStar > star) continue;
    const pbproto::PayInfo* pay = PayRecord(store->GoodsID);
    if (!pay || pay->Count < 1) return true;
  }
  return false;
}

bool ActivityTemplateHelper::IsEnoughCost(std::int32_t id) {
  if (IsOutTime(id)) return false;
  const config::ActivitySeason* season = GetSeasonConfig(id);
  // Comes before the special cases, so a season without a full cost pair is never flagged, even if
  // its activity has a rule of its own.
  if (!season || season->Cost.size() < 2) return false;
  const auto& dots = ActivityServices::Get().dots;
  // These activities are decided by their own rule and do not fall through to the plain cost
  // comparison below.
  switch (season->ActivityID) {
    case 1001:
      return EnoughDig(id);
    case 1005:
      return dots.millionaireRedPoint && dots.millionaireRedPoint(id);
    case 1006:
      return dots.chickenRedPoint && dots.chickenRedPoint(id);
    case 1007:
      return EnoughDraw(id);
    default:
      break;
  }
  const config::ActivityLoop* loop = GetLoopConfig(id);
  // Other draw activities are recognised by the type in their loop row.
  if (loop && loop->Type == pbproto::ActivityType::ActivityDraw) return EnoughDraw(id);
  // Only the first pair is compared, and holding exactly the cost is enough.
  return Held(season->Cost[0]) >= season->Cost[1];
}

bool ActivityTemplateHelper::EnoughDig(std::int32_t id) {
  const config::ActivitySeason* season = GetSeasonConfig(id);
  if (!season || !season->ActivityTreasureTable()) return false;
  const auto& floor = ActivityServices::Get().dots.treasureFloor;
  // The cost row is chosen by the current floor; an empty slot asks for row 0.
  const config::ActivityTreasure* row = season->ActivityTreasureTable()->Get(floor ? floor() : 0);
  // A floor without a row or without a full cost pair has nothing to pay, so it counts as
  // affordable.
  if (!row || row->Cost.size() < 2) return true;
  return Held(row->Cost[0]) >= row->Cost[1];
}

bool ActivityTemplateHelper::EnoughCollection(std::int32_t seasonId) {
  // Season id 0 stands for the currently selected season.
  if (seasonId == 0) seasonId = ActivityTemplateData::ActivitySeasonId;
  const config::ActivitySeason* season = GetSeasonConfig(seasonId);
  if (!season || IsOutTime(seasonId) || !season->ActivityTotemDrawTable()) return false;
  const auto& rows = season->ActivityTotemDrawTable()->RawData();
  if (rows.empty()) return false;
  const config::ActivityTotemDraw& t = rows.front();
  const auto& drawn = ActivityServices::Get().dots.totemDrawNum;
  // Checked before the cost, so a totem drawn to its maximum shows nothing however much the player
  // holds. Only the first totem row is considered.
  if ((drawn ? drawn(t.ID) : 0) >= t.MaxNum) return false;
  return AnyPairAffordable(season->Cost);
}

}  // namespace activity
