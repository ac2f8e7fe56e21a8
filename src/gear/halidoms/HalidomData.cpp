/*
 * Takes in the halidom pushes: the registration at the end routes each HalidomNotify to the merge,
 * and OnReset returns the node to its empty state.
 */
#include "gear/halidoms/HalidomData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace gear {

void HalidomData::OnHalidomNotify(const pbproto::HalidomNotify& msg) {
  // Records match on ID alone, whatever else differs.
  core::GameDataNodeHelper::AddOrUpdate(
      halidomInfos, msg.infoList, msg.isInit,
      [](const pbproto::HalidomInfo& a, const pbproto::HalidomInfo& b) { return a.ID == b.ID; });
  changeTotalForce = msg.TempForce();
  changeTotalCampScore = msg.TempCampScore();
  SetDirty();
}

void HalidomData::OnReset() {
  GameDataNode::OnReset();
  halidomInfos.clear();
  changeTotalForce = 0;
  changeTotalCampScore = 0;
}

}  // namespace gear

NET_PROTO_EVENTS(gear::HalidomData, &gear::HalidomData::OnHalidomNotify)
