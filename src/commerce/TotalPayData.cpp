/*
 * Copies the recharge pushes into two data nodes, one for the ordinary totals and one for the
 * season track, and marks each dirty after the copy. Pay order pushes are not stored but answered
 * with a request that lists their trade numbers. Payment tracking is separate and touches neither
 * node.
 */
#include "commerce/TotalPayData.h"

#include "commerce/TotalPaySeasonData.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "platform/analytics/AttributionService.h"

namespace commerce {

void TotalPayData::OnTotalPayNotify(const pbproto::TotalPayNotify& notify) {
  PayDay = notify.PayDay;
  ExpireTime = notify.ExpireTime;
  PayCount = notify.PayCount;
  TotalPayCount = notify.PayCountTotal;
  SetDirty();
}

void TotalPayData::TrackPayEvent(std::int32_t payAmount, std::string_view payType, std::string_view orderId,
                                 std::string_view payReason, std::string_view payMethod) {
  // Without a current attribution service the event is dropped, not queued.
  if (auto service = platform::AttributionService::Current())
    service->TrackPay(payAmount, payType, orderId, payReason, payMethod);
}

void TotalPayData::OnPayOrderNotify(const pbproto::PayOrderListNotify& notify) {
  pbproto::DelPayOrderRequest req;
  req.TradeNoList.reserve(notify.infoList.size());
  for (const pbproto::PayOrderInfo& info : notify.infoList) req.TradeNoList.push_back(info.TradeNo);
  // With no agent there is no connection to answer on, so the orders stay unacknowledged. An empty
  // order list still sends a request, with no numbers in it.
  if (!agent) return;
  net::NetConnection& conn = agent->Get<net::NetClientNode>().mainConn;
  net::NetProtoBridge::Send(conn, req);
}

void TotalPaySeasonData::OnSeasonTotalPayNotify(const pbproto::SeasonTotalPayInfoNotify& notify) {
  ExpireTime = notify.ExpireTime;
  // Replaces the whole list, so ids from an earlier push do not linger.
  PayList = notify.ReceivedList;
  TotalPayCount = notify.Total;
  SetDirty();
}

}  // namespace commerce

NET_PROTO_EVENTS(commerce::TotalPayData, &commerce::TotalPayData::OnTotalPayNotify, &commerce::TotalPayData::OnPayOrderNotify)
NET_PROTO_EVENTS(commerce::TotalPaySeasonData, &commerce::TotalPaySeasonData::OnSeasonTotalPayNotify)
