/*
 * Reads and saves hero line-ups. Reads use HeroPlanData or the plan bits on the hero records;
 * saves send a request over the agent's main connection and leave the stored plans alone, except
 * that FillHeroesIfEmpty fills a stored list in place first. A single save goes from SavePlan,
 * which checks the seats, to ForceSavePlan, which checks for clashes between rounds 1 and 2.
 * SwitchGroup swaps two plans through SendPair in one message. Without a default agent, nothing is
 * sent.
 */
#include "hero/data/HeroPlanHelper.h"

#include <algorithm>

#include "config/Hero.h"
#include "config/HeroTable.h"
#include "core/GameAgentBase.h"
#include "data/params/HeroFakeStar.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/enums.pb.h"

namespace hero {

namespace detail_HeroPlanHelper {

using pbproto::PlanDefine;

std::int32_t Bit(PlanDefine p) { return 1 << (static_cast<std::int32_t>(p) & 31); }

void Send(const pbproto::Message& msg) {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, msg);
  }
}

const pbproto::PlanInfo* Plan(PlanDefine p) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<HeroPlanData>().Find(static_cast<std::int32_t>(p)) : nullptr;
}

// An empty uid stands for an empty seat and gives null, the same as a hero that is not owned.
pbproto::HeroInfo* Owned(const std::string& uid) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && !uid.empty() ? agent->Get<HeroData>().Find(uid) : nullptr;
}

bool IsRound(PlanDefine p) { return p == PlanDefine::PlaneDefineChampRound1 || p == PlanDefine::PlaneDefineChampRound2; }

}  // namespace detail_HeroPlanHelper

const pbproto::PlanInfo* HeroPlanHelper::GetPlanInfo(core::GameAgentBase& agent, pbproto::PlanDefine planDefine) {
  return agent.Get<HeroPlanData>().Find(static_cast<std::int32_t>(planDefine));
}

std::int32_t HeroPlanHelper::GetChampPlanMask() {
  using detail_HeroPlanHelper::Bit;
  using P = pbproto::PlanDefine;
  static const std::int32_t mask = Bit(P::PlaneDefineChampQualifier) | Bit(P::PlaneDefineChampRound1) |
                                   Bit(P::PlaneDefineChampRound2) | Bit(P::PlaneDefineChampRound3);
  return mask;
}

std::int32_t HeroPlanHelper::GetCoachPlanMask() {
  using detail_HeroPlanHelper::Bit;
  using P = pbproto::PlanDefine;
  static const std::int32_t mask = Bit(P::PlanDefineCampCoach1) | Bit(P::PlanDefineCampCoach2) | Bit(P::PlanDefineCampCoach3);
  return mask;
}

std::int32_t HeroPlanHelper::GetRampartPlanMask() {
  using detail_HeroPlanHelper::Bit;
  using P = pbproto::PlanDefine;
  static const std::int32_t mask = Bit(P::PlanDefineCampRampart) | Bit(P::PlanDefineCampRampartPreset);
  return mask;
}

// Answers from the bit on the hero record, so it is false for a hero not owned and follows a plan
// push once HeroFlagsSystem::Step has run.
bool HeroPlanHelper::IsInPlan(const HeroData& heroData, const std::string& heroUid, pbproto::PlanDefine planDefine) {
  const pbproto::HeroInfo* hero = heroData.Find(heroUid);
  return hero && hero->IsInPlan(planDefine);
}

// Searches the plan's own list, so it is current as soon as a push is stored and also finds uids
// without an owned hero.
bool HeroPlanHelper::CallIsInPlan(const HeroPlanData& planData, const std::string& heroUid, pbproto::PlanDefine planDefine) {
  const pbproto::PlanInfo* plan = planData.Find(static_cast<std::int32_t>(planDefine));
  return plan && std::find(plan->HeroUidList.begin(), plan->HeroUidList.end(), heroUid) != plan->HeroUidList.end();
}

