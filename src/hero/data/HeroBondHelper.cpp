/*
 * Answers bond questions by combining the pushed bonds and the owned heroes with the config
 * tables. The tier and skill lookups walk the rows of a hero, put each candidate row's condition
 * through the recursive Evaluate and keep the highest index that qualifies. Nothing is cached
 * here, so each answer reflects the data at the time of the call. An unloaded table or an absent
 * row gives an empty, zero or false answer.
 */
#include "hero/data/HeroBondHelper.h"

#include "config/CombatSkill.h"
#include "config/CombatSkillTable.h"
#include "config/Hero.h"
#include "config/HeroBond.h"
#include "config/HeroBondAttribute.h"
#include "config/HeroBondAttributeTable.h"
#include "config/HeroBondCondition.h"
#include "config/HeroBondConditionTable.h"
#include "config/HeroBondSkill.h"
#include "config/HeroBondSkillTable.h"
#include "config/HeroBondTable.h"
#include "config/Skill.h"
#include "config/SkillTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "hero/data/HeroBondData.h"
#include "hero/data/HeroData.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"

namespace hero {

namespace detail_HeroBondHelper {

// Deeper nesting than this is taken for a cycle in the condition table.
constexpr std::int32_t kMaxConditionDepth = 16;

// Null while there is no default agent, so callers must test the result before using it.
HeroBondData* Bonds() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<HeroBondData>() : nullptr;
}

const config::HeroBond* BondRow(std::int32_t heroId) {
  const config::HeroBondTable& table = config::HeroBondTable::Instance();
  return table.IsLoaded() ? table.Get(heroId) : nullptr;
}

}  // namespace detail_HeroBondHelper

// Sends the request and leaves the local bond list as it was; OnHeroBondNotify changes that list
// when a push arrives. Without a default agent the request is dropped silently.
void HeroBondHelper::DoHeroBondChangeRequest(const std::string& heroUid, const std::string& bondHeroUid) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::HeroBondUpdateRequest req;
  req.HeroUID = heroUid;
  req.BondHeroUID = bondHeroUid;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

// A hero without an entry and a hero whose bond ended both give an empty string.
std::string HeroBondHelper::GetHeroBondUid(const std::string& heroUid) {
  HeroBondData* bonds = detail_HeroBondHelper::Bonds();
  const std::string* partner = bonds ? bonds->Find(heroUid) : nullptr;
  return partner ? *partner : std::string();
}

// Tries the hero's own entry first and otherwise scans for an entry that names the hero as
// partner. With the single entry a to b, asking for b returns a, while GetHeroBondUid returns an
// empty string for b.
std::string HeroBondHelper::GetHeroBondEachUid(const std::string& heroUid) {
  HeroBondData* bonds = detail_HeroBondHelper::Bonds();
  if (!bonds) return {};
  if (const std::string* partner = bonds->Find(heroUid)) return *partner;
  for (const auto& [uid, partner] : bonds->bondInfoList) {
    if (partner == heroUid) return uid;
  }
  return {};
}

// Goes from the hero uid to the partner uid, then to the owned record and its HeroID. The result
// is 0 if the hero has no entry or the partner is not among the owned heroes.
std::int32_t HeroBondHelper::GetHeroBondId(const pbproto::HeroInfo& heroInfo) {
  HeroBondData* bonds = detail_HeroBondHelper::Bonds();
  const std::string* partner = bonds ? bonds->Find(heroInfo.HeroUid) : nullptr;
  if (!partner) return 0;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const pbproto::HeroInfo* owned = agent ? agent->Get<HeroData>().Find(*partner) : nullptr;
  return owned ? owned->HeroID : 0;
}

std::int32_t HeroBondHelper::GetHeroBondId(const HeroWrapInfo& hero) {
  const pbproto::HeroInfo* owned = hero.OwnedInfo();
  if (owned) return GetHeroBondId(*owned);
  if (!hero.HasHero()) return 0;
  // The other overload reads nothing but HeroUid, so a temporary record with just that field is
  // enough.
  pbproto::HeroInfo probe;
  probe.HeroUid = hero.UID();
  return GetHeroBondId(probe);
}

