/*
 * Keeps the shields on a unit's HP and its energy gauge. Adding and removing a shield only edit
 * the list and set flag bits; ApplyShiledTags later walks the list, tells the unit's processes and
 * erases what was removed. Until that call a removed shield still takes up a place in the list,
 * which is why the getters test the Remove bit. The energy methods are independent of this and
 * change only the actor's gauge.
 */
#include "battle/core/ShieldHelper.h"

#include <algorithm>

#include "battle/buff/BuffHelper.h"
#include "battle/core/BuffData.h"
#include "battle/core/Processes.h"
#include "battle/core/SkillData.h"

namespace battle {

namespace detail_ShieldHelper {
constexpr std::int32_t kAdd = static_cast<std::int32_t>(ShieldFlag::Add);
constexpr std::int32_t kRemove = static_cast<std::int32_t>(ShieldFlag::Remove);
constexpr std::int32_t kHide = static_cast<std::int32_t>(ShieldFlag::HideUIShow);

// The pointer leads into the shields vector and is valid only until a shield is added or erased.
Shield* FirstLive(HP& hp, std::int32_t id) {
  for (Shield& s : hp.shields) {
    if (s.id == id && (s.flag & kRemove) == 0) return &s;
  }
  return nullptr;
}

// Casting const away is harmless here, because the search only reads and the result is const
// again.
const Shield* FirstLive(const HP& hp, std::int32_t id) { return FirstLive(const_cast<HP&>(hp), id); }

void AnnounceToSkills(Actor& actor) {
  if (!actor.skilList) return;
  auto& skills = *actor.skilList;
  for (int i = 0; i < skills.Count(); ++i) {
    SkillData& skill = skills.Ref(i);
    if (skill.process && HasFlag(skill.tags, config::SkillTag::PostShield)) skill.process->OnShield(skill, actor);
  }
}

}  // namespace detail_ShieldHelper

void ShieldHelper::AddShiled(HP& hp, std::int32_t id, double value, double max, std::int32_t flag) {
  using namespace detail_ShieldHelper;
  if (max > 0 && value > max) value = max;
  for (Shield& s : hp.shields) {
    if (s.id == id) {
      s.max = std::max(s.max, max);
      // With 150 of 200 left, adding 100 with a max of 180 keeps the max at 200 and fills the
      // value to 200, not 250. The flag argument plays no part in a merge.
      s.value = std::min(s.value + value, s.max);
      return;
    }
  }
  if (hp.shields.capacity() == 0) hp.shields.reserve(3);
  hp.shields.push_back({id, value, max, flag | kAdd});
}

void ShieldHelper::RemoveShield(HP& hp, std::int32_t id) {
  for (Shield& s : hp.shields) {
    if (s.id == id) {
      // The entry is only marked, so that ApplyShiledTags can still announce its data before
      // erasing it.
      s.flag |= detail_ShieldHelper::kRemove;
      return;
    }
  }
}

double ShieldHelper::GetShieldCost(const HP& hp, std::int32_t id) {
  const Shield* s = detail_ShieldHelper::FirstLive(hp, id);
  return s ? s->max - s->value : 0;
}

double ShieldHelper::GetShieldMax(const HP& hp, std::int32_t id) {
  if (id != 0) {
    const Shield* s = detail_ShieldHelper::FirstLive(hp, id);
    return s ? s->max : 0;
  }
  double sum = 0;
  for (const Shield& s : hp.shields) {
    if ((s.flag & detail_ShieldHelper::kRemove) == 0) sum += s.max;
  }
  return sum;
}

double ShieldHelper::GetShieldRemain(const HP& hp, bool includeHide, std::int32_t id) {
  using namespace detail_ShieldHelper;
  double sum = 0;
  for (const Shield& s : hp.shields) {
    if ((s.flag & kRemove) != 0) continue;
    // This test comes before the id is compared, so asking for a hidden shield by id without
    // includeHide answers 0.
    if (!includeHide && (s.flag & kHide) != 0) continue;
    if (id != 0) {
      if (s.id == id) return s.value;
      continue;
    }
    sum += s.value;
  }
  return sum;
}

void ShieldHelper::ApplyShiledTags(Actor& actor, bool handleEvent) {
  using namespace detail_ShieldHelper;
  auto& shields = actor.hp.shields;
  // Hooks may change the list, so the size is read again each round and entries are reached by
  // index, not by reference.
  for (std::size_t i = 0; i < shields.size();) {
    if ((shields[i].flag & kRemove) != 0) {
      if (handleEvent) {
        // The hooks get a copy, which stays whole if they alter the list; its flag still has the
        // Remove bit and tells them what happened.
        actor.hp.postShield = shields[i];
        AnnounceToSkills(actor);
        BuffHelper::ProcessOnShield(actor);
      }
      // A hook may have changed the list; drop the shield if it is still there.
      if (i < shields.size() && (shields[i].flag & kRemove) != 0) shields.erase(shields.begin() + static_cast<std::ptrdiff_t>(i));
      // The index stays put, since erasing moves the next shield into this slot.
      continue;
    }
    if ((shields[i].flag & kAdd) != 0) {
      if (handleEvent) {
        actor.hp.postShield = shields[i];
        AnnounceToSkills(actor);
      }
      // Clearing the bit keeps the shield from being announced again next time.
      if (i < shields.size()) shields[i].flag &= ~kAdd;
    }
    ++i;
  }
}

void EnergyHelper::Update(Actor& actor, float delta) {
  Energy& e = actor.energy;
  if (e.max <= 0 || e.speed <= 0) return;
  // For example, speed 10, delta 0.5 and speedPct 0.2 add 6.
  e.val = std::min(e.val + e.speed * delta * (e.speedPct + 1.0f), e.max);
}

void EnergyHelper::Add(Actor& actor, float value) {
  Energy& e = actor.energy;
  if (e.max <= 0 || e.speed <= 0) return;
  e.val = std::min(e.val + value, e.max);
}

void EnergyHelper::Use(Actor& actor, float value) {
  Energy& e = actor.energy;
  if (e.max <= 0) return;
  // With val 30 and remain 10, a cost of 40 leaves 10, while a cost of 25 takes the other branch
  // and leaves 5.
  if (e.val - value <= 0 && e.remain < value) {
    e.val = e.remain;
  } else {
    e.val = std::max(e.val - value, 0.0f);
  }
}

}  // namespace battle