// Type 0 gives the seated heroes of the battle section and ignores haveEmpty. Otherwise nullopt
// means the plan is not stored, unlike a stored plan without heroes. For the uids a, empty, c with
// a and c owned, haveEmpty gives a, null, c and so keeps the seat positions; without it the result
// is a, c.
std::optional<HeroRecordList> HeroPlanHelper::GetSeatedHeroes(core::GameAgentBase& agent, std::int32_t type, bool haveEmpty) {
  if (type == 0) return HomeHeroHelper::GetSeatedHeroes(agent, HeroBattleType::BattleSection, 0);
  const pbproto::PlanInfo* plan = agent.Get<HeroPlanData>().Find(type);
  if (!plan) return std::nullopt;
  HeroRecordList out;
  const HeroData& heroes = agent.Get<HeroData>();
  for (const std::string& uid : plan->HeroUidList) {
    auto it = uid.empty() ? heroes.heroDict.end() : heroes.heroDict.find(uid);
    if (it != heroes.heroDict.end()) {
      out.push_back(it->second);
    } else if (haveEmpty) {
      out.push_back(nullptr);
    }
  }
  return out;
}

void HeroPlanHelper::SavePlan(const Uids& heroes, pbproto::PlanDefine planDefine) { SavePlan(heroes, std::nullopt, planDefine); }

void HeroPlanHelper::SavePlan(const Uids& heroes, const Skills& wallSkill, pbproto::PlanDefine planDefine) {
  // Five seats whose first empty seat, if any, is the first one.
  const auto firstEmpty = std::find(heroes.begin(), heroes.end(), std::string());
  // The list a, empty, c, d, e is turned down, as its first gap is at index 1, while empty, b, c,
  // d, e goes on to be sent.
  if (heroes.size() != 5 || (firstEmpty != heroes.end() && firstEmpty != heroes.begin())) {
    HeroServices::ShowTip("GroupLack");
    return;
  }
  ForceSavePlan(heroes, wallSkill, planDefine, std::nullopt);
}

// Has no rule on seats, so a partial line-up can be saved here. Rounds 1 and 2 travel in a message
// type of their own. Absent heroes or skills leave the request's fields at their defaults.
void HeroPlanHelper::ForceSavePlan(const std::optional<Uids>& heroes, const Skills& wallSkill, pbproto::PlanDefine planDefine,
                                   const std::optional<std::vector<pbproto::PlanDefine>>& butPlanDefine) {
  if (!CheckGroup(heroes, wallSkill, planDefine, butPlanDefine)) {
    HeroServices::ShowTip("GroupFail");
    return;
  }
  if (detail_HeroPlanHelper::IsRound(planDefine)) {
    ChampRoundPlanSave(heroes, wallSkill, planDefine);
    return;
  }
  pbproto::PlanSaveRequest req;
  req.PlanID = static_cast<std::int32_t>(planDefine);
  if (heroes && !heroes->empty()) req.HeroUidList = *heroes;
  if (wallSkill) req.WallSkillList = *wallSkill;
  detail_HeroPlanHelper::Send(req);
}

void HeroPlanHelper::ChampRoundPlanSave(const std::vector<pbproto::PlanSaveInfo>& planList) {
  pbproto::ChampRoundPlanSaveRequest req;
  req.PlanInfList = planList;
  detail_HeroPlanHelper::Send(req);
}

void HeroPlanHelper::ChampRoundPlanSave(const std::optional<Uids>& heroes, const Skills& wallSkill,
                                        pbproto::PlanDefine planDefine) {
  pbproto::PlanSaveInfo info;
  info.PlanID = static_cast<std::int32_t>(planDefine);
  if (heroes) info.HeroUidList = *heroes;
  if (wallSkill) info.WallSkillList = *wallSkill;
  ChampRoundPlanSave(std::vector<pbproto::PlanSaveInfo>{info});
}

