// The shooting skill processes' base: the wind-up (rock) with its target
// search, the cooldown and burst bookkeeping around DoShoot, and the last
// shots of a skill that fires when its owner dies. The generic form reads the
// row's parameters like every SkillProcessOf.
//
//   class Skill1001 : public battle::SkillShootBase {
//     bool DoShoot(battle::SkillData& s, battle::Actor& owner, std::int32_t n) override { ... }
//   };
#pragma once

#include <cstdint>

#include "battle/core/ProcessOf.h"
#include "battle/core/Processes.h"

namespace battle {

enum class RockState : std::int32_t { None = 0, Rocking = 1, Casting = 2, Uncasting = 3, Finish = 4 };

// How a wind-up begins: the plain shooters only ask whether an enemy is in reach; the
// generic ones aim at the enemy their search finds and turn their owner toward it.
enum class WindUpStart { WhenInRange, AimAtSearched };

class SkillShootRules {
 public:
  // One frame of a shooting skill; `shoot` is the process's DoShoot.
  template <class P>
  static void Update(P& process, SkillData& skill, Actor& owner, float deltaTime, WindUpStart start = WindUpStart::WhenInRange) {
    if (!BeforeShot(process.GetWorld(), skill, owner, deltaTime, start)) return;
    if (process.DoShoot(skill, owner, 1)) AfterShot(process.GetWorld(), skill, owner);
  }
  template <class P>
  static void Dead(P& process, SkillData& skill, Actor& owner) {
    const std::int32_t n = ShotsOnDeath(skill);
    for (std::int32_t i = 0; i < n; ++i) process.DoShoot(skill, owner, 1);
  }
  // Steps 1 to 4: whether the shot is due this frame.
  static bool BeforeShot(BattleWorld& world, SkillData& skill, Actor& owner, float deltaTime,
                         WindUpStart start = WindUpStart::WhenInRange);
  static void AfterShot(BattleWorld& world, SkillData& skill, Actor& owner);
  // 0 for a skill that does not fire on death, else the burst's remaining shots (at least 1).
  static std::int32_t ShotsOnDeath(const SkillData& skill);
  // Active or Extra, and not NoFace.
  static bool ShouldFace(const SkillData& skill);
  // Cooldown step: whether the skill is ready.
  static bool ProcessCD(SkillData& skill, Actor& owner, float deltaTime);
  // Burst bookkeeping after a shot of `count` bullets.
  static void ProcessPostFire(SkillData& skill, Actor& owner, std::int32_t count);
};

class SkillShootBase : public SkillProcess {
 public:
  using SkillProcess::SkillProcess;
  virtual bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) = 0;
  void OnUpdate(SkillData& skill, Actor& owner, float deltaTime) override {
    SkillShootRules::Update(*this, skill, owner, deltaTime);
  }
  void OnDead(SkillData& skill, Actor& owner) override { SkillShootRules::Dead(*this, skill, owner); }
};

template <class C, class B = EmptyBlackBoard>
class SkillShootBaseOf : public SkillProcessOf<C, B> {
 public:
  using SkillProcessOf<C, B>::SkillProcessOf;
  virtual bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) = 0;
  void OnUpdate(SkillData& skill, Actor& owner, float deltaTime) override {
    SkillShootRules::Update(*this, skill, owner, deltaTime, WindUpStart::AimAtSearched);
  }
  void OnDead(SkillData& skill, Actor& owner) override { SkillShootRules::Dead(*this, skill, owner); }
};

}  // namespace battle
