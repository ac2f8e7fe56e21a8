/*
 * Gives the skill processes their common steps: finding a target or point, firing the bullet rows,
 * deciding whether a series goes on, and driving a bullet that hits by direct call. Searches go
 * through the replaceable slots of ProcessServices::Installed, and an empty slot yields a plain
 * fallback instead of a call. The functions keep no state of their own; what must last between
 * calls sits in the skill, the actors and the world's lists. Hooks run by a bullet can change
 * those lists, so the code copies what it loops over and looks bullets up again by uid.
 */
#include "battle/skill/process/SkillProcessUtils.h"

#include <cmath>

#include "battle/bullet/BulletHelper.h"
#include "battle/core/Actor.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/Processes.h"
#include "battle/core/SkillData.h"
#include "battle/skill/SkillHelper.h"
#include "battle/skill/SkillServices.h"
#include "battle/skill/process/ProcessServices.h"

namespace battle {

// One instance, built at the first call and shared by all callers. It is handed out by reference,
// so a slot replaced here changes the searches that follow.
ProcessServices& ProcessServices::Installed() {
  static ProcessServices services;
  return services;
}

namespace detail_SkillProcessUtils {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
}  // namespace detail_SkillProcessUtils

float SkillProcessUtils::Range(const SkillData& skill, const Actor& owner) {
  // An owner without attributes counts as a bonus of 0. With atkRange 30 and AtkRangePct 0.25 the
  // range is 37.5.
  const float pct = owner.attribute ? static_cast<float>((*owner.attribute)[AttributeType::AtkRangePct]) : 0.0f;
  return skill.atkRange * (1 + pct);
}

bool SkillProcessUtils::Air(const SkillData& skill) { return HasFlag(skill.tags, config::SkillTag::Air); }

float SkillProcessUtils::ResScale(const Actor&) { return 1.0f; }

std::int32_t SkillProcessUtils::Find(BattleWorld& world, std::int32_t aim, platform::Vector3 pos, float range, bool air,
                                     float minY) {
  const auto& find = ProcessServices::Installed().FindEnemy;
  if (!find) return -1;
  const std::int32_t index = find(world, aim, pos, range, air, minY);
  // An index outside the list becomes -1 too, so callers need to test only the sign before they
  // use Ref.
  return index >= 0 && index < world.enemyList.Count() ? index : -1;
}

std::int32_t SkillProcessUtils::FireRows(BattleWorld& world, SkillData& skill, Actor& owner, platform::Vector3 start,
                                         platform::Vector3 dir, std::int32_t target, bool enemySide, float delay) {
  // Copied first: a bullet's creation may reach hooks that change the owner's skill list.
  const auto rows = skill.bulletList;
  // Taken before the loop for the same reason, so that the loop no longer reads the skill.
  const std::int32_t skillId = skill.id;
  std::int32_t last = -1;
  for (const auto& row : rows) {
    if (!row) continue;
    last = BulletHelper::CreateBulletF(enemySide ? world.enemyBulletList : world.heroBulletList, world,
                                       enemySide ? IDType::EnemyBullet : IDType::HeroBullet, true, row.get(), owner.uid,
                                       owner.attribute.get(), skillId, start, dir, target, delay);
  }
  return last;
}

std::int32_t SkillProcessUtils::FireRows(BattleWorld& world, SkillData& skill, Actor& owner, platform::Vector3 start,
                                         platform::Vector3 dir, std::int32_t target, bool enemySide) {
  return FireRows(world, skill, owner, start, dir, target, enemySide, skill.precast);
}

std::int32_t SkillProcessUtils::HitRepeats(const SkillData& skill) {
  // Multiplied unsigned because signed overflow is undefined in C++. For example 65536 x 32768
  // becomes -2147483648, and a loop counting up to that runs zero times.
  const auto product =
      static_cast<std::uint32_t>(skill.parallel) * static_cast<std::uint32_t>(SkillHelper::GetChargeTotal(skill));
  return static_cast<std::int32_t>(product);
}

bool SkillProcessUtils::SeriesEnds(BattleWorld& world, SkillData& skill) {
  // The first shot of a series (charge 0) is never drawn for, and without a chargeRate or a random
  // source the series goes on.
  if (skill.charge <= 0 || skill.chargeRate <= 0 || !world.random) return false;
  // With a chargeRate of 0.7 a draw of 0.8 ends the series and one of 0.5 lets it continue. The
  // shoot processes return at once on true, without firing.
  if (world.random->NextDouble() > skill.chargeRate) {
    skill.charge = 99999;
    return true;
  }
  return false;
}

std::int32_t SkillProcessUtils::ShotMode(const SkillData& skill) {
  return skill.charge > 0 && skill.aimCharge >= 1 ? skill.aimCharge : skill.aim;
}

float SkillProcessUtils::SignedAngle(platform::Vector3 dir) {
  using namespace detail_SkillProcessUtils;
  const float lengths = dir.Magnitude();
  if (lengths < 1e-15f) return 0;
  float c = dir.x / lengths;
  // Rounding can push the quotient slightly past 1 or -1, where acos would give NaN.
  c = c > 1 ? 1 : (c < -1 ? -1 : c);
  const float a = std::acos(c) * kRad2Deg;
  // acos covers 0 to 180 only, so the sign comes from y: (-3, 3) gives 135 and (0, -2) gives -90.
  return dir.y < 0 ? -a : a;
}

bool SkillProcessUtils::PointByMode(BattleWorld& world, SkillData& skill, Actor& owner, std::int32_t mode,
                                    platform::Vector3& point) {
  using namespace detail_SkillProcessUtils;
  const ProcessServices& s = ProcessServices::Installed();
  const float range = Range(skill, owner);
  const platform::Vector3 pos = owner.body.pos;
  switch (mode) {
    case aim_mode::RandomPos:
      // Without a slot the point is the owner's own position; the density case below falls back to
      // the world's origin instead.
      point = s.GetRandomPosYAxis ? s.GetRandomPosYAxis(world, pos, range, kNoMinY) : pos;
      return true;
    case aim_mode::RandomX:
      point = s.GetRandomX ? s.GetRandomX(world, pos, range, kNoMinY) : pos;
      return true;
    case aim_mode::MaxDensity:
      point = s.GetMaxDensityPos
                  ? s.GetMaxDensityPos(world, Air(skill), world.Params().DefaultAimMaxDensityRange, pos.y + range, kNoMinY)
                  : platform::Vector3::Zero();
      return true;
    case aim_mode::Direction: {
      // The 90 makes an extraParam of 0 point straight up; 90 points left and -90 right.
      const float a = (skill.extraParam + 90) * kDeg2Rad;
      point = pos + platform::Vector3(std::cos(a), std::sin(a), 0) * skill.atkRange;
      return true;
    }
    default: {
      const std::int32_t index = Find(world, mode, pos, range, Air(skill));
      if (index < 0) return false;
      point = world.enemyList.Ref(index).actor.body.pos;
      return true;
    }
  }
}

// The tag is a count, so one mark has to be matched by exactly one removal in UnmarkAimed.
void SkillProcessUtils::MarkAimed(Actor& enemy) { enemy.status.Add(config::StatusTag::NoAimed, 1); }

// Works on list indexes, not uids, so the enemy list must keep its order between marking and this
// call. The vector is emptied at the end, which keeps a second call from taking a mark off twice.
void SkillProcessUtils::UnmarkAimed(BattleWorld& world, std::vector<std::int32_t>& enemyIndexes) {
  for (std::int32_t index : enemyIndexes) {
    if (index >= 0 && index < world.enemyList.Count())
      world.enemyList.Ref(index).actor.status.Remove(config::StatusTag::NoAimed, 1);
  }
  enemyIndexes.clear();
}

void SkillProcessUtils::FaceToward(BattleWorld& world, Actor& owner, float x) {
  // facing keeps the signed distance, not just a sign: an owner at x 2 turned toward -1 gets -3.
  // With a distance of 0 the old facing stays, and an unchanged value causes no sync.
  const float d = x - owner.body.pos.x;
  if (d != 0 && owner.body.facing != d) {
    owner.body.facing = d;
    if (SkillServices::Installed().Sync) SkillServices::Installed().Sync(world, owner);
  }
}

// The bullet remains in the hero list until InstantEnd takes it out, so a caller that receives a
// uid has to finish with that call. Rows after the first are not used.
std::int32_t SkillProcessUtils::InstantBullet(BattleWorld& world, SkillData& skill, Actor& owner) {
  if (skill.bulletList.empty() || !skill.bulletList.front()) return -1;
  const auto row = skill.bulletList.front();
  return BulletHelper::CreateBulletF(world.heroBulletList, world, IDType::HeroBullet, true, row.get(), owner.uid,
                                     owner.attribute.get(), skill.id, platform::Vector3::Zero(), platform::Vector3::Up(), 0, 0);
}

BulletEntity* SkillProcessUtils::FindInstant(BattleWorld& world, std::int32_t uid) {
  if (uid == -1) return nullptr;
  BulletEntity& b = world.GetBullet(uid);
  // A slot can hold a different bullet by now, so the Ins part of the uid must match as well. The
  // pointer is good only until the list changes.
  return b.uid.value != 0 && b.uid.Ins() == UID(uid).Ins() ? &b : nullptr;
}

void SkillProcessUtils::InstantHit(BattleWorld& world, std::int32_t uid, Actor& target) {
  BulletEntity* b = FindInstant(world, uid);
  if (!b) return;
  b->actor.body.pos = target.body.pos;
  // Copied: a hook may move the bullet record.
  const std::vector<BulletProcess*> processes = b->processList;
  for (BulletProcess* p : processes) {
    // Looked up before each hook, since the previous one may have removed the bullet; the
    // remaining hooks are then skipped.
    BulletEntity* cur = FindInstant(world, uid);
    if (!cur) return;
    if (p) p->OnHit(*cur, target);
  }
}

void SkillProcessUtils::InstantEnd(BattleWorld& world, std::int32_t uid) {
  BulletEntity* b = FindInstant(world, uid);
  if (!b) return;
  const std::vector<BulletProcess*> processes = b->processList;
  for (BulletProcess* p : processes) {
    BulletEntity* cur = FindInstant(world, uid);
    if (!cur) return;
    if (p) p->OnDead(*cur);
  }
  // The death hooks may already have removed the bullet, and its index may have changed, so both
  // are read afresh.
  if (BulletEntity* cur = FindInstant(world, uid)) world.heroBulletList.RemoveAt(cur->uid.Index());
}

}  // namespace battle