// Rounds 1 and 2 may not share a hero or a wall skill; other plans pass at once, and so does a
// call without heroes. Round 1 is compared with the stored round 2 and the reverse, unless
// butPlanDefine names the other one or it is not stored. Empty uids and skill 0 are unfilled
// places and may occur in both.
bool HeroPlanHelper::CheckGroup(const std::optional<Uids>& heroes, const Skills& wallSkill, pbproto::PlanDefine planDefine,
                                const std::optional<std::vector<pbproto::PlanDefine>>& butPlanDefine) {
  using P = pbproto::PlanDefine;
  if (!detail_HeroPlanHelper::IsRound(planDefine) || !heroes) return true;
  for (P p : {P::PlaneDefineChampRound1, P::PlaneDefineChampRound2}) {
    if (p == planDefine) continue;
    if (butPlanDefine && std::find(butPlanDefine->begin(), butPlanDefine->end(), p) != butPlanDefine->end()) continue;
    const pbproto::PlanInfo* other = detail_HeroPlanHelper::Plan(p);
    if (!other) continue;
    for (const std::string& uid : other->HeroUidList) {
      if (!uid.empty() && std::find(heroes->begin(), heroes->end(), uid) != heroes->end()) return false;
    }
    if (wallSkill) {
      for (std::int32_t skill : other->WallSkillList) {
        if (skill != 0 && std::find(wallSkill->begin(), wallSkill->end(), skill) != wallSkill->end()) return false;
      }
    }
  }
  return true;
}

// Saves crosswise: what was read from one goes out under two, and the reverse. Both are exceptions
// for CheckGroup because both get replaced; the stored one still holds the heroes that two is
// about to receive, so a plain swap would otherwise count as a clash.
void HeroPlanHelper::SendPair(pbproto::PlanDefine one, const Uids& heroesOne, const std::vector<std::int32_t>& skillsOne,
                              pbproto::PlanDefine two, const Uids& heroesTwo, const std::vector<std::int32_t>& skillsTwo) {
  const std::vector<pbproto::PlanDefine> both{two, one};
  if (!CheckGroup(heroesOne, skillsOne, two, both) || !CheckGroup(heroesTwo, skillsTwo, one, both)) {
    HeroServices::ShowTip("GroupFail");
    return;
  }
  pbproto::PlanSaveInfo first;
  first.PlanID = static_cast<std::int32_t>(one);
  first.HeroUidList = heroesTwo;
  first.WallSkillList = skillsTwo;
  pbproto::PlanSaveInfo second;
  second.PlanID = static_cast<std::int32_t>(two);
  second.HeroUidList = heroesOne;
  second.WallSkillList = skillsOne;
  ChampRoundPlanSave(std::vector<pbproto::PlanSaveInfo>{first, second});
}

// A plan that is not stored counts as no heroes and three unset skills, so swapping with it moves
// the line-up across and empties its old plan.
void HeroPlanHelper::SwitchGroup(pbproto::PlanDefine one, pbproto::PlanDefine two) {
  const auto read = [](pbproto::PlanDefine p, Uids& uids, std::vector<std::int32_t>& skills) {
    if (const pbproto::PlanInfo* plan = detail_HeroPlanHelper::Plan(p)) {
      uids = plan->HeroUidList;
      skills = plan->WallSkillList;
    } else {
      uids.clear();
      skills = {0, 0, 0};
    }
  };
  Uids heroesOne, heroesTwo;
  std::vector<std::int32_t> skillsOne, skillsTwo;
  read(one, heroesOne, skillsOne);
  read(two, heroesTwo, skillsTwo);
  SendPair(one, heroesOne, skillsOne, two, heroesTwo, skillsTwo);
}

