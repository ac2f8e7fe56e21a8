// The item rules every feature shares: bag questions (how many, which uid), row
// shortcuts, the quality maps of the client parameters, cost lists (flat item id,
// count pairs) and the checks on them, cost rich texts, the sort order of item
// rows, bag red points, gift contents with their chances, the item tip chooser
// and item use. Ownership is GetMoneyNum: a currency's balance for items of type
// ItemMoney, the bag total otherwise, 0 without an Item row.
//
//   item::ItemHelper::NeedItems need;
//   if (item::ItemHelper::CalCanUp(agent, row.NeedItems, &need)) SendUpgrade();
//   auto gifts = item::ItemHelper::GetGiftList(id);            // a new list each call
//   auto chances = item::ItemHelper::GetGiftChance(id);        // "25.00%", a new list each call
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "platform/tasks/Task.h"

namespace core {
class GameAgentBase;
}
namespace config {
class Item;
class TimeGift;
}  // namespace config
namespace pbproto {
class ItemInfo;
class ItemShowInfo;
class MailAttachmentInfo;
}  // namespace pbproto

namespace item {

class ItemHelper {
 public:
  // Item id and count, in first-listed order (repeated ids summed into their first entry).
  using NeedItems = std::vector<std::pair<std::int32_t, std::int64_t>>;
  using CostList = std::span<const std::int32_t>;

  // ---- Ownership (BuyHelper.GetMoneyNum) ----
  static std::int64_t GetMoneyNum(core::GameAgentBase& agent, std::int32_t itemId);

  // ---- Bag queries ----
  static const pbproto::ItemInfo* GetInfo(core::GameAgentBase& agent, const std::string& uid);
  static const pbproto::ItemInfo* GetInfo(core::GameAgentBase& agent, std::int32_t item);
  static std::int64_t GetItemNumByID(core::GameAgentBase& agent, std::int32_t itemid);
  static std::int64_t GetItemTotalNumByID(core::GameAgentBase& agent, std::int32_t itemid) {
    return GetItemNumByID(agent, itemid);
  }
  static std::int64_t GetItemNumByUID(core::GameAgentBase& agent, const std::string& uid);
  static std::int32_t GetItemExtraParamByUID(core::GameAgentBase& agent, const std::string& uid);
  static std::int32_t GetItemExtraParam2ByUID(core::GameAgentBase& agent, const std::string& uid);
  static std::int32_t GetItemIdByUID(core::GameAgentBase& agent, const std::string& uid);
  static std::string GetItemUIdByID(core::GameAgentBase& agent, std::int32_t id);
  static bool ContainItem(core::GameAgentBase& agent, const std::string& uid) { return GetItemNumByUID(agent, uid) > 0; }
  // Replaces the record of the same uid (true) or appends it (false).
  static bool ReplaceOrUpgrade(std::vector<pbproto::ItemInfo>& collection, const pbproto::ItemInfo& equipInfo);

  // ---- Row shortcuts ----
  static std::optional<std::string> GetIcon(std::int32_t itemId);
  static std::string GetDesc(std::int32_t itemId);
  // None without a row or for an empty name.
  static std::optional<std::string> GetItemName(std::int32_t itemId);
  // The cell resource of the row's style; empty for a style outside ItemStyles.
  static std::string GetItemStyle(const config::Item& itemConfig);

  // ---- Quality maps (index clamped into the list; 0 for an empty list) ----
  static std::int32_t GetQualityToRank(std::int32_t quality);
  static std::int32_t GetQualityToSubRank(std::int32_t quality);
  static std::string GetRankVFX(std::int32_t rank);
  static std::int32_t GetQualityFromStar(std::int32_t star);

