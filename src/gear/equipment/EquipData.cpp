#include "gear/equipment/EquipData.h"

#include <algorithm>
#include <unordered_set>

#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"

namespace gear {

namespace {

template <class Agent, class M>
void SendOnMain(Agent& agent, const M& req) {
  if (agent) net::NetProtoBridge::Send(agent->template Get<net::NetClientNode>().mainConn, req);
}

}  // namespace

void EquipData::HandleEvent(const pbproto::EquipNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(
      infolist, msg.infoList, msg.isInit,
      [](const pbproto::EquipInfo& a, const pbproto::EquipInfo& b) { return a.EquipUid == b.EquipUid; });
  if (!msg.delList.empty()) {
    const std::unordered_set<std::string> del(msg.delList.begin(), msg.delList.end());
    std::erase_if(infolist, [&](const pbproto::EquipInfo& info) { return del.contains(info.EquipUid); });
  }
  SetDirty();
}

void EquipData::OnReset() {
  GameDataNode::OnReset();
  infolist.clear();
}

void EquipData::SendReq(const pbproto::EquipPutOnRequest& req) { SendOnMain(agent, req); }
void EquipData::SendReq(const pbproto::EquipTakeOffRequest& req) { SendOnMain(agent, req); }
void EquipData::SendReq(const pbproto::EquipForgeRequest& req) { SendOnMain(agent, req); }
void EquipData::SendReq(const pbproto::EquipWordRequest& req) { SendOnMain(agent, req); }
void EquipData::SendReq(const pbproto::EquipSetLockRequest& req) { SendOnMain(agent, req); }
void EquipData::SendReq(const pbproto::EquipAwakeEatRequest& req) { SendOnMain(agent, req); }
void EquipData::SendReq(const pbproto::EquipAwakeRequest& req) { SendOnMain(agent, req); }

}  // namespace gear

NET_PROTO_EVENTS(gear::EquipData, &gear::EquipData::HandleEvent)
