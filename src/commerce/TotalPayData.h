// The recharge totals of the daily and lifetime recharge tracks (TotalPayNotify), and the
// acknowledgement of delivered cash orders: every PayOrderListNotify is answered at once
// with one DelPayOrderRequest naming its trade numbers in order. A plain mirror of the
// pushes; the welfare tabs and red dots read the fields.
//
//   auto& totals = agent.Get<commerce::TotalPayData>();
//   ShowCountDown(totals.ExpireTime);
//   std::int32_t lifetime = totals.GetTotalPayCount();
#pragma once

#include <cstdint>
#include <string_view>

#include "core/GameDataNode.h"
#include "net/messages/pay.pb.h"

namespace commerce {

class TotalPayData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // PayCountToday and DayAdd are not kept.
  void OnTotalPayNotify(const pbproto::TotalPayNotify& notify);
  // Nothing is stored or shown for the orders.
  void OnPayOrderNotify(const pbproto::PayOrderListNotify& notify);

  std::int32_t GetTotalPayCount() const { return TotalPayCount; }
  // Hands a payment to the attribution service's pay event, the five values unchanged.
  static void TrackPayEvent(std::int32_t payAmount, std::string_view payType, std::string_view orderId,
                            std::string_view payReason, std::string_view payMethod);

  // Only the state goes back to None: the values stay until the next push overwrites them.
  void OnReset() override { GameDataNode::OnReset(); }

  std::int32_t PayDay = 0;
  // Unix seconds at which the current recharge period ends.
  std::int64_t ExpireTime = 0;
  // Recharged in the current period.
  std::int32_t PayCount = 0;
  // Recharged over the account's life (PayCountTotal of the push).
  std::int32_t TotalPayCount = 0;
};

}  // namespace commerce
