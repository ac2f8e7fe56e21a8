/*
 * Stores each pushed voyage whole in place of the last one, and finds the current leg by its id
 * rather than by its position in the list.
 */
#include "companion/trade/TradeData.h"

#include "core/Log.h"
#include "net/ProtoEvent.h"

namespace companion {

void TradeData::OnDiamondShipNotify(const pbproto::DiamondShipNotify& notify) {
  if (!notify.info) {
    core::Log::Error("[TradeData] a DiamondShipNotify without its voyage is ignored");
    return;
  }
  _info = *notify.info;
  SetDirty();
}

const pbproto::DiamondShipMapInfo* TradeData::GetMapInfo() const {
  // An index below 1 means no leg is current, even if some leg carries the id 0.
  if (!_info || _info->mapInfo.empty() || _info->curIndex < 1) return nullptr;
  for (const pbproto::DiamondShipMapInfo& leg : _info->mapInfo) {
    if (leg.mapId == _info->curIndex) return &leg;
  }
  return nullptr;
}

void TradeData::OnReset() {
  GameDataNode::OnReset();
  _info.reset();
}

}  // namespace companion

NET_PROTO_EVENTS(companion::TradeData, &companion::TradeData::OnDiamondShipNotify)
