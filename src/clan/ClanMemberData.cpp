/*
 * Keeps the clan's member map in step with the server's member pushes and drops it again on a
 * reset.
 */
#include "clan/ClanMemberData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace clan {

void ClanMemberData::OnClanMemberNotify(const pbproto::ClanMemberNotify& msg) {
  // Even a push without entries makes the map present, so readers can tell an empty list from none
  // yet.
  if (!members) members.emplace();
  core::GameDataNodeHelper::AddOrUpdate(*members, msg.infoList, msg.isInit,
                                        [](const pbproto::ClanMemberInfo& m) { return m.PlayerUid; });
  core::GameDataNodeHelper::RemoveAll(*members, msg.delList);
  SetDirty();
}

void ClanMemberData::OnReset() {
  GameDataNode::OnReset();
  members.reset();
}

}  // namespace clan

NET_PROTO_EVENTS(clan::ClanMemberData, &clan::ClanMemberData::OnClanMemberNotify)
