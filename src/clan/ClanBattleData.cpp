#include "clan/ClanBattleData.h"

#include "core/Refusal.h"
#include "net/ProtoEvent.h"
#include "net/messages/clanbattle.pb.h"

namespace clan {

void ClanBattleData::OnClanBattlePersonNotify(const pbproto::ClanBattlePersonNotify& msg) {
  // The personal part is required: a push without it is refused.
  const pbproto::ClanBattlePersonalInfo* personal = msg.personal.get();
  if (CORE_REFUSED(!personal, "a clan battle push without its personal part")) return;
  allClanContribution = personal->AllClanContribution;
  SetDirty();
}

void ClanBattleData::OnReset() {
  GameDataNode::OnReset();
  allClanContribution = 0;
}

}  // namespace clan

NET_PROTO_EVENTS(clan::ClanBattleData, &clan::ClanBattleData::OnClanBattlePersonNotify)