void HeroPlanHelper::SwitchGroup(pbproto::PlanDefine one, pbproto::PlanDefine two, const IPlanEditData& data) {
  const auto read = [&](pbproto::PlanDefine p, Uids& uids, std::vector<std::int32_t>& skills) {
    // The plan being edited takes part with its edited line-up, so changes not yet saved are
    // swapped too.
    if (data.EditedPlan() == static_cast<std::int32_t>(p)) {
      uids = data.GetSortedUIDs();
      skills = data.WallSkills();
    } else if (const pbproto::PlanInfo* plan = detail_HeroPlanHelper::Plan(p)) {
      uids = plan->HeroUidList;
      skills = plan->WallSkillList;
    } else {
      uids.clear();
      skills = {0, 0, 0};
    }
  };
  Uids heroesOne, heroesTwo;
  std::vector<std::int32_t> skillsOne, skillsTwo;
  read(one, heroesOne, skillsOne);
  read(two, heroesTwo, skillsTwo);
  for (const std::string& uid : heroesOne) {
    if (std::find(heroesTwo.begin(), heroesTwo.end(), uid) != heroesTwo.end()) return;
  }
  SendPair(one, heroesOne, skillsOne, two, heroesTwo, skillsTwo);
}

// Tells whether the plans still have something to fill: a missing plan, an entry without an owned
// hero, or a free skill place with an active skill left for it. Two plans have 3 * 2 = 6 places;
// with 4 skills set, 5 active ones give true and 4 give false.
bool HeroPlanHelper::CheckGroupNum(core::GameAgentBase& agent, const std::vector<pbproto::PlanDefine>& needCheckPlan) {
  std::size_t skills = 0;
  const HeroData& heroes = agent.Get<HeroData>();
  for (pbproto::PlanDefine p : needCheckPlan) {
    const pbproto::PlanInfo* plan = GetPlanInfo(agent, p);
    if (!plan) return true;
    for (const std::string& uid : plan->HeroUidList) {
      if (!heroes.Find(uid)) return true;
    }
    skills += static_cast<std::size_t>(
        std::count_if(plan->WallSkillList.begin(), plan->WallSkillList.end(), [](std::int32_t s) { return s != 0; }));
  }
  // Without the hook this is 0, and free skill places then do not count.
  const std::int32_t active = HeroServices::Get().activeWallSkillCount ? HeroServices::Get().activeWallSkillCount() : 0;
  return skills < 3 * needCheckPlan.size() && static_cast<std::int64_t>(skills) < active;
}

void HeroPlanHelper::FillHeroesIfEmpty(core::GameAgentBase& agent, pbproto::PlanDefine type,
                                       const std::vector<pbproto::PlanDefine>& needCheckPlan) {
  // The stored plan's own list is filled in place (a missing plan fills a list of its own); the
  // pointer lives for this call only.
  Uids missing;
  Uids* filling = &missing;
  Skills kept;
  std::vector<std::string> taken;
  HeroPlanData& plans = agent.Get<HeroPlanData>();
  // Collects the uids of the checked plans, the one to fill included, so that no hero is seated
  // twice across them. The stored list is the one filled when type is among needCheckPlan.
  for (pbproto::PlanDefine p : needCheckPlan) {
    auto stored = plans.otherHeroList.find(static_cast<std::int32_t>(p));
    if (stored == plans.otherHeroList.end()) continue;
    pbproto::PlanInfo& plan = stored->second;
    if (p == type) {
      filling = &plan.HeroUidList;
      kept = plan.WallSkillList;
    }
    taken.insert(taken.end(), plan.HeroUidList.begin(), plan.HeroUidList.end());
  }
  Uids& list = *filling;
  if (list.size() > 5) return;

  std::vector<HeroWrapInfo> candidates;
  const config::HeroTable& table = config::HeroTable::Instance();
  for (const auto& hero : agent.Get<HeroData>().heroList) {
    if (!table.IsLoaded() || !table.Get(hero->HeroID)) continue;
    if (hero->Star > config::ClientParameterTable::HeroFakeStar) candidates.emplace_back(hero);
  }
  // Seats are given out in this order. Equal heroes keep their heroList order because the sort is
  // stable.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const HeroWrapInfo& a, const HeroWrapInfo& b) { return HomeHeroHelper::Sort(a, b) < 0; });
  bool filled = false;
  for (const HeroWrapInfo& c : candidates) {
    if (std::find(taken.begin(), taken.end(), c.UID()) != taken.end()) continue;
    if (!FillHero(c.UID(), list)) break;
    filled = true;
  }
  if (!filled) return;
  // Here the list belongs to the stored plan, which has already changed, so the nodes must be
  // marked; a list for a missing plan goes into the request alone.
  if (filling != &missing) plans.SetDirty();
  ForceSavePlan(list, kept, type, std::nullopt);
}

