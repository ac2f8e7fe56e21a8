/*
 * Keeps the latest boss pushes as plain numbers for other code to read, and hands a ranked
 * player's damage table to the installed screen hook without storing it. The two standing pushes
 * overwrite their fields and mark the node dirty. The detail push changes no field, so it marks
 * nothing. The event list at the end ties the handlers to the node.
 */
#include "clan/ClanBossData.h"

#include <string>
#include <utility>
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
  // The server scales both figures by its factors (1 when it scales nothing); a factor of 0 is
  // a damage of 0.
  _damage = static_cast<double>(msg.Damage) * static_cast<double>(msg.DamageFactor);
  _damageDay = static_cast<double>(msg.DamageDay()) * static_cast<double>(msg.DamageDayFactor());
  personalRank = msg.Rank;
  personalRankToday = msg.RankDay();
  SetDirty();
}

void ClanBossData::HandleEvent(const pbproto::RankClanBossDetailNotify& msg) {
  std::vector<pbproto::GameOverDamageEntry> table;
  const auto read = msg.ReadDamageTable(table);
  // An unset result means there was nothing to read; a result that is set but false is a failed
  // read with a reason to log.
  if (!read) return;
  if (!*read) {
    core::Log::Error("[ClanBoss] fight details of " + msg.PlayerUid + " dropped: " + read->Describe());
    return;
  }
  if (!openBattleStat) {
    core::Log::Warn("[ClanBoss] no battle statistics screen; " + std::to_string(table.size()) + " damage rows of " +
                    msg.PlayerUid + " not shown");
    return;
  }
  openBattleStat(std::move(table));
}

void ClanBossData::OnReset() {
  GameDataNode::OnReset();
  // The openBattleStat hook is static and not part of a login, so it stays installed.
  season = 0;
  personalRank = 0;
  personalRankToday = 0;
  _damage = 0;
  _damageDay = 0;
}

}  // namespace clan

NET_PROTO_EVENTS(clan::ClanBossData, &clan::ClanBossData::OnClanBossNotify, &clan::ClanBossData::OnClanBossPersonNotify,
                 &clan::ClanBossData::HandleEvent)
