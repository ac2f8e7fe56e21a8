/*
 * Holds the one pending priced purchase and turns the server's order for it into a platform
 * payment. PayHelper sets goodsId before it sends; HandlePayStartNotify takes it, and
 * HandleDisconnect or OnReset drops it, after which the next purchase may start. CanPay keeps its
 * own record of the last accepted goods and time, to refuse repeated taps.
 */
#include "commerce/PayNode.h"

#include "commerce/PayStoreRows.h"
#include "config/PayStore.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/RealTime.h"
#include "core/Refusal.h"
#include "data/params/ActivityEvents.h"
#include "net/LoginHelper.h"
#include "net/NetClientNode.h"
#include "net/NetDisconnect.h"
#include "net/ProtoEvent.h"
#include "player/PlayerData.h"
#include "sdk/PaySDKHelper.h"

namespace commerce {

// An accepted call starts the window and a refused one leaves it as it was, so steady tapping
// cannot extend it. Other goods pass at once and take over the record: A, B, A in quick order all
// pass.
bool PayNode::CanPay(const std::string& goodId) {
  const std::int64_t now = core::RealTime::unixTimeNS();
  if (goodId != _cacheGoodId) {
    _cacheGoodId = goodId;
  } else if (_cacheTime + config::ClientParameterTable::TimePayWait >= now) {
    return false;
  }
  _cacheTime = now;
  return true;
}

void PayNode::HandlePayStartNotify(const pbproto::PayStartNotify& msg) {
  core::Log::Info("[PaySDK] HandlePayStartNotify ... ");
  if (goodsId.empty()) return;
  const config::PayStore* row = PayStoreRows::Find(goodsId);
  if (CORE_REFUSED(!row, "a pay start for goods the pay table lacks")) return;
  // Cleared before the order is checked, so that an answer without an order does not block later
  // purchases; from here on the id is read from row.
  goodsId.clear();
  const std::string facts = std::to_string(row->Price) + " " + msg.orderID + " " + row->GoodsID;
  core::Log::Info("[PaySDK] HandlePayStartNotify step1 ... " + facts);
  if (CORE_REFUSED(msg.orderID.empty(), "a pay start without its order")) return;
  if (!agent) return;
  const pbproto::PlayerInfo& info = agent->Get<player::PlayerData>().info;
  if (info.playerUid.empty()) return;
  core::Log::Info("[PaySDK] HandlePayStartNotify step2 ... " + facts);
  sdk::PayReqData request(row->Price, msg.orderID, row->GoodsID, row->Name, info.playerUid, info.playerName, info.level, 0,
                          msg.noifyExt);
  request.SetOther(std::to_string(net::LoginHelper::GetServerID()), net::LoginHelper::GetSDKOpenIDOrAccount());
  sdk::PaySDKHelper::Pay(request);
}

void PayNode::HandleDisconnect(const net::NetDisconnect& event) {
  if (!agent || event.connection != &agent->Get<net::NetClientNode>().mainConn) return;
  // The lost session's pay start is never answered on the next one: the pending mark goes, so the
  // next priced purchase is not refused until a full login.
  if (!goodsId.empty()) core::Log::Warn("[PaySDK] connection lost: the pending purchase " + goodsId + " is dropped");
  goodsId.clear();
}

void PayNode::OnReset() {
  GameDataNode::OnReset();
  goodsId.clear();
  _cacheGoodId.clear();
  _cacheTime = 0;
}

}  // namespace commerce

NET_PROTO_EVENTS(commerce::PayNode, &commerce::PayNode::HandlePayStartNotify, &commerce::PayNode::HandleDisconnect)
