#include "clan/ClanBossData.h"

#include <string>
#include <vector>

#include "core/Log.h"
#include "net/ProtoEvent.h"
#include "net/messages/clan.pb.h"
#include "net/messages/rank.pb.h"

namespace clan {

void ClanBossData::OnClanBossNotify(const pbproto::ClanBossNotify& msg) {
  season = msg.Id;
  SetDirty();
}

void ClanBossData::OnClanBossPersonNotify(const pbproto::ClanBossPersonNotify& msg) {
  // A factor of 0 would wipe the figure; the server sends 1 when it scales nothing.
  const double factor = msg.DamageFactor != 0 ? msg.DamageFactor : 1;
  const double dayFactor = msg.DamageDayFactor() != 0 ? msg.DamageDayFactor() : 1;
  _damage = static_cast<double>(msg.Damage) * factor;
  _damageDay = static_cast<double>(msg.DamageDay()) * dayFactor;
  personalRank = msg.Rank;
  personalRankToday = msg.RankDay();
  SetDirty();
}

void ClanBossData::HandleEvent(const pbproto::RankClanBossDetailNotify& msg) {
  std::vector<pbproto::GameOverDamageEntry> table;
  const auto read = msg.ReadDamageTable(table);
  if (!read) return;
  if (!*read) {
    core::Log::Error("[ClanBoss] fight details of " + msg.PlayerUid + " dropped: " + read->Describe());
    return;
  }
  core::Log::Warn("[ClanBoss] fight detail screen not available; " + std::to_string(table.size()) +
                  " damage rows of " + msg.PlayerUid + " not shown");
}

void ClanBossData::OnReset() {
  GameDataNode::OnReset();
  season = 0;
  personalRank = 0;
  personalRankToday = 0;
  _damage = 0;
  _damageDay = 0;
}

}  // namespace clan

NET_PROTO_EVENTS(clan::ClanBossData, &clan::ClanBossData::OnClanBossNotify, &clan::ClanBossData::OnClanBossPersonNotify,
                 &clan::ClanBossData::HandleEvent)
