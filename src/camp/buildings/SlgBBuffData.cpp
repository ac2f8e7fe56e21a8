/*
 * Keeps buffs by id from server notifications and drops expired ones in Update, marking the node
 * dirty on each change.
 */
#include "camp/buildings/SlgBBuffData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"

namespace camp {

void SlgBBuffData::HandleEvent(const pbproto::SlgBuffNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdate(_buff, msg.buffs, msg.isInit, [](const pbproto::SlgBuffInfo& b) { return b.BuffId; });
  SetDirty();
}

void SlgBBuffData::Update() {
  if (_buff.empty()) return;
  const std::int64_t now = net::ServerTimeHelper::GetUnixTime(agent.Get());
  for (const auto& [id, buff] : _buff) {
    // Ids are collected first because erasing inside the loop would invalidate its iterator. A
    // buff expiring at 100 stays at 100 and goes at 101.
    if (buff.ExpireTime < now) {
      _remove.push_back(id);
      SetDirty();
    }
  }
  for (std::int32_t id : _remove) _buff.erase(id);
  _remove.clear();
}

void SlgBBuffData::OnReset() {
  GameDataNode::OnReset();
  // Per-account state: another player's buffs must not survive the login.
  _buff.clear();
  _remove.clear();
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgBBuffData, &camp::SlgBBuffData::HandleEvent)
