// The ten weapon kinds of mini-game 75 by id (skill id n is MiniGame75Skill<n>): where each kind's
// bullets start, how many it fires per shot and where to, which bullet kind it makes, and what
// the bits of its SpecialSkill add.
//
//   1 gun: SkillCount side by side, 30 apart; bit 2 a fan of 9 on the first step, bit 1 a split at the first hit
//   2 bouncer: bit ≠ 0 spits SpitBulletCount bullets across its way at its hit
//   3 dragons: 9 a shot with a special value, else SkillCount
//   4 orbs: straight up, or (bit 1) a ring orbiting the hero
//   5 thunder orbs: lightning at each hit, or (special) three random strikes
//   6 mines: thrown to free spots; bit 2 explosive, bit 1 red lasers
//   7 stone fists: bouncing, growing
//   8 swords: seeking
//   9 waves: two separated directions a burst
//   10 aura: on the hero; bit 1 a follow-up projectile
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/mg75/MiniGame75Bullet6.h"
#include "minigame/mg75/MiniGame75Hero.h"

namespace minigame {

class MiniGame75Bullet1;

// The fixed factory table of the skill kinds: a new object of kind `id`, or null for an id the
// table lacks (the registry logs it and leaves the slot empty).
std::shared_ptr<MiniGame75SkillBase> MakeMiniGame75Skill(std::int32_t id);

// Every bullet of the skill's list has its creation time moved on by the paused time.
void CompensateSkillBullets(MiniGame75SkillBase& skill, float pausedDuration);
// The per-frame step of the skill's bullet at `index` (a bullet may leave the list in its step).
void StepBullet(MiniGame75SkillBase& skill, std::size_t index);

// The directions (y up) of a fan of n bullets spread over 45 degrees around `baseDegrees`; one
// bullet flies along the base angle.
std::vector<platform::Vector2> FanDirections(float baseDegrees, std::int32_t n);

class MiniGame75Skill1 : public MiniGame75SkillBase {
 public:
  void ExecuteSingleBurst() override;
  void SpawnSkill(platform::Vector2 position, platform::Vector2 dir, std::int32_t specialSkill, std::int32_t lastHitGroupId);
  void DoSpecialSkill(platform::Vector2 pos, std::int32_t lastHitGroupId);  // the split
  void DoSpecialSkill2(platform::Vector2 pos);                              // the fan of 9
  float spacing = 30;
  float splitSpacing = 0.15f;
};

class MiniGame75Skill2 : public MiniGame75SkillBase {
 public:
  void ExecuteSingleBurst() override;
  void SpawnSkill(platform::Vector2 position, std::int32_t specialSkill);
  void DoSpecialSkill(platform::Vector2 pos, platform::Vector2 incomeDir, std::int32_t lastHitGroupId);  // the spit
  float splitSpacing = 0.5f;
};

class MiniGame75Skill3 : public MiniGame75SkillBase {
 public:
  void ExecuteSingleBurst() override;
};

class MiniGame75Skill4 : public MiniGame75SkillBase {
 public:
  void Update() override;
  void ExecuteSingleBurst() override;
  void SpawnSkill(platform::Vector2 position, std::int32_t specialSkill, std::int32_t index);
  bool IsOrbitMode = false;

 private:
  void OrbitStep();
};

class MiniGame75Skill5 : public MiniGame75SkillBase {
 public:
  void ExecuteSingleBurst() override;
  void TriggerLightningAtPosition(platform::Vector2 t);
};

class MiniGame75Skill6 : public MiniGame75SkillBase {
 public:
  void Update() override;
  void ExecuteSingleBurst() override;
  // Up to ten tries of a spot with no live mine within 150; else the tenth.
  platform::Vector2 GetRandomMinePosition() const;
  void SpawnSkill(platform::Vector2 position, std::int32_t specialSkill);
  void DoSpecialSkill1();  // red lasers
  void DoSpecialSkill2();  // explosive mines
  bool IsExplosiveSkillActivated() const { return isExplosiveSkillActivated; }
  bool IsRed() const { return isRed; }
  bool isExplosiveSkillActivated = false;
  bool isRed = false;
};

class MiniGame75Skill7 : public MiniGame75SkillBase {
 public:
  void ExecuteSingleBurst() override;
};

class MiniGame75Skill8 : public MiniGame75SkillBase {
 public:
  void ExecuteSingleBurst() override;
};

class MiniGame75Skill9 : public MiniGame75SkillBase {
 public:
  platform::Task<> ExecuteBurstFire() override;
  std::vector<platform::Vector2> GetSeparatedTwoDirections(platform::Vector2 p) const;
};

class MiniGame75Skill10 : public MiniGame75SkillBase {
 public:
  void ExecuteSingleBurst() override;
  void SpawnSkill(platform::Vector2 position, platform::Vector2 dir, std::int32_t specialSkill);
};

}  // namespace minigame
