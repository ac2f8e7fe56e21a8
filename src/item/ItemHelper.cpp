/*
 * Answers questions about items by joining the static config tables with the agent's bag and money
 * data, and routes item tips and item use. Costs arrive as flat lists of id and count; they are
 * merged by id into NeedItems and compared with what GetMoneyNum says the player owns. Tip calls
 * pass from ShowAwardTip or ClickItemTip through ShowItemTip to ShowItemTipAndUse, with dedicated
 * screens reached through ItemServices hooks that may be unset. Item use ends in a request to the
 * server and does not change the bag here. The skip-tip choice is the one piece of state kept here
 * between calls.
 */
#include "item/ItemHelper.h"

#include <algorithm>

#include "config/DropTable.h"
#include "config/ItemTable.h"
#include "config/ResourceItemTable.h"
#include "config/TimeGiftTable.h"
#include "config/rules/Commerce.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/Gear.h"
#include "data/params/HeroData.h"
#include "data/params/HomeHousekeeper.h"
#include "data/params/Item.h"
#include "item/ItemData.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemServices.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/Message.h"
#include "net/messages/item.pb.h"
#include "net/messages/mail.pb.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace item {

namespace detail_ItemHelper {

const config::Item* Row(std::int32_t id) { return config::ItemTable::Instance().Get(id); }

// The number of whole pairs; an odd length is corrupt data and is logged.
std::size_t PairCount(ItemHelper::CostList list, const char* where) {
  // Callers read entries 2k and 2k+1 for k below the result, so rounding down keeps them in range:
  // five entries give two pairs and the fifth is ignored.
  if (list.size() % 2 != 0) {
    core::Log::Error(std::string("[ItemHelper] ") + where + ": a cost list of odd length " + std::to_string(list.size()) +
                     ", its last id has no count");
  }
  return list.size() / 2;
}

// Merges by id with a linear search. A repeated id adds to its first entry, so the order of first
// appearance is kept, and the cost texts are printed in that order.
void AddNeed(ItemHelper::NeedItems& need, std::int32_t id, std::int64_t count) {
  for (auto& [key, value] : need) {
    if (key == id) {
      value = core::ServerNumber::HeldSum(value, count);
      return;
    }
  }
  need.emplace_back(id, count);
}

// Fills `need` from the list; false when the list is corrupt.
bool FillNeeds(ItemHelper::CostList list, ItemHelper::NeedItems& need, const char* where) {
  // Cleared first, so a list the caller reuses does not carry over earlier costs. The whole pairs
  // are filled in even when the result is false: {1001, 5, 1002} leaves 1001 with 5 in `need`.
  need.clear();
  const std::size_t pairs = PairCount(list, where);
  for (std::size_t k = 0; k < pairs; ++k) AddNeed(need, list[2 * k], list[2 * k + 1]);
  return list.size() % 2 == 0;
}

template <class List>
std::int32_t ClampedAt(const List& list, std::int32_t index, const char* name) {
  // std::clamp needs a lower bound no greater than the upper one, so the empty list, whose last
  // index would be -1, has to leave here.
  if (list.empty()) {
    core::Log::Error(std::string("[ItemHelper] the client parameter ") + name + " is empty");
    return 0;
  }
  const std::int32_t last = static_cast<std::int32_t>(list.size()) - 1;
  // Out-of-range values take the nearest end: in a list of five, 9 reads entry 4 and -1 reads
  // entry 0.
  return list[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// The owner and the value belong together: SetSelect writes both, and SkipTip trusts the value
// only while the owner matches. They live in memory for the run of the program and are not saved.
std::string& SkipTipOwner() {
  static std::string owner;  // the uid of the account whose choice SkipTipValue is
  return owner;
}
bool& SkipTipValue() {
  static bool value = false;
  return value;
}

// Decides in ClickGetItem whether a use request is sent as a compose or as an open.
bool IsComposeSubType(pbproto::ItemSubType t) {
  const auto v = static_cast<std::int32_t>(t);
  return v == 5001 || v == 5002 || v == 5003 || v == 6001;
}

}  // namespace detail_ItemHelper

using detail_ItemHelper::Row;

// The common "how many does the player own" for costs: money items come from MoneyData, any other
// kind from the bag total. An id without a row counts as 0, so a positive cost in it cannot be
// met.
std::int64_t ItemHelper::GetMoneyNum(core::GameAgentBase& agent, std::int32_t itemId) {
  const config::Item* row = Row(itemId);
  if (!row) return 0;
  if (row->Type == pbproto::ItemType::ItemMoney) return agent.Get<player::MoneyData>().Get(itemId);
  return GetItemNumByID(agent, itemId);
}

// The pointer refers into the agent's itemInfos, so use it before the bag changes and do not keep
// it. Null means that no record has the uid.
const pbproto::ItemInfo* ItemHelper::GetInfo(core::GameAgentBase& agent, const std::string& uid) {
  for (const auto& info : agent.Get<ItemData>().itemInfos) {
    if (info.ItemUid == uid) return &info;
  }
  return nullptr;
}

// Returns the first record of the id, though several can share it. With A and B both holding item
// 2001, this finds A; use GetItemNumByID for the total.
const pbproto::ItemInfo* ItemHelper::GetInfo(core::GameAgentBase& agent, std::int32_t item) {
  for (const auto& info : agent.Get<ItemData>().itemInfos) {
    if (info.ItemID == item) return &info;
  }
  return nullptr;
}

std::int64_t ItemHelper::GetItemNumByID(core::GameAgentBase& agent, std::int32_t itemid) {
  // Sums over the records of the id, such as 3 in A plus 4 in B giving 7, whereas GetItemNumByUID
  // reads a single record.
  return agent.Get<ItemData>().GetItemTotalCount(itemid);
}

std::int64_t ItemHelper::GetItemNumByUID(core::GameAgentBase& agent, const std::string& uid) {
  const auto* info = GetInfo(agent, uid);
  return info ? info->Num : 0;
}

std::int32_t ItemHelper::GetItemExtraParamByUID(core::GameAgentBase& agent, const std::string& uid) {
  const auto* info = GetInfo(agent, uid);
  return info ? info->ExtarParam : 0;
}

std::int32_t ItemHelper::GetItemExtraParam2ByUID(core::GameAgentBase& agent, const std::string& uid) {
  const auto* info = GetInfo(agent, uid);
  return info ? info->ExtraParam2 : 0;
}

std::int32_t ItemHelper::GetItemIdByUID(core::GameAgentBase& agent, const std::string& uid) {
  const auto* info = GetInfo(agent, uid);
  return info ? info->ItemID : 0;
}

std::string ItemHelper::GetItemUIdByID(core::GameAgentBase& agent, std::int32_t id) {
  const auto* info = GetInfo(agent, id);
  return info ? info->ItemUid : std::string();
}

// Replaces the record with the same uid in place, keeping its position, and returns true; a new
// uid is appended and gives false.
bool ItemHelper::ReplaceOrUpgrade(std::vector<pbproto::ItemInfo>& collection, const pbproto::ItemInfo& equipInfo) {
  for (auto& info : collection) {
    if (info.ItemUid == equipInfo.ItemUid) {
      info = equipInfo;
      return true;
    }
  }
  collection.push_back(equipInfo);
  return false;
}

// Empty only when the row is missing; a row with a blank icon still returns its string.
// GetItemName differs and treats a blank name as missing too.
std::optional<std::string> ItemHelper::GetIcon(std::int32_t itemId) {
  const config::Item* row = Row(itemId);
  if (!row) return std::nullopt;
  return row->Icon;
}

std::string ItemHelper::GetDesc(std::int32_t itemId) {
  const config::Item* row = Row(itemId);
  return row ? row->Desc : std::string();
}

std::optional<std::string> ItemHelper::GetItemName(std::int32_t itemId) {
  const config::Item* row = Row(itemId);
  if (!row || row->Name.empty()) return std::nullopt;
  return row->Name;
}

std::string ItemHelper::GetItemStyle(const config::Item& itemConfig) {
  const auto& styles = config::ClientParameterTable::ItemStyles;
  const auto style = static_cast<std::int32_t>(itemConfig.Style);
  // Unlike the quality maps, a style outside the list is not moved to the nearest entry: it is
  // logged and gives an empty string. The sign is tested before the cast, which would turn a
  // negative number into a huge index.
  if (style < 0 || static_cast<std::size_t>(style) >= styles.size()) {
    core::Log::Error("[ItemHelper] no ItemStyles entry for the style " + std::to_string(style) + " of item " +
                     std::to_string(itemConfig.ID));
    return {};
  }
  return styles[static_cast<std::size_t>(style)];
}

std::int32_t ItemHelper::GetQualityToRank(std::int32_t quality) {
  return detail_ItemHelper::ClampedAt(config::ClientParameterTable::ItemQualityToRankMap, quality, "ItemQualityToRankMap");
}

std::int32_t ItemHelper::GetQualityToSubRank(std::int32_t quality) {
  return detail_ItemHelper::ClampedAt(config::ClientParameterTable::ItemQualityToSubRankMap, quality, "ItemQualityToSubRankMap");
}

std::string ItemHelper::GetRankVFX(std::int32_t rank) {
  const auto& list = config::ClientParameterTable::ItemRankVFXs;
  // An empty list simply means no effect here, so it is not logged as it is for the quality maps.
  if (list.empty()) return {};
  const std::int32_t last = static_cast<std::int32_t>(list.size()) - 1;
  return list[static_cast<std::size_t>(std::clamp(rank, 0, last))];
}

std::int32_t ItemHelper::GetQualityFromStar(std::int32_t star) {
  return detail_ItemHelper::ClampedAt(config::ClientParameterTable::HeroStarToQualityMap, star, "HeroStarToQualityMap");
}

// Adds to what `dict` already holds, so calls with several award lists build one merged total. The
// caller clears it when a fresh total is wanted.
void ItemHelper::CombinAwards(NeedItems* dict, CostList cfgAwards) {
  if (!dict) return;
  const std::size_t pairs = detail_ItemHelper::PairCount(cfgAwards, "CombinAwards");
  for (std::size_t k = 0; k < pairs; ++k) detail_ItemHelper::AddNeed(*dict, cfgAwards[2 * k], cfgAwards[2 * k + 1]);
}

std::int32_t ItemHelper::ExtractCfgNeedNum(CostList cfgNeedItems, std::int32_t itemID) {
  const std::size_t pairs = detail_ItemHelper::PairCount(cfgNeedItems, "ExtractCfgNeedNum");
  for (std::size_t k = 0; k < pairs; ++k) {
    // Stops at the first match and does not add repeats: {1001, 2, 1001, 3} gives 2 here but 5
    // through ExtractItemDictInt.
    if (cfgNeedItems[2 * k] == itemID) return cfgNeedItems[2 * k + 1];
  }
  return 0;
}

ItemWrapInfo ItemHelper::ExtractCfgFirstItemWrapInfo(CostList cfgNeedItems) {
  // A list too short for one pair gives a default value without a log entry; later pairs are
  // ignored.
  if (cfgNeedItems.size() < 2) return {};
  return ItemWrapInfo(cfgNeedItems[0], cfgNeedItems[1], 0, 0);
}

std::pair<std::int32_t, std::int64_t> ItemHelper::ExtractCfgFirstItem(CostList cfgNeedItems) {
  if (cfgNeedItems.size() < 2) return {0, 0};
  return {cfgNeedItems[0], cfgNeedItems[1]};
}

ItemHelper::NeedItems ItemHelper::ExtractItemDictInt(CostList cfgNeedItems) {
  NeedItems need;
  detail_ItemHelper::FillNeeds(cfgNeedItems, need, "ExtractItemDictInt");
  return need;
}

// Every need must be covered. A null list fails, while an empty one passes because nothing is
// missing.
bool ItemHelper::CheckItems(core::GameAgentBase& agent, const NeedItems* needItems) {
  if (!needItems) return false;
  for (const auto& [id, count] : *needItems) {
    if (GetMoneyNum(agent, id) < count) return false;
  }
  return true;
}

// Writes the merged costs to `needItems` for the caller to show, then checks them. Merging matters
// to the answer: {2001, 4, 2001, 4} becomes 8, so a player who owns 7 is refused although each
// pair alone would pass. A list of odd length is refused without a check.
bool ItemHelper::CalCanUp(core::GameAgentBase& agent, CostList cfgNeedItems, NeedItems* needItems) {
  if (!needItems) return false;
  if (!detail_ItemHelper::FillNeeds(cfgNeedItems, *needItems, "CalCanUp")) return false;
  return CheckItems(agent, needItems);
}

// The same merge and check for costs already wrapped as items, which cannot have an odd length.
bool ItemHelper::CalCanUp(core::GameAgentBase& agent, const std::vector<ItemWrapInfo>& cfgNeedItems, NeedItems* needItems) {
  if (!needItems) return false;
  needItems->clear();
  for (const ItemWrapInfo& info : cfgNeedItems) detail_ItemHelper::AddNeed(*needItems, info.ID(), info.Num());
  return CheckItems(agent, needItems);
}

// One covered need is enough here, in contrast to CalCanUp, and an empty list therefore gives
// false.
bool ItemHelper::CalOrjueCanUp(core::GameAgentBase& agent, CostList cfgNeedItems, NeedItems* needItems) {
  if (!needItems) return false;
  detail_ItemHelper::FillNeeds(cfgNeedItems, *needItems, "CalOrjueCanUp");
  for (const auto& [id, count] : *needItems) {
    if (GetMoneyNum(agent, id) >= count) return true;
  }
  return false;
}

std::string ItemHelper::CalCostItemRictText(const NeedItems& needItems) {
  std::string text;
  bool first = true;
  for (const auto& [id, count] : needItems) {
    // Skipped before the separator is added, so an ignored id leaves no stray "、" between or in
    // front of the shown costs.
    if (id < 1) continue;
    if (!first) text += "、";
    first = false;
    text += core::CompositeFormat::Format("<img src='{0}' width='80' height='80'/>", GetIcon(id).value_or(""));
    text += core::CompositeFormat::Format("x{0}", count);
  }
  return text;
}

// Builds an icon and a formatted count per cost, in the order of `needItems`. Both the id check
// and the row check come before the separator, so a skipped cost leaves no gap in the text.
std::string ItemHelper::HouseKeeperCalCostItemRictText(core::GameAgentBase& agent, const NeedItems& needItems, float size,
                                                       const std::string& EnoughColor, const std::string& UnEnoughColor) {
  std::string text;
  bool first = true;
  for (const auto& [id, count] : needItems) {
    if (id < 1) continue;
    const config::Item* row = Row(id);
    if (!row) {
      core::Log::Error("[ItemHelper] HouseKeeperCalCostItemRictText: no Item row for " + std::to_string(id));
      continue;
    }
    const std::int64_t owned = GetMoneyNum(agent, id);
    if (!first) text += "、";
    first = false;
    text += core::CompositeFormat::Format("<img src='{0}' width='{1}' height='{2}'/>", row->Icon, size, size);
    const std::string_view typeName = pbproto::EnumName(row->Type);
    // The piece label depends on the spelling of the enum name, so renaming an item type to add or
    // drop "Piece" changes this text.
    if (typeName.find("Piece") != std::string_view::npos) text += player::UITextHelper::GetStr("Piece");
    std::string part = "x" + player::UITextHelper::GetMoney(count);
    // Owning exactly the needed count uses EnoughColor. An empty colour leaves the part plain, and
    // only the label-free count is coloured, not the icon.
    const std::string& color = owned < count ? UnEnoughColor : EnoughColor;
    if (!color.empty()) part = player::UITextHelper::ChangeColor(part, color);
    text += part;
  }
  return text;
}

std::string ItemHelper::HouseKeeperCalCostItemRictText(core::GameAgentBase& agent,
                                                       const std::vector<pbproto::ItemShowInfo>& infoList) {
  NeedItems need;
  for (const auto& info : infoList) {
    detail_ItemHelper::AddNeed(need, info.ItemID, info.Num);
  }
  // Both colours are empty, so the amounts are shown plain whatever the player owns.
  return HouseKeeperCalCostItemRictText(agent, need, static_cast<float>(config::ClientParameterTable::HouseKeeperIconSize), "",
                                        "");
}

// The shared display order: items with a Sort value first, then by ascending Sort, then higher
// quality first, then lower id first. It must stay a strict ordering, since std::stable_sort
// relies on it below.
bool ItemHelper::SortItems(const config::Item& x, const config::Item& y) {
  if (x.Sort.empty() != y.Sort.empty()) return !x.Sort.empty();
  if (x.Sort != y.Sort) return x.Sort < y.Sort;
  if (x.Quality != y.Quality) return x.Quality > y.Quality;
  return x.ID < y.ID;
}

bool ItemHelper::IsPieceFull(const config::Item& config, std::int64_t num) {
  return config.Type == pbproto::ItemType::ItemPiece && num >= config.Compose;
}

bool ItemHelper::CheckBagRedPoint(core::GameAgentBase& agent, std::int32_t labelType) {
  for (const auto& info : agent.Get<ItemData>().itemInfos) {
    const config::Item* row = Row(info.ItemID);
    if (!row) continue;
    const auto group = static_cast<std::int32_t>(row->GroupType);
    // Label 0 stands for all tabs, but rows of group 0 are left out even then.
    if (group == 0 || (labelType != 0 && group != labelType)) continue;
    if (!ItemReadedMarker::GetReadedMark(&info)) return true;
    // Fullness is judged per record, not by the bag total: with Compose 10, a record of 35 lights
    // the point and one of 9 does not.
    if (row->Type == pbproto::ItemType::ItemPiece && info.Num >= row->Compose) return true;
  }
  return false;
}

bool ItemHelper::CheckSpcRedPacketBagRedPoint(core::GameAgentBase& agent, std::int32_t itemType) {
  if (itemType != 22) return false;  // ItemRegionRedPacket
  for (const auto& info : agent.Get<ItemData>().itemInfos) {
    const config::Item* row = Row(info.ItemID);
    if (!row || static_cast<std::int32_t>(row->Type) != itemType) continue;
    // A New Year packet counts at any time; the others count only while RegionRedPacketInTime
    // holds.
    if (ItemServices::Get().RegionRedPacketInTime() || row->OpenType == config::ItemOpenType::NewYearRedPacket) {
      return true;
    }
  }
  return false;
}

// True when the player owns at least one of any item listed for the resource; an unknown resource
// gives false.
bool ItemHelper::CanResFromItem(core::GameAgentBase& agent, std::int32_t resId) {
  const config::ResourceItem* row = config::ResourceItemTable::Instance().Get(resId);
  if (!row) return false;
  for (std::int32_t id : row->Items) {
    if (GetMoneyNum(agent, id) >= 1) return true;
  }
  return false;
}

// ---- Gift contents ----

namespace detail_ItemHelper {

// For these sub types GetGiftList reads Value1 as a drop id rather than taking the pairs in
// Values.
bool IsDropGift(std::int32_t sub) { return sub == 4002 || sub == 4008 || sub == 7001; }

// Drop rows ordered by their items' rows (rows without an Item row last, in table order).
std::vector<const config::Drop*> SortedDrops(std::int32_t dropId) {
  std::vector<const config::Drop*> rows = config::DropTable::Instance().Get(dropId);
  std::stable_sort(rows.begin(), rows.end(), [](const config::Drop* a, const config::Drop* b) {
    const config::Item* x = Row(a->ItemID);
    const config::Item* y = Row(b->ItemID);
    // Two missing rows compare as equal and a present row goes before a missing one, which keeps
    // the comparison valid for the sort.
    if (!x || !y) return x != nullptr && y == nullptr;
    return ItemHelper::SortItems(*x, *y);
  });
  return rows;
}

void OpenTip(ItemTipKind kind, std::int32_t id) {
  // Without the hook the request is dropped silently; no generic tip is opened instead.
  if (ItemServices::Get().openTip) ItemServices::Get().openTip(kind, id);
}

// Uses the same rule as SortedDrops, and both sorts are stable. Change them together: the tip
// pairs gift n with chance n by index, so for drop gifts the two orders have to agree.
void SortWraps(std::vector<ItemWrapInfo>& list) {
  std::stable_sort(list.begin(), list.end(), [](const ItemWrapInfo& a, const ItemWrapInfo& b) {
    const config::Item* x = a.ItemConfig();
    const config::Item* y = b.ItemConfig();
    if (!x || !y) return x != nullptr && y == nullptr;
    return ItemHelper::SortItems(*x, *y);
  });
}

}  // namespace detail_ItemHelper

std::vector<ItemWrapInfo> ItemHelper::GetGiftList(std::int32_t itemId) {
  std::vector<ItemWrapInfo> list;
  const config::Item* row = Row(itemId);
  if (!row || row->Type == pbproto::ItemType::ItemRelicPiece) return list;
  const auto sub = static_cast<std::int32_t>(row->SubType);
  if (detail_ItemHelper::IsDropGift(sub)) {
    for (const config::Drop* drop : config::DropTable::Instance().Get(row->Value1)) {
      // The drop's minimum goes in as the count and its maximum as the last argument, so a cell
      // can tell a range from a fixed amount.
      list.emplace_back(drop->ItemID, drop->MinNum, 0, drop->MaxNum);
    }
    detail_ItemHelper::SortWraps(list);
  } else if (sub == 4004) {
    // Not sorted, unlike the other branches: the awards stay in the order of the TimeGift rows.
    for (const config::TimeGift* day : config::TimeGiftTable::Instance().Get(row->Value1)) {
      const std::size_t pairs = detail_ItemHelper::PairCount(day->Award, "GetGiftList");
      for (std::size_t k = 0; k < pairs; ++k) list.emplace_back(day->Award[2 * k], day->Award[2 * k + 1], 0, 0);
    }
  } else {
    const std::size_t pairs = detail_ItemHelper::PairCount(row->Values, "GetGiftList");
    for (std::size_t k = 0; k < pairs; ++k) list.emplace_back(row->Values[2 * k], row->Values[2 * k + 1], 0, 0);
    detail_ItemHelper::SortWraps(list);
  }
  return list;
}

std::vector<std::string> ItemHelper::GetGiftChance(std::int32_t itemId) {
  std::vector<std::string> chances;
  const config::Item* row = Row(itemId);
  if (!row) return chances;
  const auto sub = static_cast<std::int32_t>(row->SubType);
  // Other sub types return an empty list, which the detail tip shows as cells without a chance.
  if (sub != 4002 && sub != 4008 && sub != 5001) return chances;
  const std::vector<const config::Drop*> drops = detail_ItemHelper::SortedDrops(row->Value1);
  std::int64_t sum = 0;
  for (const config::Drop* drop : drops) {
    // The sum covers all non-zero groups together; group 0 stays out because its weights are
    // absolute.
    if (drop->Group != 0) sum += drop->ShowWeight;
  }
  for (const config::Drop* drop : drops) {
    float chance = 0.0f;
    if (drop->Group == 0) {
      // Group 0 weights are parts of 10000: 250 gives 0.025 and is shown as 2.50%.
      chance = static_cast<float>(drop->ShowWeight) / 10000.0f;
    } else if (sum != 0) {
      // Other groups take their share of the sum: 30 out of 120 gives 25.00%. If the sum is 0, the
      // chance stays 0, which avoids a division by zero.
      chance = static_cast<float>(drop->ShowWeight) / static_cast<float>(sum);
    }
    chances.push_back(core::CompositeFormat::Format("{0:N2}%", chance * 100.0f));
  }
  return chances;
}

// Returns the table rows themselves, for callers that need the awards split by row rather than the
// flat list of GetGiftList.
std::vector<const config::TimeGift*> ItemHelper::GetTimeGifts(std::int32_t itemId) {
  const config::Item* row = Row(itemId);
  if (!row || static_cast<std::int32_t>(row->SubType) != 4004) return {};
  return config::TimeGiftTable::Instance().Get(row->Value1);
}

// ---- Item tips ----

platform::Task<> ItemHelper::ShowItemTip(core::GameAgentBase& agent, std::int32_t itemId, std::int64_t itemNum) {
  const config::Item* row = Row(itemId);
  if (!row) co_return;
  auto& services = ItemServices::Get();
  switch (row->Type) {
    case pbproto::ItemType::ItemGemstone:
    case pbproto::ItemType::ItemGemstoneInborn:
      if (services.openTip) services.openTip(ItemTipKind::Gemstone, itemId);
      co_return;
    case pbproto::ItemType::ItemAccessory:
      if (services.openTip) services.openTip(ItemTipKind::Accessory, itemId);
      co_return;
    case pbproto::ItemType::ItemEquip:
      if (services.openTip) services.openTip(ItemTipKind::Equip, row->ID);
      co_return;
    default:
      // Started without waiting, so this task finishes before the dialog is open, and callers
      // cannot use it to learn when the tip appears.
      ShowItemTipAndUse(agent, itemId, itemNum).Forget();
      co_return;
  }
}

platform::Task<> ItemHelper::ShowItemTipAndUse(core::GameAgentBase&, std::int32_t itemId, std::int64_t itemNum) {
  const config::Item* row = Row(itemId);
  if (!row) co_return;
  const std::int32_t id = row->ID;
  // Jewelry is recognised by its type and handled before the sub types are looked at.
  if (row->Type == pbproto::ItemType::ItemJewelry) {
    detail_ItemHelper::OpenTip(ItemTipKind::Jewelry, id);
    co_return;
  }
  switch (static_cast<std::int32_t>(row->SubType)) {
    case 6003:
      detail_ItemHelper::OpenTip(ItemTipKind::HeroSkin, id);
      co_return;
    case 6004:
      detail_ItemHelper::OpenTip(ItemTipKind::CampSkin, id);
      co_return;
    case 6050:
      detail_ItemHelper::OpenTip(ItemTipKind::WallSkin, id);
      co_return;
    case 7054:
      detail_ItemHelper::OpenTip(ItemTipKind::SlgSkin, id);
      co_return;
    case 7057:
      detail_ItemHelper::OpenTip(ItemTipKind::SlgFlag, id);
      co_return;
    default:
      break;
  }
  // The coroutine may be suspended here. The id and count are parameters taken by value, so they
  // are still valid when it resumes. The dialog can come back null, hence the test before Assign.
  auto tip = co_await ui::UIHelper::OpenDialog<ItemDetailTipDialog>(ui::UIDialog::Args{}, false, false);
  if (tip) tip->Assign(itemId, itemNum);
}

void ItemHelper::ShowAwardTip(core::GameAgentBase& agent, std::int32_t id) {
  const config::Item* row = Row(id);
  if (!row) {
    core::Log::Error("[ItemHelper] ShowAwardTip: no Item row for " + std::to_string(id));
    return;
  }
  // A hero item opens the hero preview with the hero id in Value1; anything else opens the item
  // tip with the owned amount.
  if (row->Type == pbproto::ItemType::ItemHero) {
    OpenDetailDialog(row->Value1);
  } else {
    ShowItemTip(agent, id, GetMoneyNum(agent, id)).Forget();
  }
}

void ItemHelper::OpenDetailDialog(std::int32_t heroID) {
  if (ItemServices::Get().openHeroPreview) ItemServices::Get().openHeroPreview(heroID);
}

void ItemHelper::ClickItemTip(core::GameAgentBase& agent, std::int32_t itemId) {
  ShowItemTip(agent, itemId, GetMoneyNum(agent, itemId)).Forget();
}

// ---- Item use ----

bool ItemHelper::ClickGetItem(core::GameAgentBase& agent, const std::string& itemUid, std::int32_t itemId, std::int32_t num,
                              std::int32_t selectItemID) {
  const config::Item* row = Row(itemId);
  if (!row) return false;
  // The hero limit is checked before any request is built, with `num` taken as the number of
  // heroes to come. The check may open the hero bag dialog itself, so callers need no message of
  // their own.
  if (row->CheckHeroMax >= 1 && !CheckItemBoxHeroMax(num)) return false;
  auto& conn = agent.Get<net::NetClientNode>().mainConn;
  if (row->SubType == pbproto::ItemSubType::ItemSubSelectGift) {
    // A negative id means that no gift was chosen yet: the player gets a hint, and the box is not
    // used.
    if (selectItemID < 0) {
      ui::UIHelper::ShowTip(player::UITextHelper::GetStr("SelectItem")).Forget();
      return false;
    }
    pbproto::ItemSelectRequest req;
    req.ItemUid = itemUid;
    req.SelectItemId = selectItemID;
    req.Num = num;
    net::NetProtoBridge::Send(conn, req);
    return true;
  }
  pbproto::ItemUseRequest req;
  req.UseType = detail_ItemHelper::IsComposeSubType(row->SubType) ? pbproto::ItemUseType::ItemUseCompose
                                                                  : pbproto::ItemUseType::ItemUseOpen;
  pbproto::ItemReqInfo info;
  info.ItemUid = itemUid;
  info.Num = num;
  req.infoList.push_back(info);
  net::NetProtoBridge::Send(conn, req);
  return true;
}

bool ItemHelper::CheckItemBoxHeroMax(std::int64_t Count) {
  // Reaching the limit exactly is allowed: with a limit of 100 and 98 heroes, 2 more pass, while 3
  // more open the dialog and return false.
  if (ItemServices::Get().HeroCount() + Count <= config::ParameterTable::HeroCountMax) return true;
  if (ItemServices::Get().openHeroBagMaxDialog) ItemServices::Get().openHeroBagMaxDialog();
  return false;
}

bool ItemHelper::CheckMailItemBoxHeroMax(const std::vector<pbproto::MailAttachmentInfo>& _items) {
  std::int64_t count = 0;
  for (const auto& attachment : _items) {
    const config::Item* row = Row(attachment.ItemID);
    if (!row) {
      core::Log::Error("[ItemHelper] CheckMailItemBoxHeroMax: no Item row for " + std::to_string(attachment.ItemID));
      continue;
    }
    // Only hero attachments count towards the limit; one without an Item row is logged and
    // skipped.
    if (row->Type == pbproto::ItemType::ItemHero) count = core::ServerNumber::HeldSum<std::int64_t>(count, attachment.Num);
  }
  // Mail without heroes passes even when the hero bag is full, and no dialog is opened.
  if (count < 1) return true;
  // Called for its dialog. The result below asks just whether a slot is free now: with a limit of
  // 100, 99 heroes and 5 in the mail, the dialog opens and the result is still true.
  CheckItemBoxHeroMax(count);
  return ItemServices::Get().HeroCount() < config::ParameterTable::HeroCountMax;
}

bool ItemHelper::SkipTip(core::GameAgentBase& agent) {
  // A choice made under another account does not apply, so switching accounts brings the tip back.
  if (detail_ItemHelper::SkipTipOwner() != agent.Get<player::PlayerData>().GetPlayerUID()) return false;
  return detail_ItemHelper::SkipTipValue();
}

void ItemHelper::SetSelect(core::GameAgentBase& agent, bool isSelect) {
  // Replaces the previous owner, so one account's choice is remembered at a time.
  detail_ItemHelper::SkipTipOwner() = agent.Get<player::PlayerData>().GetPlayerUID();
  detail_ItemHelper::SkipTipValue() = isSelect;
}

}  // namespace item
