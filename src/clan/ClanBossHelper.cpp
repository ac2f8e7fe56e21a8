/*
 * Tests the client switch first, so a switched-off rank needs no agent; without a default agent
 * the rank stays hidden.
 */
#include "clan/ClanBossHelper.h"

#include "core/GameAgentBase.h"
#include "data/params/Clan.h"
#include "player/PlayerData.h"

namespace clan {

bool ClanBossHelper::IsDailyPersonalRankEnable() {
  if (!config::ClientParameterTable::ClanBossDailyPersonalRankEnable) return false;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && agent->Get<player::PlayerData>().GetSeasonID() > 1;
}

}  // namespace clan
