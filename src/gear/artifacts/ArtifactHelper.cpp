/*
 * Turns calls on artifacts into server requests and answers rule questions from ArtifactData, the
 * level table and the client parameters. Each request goes through Send, which builds one
 * ArtifactRequest. Skill queries compare a record's Star with UnlockStar. The quick level-up runs
 * from CheckCanUpQuick through CanUpQuick, which walks the level rows and asks CanLvUp at each
 * gated row. Nothing is kept between calls; callers pass the agent and receive results or out
 * parameters.
 */
#include "gear/artifacts/ArtifactHelper.h"

#include <algorithm>

#include "config/ArtifactLevelTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/GearArtifacts.h"
#include "gear/GearRequests.h"
#include "gear/artifacts/ArtifactData.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ListTool.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/hero.pb.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"

namespace gear {

namespace detail_ArtifactHelper {
// Param1 and param2 are set only when given, so an omitted parameter stays absent from the message
// and differs from a sent 0.
void Send(core::GameAgentBase& agent, pbproto::ArtifactRequestType type, const std::string& heroUid,
          std::optional<std::int32_t> param1 = std::nullopt, std::optional<std::int32_t> param2 = std::nullopt) {
  pbproto::ArtifactRequest req;
  req.reqType = type;
  req.heroUid = heroUid;
  if (param1) req.Setparam1(*param1);
  if (param2) req.Setparam2(*param2);
  SendOnMain(agent, req);
}
}  // namespace detail_ArtifactHelper

using detail_ArtifactHelper::Send;
using RT = pbproto::ArtifactRequestType;

void ArtifactHelper::CallLvUpSer(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t count) {
  Send(agent, RT::ArtifactReqLevelUp, heroUid, count);
}
void ArtifactHelper::CallStarSer(core::GameAgentBase& agent, const std::string& heroUid) {
  Send(agent, RT::ArtifactReqStarUp, heroUid);
}
void ArtifactHelper::CallStartChooseSer(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t slot) {
  Send(agent, RT::ArtifactReqBeginSelectSkill, heroUid, slot);
}
// The slot travels as param1 and the skill id as param2.
void ArtifactHelper::CallChooseSkillSer(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t slot,
                                        std::int32_t skillId) {
  Send(agent, RT::ArtifactReqSelectSkill, heroUid, slot, skillId);
}
void ArtifactHelper::CallClearSkillSer(core::GameAgentBase& agent, const std::string& heroUid) {
  Send(agent, RT::ArtifactReqResetSkill, heroUid);
}
void ArtifactHelper::CallResetSer(core::GameAgentBase& agent, const std::string& heroUid, pbproto::ArtifactRequestType type) {
  Send(agent, type, heroUid);
}

std::optional<std::int32_t> ArtifactHelper::ResetPrice(core::GameAgentBase& agent, const std::vector<std::int32_t>& prices,
                                                       std::uint32_t resetTimesIndex, const std::string& what) {
  if (prices.empty()) {
    core::Log::Error("[ArtifactHelper] no price list for the " + what + ": no reset");
    return std::nullopt;
  }
  const std::uint64_t times =
      agent.Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValueHeroResetTimes, resetTimesIndex);
  // The count is capped before indexing, and the empty check above keeps size() - 1 from wrapping.
  // With prices {50, 100, 200}, one reset made gives 100 and seven give 200.
  return prices[std::min<std::uint64_t>(times, prices.size() - 1)];
}

namespace {

// The star that unlocks skill slot `index`: ten a slot, from 10. The slot is the server's, so the
// product is held at the int's ends.
std::int32_t UnlockStar(std::int32_t index) {
  // The product is held first, then the sum: slot 1 needs 20, while the lowest int needs itself
  // plus ten.
  return core::ServerNumber::HeldSum(core::ServerNumber::HeldProduct(index, 10), 10);
}

}  // namespace

std::optional<std::vector<std::int32_t>> ArtifactHelper::GetArtifactSkill(core::GameAgentBase& agent,
                                                                          const std::string& heroUid) {
  pbproto::ArtifactInfo* info = agent.Get<ArtifactData>().GetMutable(heroUid);
  // None means no record or no skills. A record whose skills are all locked returns an empty list
  // instead.
  if (!info || info->Skills.empty()) return std::nullopt;
  // Sorting happens inside the stored record, hence GetMutable. Skills of equal Order keep their
  // relative places.
  std::stable_sort(info->Skills.begin(), info->Skills.end(),
                   [](const pbproto::ArtifactSkill& a, const pbproto::ArtifactSkill& b) { return a.Order < b.Order; });
  std::vector<std::int32_t> out;
  for (const pbproto::ArtifactSkill& skill : info->Skills) {
    if (info->Star >= UnlockStar(skill.Index)) out.push_back(skill.SkillID);
  }
  return out;
}

