// The purchase road's node in the game agent: it holds the one pending priced goods (set by
// PayHelper::MakePay, consumed by the next PayStartNotify, which names no goods), hands that
// notify's order to the platform pay facade, and runs the repeat-tap check of the pay buttons.
// Nothing here grants anything: delivery arrives later as pushes.
//
//   auto& pay = agent.Get<commerce::PayNode>();
//   if (!pay.goodsId.empty()) return;          // a priced order is in flight
//   if (pay.CanPay("gift_1")) Send();          // not a repeat tap inside TimePayWait
#pragma once

#include <cstdint>
#include <string>

#include "core/GameDataNode.h"
#include "net/messages/pay.pb.h"

namespace net {
class NetDisconnect;
}  // namespace net

namespace commerce {

class PayNode : public core::GameDataNode, public core::IPreloadNode {
 public:
  // A tap on another goods than the last accepted one passes; the same goods passes once
  // TimePayWait nanoseconds (device clock) have gone by since its last accepted tap, the
  // bound inclusive. A refused tap does not move the window.
  bool CanPay(const std::string& goodId);

  // The first notify after a pending mark consumes it; without a mark (free, voucher and
  // advert goods) nothing reaches the platform.
  void HandlePayStartNotify(const pbproto::PayStartNotify& msg);

  // The main connection lost: the pending goods go (their start is not answered on a new session).
  void HandleDisconnect(const net::NetDisconnect& event);

  // Before every game login: no pending goods, no repeat-tap memory.
  void OnReset() override;

  std::string goodsId;
  std::string _cacheGoodId;
  std::int64_t _cacheTime = 0;
};

}  // namespace commerce
