// The in-game shops as the server holds them: per shop, its goods slots (sorted by index)
// and the time of its next refresh. ShopHelper sends the shop requests and answers the
// free-refresh questions of the shop red dots; ShopNode is the agent node screens read the
// goods of one shop through.
//
//   if (const auto* slots = commerce::ShopHelper::GetShopInfoById(agent, shopId)) ShowGoods(*slots);
//   commerce::ShopHelper::BuyItem(agent, shopId, slot.index, 3).Forget();
//   bool dot = commerce::ShopHelper::HadFreeFreshNum(agent, shopId);
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/GameAgentNode.h"
#include "core/GameDataNode.h"
#include "net/messages/shop.pb.h"
#include "platform/tasks/Task.h"

namespace core {
class GameAgentBase;
}
namespace config {
class Shop;
}

namespace commerce {

class ShopData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Each shop of the push replaces its stored slots (sorted by index) and refresh time;
  // shops absent from the push keep theirs.
  void OnShopNotifyEvent(const pbproto::ShopNotify& notify);
  // Replaces the slots of that index in a stored shop; an unknown shop or index changes
  // nothing. The node is marked changed either way.
  void OnShopItemUpdateNotifyEvent(const pbproto::ShopItemUpdateNotify& notify);
  void OnReset() override;

  std::map<std::int32_t, std::vector<pbproto::ShopItemInfo>> shopItemDic;
  std::map<std::int32_t, std::int64_t> shopTimeDic;
};

class ShopNode : public core::GameAgentNode, public core::IPreloadNode {
 public:
  // The shop's slots; null when the shop was never pushed.
  const std::vector<pbproto::ShopItemInfo>* GetShopInfoById(std::int32_t id);
};

class ShopHelper {
 public:
  // ShopRequest { Buy, shopId, index, buyNum = num }.
  static platform::Task<> BuyItem(core::GameAgentBase& agent, std::int32_t shopId, std::int32_t index, std::int32_t num);
  // ShopRequest { type, shopId, isFree }.
  static void RefreshShop(core::GameAgentBase& agent, std::int32_t shopId, bool isFree, pbproto::ShopRequestType type);
  // VipAwardRequest { Id = vipLevel }.
  static void GetVipFree(core::GameAgentBase& agent, std::int32_t vipLevel);
  static const std::vector<pbproto::ShopItemInfo>* GetShopInfoById(core::GameAgentBase& agent, std::int32_t id);
  // The row's FreeRefresh plus the shop's free-refresh addition, truncated.
  static std::int32_t GetFreeMaxCount(core::GameAgentBase& agent, const config::Shop& shop);
  // Free refreshes already used (the player counter of the shop).
  static std::int32_t GetFreeCount(core::GameAgentBase& agent, const config::Shop& shop);
  // A free refresh left, or free goods not yet bought out.
  static bool HadFreeFreshNum(core::GameAgentBase& agent, std::int32_t shopId);
  // Closes the cash shop's pages and tab widget, each when open.
  static void CloseAllDialog();
};

}  // namespace commerce
