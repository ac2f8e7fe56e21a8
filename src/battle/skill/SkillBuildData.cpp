/*
 * Answers the skill-card rules' questions about heroes, skill levels and conditions, and applies
 * chosen cards. SkillBuildData reads the live world through a table of hero ids and slot indexes
 * that is fixed at construction. SimulateSkillBuildData copies levels and upgrade counts into
 * cells of its own, so cards can be tried out without touching an actor. In both, a skill's level
 * is the stored level plus the matching cards still in the world's cache.
 */
#include "battle/skill/SkillBuildData.h"

#include <algorithm>
#include <string>

#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/SkillData.h"
#include "battle/skill/SkillBuildHelper.h"
#include "config/SkillBuild.h"
#include "core/Log.h"

namespace battle {

// Declared with the world's parts; the cached cards are the card rules' own.
std::int32_t SkillBuildDataBase::GetCacheLevel(std::int32_t heroID, std::int32_t skillID) const {
  // Each matching card counts as one level, whatever its own level field says; without a world or
  // a card cache the answer is 0.
  if (!world || !world->cacheCards) return 0;
  std::int32_t n = 0;
  for (const SkillCard& c : *world->cacheCards) {
    if (c.heroId == heroID && c.ID == skillID) ++n;
  }
  return n;
}

// ---- SkillBuildData -----------------------------------------------------------------

SkillBuildData::SkillBuildData(BattleWorld& w, std::optional<std::vector<std::int32_t>> inputIDs) {
  world = &w;
  random = w.random;
  intputIDs = std::move(inputIDs);
  // A slot index is the position in heroList, not in _heroSlots. Empty entries are skipped and a
  // repeated hero keeps its first position: ids 7, 0, 8, 7 give (7, 0) and (8, 2).
  for (int i = 0; i < w.heroList.Count(); ++i) {
    const std::int32_t id = w.heroList.Ref(i).heroId;
    if (id <= 0) continue;
    const bool known = std::any_of(_heroSlots.begin(), _heroSlots.end(), [&](const auto& p) { return p.first == id; });
    if (!known) _heroSlots.emplace_back(id, i);
  }
}

bool SkillBuildData::CheckSlotFull(std::int32_t) { return false; }

std::int32_t SkillBuildData::GetSlotID(std::int32_t slotIndex) {
  for (const auto& [hero, slot] : _heroSlots) {
    if (slot == slotIndex) return hero;
  }
  return 0;
}

std::int32_t SkillBuildData::GetSlotIndex(std::int32_t slotID) {
  for (const auto& [hero, slot] : _heroSlots) {
    if (hero == slotID) return slot;
  }
  return -1;
}

// Counts distinct heroes, so it is no upper bound for slot indexes: with ids 7, 0, 8 it returns 2
// while hero 8 has slot 2.
std::int32_t SkillBuildData::GetSlotCount() { return static_cast<std::int32_t>(_heroSlots.size()); }

std::int32_t SkillBuildData::GetSkillSlotIndex(std::int32_t skillID) {
  const config::SkillBuild* row = world->Tables().GetSkillBuild(skillID);
  if (!row) {
    // A card whose row is gone (a stale id from data): no slot, instead of reading a missing row.
    core::Log::Error("[SkillBuildData] GetSkillSlotIndex: no SkillBuild row " + std::to_string(skillID));
    return -1;
  }
  // The row's SlotID is matched against hero ids; a hero who is not in the battle gives -1.
  return GetSlotIndex(row->SlotID);
}

// The pointer does not own the list and is null for an index out of range or a hero without a
// list. Don't keep it across calls that may replace the hero's list.
SkillHelper::SkillList* SkillBuildData::GetSlotSkills(std::int32_t slotIndex) {
  if (slotIndex < 0 || slotIndex >= world->heroList.Count()) return nullptr;
  return world->heroList.Ref(slotIndex).actor.skilList.get();
}

std::int32_t SkillBuildData::GetSkillLevel(std::int32_t slotIndex, std::int32_t skillID) {
  std::int32_t level = 0;
  if (skillID > 0) {
    if (SkillHelper::SkillList* skills = GetSlotSkills(slotIndex)) {
      for (int i = 0; i < skills->Count(); ++i) {
        if (skills->GetRawBuffer()[i].id == skillID) {
          level = skills->GetRawBuffer()[i].level;
          break;
        }
      }
    }
  }
  // A record at level 2 with one cached card for the same hero and skill reports 3.
  return level + GetCacheLevel(GetSlotID(slotIndex), skillID);
}

std::int32_t SkillBuildData::GetSlotUpCount(std::int32_t slotIndex) {
  if (slotIndex < 0 || slotIndex >= world->heroList.Count()) return 0;
  return world->heroList.Ref(slotIndex).actor.skillLevelUp;
}

bool SkillBuildData::CheckCondition(std::int32_t slotIndex, std::int32_t skillID, std::int32_t level) {
  return GetSkillLevel(slotIndex, skillID) >= level;
}

bool SkillBuildData::CheckOtherCondition(std::int32_t, config::BuildCondition cond, std::int32_t value) {
  switch (cond) {
    case config::BuildCondition::None:
      return true;
    case config::BuildCondition::NoMapID:
      return value != world->map.mapId;
    case config::BuildCondition::FriendAwakeEnergy:
      for (int i = 0; i < world->heroList.Count(); ++i) {
        const HeroEntity& hero = world->heroList.Ref(i);
        if (hero.heroId > 0 && hero.actor.energy.max > 0) return true;
      }
      return false;
    // A condition not handled above counts as unmet.
    default:
      return false;
  }
}

void SkillBuildData::ApplyCard(BattleWorld& w, const SkillCard& card) {
  const std::int32_t slot = GetSlotIndex(card.heroId);
  // Slots were recorded at construction, so the index is checked again against the hero count of
  // the world passed in. A card with no matching hero is logged and dropped.
  if (slot < 0 || slot >= w.heroList.Count()) {
    core::Log::Error("[SkillBuildData] " + std::to_string(card.ID) + " 公共技能（食物 金币技）的实施 ApplyCard 尚未实施！");
    return;
  }
  HeroEntity& hero = w.heroList.Ref(slot);
  if (!hero.actor.skilList) {
    hero.actor.skilList = std::make_shared<SkillHelper::SkillList>(32, &SkillData::Reset, &SkillData::Reindex);
  }
  // Held: a process started by the card may replace the hero's list.
  std::shared_ptr<SkillHelper::SkillList> skills = hero.actor.skilList;
  SkillBuildHelper::ApplyCard(skills.get(), hero.actor, card, *w.processManager);
}

// Grows on demand: index 3 on empty storage creates four lists, and a negative index means 0. A
// later call may resize the storage, so don't hold the reference across calls.
std::vector<SkillCard>& SkillBuildData::GetSlotCandidate(std::int32_t index, bool clear) {
  if (index < 0) index = 0;
  if (static_cast<std::size_t>(index) >= _slotCandidates.size()) _slotCandidates.resize(static_cast<std::size_t>(index) + 1);
  std::vector<SkillCard>& list = _slotCandidates[static_cast<std::size_t>(index)];
  if (clear) list.clear();
  return list;
}

// Later lists move down by one, so indexes taken before the call no longer fit; an index out of
// range is ignored.
void SkillBuildData::RemoveCandidate(std::int32_t index) {
  if (index < 0 || index >= GetCandidateCount()) return;
  _slotCandidates.erase(_slotCandidates.begin() + index);
}

// ---- SimulateSkillBuildData -----------------------------------------------------------

SimulateSkillBuildData::SimulateSkillBuildData(const SkillBuildData& data) : SkillBuildData(data) {
  _slotCandidates.clear();
  for (const auto& [hero, slot] : _heroSlots) {
    Cell cell;
    // The qualified call matters: the simulation's own GetSlotUpCount reads _cells, which has no
    // entry for this slot yet, and would return 0.
    cell.upCount = SkillBuildData::GetSlotUpCount(slot);
    if (SkillHelper::SkillList* skills = GetSlotSkills(slot)) {
      for (int i = 0; i < skills->Count(); ++i) {
        const SkillData& s = skills->GetRawBuffer()[i];
        // The first record of an id wins, as in SkillBuildData::GetSkillLevel.
        if (s.id > 0 && !cell.skills.count(s.id)) cell.skills[s.id] = s.level;
      }
    }
    _cells[slot] = std::move(cell);
  }
}

std::int32_t SimulateSkillBuildData::GetSlotUpCount(std::int32_t slotIndex) {
  const auto it = _cells.find(slotIndex);
  return it == _cells.end() ? 0 : it->second.upCount;
}

std::int32_t SimulateSkillBuildData::GetSkillLevel(std::int32_t slotIndex, std::int32_t skillID) {
  std::int32_t level = 0;
  const auto it = _cells.find(slotIndex);
  if (it != _cells.end()) {
    const auto s = it->second.skills.find(skillID);
    if (s != it->second.skills.end()) level = s->second;
  }
  return level + GetCacheLevel(GetSlotID(slotIndex), skillID);
}

bool SimulateSkillBuildData::CheckCondition(std::int32_t slotIndex, std::int32_t skillID, std::int32_t level) {
  return GetSkillLevel(slotIndex, skillID) >= level;
}

// Changes only the slot's cell. LvUp adds one level, starting from 0 for a skill not yet held,
// while Add sets the card's level: a skill at 2 becomes 3 with LvUp, but 1 with an Add card of
// level 1. Other sources just raise upCount.
void SimulateSkillBuildData::ApplyCard(BattleWorld&, const SkillCard& card) {
  const std::int32_t slot = GetSlotIndex(card.heroId);
  if (slot < 0) return;
  Cell& cell = _cells[slot];
  cell.upCount += 1;
  if (card.source == SkillCardSource::LvUp) {
    cell.skills[card.ID] += 1;
  } else if (card.source == SkillCardSource::Add) {
    cell.skills[card.ID] = card.level;
  }
}

std::vector<SkillCard> SimulateSkillBuildData::BuildAllSlotCards(bool allowNew) {
  return SkillBuildHelper::BuildAllSlotCards(*this, allowNew);
}

// ---- SkillCardResult ---------------------------------------------------------------------

SkillCard SkillCardResult::Get(std::int32_t cardID) const {
  // The first match is returned as a copy; if there is none, the caller gets a default-made card.
  for (const SkillCard& c : Cards) {
    if (c.ID == cardID) return c;
  }
  return SkillCard();
}

}  // namespace battle