// False means that five owned heroes are seated, which ends the caller's loop. A candidate is
// passed over with true, so that the loop goes on, when a member has the same HeroID or the
// member's row lists the candidate in Mutex.
bool HeroPlanHelper::FillHero(const std::string& uid, Uids& heroes) {
  const pbproto::HeroInfo* candidate = detail_HeroPlanHelper::Owned(uid);
  if (candidate) {
    const config::HeroTable& table = config::HeroTable::Instance();
    for (const std::string& member : heroes) {
      const pbproto::HeroInfo* owned = detail_HeroPlanHelper::Owned(member);
      if (!owned) continue;
      if (owned->HeroID == candidate->HeroID) return true;
      const config::Hero* row = table.IsLoaded() ? table.Get(owned->HeroID) : nullptr;
      if (row && std::find(row->Mutex.begin(), row->Mutex.end(), candidate->HeroID) != row->Mutex.end()) return true;
    }
  }
  std::size_t pos = 0;
  for (; pos < 5; ++pos) {
    // Stops at the first seat that is empty or whose hero is not owned. In a, empty, c that is
    // index 1, which is overwritten; in a, c it is index 2, where the uid is appended.
    if (pos >= heroes.size() || !detail_HeroPlanHelper::Owned(heroes[pos])) break;
  }
  if (pos == 5) return false;
  if (!candidate) return true;
  if (pos < heroes.size()) {
    heroes[pos] = uid;
  } else {
    heroes.resize(pos);
    heroes.push_back(uid);
  }
  return true;
}

// Returns 0 when both heroes are seated, else the number of a plan holding both, or -1. The
// selected hero is matched by HeroID, so any owned copy counts, while the other must match by uid.
// If plans 3 and 5 both fit, the loop runs on and 5 is returned.
std::int32_t HeroPlanHelper::CheckInSameGroup(const std::string& heroUid, std::int32_t selectHeroId) {
  if (selectHeroId < 1) return -1;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return -1;
  const HeroData& heroes = agent->Get<HeroData>();
  bool seatedSelect = false;
  bool seatedHero = false;
  for (const auto& hero : heroes.heroList) {
    if (hero->Seat == 0) continue;
    if (hero->HeroID == selectHeroId) seatedSelect = true;
    if (hero->HeroUid == heroUid) seatedHero = true;
  }
  if (seatedSelect && seatedHero) return 0;
  std::int32_t result = -1;
  const HeroPlanData& plans = agent->Get<HeroPlanData>();
  for (std::int32_t p = 0; p < static_cast<std::int32_t>(pbproto::PlanDefine::PlanDefineMax); ++p) {
    const pbproto::PlanInfo* plan = plans.Find(p);
    if (!plan || plan->HeroUidList.empty()) continue;
    const bool hasSelect = std::any_of(plan->HeroUidList.begin(), plan->HeroUidList.end(), [&](const std::string& u) {
      const pbproto::HeroInfo* h = heroes.Find(u);
      return h && h->HeroID == selectHeroId;
    });
    const bool hasHero = std::find(plan->HeroUidList.begin(), plan->HeroUidList.end(), heroUid) != plan->HeroUidList.end();
    if (hasSelect && hasHero) result = p;
  }
  return result;
}

}  // namespace hero