bool ArtifactHelper::IsUnlock(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t slot) {
  const pbproto::ArtifactInfo* info = agent.Get<ArtifactData>().Get(heroUid);
  return info && info->Star >= UnlockStar(slot);
}

std::map<std::int32_t, ArtifactHelper::Cost> ArtifactHelper::CheckCanUpQuick(core::GameAgentBase& agent,
                                                                             std::int32_t startLevel) {
  std::map<std::int32_t, Cost> out;
  for (std::int32_t count : {10, 100}) {
    Cost cost;
    // A count that cannot be reached gives 0 and gets no entry. Otherwise n equals count, as the
    // walk adds one level at a time.
    if (const std::int32_t n = CanUpQuick(agent, startLevel, count, cost); n != 0) out[n] = std::move(cost);
  }
  return out;
}

std::int32_t ArtifactHelper::CanUpQuick(core::GameAgentBase& agent, std::int32_t start, std::int32_t end, Cost& needItems) {
  needItems.clear();
  const auto& table = config::ArtifactLevelTable::Instance();
  // An unloaded table counts as a top level of 0, so a start of 0 or above ends here.
  const std::int32_t maxLevel = table.IsLoaded() ? table.MaxLevel : 0;
  if (start >= maxLevel) return 0;
  std::int32_t i = 0;
  for (std::int32_t key = start + 1; key <= maxLevel; ++key) {
    const config::ArtifactLevel* row = table.Get(key);
    if (!row) return 0;  // a hole in the level rows ends the walk
    if (!row->NeedMinLevel.empty()) {
      // The row stores the number of artifacts first and their level second, the reverse of
      // CanLvUp's parameters: "2,20" asks for two artifacts at level 20. The gate is judged on the
      // levels held now, not on those after the planned level-ups.
      const std::int32_t count = row->NeedMinLevel[0];
      const std::int32_t level = row->NeedMinLevel.size() > 1 ? row->NeedMinLevel[1] : 0;
      std::int32_t found = 0;
      if (!CanLvUp(agent, level, count, found)) return 0;
    }
    // The running total goes in with each row's items, so stock is weighed against the sum: ten
    // rows of 900 x 1 end as 900 x 10.
    const bool affordable = item::ListTool::CheckCanUp(agent, needItems, row->NeedItems);
    if (affordable) {
      ++i;
      if (end >= 1 && end <= 199 && i >= end) return i;
    } else if (end >= 200 && i >= end) {
      return i;
    }
  }
  // Reaching the top level short of the asked count gives 0, not a partial count: from 115 of 120,
  // a request for ten finds only five rows.
  return 0;
}

bool ArtifactHelper::IsFollowerHero(core::GameAgentBase& agent, const std::string& heroUid) {
  const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(agent, heroUid);
  return hero && hero->IsArtifactFollower;
}

// Counting stops once needNum is reached, so count is the full tally only when the result is
// false.
bool ArtifactHelper::CanLvUp(core::GameAgentBase& agent, std::int32_t needLv, std::int32_t needNum, std::int32_t& count) {
  count = 0;
  for (const pbproto::ArtifactInfo& info : agent.Get<ArtifactData>().Infos) {
    const std::int32_t level = IsFollowerHero(agent, info.HeroUid) ? info.OriginalLevel() : info.Level;
    if (level >= needLv) ++count;
    if (count >= needNum) return true;
  }
  return false;
}

bool ArtifactHelper::CanStarUp(core::GameAgentBase& agent, std::int32_t needStar, std::int32_t needNum, std::int32_t& count) {
  count = 0;
  for (const pbproto::ArtifactInfo& info : agent.Get<ArtifactData>().Infos) {
    const std::int32_t star = IsFollowerHero(agent, info.HeroUid) ? info.OriginalStar() : info.Star;
    if (star >= needStar) ++count;
    if (count >= needNum) return true;
  }
  return false;
}

// Style 1 needs both the star in change[0] and the season in change[1]. With {30, 2}, star 30 in
// season 2 gives 1 and star 29 gives 0; a list of one entry gives 0 throughout.
std::int32_t ArtifactHelper::ArtifactPageStyle(core::GameAgentBase& agent, std::int32_t star) {
  const auto& change = config::ClientParameterTable::HeroArtifactStarChange;
  if (change.empty() || star < change[0]) return 0;
  const std::int32_t season = agent.Get<player::PlayerData>().GetSeasonID();
  return change.size() > 1 && season >= change[1] ? 1 : 0;
}

}  // namespace gear
