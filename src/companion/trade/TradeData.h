// The trade dice-road as the server reports it: the whole voyage (its legs with their price
// changes and throws, the current leg, the goods on board, the pay awards waiting), replaced
// by every push. The trade screens read it and TradeHelper sends the voyage's requests.
//
//   if (trade.IsDirty()) Refresh(trade.Info(), trade.GetMapInfo());
#pragma once

#include <optional>

#include "core/GameDataNode.h"
#include "net/messages/diamond.pb.h"

namespace companion {

class TradeData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnDiamondShipNotify(const pbproto::DiamondShipNotify& notify);

  // Null until the first push.
  const pbproto::DiamondShipInfo* Info() const { return _info ? &*_info : nullptr; }
  // The current leg; null before setting out or when no leg has the current id.
  const pbproto::DiamondShipMapInfo* GetMapInfo() const;

  // Before a login: the voyage belongs to the account that leaves.
  void OnReset() override;

 private:
  std::optional<pbproto::DiamondShipInfo> _info;
};

}  // namespace companion
