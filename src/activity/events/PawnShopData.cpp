/*
 * Keeps the pushed pawn-shop state in one node and turns the player's choices into requests. A
 * request changes no trade field by itself: the handlers listed at the bottom copy the later
 * pushes into the node and, for most of them, raise dirty flags that the screens poll. Requests
 * and look-ups work on ActSeasonId, so it has to be set before they are used. UseItemAuto links
 * two paths: AutoUseStaminaItem raises it, and a hint tip or OnReset lowers it.
 */
#include "activity/events/PawnShopData.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityPawnShopConditionTable.h"
#include "config/ActivityPawnShopItemBlindBoxTable.h"
#include "config/ActivityPawnShopItemFigureTable.h"
#include "config/ActivityPawnShopItemTrinketTable.h"
#include "config/ActivityPawnShopMerchantTable.h"
#include "config/ActivityPawnShopMerchantTypeTable.h"
#include "config/ActivityPawnShopParameterTable.h"
#include "config/ActivityPawnShopQualityTable.h"
#include "config/ActivityPawnShopTabloidItemTable.h"
#include "config/ActivitySeason.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "item/ItemHelper.h"
#include "net/ProtoEvent.h"
#include "net/messages/item.pb.h"
#include "player/UITextHelper.h"

namespace activity {

namespace detail_PawnShopData {

using pbproto::PawnShopRequestType;

// Orders by rising success rate, so 70, 20, 50 becomes 20, 50, 70. std::sort is not stable:
// options with equal rates may come out in any order.
void SortOptions(std::vector<pbproto::PawnShopTradeOption>& options) {
  std::sort(options.begin(), options.end(), [](const pbproto::PawnShopTradeOption& a, const pbproto::PawnShopTradeOption& b) {
    return a.SuccessRate < b.SuccessRate;
  });
}

// Fills just the season and the type. ReqID and UID stay unset here, which differs from setting
// them to 0 or an empty string, so a request that needs them sets them itself.
pbproto::PawnShopRequest Request(PawnShopRequestType type) {
  pbproto::PawnShopRequest req;
  req.TplId = PawnShopHelper::ActSeasonId;
  req.ReqType = type;
  return req;
}

// The whole text has to be one number: "120" gives 120 and "-5" gives -5, while "", "12x", " 12",
// "+5" and values beyond 32 bits give 0. A caller therefore cannot tell a real 0 from bad text.
std::int32_t ParseInt(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty() ? value : 0;
}

// The parameter table of a season; null without the season row or the table.
const config::ActivityPawnShopParameterTable* Parameters(std::int32_t season) {
  const config::ActivitySeason* row = ActivityTemplateHelper::GetSeasonConfig(season);
  const config::ActivityPawnShopParameterTable* table = row ? row->ActivityPawnShopParameterTable() : nullptr;
  // An unloaded table counts as no table, so callers take their built-in value instead of
  // reporting a missing row.
  return table && table->IsLoaded() ? table : nullptr;
}

// A stamina parameter as an integer; `fallback` without the table, a data error without the row.
std::int32_t IntParameter(const char* name, std::int32_t fallback) {
  const config::ActivityPawnShopParameterTable* table = Parameters(PawnShopHelper::ActSeasonId);
  if (!table) return fallback;
  const config::ActivityPawnShopParameter* p = table->Get(name);
  if (!p) {
    core::Log::Error(std::string("[PawnShop] season ") + std::to_string(PawnShopHelper::ActSeasonId) + " has no parameter " +
                     name);
    return 0;
  }
  // Text that is no number gives 0 and not `fallback`, which stands in for an absent table alone.
  return ParseInt(p->sValue);
}

const config::ActivitySeason* Season() {
  const config::ActivitySeason* row = ActivityTemplateHelper::GetSeasonConfig(PawnShopHelper::ActSeasonId);
  if (!row) core::Log::Error("[PawnShop] no season row " + std::to_string(PawnShopHelper::ActSeasonId) + " for a goods look-up");
  return row;
}

// A null or unloaded table gives null without a look-up, so callers have a single pointer to test
// for every table type.
template <class Table>
const auto* Row(const Table* table, std::int32_t id) {
  return table && table->IsLoaded() ? table->Get(id) : nullptr;
}

}  // namespace detail_PawnShopData

namespace dp = detail_PawnShopData;

// ---- the node ----

void PawnShopData::OnPawnShopMainNotify(const pbproto::PawnShopMainNotify& notify) {
  // Replaces the whole visit: merchant, counter, state and options are overwritten even when the
  // push brings them empty, so nothing of the last visit lingers. SellInfo, stamina and the
  // newspaper have their own pushes and stay.
  CurMerchant = notify.Merchant;
  BidCount = notify.BidCount;
  CurGoods = notify.Item;
  CurState = notify.GameState;
  if (CurState) {
    // Items() promises the oldest first and does no sorting itself. Any other code that fills
    // CurState has to sort the inventory too.
    std::sort(CurState->InventoryList.begin(), CurState->InventoryList.end(),
              [](const pbproto::PawnShopInventoryItem& a, const pbproto::PawnShopInventoryItem& b) {
                return a.CreateTime < b.CreateTime;
              });
  }
  Options = notify.TradeOptionList;
  dp::SortOptions(Options);
  IsEnd = notify.IsEnd();
  SetDirty(PawnShopDirtyFlag::Normal);
}

// A haggle's answer: it renews options, merchant and IsEnd but leaves the goods, the bid count and
// the shelf as the last main push set them.
void PawnShopData::OnPawnShopTradeOptionNotify(const pbproto::PawnShopTradeOptionNotify& notify) {
  Options = notify.TradeOptionList;
  dp::SortOptions(Options);
  IsEnd = notify.IsEnd();
  CurMerchant = notify.Merchant;
  SetDirty(PawnShopDirtyFlag::Normal);
}

void PawnShopData::OnPawnShopItemNotify(const pbproto::PawnShopItemNotify& notify) {
  SellInfo = notify;
  // One closed deal raises both flags, so a screen watching for sales and one watching the counter
  // each notice it.
  SetDirty(PawnShopDirtyFlag::Sell);
  SetDirty(PawnShopDirtyFlag::Normal);
}

// Raises the Stamina flag alone, so the counter is not marked as changed. UseItemAuto is left as
// it is; this push does not end the wait here.
void PawnShopData::OnPawnShopStaminaNotify(const pbproto::PawnShopStaminaNotify& notify) {
  Stamina = notify.Stamina;
  StaminaRecovertime = notify.StaminaNextRecovery;
  SetDirty(PawnShopDirtyFlag::Stamina);
}

void PawnShopData::OnPawnShopTabloidNotify(const pbproto::PawnShopTabloidNotify& notify) {
  // Compares the old count with the new one, so it must run before TabloidInfo is overwritten.
  // Counts 0 then 2 set the mark, 1 then 2 do not, and a first push has nothing to compare with
  // and sets none. The mark is not lowered here; the newspaper dialog does that when it opens.
  if (TabloidInfo && TabloidInfo->RemainingBoostTimes() < 1 && notify.RemainingBoostTimes() > 0) RecordOpenNewsDialog = true;
  TabloidInfo = notify;
}

void PawnShopData::OnSystemTipNotify(const pbproto::SystemTipNotify& notify) {
  // The tip is not matched to a request: any hint that arrives during the wait ends it.
  if (notify.type == pbproto::SystemTipType::SystemTipHint && PawnShopHelper::UseItemAuto) {
    PawnShopHelper::UseItemAuto = false;
    core::Log::Info("[PawnShop] the automatic stamina item use was refused: " + notify.content);
  }
}

void PawnShopData::OnReset() {
  GameDataNode::OnReset();
  CurMerchant.reset();
  BidCount = 0;
  CurGoods.clear();
  CurState.reset();
  Options.clear();
  SellInfo.reset();
  Stamina = 0;
  StaminaRecovertime = 0;
  TabloidInfo.reset();
  RecordOpenNewsDialog = false;
  IsOpenningSell = false;
  IsEnd = false;
  // This flag is a static of the helper and not a field of the node, so it outlives an account
  // unless it is cleared by hand. ActSeasonId is left alone.
  PawnShopHelper::UseItemAuto = false;
}

// The static empty list allows returning a reference without a state. The reference into CurState
// ends with the next main push or reset, so a caller that keeps the list longer has to copy it.
const std::vector<pbproto::PawnShopInventoryItem>& PawnShopData::Items() const {
  static const std::vector<pbproto::PawnShopInventoryItem> kNone;
  return CurState ? CurState->InventoryList : kNone;
}

// ---- requests ----

PawnShopData* PawnShopHelper::Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<PawnShopData>() : nullptr;
}

