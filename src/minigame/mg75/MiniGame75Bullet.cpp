/*
 * Tests a bullet against the chain's segments and carries out its hits: damage, buffs, numbers and
 * effects, at most one hit per group in each test. Bullets live in the BulletList of their skill,
 * which is found through the hero by BaseSkillId, and both stepping and destroying go through that
 * list. Lifetimes are measured in real time from CreateTime, so a pause has to be added back.
 */
#include "minigame/mg75/MiniGame75Bullet.h"

#include <algorithm>
#include <cmath>

#include "minigame/mg75/MiniGame75Buffs.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "minigame/mg75/MiniGame75Hero.h"
#include "minigame/mg75/MiniGame75Skills.h"
#include "minigame/mg75/Snake75Chain.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace minigame {

std::mt19937& MiniGame75BulletBase::Random() {
  // Seeded from the engine's generator (a headless run's fixed seed, the clock's on a device).
  static std::mt19937 rand(platform::Random::Shared().NextUInt());
  return rand;
}

bool MiniGame75BulletBase::ShouldDestroyByTime() const {
  // A BulletAliveTime of -1 means no time limit.
  return BulletAliveTime != -1 && platform::Time::RealtimeSinceStartup() - CreateTime >= BulletAliveTime;
}

bool MiniGame75BulletBase::CheckCollision(const platform::GObject& bullet, std::int32_t type, std::int32_t lastHitGroupId) {
  MiniGame75Helper& h = MiniGame75Helper::Get();
  const float now = platform::Time::RealtimeSinceStartup();
  groupDict.clear();
  // Stamping this group as just hit spares it for one BulletTickTime; with a tick time of 0 the
  // stamp has no effect.
  if (lastHitGroupId != -1) groupLastHitTime[lastHitGroupId] = now;
  // Collecting hurts nobody: the list is walked as it is.
  for (const auto& p : h.monsterList) {
    if (!p || !MiniGame75Helper::CheckCollision(bullet, *p, type) || IsOutside({p->X(), p->Y()})) continue;
    const bool known = std::any_of(groupDict.begin(), groupDict.end(), [&](const auto& e) { return e.first == p->nGroup; });
    // The first touching segment in list order stands for its whole group.
    if (!known) groupDict.emplace_back(p->nGroup, std::static_pointer_cast<Snake75Part>(p));
  }
  bool hit = false;
  if (groupDict.empty()) return false;
  // The hurts below may run other steps: they walk this test's groups as collected.
  const auto groups = groupDict;
  for (const auto& [group, segment] : groups) {
    if (BulletTickTime > 0) {
      const auto last = groupLastHitTime.find(group);
      if (last != groupLastHitTime.end() && now - last->second < BulletTickTime) continue;
    }
    const bool critical = NextDouble() < static_cast<double>(CriticalHitRate);
    const float finalDamage = critical ? Attack * CriticalHitDamage : Attack;
    const auto damage = static_cast<std::int32_t>(finalDamage);
    segment->Hurt(damage, BaseSkillId);
    if (MiniGame75SkillBase* skill = OwnerSkill()) skill->AddDamage(static_cast<std::int64_t>(finalDamage));
    MiniGame75BuffEffectManager::ApplySkillBuffs(segment, BuffTypes, damage);
    OnHitEnemy(segment, critical, finalDamage);
    const platform::Vector2 pos{segment->X(), segment->Y()};
    h.ShowDamageText(pos, damage, critical);
    const auto [page, duration] = GetHitVfxConfig();
    if (page > 0) h.ShowHitVfx(pos, page, duration);
    if (BulletTickTime > 0) groupLastHitTime[group] = now;
    hit = true;
  }
  // Counts every group touched, including those skipped for their tick time, once at least one was
  // hurt; -1 turns the counting off.
  if (hit && ThroughCount != -1) CurrentThroughCount += static_cast<std::int32_t>(groups.size());
  return hit;
}

MiniGame75SkillBase* MiniGame75BulletBase::OwnerSkill() const {
  const MiniGame75Hero* hero = MiniGame75Helper::Get().Hero();
  return hero && hero->SkillMgr ? hero->SkillMgr->GetSkill(BaseSkillId) : nullptr;
}

void MiniGame75BulletBase::DestroyBullet() {
  MiniGame75SkillBase* skill = OwnerSkill();
  if (!skill) return;
  auto& list = skill->BulletList;
  const auto it = std::find_if(list.begin(), list.end(), [this](const auto& b) { return b.get() == this; });
  // A bullet already out of the list is left alone, so a second call does nothing.
  if (it == list.end()) return;
  // The list may hold the last reference; without this copy the erase could free the bullet before
  // Dispose.
  const std::shared_ptr<MiniGame75BulletBase> self = *it;
  list.erase(it);
  self->Dispose();
}

// Degrees from the positive y axis towards positive x: (0, 1) gives 0 and (1, 0) gives 90.
float MiniGame75Rotation(platform::Vector2 dir) { return std::atan2(dir.x, dir.y) * 180.0f / 3.14159265358979f; }

// Moving CreateTime keeps the age unchanged: created at 100 and paused from 102 to 112, a bullet
// is still 2 seconds old.
void CompensateSkillBullets(MiniGame75SkillBase& skill, float pausedDuration) {
  for (const auto& bullet : skill.BulletList)
    if (bullet) bullet->CreateTime += pausedDuration;
}

void StepBullet(MiniGame75SkillBase& skill, std::size_t index) {
  if (index >= skill.BulletList.size()) return;
  // The copied pointer keeps the bullet alive if its step removes it from the list.
  const std::shared_ptr<MiniGame75BulletBase> bullet = skill.BulletList[index];
  if (bullet) bullet->UpdateBullet();
}

}  // namespace minigame
