// The player's clan-boss standing as the server last pushed it: the season of
// the running boss, the damage dealt so far and the personal ranks. The battle
// start copies these into a clan-boss battle's start data.
//
//   const clan::ClanBossData& boss = agent.Get<clan::ClanBossData>();
//   double dealt = boss.GetDamage();           // Damage x DamageFactor of the last push
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/GameOverDamageCodec.h"

namespace pbproto {
class ClanBossNotify;
class ClanBossPersonNotify;
class ClanBossRankNotify;
class RankClanBossDetailNotify;
}  // namespace pbproto

namespace clan {

class ClanBossData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // The boss season (ClanBossNotify.Id); 0 before the first push.
  std::int32_t season = 0;
  // The player's personal rank of the season and of today; 0 when none has arrived.
  std::int32_t personalRank = 0;
  std::int32_t personalRankToday = 0;

  // The damage dealt so far this season (the pushed damage times its factor).
  double GetDamage() const { return _damage; }
  double GetDamageToday() const { return _damageDay; }

  void OnClanBossNotify(const pbproto::ClanBossNotify& msg);
  void OnClanBossPersonNotify(const pbproto::ClanBossPersonNotify& msg);
  // The fight details of a ranked player (the answer to ClanHelper::ReqClanBossDetail): without
  // ExtraData nothing happens; a damage table that does not read is logged and dropped; a
  // readable one goes to the battle statistics screen (openBattleStat), which keeps the one it
  // shows while it shows.
  void HandleEvent(const pbproto::RankClanBossDetailNotify& msg);
  // Opens the battle statistics screen ("BattleStatDialog") on a damage table unless it is
  // showing already; filled where the battle screens live. Empty: the table is logged and dropped.
  static inline std::function<void(std::vector<pbproto::GameOverDamageEntry> damage)> openBattleStat;
  void OnReset() override;

 private:
  double _damage = 0;
  double _damageDay = 0;
};

}  // namespace clan