void PawnShopHelper::RequestStart() { SendOnMain(dp::Request(pbproto::PawnShopRequestType::PawnShopTradeOptionType_Start)); }

void PawnShopHelper::RequestDiscount(std::int32_t optionID) {
  pbproto::PawnShopRequest req = dp::Request(pbproto::PawnShopRequestType::PawnShopTradeOptionType_TradeOption);
  req.SetReqID(optionID);
  const PawnShopData* data = Data();
  // The uid is set even when the counter is empty, so the field is sent as an empty string and not
  // left out.
  req.SetUID(data && !data->CurGoods.empty() ? data->CurGoods.front().UID : std::string());
  SendOnMain(req);
}

void PawnShopHelper::RequestOpenBlindBox(std::int32_t, const std::string& uid) {
  pbproto::PawnShopRequest req = dp::Request(pbproto::PawnShopRequestType::PawnShopTradeOptionType_TradeOption);
  // Zero is set explicitly so that the field is sent; an untouched ReqID would be absent from the
  // request.
  req.SetReqID(0);
  req.SetUID(uid);
  SendOnMain(req);
}

void PawnShopHelper::RequestEnd() { SendOnMain(dp::Request(pbproto::PawnShopRequestType::PawnShopTradeOptionType_End)); }

void PawnShopHelper::RequstRecord() { SendOnMain(dp::Request(pbproto::PawnShopRequestType::PawnShopTradeOptionType_History)); }

