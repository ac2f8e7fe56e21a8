/*
 * Moves a skill's rockState through None, Rocking, Finish, Casting, Uncasting and back to None,
 * with cdRunTime as the clock of the current phase. BeginWindUp starts the run and Step advances
 * it by time, but the change from Finish to Casting is made in AfterFirstShot. PostFire has to
 * come after that call, because it holds the cooldown only when it finds the skill already in
 * Casting. A channelling Ultimate keeps the owner's other skills disabled from the wind-up to the
 * end of Uncasting.
 */
#include "battle/skill/SkillCastCycle.h"

#include <algorithm>

#include "battle/core/Actor.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/skill/SkillShootBase.h"

namespace battle {

namespace detail_SkillCastCycle {
// The numbers do not follow the order of the phases: Finish is 4 but comes between Rocking (1) and
// Casting (2), so states are compared for equality, not by size.
constexpr std::int32_t kNone = static_cast<std::int32_t>(RockState::None);
constexpr std::int32_t kRocking = static_cast<std::int32_t>(RockState::Rocking);
constexpr std::int32_t kCasting = static_cast<std::int32_t>(RockState::Casting);
constexpr std::int32_t kUncasting = static_cast<std::int32_t>(RockState::Uncasting);
constexpr std::int32_t kFinish = static_cast<std::int32_t>(RockState::Finish);

// Dead and ForbidSkill stop every skill, while ForbidActSkill still lets a basic attack through.
bool HeldBack(const SkillData& skill, const Actor& owner) {
  const Status& st = owner.status;
  return st.Get(config::StatusTag::Dead) >= 1 || st.Get(config::StatusTag::ForbidSkill) >= 1 ||
         (st.Get(config::StatusTag::ForbidActSkill) >= 1 && !skill.IsBasicAttack());
}
}  // namespace detail_SkillCastCycle

float SkillCastCycle::EffectiveCastTime(const SkillData& skill, const Actor& owner) {
  return SkillHelper::GetCastingTotal(skill, owner);
}

void SkillCastCycle::RestartCooldown(SkillData& skill, const Actor& owner) {
  skill.charge = 0;
  skill.cdRemain = SkillHelper::GetCDTotal(skill, owner);
  skill.cdStop = false;
  if (skill.manualFlag > static_cast<std::int32_t>(ManualFlag::None)) {
    skill.manualFlag = static_cast<std::int32_t>(ManualFlag::Wait);
  }
}

void SkillCastCycle::BeginWindUp(SkillHelper::SkillList* list, SkillData& skill, Actor& owner) {
  // A second call during a run must not set the clock back to 0.
  if (skill.rockState != detail_SkillCastCycle::kNone) return;
  skill.cdRunTime = 0;
  skill.rockState = detail_SkillCastCycle::kRocking;
  // Step reaches EnableOthers by way of Casting, so an Ultimate without a channel would leave the
  // others disabled.
  if (skill.IsUltimate() && EffectiveCastTime(skill, owner) > 0) DisableOthers(list, skill, owner);
}

void SkillCastCycle::AfterFirstShot(SkillData& skill, const Actor& owner) {
  if (skill.rockState != detail_SkillCastCycle::kFinish || EffectiveCastTime(skill, owner) <= 0) return;
  skill.rockState = detail_SkillCastCycle::kCasting;
  skill.cdRunTime = 0;
}

// For a held back or disabled skill nothing changes, not even the charge. With a charge total of 3
// and an interval of 0.2, the first two single shots each add 0.2 to cdRemain and the third
// restarts the cooldown. A count of 0 still charges 1.
void SkillCastCycle::PostFire(SkillData& skill, Actor& owner, std::int32_t count) {
  if (detail_SkillCastCycle::HeldBack(skill, owner) || skill.disable) return;
  skill.charge += std::max(count, 1);
  skill.castCount += 1;
  if (skill.charge < SkillHelper::GetChargeTotal(skill)) {
    skill.cdStop = false;
    skill.cdRemain += skill.interval;
  } else if (skill.rockState == detail_SkillCastCycle::kCasting) {
    // The cooldown waits for the end of the channel, which restarts it.
    skill.cdStop = true;
  } else {
    RestartCooldown(skill, owner);
  }
}

void SkillCastCycle::Step(BattleWorld& world, SkillHelper::SkillList* list, SkillData& skill, Actor& owner,
                          float deltaTime) {
  using namespace detail_SkillCastCycle;
  if (skill.rockState != kNone) skill.cdRunTime += deltaTime;
  if (skill.rockState == kRocking && skill.cdRunTime >= skill.rock) skill.rockState = kFinish;
  // The cast time is worked out again on each call, so a change of the owner's attributes moves
  // the end of a running channel.
  if (skill.rockState == kCasting && EffectiveCastTime(skill, owner) <= skill.cdRunTime) {
    RestartCooldown(skill, owner);
    skill.rockState = kUncasting;
    skill.cdRunTime = 0;
    // Copied: the graph may change the owner's skill list, and with it `skill`'s place.
    const UID uid = skill.uid;
    SkillHelper::PostEvent(skill, GameSkillEvent::PostShoot);
    // A skill's place in its owner's list is its uid's sub field (the index is the owner's).
    const int place = uid.Sub();
    SkillData& again = list && place < list->Count() ? list->Ref(place) : skill;
    // Another uid in that place means the skill was moved or removed, and a stranger must not be
    // advanced.
    if (again.uid != uid) return;
    // The extra pass with no time lets a recovery of 0 end in this same frame.
    return Step(world, list, again, owner, 0);
  }
  if (skill.rockState == kUncasting && skill.cdRunTime >= world.Params().BattleUncastingGlobalCD) {
    skill.rockState = kNone;
    skill.cdRunTime = 0;
    EnableOthers(list, skill);
  }
}

void SkillCastCycle::DisableOthers(SkillHelper::SkillList* list, const SkillData& skill, Actor& owner) {
  if (!list) return;
  for (int i = 0; i < list->Count(); ++i) {
    SkillData& other = list->GetRawBuffer()[i];
    if (other.uid == skill.uid && other.id == skill.id) continue;
    other.disable = true;
    if (other.rockState == detail_SkillCastCycle::kCasting &&
        other.manualFlag == static_cast<std::int32_t>(ManualFlag::None)) {
      RestartCooldown(other, owner);
      SkillHelper::PostEvent(other, GameSkillEvent::PostShoot);
    }
  }
}

void SkillCastCycle::EnableOthers(SkillHelper::SkillList* list, const SkillData& skill) {
  if (!list) return;
  for (int i = 0; i < list->Count(); ++i) {
    SkillData& other = list->GetRawBuffer()[i];
    if (other.uid == skill.uid && other.id == skill.id) continue;
    other.disable = false;
    // A ready skill starts a fresh series; one still cooling down or paused keeps its charge.
    if (!other.cdStop && other.cdRemain <= 0) other.charge = 0;
  }
}

}  // namespace battle
