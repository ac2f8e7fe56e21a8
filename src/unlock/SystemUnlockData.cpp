/*
 * Rebuilds the override map from a server push and empties it on reset.
 */
#include "unlock/SystemUnlockData.h"

#include "net/ProtoEvent.h"

namespace unlock {

void SystemUnlockData::HandlePlayerPecSysUnlockNotify(const pbproto::PlayerPecSysUnlockNotify& msg) {
  SystemNameValue.clear();
  // A name listed twice in one push keeps its last entry.
  for (const pbproto::SysUnlockInfo& info : msg.infoList) SystemNameValue.insert_or_assign(info.Name, info);
  SetDirty();
}

void SystemUnlockData::OnReset() {
  GameDataNode::OnReset();
  SystemNameValue.clear();
}

}  // namespace unlock

NET_PROTO_EVENTS(unlock::SystemUnlockData, &unlock::SystemUnlockData::HandlePlayerPecSysUnlockNotify)