// ---- look-ups ----

PawnShopGoodsInfo PawnShopHelper::GetGoodsInfo(const pbproto::PawnShopItem& item) {
  PawnShopGoodsInfo info;
  const config::ActivitySeason* season = dp::Season();
  // Without a season even price and weight stay 0, because the record is returned before anything
  // is filled.
  if (!season) return info;
  using pbproto::PawnShopItemType;
  // A type without a case or an id without a row leaves icon and texts empty, but quality,
  // condition, price and weight below are still filled.
  switch (item.Type) {
    case PawnShopItemType::PawnShopItemType_Figures:
      if (const auto* row = dp::Row(season->ActivityPawnShopItemFigureTable(), item.ID)) {
        info.IconRes = row->Icon;
        info.BigIconRes = row->BigIcon;
        info.Name = row->Name;
        info.Desc = row->Desc;
      }
      break;
    case PawnShopItemType::PawnShopItemType_Trinkets:
      if (const auto* row = dp::Row(season->ActivityPawnShopItemTrinketTable(), item.ID)) {
        info.IconRes = row->Icon;
        info.BigIconRes = row->BigIcon;
        info.Name = row->Name;
        info.Desc = row->Desc;
      }
      break;
    case PawnShopItemType::PawnShopItemType_BlindBoxes:
      // No big icon is read for a blind box, so BigIconRes stays empty.
      if (const auto* row = dp::Row(season->ActivityPawnShopItemBlindBoxTable(), item.ID)) {
        info.IconRes = row->Icon;
        info.Name = row->Name;
        info.Desc = row->Desc;
      }
      break;
  }
  if (const auto* quality = dp::Row(season->ActivityPawnShopQualityTable(), item.CurrentQuality)) {
    info.Quality = quality->ID;
    info.QualityName = quality->Name;
  }
  if (const auto* condition = dp::Row(season->ActivityPawnShopConditionTable(), item.CurrentCondition))
    info.State = condition->Name;
  info.Price = item.CurrentPrice;
  info.Weight = item.Weight;
  return info;
}

// Copies the fields into a temporary item so that both kinds of goods follow the same table rules.
// A null item gives an empty record.
PawnShopGoodsInfo PawnShopHelper::GetGoodsInfo(const pbproto::PawnShopInventoryItem* item) {
  if (!item) return {};
  pbproto::PawnShopItem goods;
  goods.ID = item->ID;
  goods.Type = item->Type;
  goods.CurrentQuality = item->CurrentQuality;
  goods.CurrentCondition = item->CurrentCondition;
  goods.Weight = item->Weight;
  return GetGoodsInfo(goods);
}

// A missing season gives a quiet null here, without the error that GetGoodsInfo logs.
const config::ActivityPawnShopMerchant* PawnShopHelper::GetMerchantConfig(std::int32_t merchantID) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(ActSeasonId);
  return season ? dp::Row(season->ActivityPawnShopMerchantTable(), merchantID) : nullptr;
}

const config::ActivityPawnShopMerchantType* PawnShopHelper::GetMerchantType(std::int32_t id) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(ActSeasonId);
  return season ? dp::Row(season->ActivityPawnShopMerchantTypeTable(), id) : nullptr;
}

const config::ActivityPawnShopTabloidItem* PawnShopHelper::GetActivityPawnShopTabloidItem(std::int32_t id) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(ActSeasonId);
  return season ? dp::Row(season->ActivityPawnShopTabloidItemTable(), id) : nullptr;
}

