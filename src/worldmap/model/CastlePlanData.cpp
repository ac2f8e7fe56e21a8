/*
 * Sends requests with the watched tile's index and checks each answer against it in SetData, so a
 * late reply for a castle left behind is dropped.
 */
#include "worldmap/model/CastlePlanData.h"

#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgworld.pb.h"
#include "worldmap/model/SlgDataHelper.h"

namespace worldmap {

void CastlePlanData::Activate(std::int32_t tileIndex) {
  if (tileIndex == _tileIndex) return;
  _tileIndex = tileIndex;
  SlgDataHelper::RequestCastlePlanShowInfo(tileIndex);
}

void CastlePlanData::Deactivate() {
  Data = nullptr;
  // Activate returns early on an unchanged tile, so without this reset reopening the same castle
  // would ask for nothing.
  _tileIndex = kNoTile;
}

void CastlePlanData::Request() { SlgDataHelper::RequestCastlePlanShowInfo(_tileIndex); }

void CastlePlanData::SetData(std::shared_ptr<const pbproto::SlgCastlePlanShowInfoNotify> notify) {
  if (!notify || notify->TileIndex != _tileIndex) return;
  Data = std::move(notify);
  OnDataUpdate();
}

void CastlePlanData::OnCombatShow(const pbproto::SlgCombatTinyShowInfoNotify& notify) {
  if (notify.TileIndex == _tileIndex) Request();
}

}  // namespace worldmap
