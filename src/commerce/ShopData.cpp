/*
 * Stores the goods and refresh times the server pushes for each shop, and sends the shop requests
 * over the main connection. The notify handlers, bound to their messages by the macro at the end,
 * fill the two maps and mark the node dirty so that screens redraw. Requests leave the maps alone:
 * a purchase becomes visible when the server pushes the changed slot. The red dot question joins
 * the stored slots with the config rows and the player's counters.
 */
#include "commerce/ShopData.h"

#include <algorithm>
#include <cmath>

#include "config/ShopItemTable.h"
#include "config/ShopTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/messages/playervalue.pb.h"
#include "player/AdditionData.h"
#include "player/PlayerValueData.h"

namespace commerce {

void ShopData::OnShopNotifyEvent(const pbproto::ShopNotify& notify) {
  for (const pbproto::ShopInfo& info : notify.infoList) {
    // Sorted in a copy, as the message is const; slots sharing an index keep the order they were
    // pushed in.
    std::vector<pbproto::ShopItemInfo> slots = info.itemList;
    std::stable_sort(slots.begin(), slots.end(),
                     [](const pbproto::ShopItemInfo& a, const pbproto::ShopItemInfo& b) { return a.index < b.index; });
    shopItemDic[info.shopId] = std::move(slots);
    shopTimeDic[info.shopId] = info.RefreshTime;
  }
  SetDirty();
}

void ShopData::OnShopItemUpdateNotifyEvent(const pbproto::ShopItemUpdateNotify& notify) {
  // The message may come without its info, in which case no slot changes.
  const pbproto::ShopItemInfo* update = notify.info.get();
  auto it = shopItemDic.find(notify.shopId);
  if (update && it != shopItemDic.end()) {
    for (pbproto::ShopItemInfo& slot : it->second) {
      if (slot.index == update->index) slot = *update;
    }
  }
  SetDirty();
}

void ShopData::OnReset() {
  shopItemDic.clear();
  shopTimeDic.clear();
  GameDataNode::OnReset();
}

// The pointer leads into the stored map: a reset ends it and a later push changes what it shows,
// so callers should not keep it.
const std::vector<pbproto::ShopItemInfo>* ShopNode::GetShopInfoById(std::int32_t id) {
  if (!agent) return nullptr;
  const auto& shops = agent->Get<ShopData>().shopItemDic;
  auto it = shops.find(id);
  return it == shops.end() ? nullptr : &it->second;
}

// Completes once the request is handed over; it does not wait for the server's answer.
platform::Task<> ShopHelper::BuyItem(core::GameAgentBase& agent, std::int32_t shopId, std::int32_t index, std::int32_t num) {
  pbproto::ShopRequest req;
  req.reqType = pbproto::ShopRequestType::ShopRequestBuy;
  req.shopId = shopId;
  req.index = index;
  req.buyNum = num;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
  co_return;
}

void ShopHelper::RefreshShop(core::GameAgentBase& agent, std::int32_t shopId, bool isFree, pbproto::ShopRequestType type) {
  pbproto::ShopRequest req;
  req.reqType = type;
  req.shopId = shopId;
  req.SetisFree(isFree);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

void ShopHelper::GetVipFree(core::GameAgentBase& agent, std::int32_t vipLevel) {
  pbproto::VipAwardRequest req;
  req.Id = vipLevel;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

const std::vector<pbproto::ShopItemInfo>* ShopHelper::GetShopInfoById(core::GameAgentBase& agent, std::int32_t id) {
  return agent.Get<ShopNode>().GetShopInfoById(id);
}

std::int32_t ShopHelper::GetFreeMaxCount(core::GameAgentBase& agent, const config::Shop& shop) {
  const double extra = player::AdditionHelper::GetAdditionValue(agent, pbproto::AdditionType::AdditionShopRefreshFree, shop.ID);
  // A sum that does not fit the int becomes 0: 1 + 1 gives 2, but 1 + 1e300 gives 0.
  return core::ServerNumber::Or<std::int32_t>(shop.FreeRefresh + extra, 0, "free refreshes");
}

std::int32_t ShopHelper::GetFreeCount(core::GameAgentBase& agent, const config::Shop& shop) {
  return agent.Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueShopRefreshFree, shop.ID);
}

// A shop that was never pushed answers false even if its row grants free refreshes. A shop without
// a config row skips the refresh test, and its goods are still looked at.
bool ShopHelper::HadFreeFreshNum(core::GameAgentBase& agent, std::int32_t shopId) {
  const std::vector<pbproto::ShopItemInfo>* slots = GetShopInfoById(agent, shopId);
  if (!slots) return false;
  if (const config::Shop* shop = config::ShopTable::Instance().Get(shopId)) {
    if (GetFreeCount(agent, *shop) < GetFreeMaxCount(agent, *shop)) return true;
  }
  for (const pbproto::ShopItemInfo& slot : *slots) {
    // A slot whose goods have no row is skipped. Goods count as free at a NeedNum of 0 or less.
    const config::ShopItem* row = config::ShopItemTable::Instance().Get(slot.tplId);
    // Compared, not subtracted: the server's bought count may lie at either end of the int.
    if (row && row->NeedNum <= 0 && slot.buyCount < row->BuyNum) return true;
  }
  return false;
}

}  // namespace commerce

NET_PROTO_EVENTS(commerce::ShopData, &commerce::ShopData::OnShopNotifyEvent, &commerce::ShopData::OnShopItemUpdateNotifyEvent)
