// The purchase counters of the cash store: one PayInfo record per goods the player has
// bought or taken at least once, as the server counts them (PayNotify). A goods without a
// record counts 0 purchases and 0 advert takes everywhere.
//
//   auto& pays = agent.Get<commerce::PayInfoData>();
//   if (pays.GetCount("gift_1") == 0) ShowFirstPurchase();
//   if (pays.IsDirty()) Refresh();                       // the frame of a push
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/pay.pb.h"

namespace commerce {

class PayInfoData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // isInit replaces the list; otherwise each entry replaces the first record of its goods
  // in place, or is appended.
  void OnNotifyPayEvent(const pbproto::PayNotify& notify);

  // The record of the goods; null without one.
  const pbproto::PayInfo* Find(std::string_view goodsId) const;
  std::int32_t GetCount(std::string_view goodsId) const;
  std::int32_t GetADCount(std::string_view goodsId) const;

  std::vector<pbproto::PayInfo> PayInfos;
};

}  // namespace commerce
