/*
 * Stores the city record and the house records in two nodes, each fed by its own push. The city
 * record is replaced whole, while houses are merged by CampId and carry dirty marks of their own.
 */
#include "camp/buildings/SlgBMainCityData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace camp {

void SlgBMainCityData::OnCampCityInfoNotify(const pbproto::CampCityNotify& msg) {
  // No merge here: nothing of the previous city record survives a push.
  CampCityInfo = msg.info;
  SetDirty();
}

void SlgBMainCityData::OnReset() {
  GameDataNode::OnReset();
  CampCityInfo.reset();
}

void SlgBCityHouseData::OnCampCityHouseNotify(const pbproto::CampCityHouseNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(
      CampCityHouseInfos, msg.HouseList, msg.isInit,
      [](const pbproto::CampCityHouseInfo& a, const pbproto::CampCityHouseInfo& b) { return a.CampId == b.CampId; });
  SetDirty();
}

// Clears the marks that the merge set on single houses.
void SlgBCityHouseData::OnClearDirty() { core::GameDataNodeHelper::ClearDirty(CampCityHouseInfos); }

void SlgBCityHouseData::OnReset() {
  GameDataNode::OnReset();
  CampCityHouseInfos.clear();
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgBMainCityData, &camp::SlgBMainCityData::OnCampCityInfoNotify)
NET_PROTO_EVENTS(camp::SlgBCityHouseData, &camp::SlgBCityHouseData::OnCampCityHouseNotify)
