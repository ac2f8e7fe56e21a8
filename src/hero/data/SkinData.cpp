/*
 * Mirrors the server's skin list and sends the skin requests. Pushes arrive through the
 * registration at the bottom, merge into dataList and mark the node dirty; requests go out on the
 * main connection and leave dataList untouched.
 */
#include "hero/data/SkinData.h"

#include "core/GameAgentBase.h"

#include <algorithm>

#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"

namespace hero {

void SkinData::HandleEvent(const pbproto::SkinNotify& msg) {
  if (msg.isInit) dataList.clear();
  for (const pbproto::SkinInfo& info : msg.infoList) {
    // A held skin is overwritten in place, so it keeps its position and merging never adds a
    // second record for its id.
    auto it =
        std::find_if(dataList.begin(), dataList.end(), [&](const pbproto::SkinInfo& held) { return held.SkinID == info.SkinID; });
    if (it != dataList.end()) {
      *it = info;
    } else {
      dataList.push_back(info);
    }
  }
  // Deletions run after the merge: an id in both lists ends up removed.
  for (std::int32_t id : msg.delList) {
    std::erase_if(dataList, [id](const pbproto::SkinInfo& held) { return held.SkinID == id; });
  }
  SetDirty();
}

void SkinData::SendReq(const pbproto::SkinWearRequest& msg) {
  if (core::GameAgentBase* owner = agent.Get()) net::NetProtoBridge::Send(owner->Get<net::NetClientNode>().mainConn, msg);
}

void SkinData::SendReq(const pbproto::SkinStarUpRequest& msg) {
  if (core::GameAgentBase* owner = agent.Get()) net::NetProtoBridge::Send(owner->Get<net::NetClientNode>().mainConn, msg);
}

void SkinData::SendReq(const pbproto::SkinChangeRequest& msg) {
  if (core::GameAgentBase* owner = agent.Get()) net::NetProtoBridge::Send(owner->Get<net::NetClientNode>().mainConn, msg);
}

}  // namespace hero

NET_PROTO_EVENTS(hero::SkinData, &hero::SkinData::HandleEvent)
