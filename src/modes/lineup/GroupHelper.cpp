/*
 * Counts the heroes of a line-up by race, turns those counts into the ids of the bonus rows they
 * switch on, and gathers what is needed to list and mark candidate heroes. The GetRaceNum
 * overloads all end in Count, and the agent form of GetActiveGroup chains seated heroes, counts
 * and table match. Nothing is kept between calls: results are built from the config tables and
 * hero data as they stand, so a table that is not loaded yields no counts or matches rather than
 * an error.
 */
#include "modes/lineup/GroupHelper.h"

#include <algorithm>

#include "config/GroupAdditionTable.h"
#include "config/HeroTable.h"
#include "core/GameAgentBase.h"
#include "data/params/HeroFakeStar.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "modes/ModeServices.h"
#include "net/messages/hero.pb.h"

namespace modes {

namespace detail_GroupHelper {

// The map's operator[] starts a new race at 0, so a race appears in the counts with its first hero
// and a count of 0 is not stored.
void Count(GroupHelper::RaceNum& counts, std::int32_t heroId) {
  const config::HeroTable& table = config::HeroTable::Instance();
  if (!table.IsLoaded()) return;
  if (const config::Hero* row = table.Get(heroId)) ++counts[static_cast<std::int32_t>(row->Race)];
}

const config::Hero* HeroRow(std::int32_t id) {
  const config::HeroTable& t = config::HeroTable::Instance();
  return t.IsLoaded() ? t.Get(id) : nullptr;
}

bool Lists(const config::GroupAddition& row, std::int32_t race) {
  return std::find(row.Races.begin(), row.Races.end(), race) != row.Races.end();
}

}  // namespace detail_GroupHelper

GroupHelper::RaceNum GroupHelper::GetRaceNum(core::GameAgentBase& agent, std::int32_t battleType) {
  std::vector<HeroRef> heroes = hero::HomeHeroHelper::GetSeatedHeroes(agent, battleType, 0);
  return GetRaceNum(heroes);
}

GroupHelper::RaceNum GroupHelper::GetRaceNum(const std::vector<std::int32_t>& heroList) {
  RaceNum counts;
  for (std::int32_t id : heroList) detail_GroupHelper::Count(counts, id);
  return counts;
}

GroupHelper::RaceNum GroupHelper::GetRaceNum(const std::vector<HeroRef>& heroList) {
  RaceNum counts;
  for (const HeroRef& info : heroList) {
    if (info) detail_GroupHelper::Count(counts, info->HeroID);
  }
  return counts;
}

// No value means there was nothing to match against; an empty list means rows exist but none fits.
// With counts {1: 3, 2: 3}, a row of RaceNum 3 listing races 1 and 2 is added twice, while a race
// with 4 heroes does not switch that row on.
std::optional<std::vector<std::int32_t>> GroupHelper::GetActiveGroup(const RaceNum& raceValue) {
  const config::GroupAdditionTable& table = config::GroupAdditionTable::Instance();
  if (!table.IsLoaded() || table.RawData().empty()) return std::nullopt;
  std::vector<std::int32_t> active;
  for (const auto& [race, count] : raceValue) {
    for (const config::GroupAddition& row : table.RawData()) {
      if (row.RaceNum == count && detail_GroupHelper::Lists(row, race)) active.push_back(row.ID);
    }
  }
  return active;
}

std::optional<std::vector<std::int32_t>> GroupHelper::GetActiveGroup(core::GameAgentBase& agent, std::int32_t battleType) {
  return GetActiveGroup(GetRaceNum(agent, battleType));
}

bool GroupHelper::IsRaceActive(std::int32_t race, std::int32_t count) {
  const config::GroupAdditionTable& table = config::GroupAdditionTable::Instance();
  if (!table.IsLoaded()) return false;
  for (const config::GroupAddition& row : table.RawData()) {
    if (row.RaceNum == count && detail_GroupHelper::Lists(row, race)) return true;
  }
  return false;
}

// Duplicates stay in the lists: two seated heroes that exclude the same kind add it twice.
void GroupHelper::SeatLinks(const std::vector<HeroRef>& seat, const std::string* except, std::vector<std::string>& contractUids,
                            std::vector<std::int32_t>& mutexHeroIds, std::vector<std::int32_t>& bondsHeroIds) {
  contractUids.clear();
  mutexHeroIds.clear();
  bondsHeroIds.clear();
  const auto& teammate = ModeServices::Get().contractTeammate;
  for (const HeroRef& h : seat) {
    if (!h || (except && h->HeroUid == *except)) continue;
    // The teammate lookup is an optional service; when it is unset, contractUids stays empty while
    // the other two lists still fill.
    if (teammate) {
      std::string uid = teammate(h->HeroUid);
      if (!uid.empty()) contractUids.push_back(std::move(uid));
    }
    if (const config::Hero* row = detail_GroupHelper::HeroRow(h->HeroID))
      mutexHeroIds.insert(mutexHeroIds.end(), row->Mutex.begin(), row->Mutex.end());
    const std::int32_t bond = hero::HeroBondHelper::GetHeroBondId(*h);
    if (bond > 0) bondsHeroIds.push_back(bond);
  }
}

std::vector<hero::HeroWrapInfo> GroupHelper::Candidates(std::int32_t raceType) {
  std::vector<hero::HeroWrapInfo> out;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return out;
  for (const auto& h : agent->Get<hero::HeroData>().heroList) {
    const config::Hero* row = h ? detail_GroupHelper::HeroRow(h->HeroID) : nullptr;
    // The bound is strict: a hero whose Star equals HeroFakeStar is left out.
    if (!row || h->Star <= config::ClientParameterTable::HeroFakeStar) continue;
    if (raceType != 0 && static_cast<std::int32_t>(row->Race) != raceType) continue;
    out.emplace_back(h);
  }
  return out;
}

}  // namespace modes