  // ---- Cost lists (an odd-length list is logged; its dangling id is left out) ----
  static void CombinAwards(NeedItems* dict, CostList cfgAwards);
  static std::int32_t ExtractCfgNeedNum(CostList cfgNeedItems, std::int32_t itemID);
  static ItemWrapInfo ExtractCfgFirstItemWrapInfo(CostList cfgNeedItems);
  static std::pair<std::int32_t, std::int64_t> ExtractCfgFirstItem(CostList cfgNeedItems);
  static NeedItems ExtractItemDictInt(CostList cfgNeedItems);
  // False for none; true when every amount is owned (an empty map too).
  static bool CheckItems(core::GameAgentBase& agent, const NeedItems* needItems);
  // Fills needItems with the summed pairs; true when every amount is owned. False
  // for a null map and for an odd-length list (corrupt data is never affordable).
  static bool CalCanUp(core::GameAgentBase& agent, CostList cfgNeedItems, NeedItems* needItems);
  static bool CalCanUp(core::GameAgentBase& agent, const std::vector<ItemWrapInfo>& cfgNeedItems, NeedItems* needItems);
  // As CalCanUp, true when any one amount is owned; false for an empty list.
  static bool CalOrjueCanUp(core::GameAgentBase& agent, CostList cfgNeedItems, NeedItems* needItems);

  // ---- Cost rich texts ----
  static std::string CalCostItemRictText(const NeedItems& needItems);
  static std::string HouseKeeperCalCostItemRictText(core::GameAgentBase& agent, const NeedItems& needItems, float size,
                                                    const std::string& EnoughColor, const std::string& UnEnoughColor);
  static std::string HouseKeeperCalCostItemRictText(core::GameAgentBase& agent,
                                                    const std::vector<pbproto::ItemShowInfo>& infoList);

  // ---- Sort order and red points ----
  // The comparison of gift and reward lists: rows with a Sort text first, then by
  // Sort, then by Quality descending, then by ID. True when x goes before y.
  static bool SortItems(const config::Item& x, const config::Item& y);
  static bool IsPieceFull(const config::Item& config, std::int64_t num);
  static bool CheckBagRedPoint(core::GameAgentBase& agent, std::int32_t labelType);
  static bool CheckSpcRedPacketBagRedPoint(core::GameAgentBase& agent, std::int32_t itemType);
  static bool CanResFromItem(core::GameAgentBase& agent, std::int32_t resId);

  // ---- Gift contents ----
  // A new list on every call: fixed gifts and drops sorted by SortItems, time
  // gifts in day order.
  static std::vector<ItemWrapInfo> GetGiftList(std::int32_t itemId);
  // The chance texts ("{0:N2}%") lined up with GetGiftList's drops; a new list on
  // every call, so a list kept by an open dialog never changes under it. Grouped
  // drops whose weights sum to 0 show "0.00%".
  static std::vector<std::string> GetGiftChance(std::int32_t itemId);
  static std::vector<const config::TimeGift*> GetTimeGifts(std::int32_t itemId);

  // ---- Item tips ----
  static platform::Task<> ShowItemTip(core::GameAgentBase& agent, std::int32_t itemId, std::int64_t itemNum);
  static platform::Task<> ShowItemTipAndUse(core::GameAgentBase& agent, std::int32_t itemId, std::int64_t itemNum);
  // A missing row is logged and opens nothing.
  static void ShowAwardTip(core::GameAgentBase& agent, std::int32_t id);
  static void OpenDetailDialog(std::int32_t heroID);
  static void ClickItemTip(core::GameAgentBase& agent, std::int32_t itemId);

  // ---- Item use ----
  // Sends the use, compose or pick of the item; true when a request was sent.
  static bool ClickGetItem(core::GameAgentBase& agent, const std::string& itemUid, std::int32_t itemId, std::int32_t num,
                           std::int32_t selectItemID);
  // True when Count more heroes fit the roster; otherwise opens the roster-full box.
  static bool CheckItemBoxHeroMax(std::int64_t Count);
  static bool CheckMailItemBoxHeroMax(const std::vector<pbproto::MailAttachmentInfo>& _items);

  // The skip-tip choice of the bag's tip-use items, kept for the account that
  // made it: another account reads false.
  static bool SkipTip(core::GameAgentBase& agent);
  static void SetSelect(core::GameAgentBase& agent, bool isSelect);
};

}  // namespace item