bool HeroBondHelper::IsHeroHaveBonds(std::int32_t heroId) {
  const config::HeroBond* row = detail_HeroBondHelper::BondRow(heroId);
  return row && row->Specific > 0;
}

std::int32_t HeroBondHelper::GetBondHeroId(std::int32_t heroId) {
  const config::HeroBond* row = detail_HeroBondHelper::BondRow(heroId);
  return row ? row->Specific : 0;
}

// Reads the row of hero only, so swapping the two arguments can change the answer.
bool HeroBondHelper::GetBondIsSpecial(const HeroWrapInfo& hero, const HeroWrapInfo& bondHero) {
  const config::HeroBond* row = detail_HeroBondHelper::BondRow(hero.ID());
  return row && row->Specific == bondHero.ID();
}

bool HeroBondHelper::CheckConditionIsGet(const HeroWrapInfo& hero, const HeroWrapInfo& bondHero, std::int32_t nId) {
  return Evaluate(hero, bondHero, nId, 0);
}

bool HeroBondHelper::Evaluate(const HeroWrapInfo& hero, const HeroWrapInfo& bondHero, std::int32_t nId, std::int32_t depth) {
  // The first call has depth 0 and the test is strict, so depths 0 to 16 are evaluated and depth
  // 17 is refused. Without this limit, two conditions that name each other would recurse until the
  // stack ran out.
  if (depth > detail_HeroBondHelper::kMaxConditionDepth) {
    core::Log::Error("[HeroBondHelper] HeroBondCondition " + std::to_string(nId) + " nests too deep (a cycle?)");
    return false;
  }
  const config::HeroBondConditionTable& table = config::HeroBondConditionTable::Instance();
  const config::HeroBondCondition* row = table.IsLoaded() ? table.Get(nId) : nullptr;
  if (!row) return false;
  if (row->Conditions.size() % 2 != 0) {
    core::Log::Error("[HeroBondHelper] HeroBondCondition " + std::to_string(nId) + " has an odd-length Conditions list");
  }
  // Conditions is a flat list of type and value pairs. The bound keeps the read of the value
  // inside the list: with three entries only i = 0 runs, and the unpaired third entry is ignored.
  for (std::size_t i = 0; i + 1 < row->Conditions.size(); i += 2) {
    const auto type = static_cast<HeroBondConditionType>(row->Conditions[i]);
    const std::int32_t value = row->Conditions[i + 1];
    bool holds = false;
    switch (type) {
      case HeroBondConditionType::ConditionNested:
        holds = Evaluate(hero, bondHero, value, depth + 1);
        break;
      case HeroBondConditionType::ConditionSelfStar:
        holds = hero.Star() >= value;
        break;
      case HeroBondConditionType::ConditionBondStar:
        holds = bondHero.Star() >= value;
        break;
      case HeroBondConditionType::ConditionBondRace: {
        const config::Hero* cfg = bondHero.Config();
        holds = cfg && static_cast<std::int32_t>(cfg->Race) == value;
        break;
      }
      case HeroBondConditionType::ConditionBondRare: {
        const config::Hero* cfg = bondHero.Config();
        holds = cfg && cfg->IsRare == value;
        break;
      }
      default:
        // An unknown type counts as a pair that fails, which fails an AllTrue row and adds nothing
        // to an any-of row.
        holds = false;
        break;
    }
    // Stops at the first pair that settles the row: a failing one under AllTrue, a holding one
    // otherwise. Later pairs, nested conditions included, are then not evaluated.
    if (row->AllTrue && !holds) return false;
    if (!row->AllTrue && holds) return true;
  }
  // No pair settled the row, so all of them held under AllTrue and none held otherwise. A row
  // without pairs therefore gives true with AllTrue and false without it.
  return row->AllTrue;
}

