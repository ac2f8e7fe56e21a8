/*
 * Holds the program's one SkillServices, the effects a skill process plays on a cast, and the
 * timing rules of shooting skills. A shooter asks BeforeShot once per frame, fires when it answers
 * true and then calls AfterShot, which books the shot and sets the next wait. The state between
 * frames lives in SkillData: cdRemain is the wait, cdRunTime the wind-up's age, charge the shots
 * fired in the current volley and rockState the wind-up's stage. Calls to the display go through
 * service slots, which are tested before use because they may be empty.
 */
#include "battle/skill/SkillShootBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/core/Actor.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleDisplay.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/core/SkillStats.h"
#include "battle/skill/SkillHelper.h"
#include "battle/skill/SkillServices.h"

namespace battle {

SkillServices& SkillServices::Installed() {
  static SkillServices services;
  return services;
}

namespace detail_SkillShootBase {
// A flipX of 0 means no side was chosen and leaves the facing alone. Sync runs only after a real
// change, so the display follows the new facing.
void Face(BattleWorld& world, SkillData& skill, Actor& owner) {
  if (skill.flipX != 0 && owner.body.facing != skill.flipX && SkillShootRules::ShouldFace(skill)) {
    owner.body.facing = skill.flipX;
    if (SkillServices::Installed().Sync) SkillServices::Installed().Sync(world, owner);
  }
}

// ForbidActSkill spares basic attacks, while Dead and ForbidSkill stop every skill. A status
// without values holds nothing back.
bool HeldBack(const SkillData& skill, const Actor& owner) {
  const Status& st = owner.status;
  if (!st.hasValues) return false;
  return st.Get(config::StatusTag::Dead) >= 1 || st.Get(config::StatusTag::ForbidSkill) >= 1 ||
         (st.Get(config::StatusTag::ForbidActSkill) >= 1 && !HasFlag(skill.tags, config::SkillTag::BasicAttack));
}

// An aim of this value skips the enemy search in BeforeShot, so the wind-up starts without a
// target.
constexpr std::int32_t kAimPlayer = 17;
}  // namespace detail_SkillShootBase

// ---- the base's cast effects ------------------------------------------------------

void SkillProcess::PlayCastFX(SkillData& skill, Actor& owner, std::int32_t flag) {
  // Bit 2 of flag leaves out the attached effect and bit 1 the animation; with flag 3 only the
  // shake and the sound remain.
  BattleWorld& world = GetWorld();
  SkillServices& s = SkillServices::Installed();
  if (skill.shakeID != 0 && s.PlayShake) s.PlayShake(world, skill.shakeID);
  if ((flag & 2) == 0 && !skill.vfx.empty()) {
    const auto& attach = BuffServices::Installed().SetAttachModel;
    const auto& scale = BuffServices::Installed().SetScale;
    if (attach) {
      std::shared_ptr<IModelObject> obj = attach(world, owner, skill.vfx, false);
      const float sc = owner.body.scale;
      if (obj && scale) scale(*obj, {sc, sc, sc});
    }
  }
  if (!skill.sfx.empty() && world.Audio()) world.Audio()->PlaySound(skill.sfx, AudioType::Sound, skill.precast);
  if ((flag & 1) != 0) return;
  // A skill with a wind-up had its action played when BeforeShot started it, so it is not played
  // again here. Later shots of a volley, with charge above 0, use action2 if there is one.
  std::string anim = skill.rock <= 0 ? skill.action : std::string();
  if (skill.charge > 0 && !skill.action2.empty()) anim = skill.action2;
  if (!anim.empty() && s.PlayAnim) {
    s.PlayAnim(world, owner, anim, false, skill.charge == 0 ? SkillAnimMode::Force : SkillAnimMode::Atomic);
  }
}

void SkillProcess::CastBuff(SkillData& skill, Actor& owner) {
  // Copied first: a buff's start hook may change the skill list holding `skill`.
  const std::vector<std::int32_t> ids = skill.buffList;
  const UID caster = skill.uid;
  for (std::int32_t id : ids) BuffHelper::AddBuff(GetWorld(), caster, nullptr, owner, id, -1);
}

void SkillProcess::SetFacing(SkillData& skill, Actor& owner) {
  // Only the first shot of a volley turns the owner; later ones keep the facing.
  if (skill.charge != 0) return;
  detail_SkillShootBase::Face(GetWorld(), skill, owner);
}

// ---- the shooting rules ----------------------------------------------------------

bool SkillShootRules::ShouldFace(const SkillData& skill) {
  return (HasFlag(skill.tags, config::SkillTag::Active) || HasFlag(skill.tags, config::SkillTag::Extra)) &&
         !HasFlag(skill.tags, config::SkillTag::NoFace);
}

// Answers whether the wait is over. cdStop freezes the wait, while disable lets it run and only
// withholds the answer. On the frame it ends, cdRemain may go below 0, such as 0.25 - 0.5 = -0.25;
// a shot in that frame adds its next wait to this, so the excess time is not lost. Without a shot
// the next call sets it to 0.
bool SkillShootRules::ProcessCD(SkillData& skill, Actor&, float deltaTime) {
  if (skill.cdStop) return false;
  if (skill.cdRemain <= 0) {
    skill.cdRemain = 0;
    return !skill.disable;
  }
  skill.cdRemain -= deltaTime;
  return !skill.disable && skill.cdRemain <= 0;
}

void SkillShootRules::ProcessPostFire(SkillData& skill, Actor& owner, std::int32_t count) {
  if (detail_SkillShootBase::HeldBack(skill, owner) || skill.disable) return;
  skill.charge += std::max(count, 1);
  skill.castCount += 1;
  // With a charge total of 3, the first two shots each add interval; the third ends the volley,
  // adds the full cooldown and clears the wind-up so that the next volley starts a new one.
  if (skill.charge < SkillHelper::GetChargeTotal(skill)) {
    skill.cdRemain += skill.interval;
  } else {
    skill.charge = 0;
    skill.rockState = static_cast<std::int32_t>(RockState::None);
    skill.cdRemain += SkillHelper::GetCDTotal(skill, owner);
    skill.cdRunTime = 0;
  }
}

bool SkillShootRules::BeforeShot(BattleWorld& world, SkillData& skill, Actor& owner, float deltaTime, WindUpStart start) {
  using detail_SkillShootBase::kAimPlayer;
  // Counts before the cooldown test, so a wind-up keeps ageing while the skill waits.
  if (skill.rockState != static_cast<std::int32_t>(RockState::None)) skill.cdRunTime += deltaTime;
  if (!ProcessCD(skill, owner, deltaTime)) return false;
  if (skill.charge == 0) {
    if (skill.rock > 0 && skill.rockState == static_cast<std::int32_t>(RockState::None)) {
      if (skill.aim != kAimPlayer && !HasFlag(skill.tags, config::SkillTag::DryShoot)) {
        const float pct = owner.attribute ? static_cast<float>((*owner.attribute)[AttributeType::AtkRangePct]) : 0.0f;
        // An atkRange of 5 with a share of 0.2 reaches 6.
        const float range = skill.atkRange * (1 + pct);
        const bool air = HasFlag(skill.tags, config::SkillTag::Air);
        if (start == WindUpStart::WhenInRange) {
          // The plain shooters' wind-up begins with an enemy in reach; it aims at nobody yet.
          const auto& inRange = SkillServices::Installed().HasEnemyInRange;
          if (!inRange || !inRange(world, skill.aim, range, air, owner)) return false;
        } else {
          const auto& find = SkillServices::Installed().FindEnemy;
          const std::int32_t index = find ? find(world, skill.aim, range, air, owner) : -1;
          // rockState is still None here, so the search is repeated on the next ready frame.
          if (index < 0 || index >= world.enemyList.Count()) return false;
          const platform::Vector3 p = world.enemyList.Ref(index).actor.body.pos;
          // The shooting point depends on the side faced. It is first taken with side 0 to find
          // which side the target is on, then again with that side to get the true direction.
          const platform::Vector3 s0 = BulletHelper::CalShootPos(owner, skill.shootPoint, 0);
          skill.flipX = p.x - s0.x;
          const platform::Vector3 s1 = BulletHelper::CalShootPos(owner, skill.shootPoint, skill.flipX);
          const platform::Vector3 d{p.x - s1.x, p.y - s1.y, p.z - s1.z};
          const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
          // A target almost on the shooting point has no usable direction; the zero vector avoids
          // dividing by a length near 0.
          skill.aimDir = len > 1e-5f ? platform::Vector3(d.x / len, d.y / len, d.z / len) : platform::Vector3::Zero();
          detail_SkillShootBase::Face(world, skill, owner);
        }
      }
      skill.cdRunTime = 0;
      skill.rockState = static_cast<std::int32_t>(RockState::Rocking);
      if (!skill.action.empty() && SkillServices::Installed().PlayAnim) {
        SkillServices::Installed().PlayAnim(world, owner, skill.action, false, SkillAnimMode::Force);
      }
      // Cleared only after Face has used it, so this side is not applied again by a later
      // SetFacing.
      skill.flipX = 0;
    }
    // A wind-up begun in this call has age 0 and cannot finish in it: with rock 0.5 and frames of
    // 0.25 it finishes two frames later. With rock 0 it is done at once.
    const bool done = skill.cdRunTime >= skill.rock;
    skill.rockState = static_cast<std::int32_t>(done ? RockState::Finish : RockState::Rocking);
    if (!done) return false;
  }
  // Tested last, so cooldown and wind-up still advance while the owner is held back, and a
  // finished wind-up waits to fire.
  return !detail_SkillShootBase::HeldBack(skill, owner);
}

void SkillShootRules::AfterShot(BattleWorld& world, SkillData& skill, Actor& owner) {
  SkillStatsHelper::AddValue(world, owner.uid, SkillStats::Cast, skill.id, 1);
  ProcessPostFire(skill, owner, 1);
}

// Gives the shots left in the volley, and at least 1: a total of 4 with charge 1 gives 3. Skills
// without TriggerOnDead give 0.
std::int32_t SkillShootRules::ShotsOnDeath(const SkillData& skill) {
  if (!HasFlag(skill.tags, config::SkillTag::TriggerOnDead)) return 0;
  return std::max(SkillHelper::GetChargeTotal(skill) - skill.charge, 1);
}

}  // namespace battle
