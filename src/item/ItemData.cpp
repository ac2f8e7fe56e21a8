/*
 * Keeps the bag in step with the server's pushes and answers how many of an item the player owns.
 * OnItemNotify changes the records and only marks the totals as stale; the next GetItemTotalCount
 * walks the bag once, and later calls read the map. Requests go out on the main connection of
 * NetClientNode and leave the local records alone.
 */
#include "item/ItemData.h"

#include <limits>

#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/messages/combat.pb.h"
#include "net/messages/equip.pb.h"
#include "net/messages/player.pb.h"

namespace item {

void ItemData::OnItemNotify(const pbproto::ItemNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(
      itemInfos, notify.infoList, notify.isInit,
      [](const pbproto::ItemInfo& a, const pbproto::ItemInfo& b) { return a.ItemUid == b.ItemUid; });
  // Removal follows the merge, so a uid in both lists of one push ends up absent.
  for (const std::string& uid : notify.delList) {
    std::erase_if(itemInfos, [&](const pbproto::ItemInfo& info) { return info.ItemUid == uid; });
  }
  _needUpdateItemCount = true;
  SetDirty();
}

void ItemData::CanEnterHome(const pbproto::GameLoginNotify&) {
  _oneKeyUseQuick = false;
  _oneKeyComposeQuick = false;
}

std::int64_t ItemData::GetItemTotalCount(std::int32_t itemId) {
  if (_needUpdateItemCount) {
    _needUpdateItemCount = false;
    _dictItemCount.clear();
    // Held at the int64 range: the server's counts are not bounded.
    for (const pbproto::ItemInfo& info : itemInfos) {
      std::int64_t& total = _dictItemCount[info.ItemID];
      // The sum wraps on overflow, so it is replaced with the limit on the side of the added
      // number: the maximum plus 1 stays at the maximum.
      if (__builtin_add_overflow(total, info.Num, &total)) {
        total = info.Num > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
      }
    }
    ++totalRebuilds_;
  }
  // Uses find rather than operator[], so asking for an id not owned adds no zero entry.
  auto it = _dictItemCount.find(itemId);
  return it == _dictItemCount.end() ? 0 : it->second;
}

void ItemData::SendItemUseRequest(const pbproto::ItemUseRequest& req) {
  // Without an agent the request is dropped silently.
  if (agent) net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

void ItemData::OnReset() {
  GameDataNode::OnReset();
  itemInfos.clear();
  _dictItemCount.clear();
  // An empty bag and an empty map agree, so no rebuild is due. The one-key switches are cleared by
  // CanEnterHome instead.
  _needUpdateItemCount = false;
}

// Defined here because the header only forward-declares CombatRecordInfo.
bool ItemReadedMarker::GetReadedMark(const pbproto::CombatRecordInfo* info) { return !info || !info->IsNew(); }

void ItemReadedMarker::SetReadedMark(core::GameAgentBase& agent, const std::string& itemUid, bool equipOrItem) {
  auto& conn = agent.Get<net::NetClientNode>().mainConn;
  if (equipOrItem) {
    pbproto::EquipReadRequest req;
    req.EquipUid = itemUid;
    net::NetProtoBridge::Send(conn, req);
  } else {
    pbproto::ItemReadRequest req;
    req.ItemUid = itemUid;
    net::NetProtoBridge::Send(conn, req);
  }
}

void ItemReadedMarker::SetReadedRecordMark(core::GameAgentBase& agent, pbproto::CombatType CombatType,
                                           const std::vector<std::string>& CombatUidList) {
  pbproto::CombatRecordReadRequest req;
  req.CombatType = CombatType;
  req.CombatUidList = CombatUidList;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

}  // namespace item

NET_PROTO_EVENTS(item::ItemData, &item::ItemData::OnItemNotify, &item::ItemData::CanEnterHome)