std::int32_t HeroBondHelper::GetBondPropGetIndex(const HeroWrapInfo& hero, const HeroWrapInfo& bondHero) {
  const config::HeroBondAttributeTable& table = config::HeroBondAttributeTable::Instance();
  if (!table.IsLoaded()) return 0;
  std::int32_t best = 0;
  for (const config::HeroBondAttribute* row : table.Get(hero.ID())) {
    // The index test comes first, so a condition is evaluated only if its row could raise the
    // result. As best starts at 0, rows need a positive index to count, and their order in the
    // table does not matter.
    if (row->Index > best && CheckConditionIsGet(hero, bondHero, row->Condition)) best = row->Index;
  }
  return best;
}

std::array<std::int32_t, 2> HeroBondHelper::GetBondActiveSkillIndex(const HeroWrapInfo& hero, const HeroWrapInfo& bondHero,
                                                                    bool isSpecial, bool isPvpSkill) {
  std::array<std::int32_t, 2> result{0, 0};
  const config::HeroBondSkillTable& table = config::HeroBondSkillTable::Instance();
  if (!table.IsLoaded()) return result;
  for (const config::HeroBondSkill* row : table.Get(hero.ID())) {
    if (row->Specific != isSpecial || !CheckConditionIsGet(hero, bondHero, row->Condition)) continue;
    // Tier and skill id are replaced together so that both come from the same row. On equal
    // indexes the earlier row stays.
    if (row->Index > result[0]) result = {row->Index, isPvpSkill ? row->PVPSkill : row->PVESkill};
  }
  return result;
}

// Takes the skill of the index 1 row without looking at its condition, so it answers even for a
// hero that does not qualify.
std::int32_t HeroBondHelper::GetDefautlSkillId(std::int32_t curHeroId, bool isBond, bool isPvp) {
  const config::HeroBondSkillTable& table = config::HeroBondSkillTable::Instance();
  if (!table.IsLoaded()) return 0;
  for (const config::HeroBondSkill* row : table.Get(curHeroId)) {
    if (row->Specific == isBond && row->Index == 1) return isPvp ? row->PVPSkill : row->PVESkill;
  }
  return 0;
}

// Conditions are not checked, so tiers not yet reached are included. The result holds the row
// pointers the table handed out, not copies of the rows.
std::vector<const config::HeroBondSkill*> HeroBondHelper::GetShowSkills(const HeroWrapInfo& hero, bool isBond) {
  std::vector<const config::HeroBondSkill*> out;
  const config::HeroBondSkillTable& table = config::HeroBondSkillTable::Instance();
  if (!table.IsLoaded()) return out;
  for (const config::HeroBondSkill* row : table.Get(hero.ID())) {
    if (row->Specific == isBond) out.push_back(row);
  }
  return out;
}

// The two modes read different tables, so isPvp must match the column the id was taken from;
// otherwise the id may find no row or an unrelated one.
std::array<std::string, 3> HeroBondHelper::GetSkillInfoBySkillId(std::int32_t skillId, bool isPvp) {
  if (isPvp) {
    const config::CombatSkillTable& table = config::CombatSkillTable::Instance();
    if (const config::CombatSkill* row = table.IsLoaded() ? table.Get(skillId) : nullptr) {
      return {row->LongDesc, row->Icon, row->Name};
    }
  } else {
    const config::SkillTable& table = config::SkillTable::Instance();
    if (const config::Skill* row = table.IsLoaded() ? table.Get(skillId) : nullptr) {
      return {row->Desc, row->Icon, row->Name};
    }
  }
  core::Log::Warn("[HeroBondHelper] no skill row " + std::to_string(skillId));
  return {};
}

bool HeroBondHelper::CheckShowBondRedDot(core::GameAgentBase& agent, const HeroWrapInfo& hero) {
  if (!IsHeroHaveBonds(hero.ID())) return false;
  const std::string* partner = agent.Get<HeroBondData>().Find(hero.UID());
  // A missing entry and an ended bond count alike as being without a partner. Only the hero's own
  // entry is considered, not one that names it as partner.
  return !partner || partner->empty();
}

}  // namespace hero
