/*
 * Works out the claim state of recommended line-ups from the player's counters, and the red dot
 * from that state plus the heroes ever owned. Sending a claim changes nothing locally, so the dot
 * stays until the counter itself changes. Without a default agent the checks answer false and
 * nothing is sent.
 */
#include "hero/data/HeroRecommendHelper.h"

#include "config/HeroRecommend.h"
#include "config/HeroRecommendTable.h"
#include "core/GameAgentBase.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/LoginHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/hero.pb.h"
#include "net/messages/playervalue.pb.h"
#include "player/PlayerValueData.h"

namespace hero {

bool HeroRecommendHelper::IsGetByRecommendId(std::int32_t recommendTeamId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueHeroRecommendAwarded,
                                                                    recommendTeamId) > 0;
}

void HeroRecommendHelper::SendHeroRecommendRequest(std::int32_t recommendId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::HeroRecommendAwardRequest req;
  req.recommendID = recommendId;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

bool HeroRecommendHelper::CheckRedPoint() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const config::HeroRecommendTable& table = config::HeroRecommendTable::Instance();
  if (!agent || !table.IsLoaded()) return false;
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  for (const config::HeroRecommend& row : table.RawData()) {
    // A row for a later season is skipped: with season 3, a row with Seasons 4 does not count yet.
    if (row.Seasons > season || IsGetByRecommendId(row.ID)) continue;
    std::size_t owned = 0;
    for (std::int32_t id : row.Heros) {
      if (HomeHeroHelper::IsEverOwned(*agent, id)) ++owned;
    }
    // Every listed hero must have been owned at some time; a row without heroes passes as 0 >= 0.
    if (owned >= row.Heros.size()) return true;
  }
  return false;
}

}  // namespace hero