// The pointer leads into the node's shelf and ends when a push or reset replaces CurState. An
// empty uid is turned away first, so it cannot match a stored item that has none.
const pbproto::PawnShopInventoryItem* PawnShopHelper::GetStoreItem(const std::string& uid) {
  const PawnShopData* data = Data();
  if (uid.empty() || !data) return nullptr;
  for (const pbproto::PawnShopInventoryItem& stored : data->Items()) {
    if (stored.UID == uid) return &stored;
  }
  return nullptr;
}

bool PawnShopHelper::IsOwn(const std::string& uid) { return GetStoreItem(uid) != nullptr; }

// ---- stamina ----

std::int32_t PawnShopHelper::StaminaCost() { return dp::IntParameter("StaminaCost", 2); }

std::int32_t PawnShopHelper::StaminaMax(std::int32_t seasonID) {
  const std::int32_t season = seasonID == 0 ? ActSeasonId : seasonID;
  const config::ActivityPawnShopParameterTable* table = dp::Parameters(season);
  if (!table) return 100;
  const config::ActivityPawnShopParameter* p = table->Get("StaminaRecover");
  if (!p || p->sValue.empty()) return 0;
  std::vector<std::string> fields;
  std::size_t from = 0;
  // Splits at each ';' and pushes the last piece before leaving: "300;1;120" gives three fields,
  // and a trailing ';' adds an empty one. Fields after the third are ignored.
  for (;;) {
    const std::size_t at = p->sValue.find(';', from);
    fields.push_back(p->sValue.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  if (fields.size() < 3) {
    core::Log::Error("[PawnShop] season " + std::to_string(season) + ": \"StaminaRecover\" needs three fields, has \"" +
                     p->sValue + "\"");
    return 0;
  }
  return dp::ParseInt(fields[2]);
}

std::int32_t PawnShopHelper::StaminaItemID() { return dp::IntParameter("StaminaItemID", 1); }

std::int32_t PawnShopHelper::StaminaItemUseNum() { return dp::IntParameter("StaminaItemUseNum", 1); }

void PawnShopHelper::AutoUseStaminaItem() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const std::int32_t itemId = StaminaItemID();
  const pbproto::ItemInfo* info = item::ItemHelper::GetInfo(*agent, itemId);
  if (!info) {
    const config::Item* row = config::ItemTable::Instance().Get(itemId);
    const std::string text = player::UITextHelper::GetStr("LackItemTip", row ? row->Name : std::string());
    // ShowTip is a replaceable hook and may be unset, so it is tested before the call.
    if (player::SystemTipHelper::ShowTip) player::SystemTipHelper::ShowTip(text);
    return;
  }
  pbproto::ItemUseRequest req;
  req.UseType = pbproto::ItemUseType::ItemUseOpen;
  pbproto::ItemReqInfo use;
  use.ItemUid = info->ItemUid;
  use.Num = StaminaItemUseNum();
  req.infoList.push_back(use);
  SendOnMain(req);
  // Reached only once a request has gone out. The path without the item returns earlier and starts
  // no wait.
  UseItemAuto = true;
}

std::string PawnShopHelper::FormatWeight(std::int32_t weightInGrams) {
  if (weightInGrams <= 9999) return std::to_string(weightInGrams) + "g";
  char text[32];
  // Dividing by 1000.0 keeps the fraction, and three decimals hold each gram: 12345 gives
  // "12.345". The largest 32-bit weight, "2147483.647", fits the buffer easily.
  std::snprintf(text, sizeof text, "%.3f", weightInGrams / 1000.0);
  return std::string(text) + "kg";
}

std::int64_t PawnShopHelper::GetPawnShopEndTime(std::int32_t actSeasonID) {
  const std::int32_t season = actSeasonID == 0 ? ActSeasonId : actSeasonID;
  if (!ActivityTemplateHelper::GetSeasonConfig(season)) return 0;
  const std::int64_t base = ActivityTemplateHelper::GetCurrentTime(season);
  const config::ActivityPawnShopParameterTable* table = dp::Parameters(season);
  const config::ActivityPawnShopParameter* ahead = table ? table->Get("CloseAheadTime") : nullptr;
  // A missing table, a missing row or text that is no number takes 0 off, leaving the season's own
  // time.
  return base - (ahead ? dp::ParseInt(ahead->sValue) : 0);
}

}  // namespace activity

// Lists the handlers that receive pushes; a new one has to be added here as well as to the class.
NET_PROTO_EVENTS(activity::PawnShopData, &activity::PawnShopData::OnPawnShopMainNotify,
                 &activity::PawnShopData::OnPawnShopTradeOptionNotify, &activity::PawnShopData::OnPawnShopItemNotify,
                 &activity::PawnShopData::OnPawnShopStaminaNotify, &activity::PawnShopData::OnPawnShopTabloidNotify,
                 &activity::PawnShopData::OnSystemTipNotify)
