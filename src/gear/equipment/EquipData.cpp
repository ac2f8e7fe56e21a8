#include "gear/equipment/EquipData.h"

#include <algorithm>
#include <unordered_set>

#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "gear/GearRequests.h"
#include "net/ProtoEvent.h"

namespace gear {

void EquipData::HandleEvent(const pbproto::EquipNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(
      infolist, msg.infoList, msg.isInit,
      [](const pbproto::EquipInfo& a, const pbproto::EquipInfo& b) { return a.EquipUid == b.EquipUid; });
  if (!msg.delList.empty()) {
    const std::unordered_set<std::string> del(msg.delList.begin(), msg.delList.end());
    std::erase_if(infolist, [&](const pbproto::EquipInfo& info) { return del.contains(info.EquipUid); });
  }
  ClearForces();
  SetDirty();
}

void EquipData::OnReset() {
  GameDataNode::OnReset();
  infolist.clear();
  ClearForces();
}

void EquipData::ClearForces() {
  for (auto& cache : forceCache_) cache.clear();
}

void EquipData::SendReq(const pbproto::EquipPutOnRequest& req) { if (agent) SendOnMain(*agent, req); }
void EquipData::SendReq(const pbproto::EquipTakeOffRequest& req) { if (agent) SendOnMain(*agent, req); }
void EquipData::SendReq(const pbproto::EquipForgeRequest& req) { if (agent) SendOnMain(*agent, req); }
void EquipData::SendReq(const pbproto::EquipWordRequest& req) { if (agent) SendOnMain(*agent, req); }
void EquipData::SendReq(const pbproto::EquipSetLockRequest& req) { if (agent) SendOnMain(*agent, req); }
void EquipData::SendReq(const pbproto::EquipAwakeEatRequest& req) { if (agent) SendOnMain(*agent, req); }
void EquipData::SendReq(const pbproto::EquipAwakeRequest& req) { if (agent) SendOnMain(*agent, req); }

}  // namespace gear

NET_PROTO_EVENTS(gear::EquipData, &gear::EquipData::HandleEvent)
