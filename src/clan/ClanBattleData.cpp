#include "clan/ClanBattleData.h"

#include "net/ProtoEvent.h"
#include "net/messages/clanbattle.pb.h"

namespace clan {

void ClanBattleData::OnClanBattlePersonNotify(const pbproto::ClanBattlePersonNotify& msg) {
  // Without its personal part the push changes nothing.
  const pbproto::ClanBattlePersonalInfo* personal = msg.personal.get();
  if (!personal) return;
  allClanContribution = personal->AllClanContribution;
  SetDirty();
}

void ClanBattleData::OnReset() {
  GameDataNode::OnReset();
  allClanContribution = 0;
}

}  // namespace clan

NET_PROTO_EVENTS(clan::ClanBattleData, &clan::ClanBattleData::OnClanBattlePersonNotify)
