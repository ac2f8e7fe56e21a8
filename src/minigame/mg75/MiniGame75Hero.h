// The hero of mini-game 75 and the framework of its weapon skills. The hero stands at the bottom
// of the play field, is dragged left and right (x held within 100 to 800), carries a skill manager
// and a buff manager, and plays a skeletal animation whose attack speed follows the basic gun's
// cool-down (0.6 / cool-down, held within 0.5 to 4); a card pause freezes it.
//
// MiniGame75SkillBase holds what cards give a weapon, adds upgrade cards to it, decides when it
// fires (cool-down, and the range test, which compares the nearest segment's distance with the
// square of Range), runs a burst of shots after the hero's attack wind-up, and offers the target
// searches the kinds aim with.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "minigame/mg75/MiniGame75Buffs.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "platform/engine/Vector.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"

namespace config {
class MiniGame75CardProp;
}  // namespace config

namespace platform {
class Controller;
class GLoader3D;
class SkeletonAnimation;
}  // namespace platform

namespace minigame {

class MiniGame75BulletBase;
class MiniGame75SkillBase;

class MiniGame75SkillManager {
 public:
  void AddSkill(std::shared_ptr<MiniGame75SkillBase> skill);
  MiniGame75SkillBase* GetSkill(std::int32_t skillId) const;
  std::vector<std::shared_ptr<MiniGame75SkillBase>> GetAllWeapons() const { return skills; }
  const std::vector<std::int32_t>& GetSkillIds() const { return skillIds; }
  const std::vector<std::shared_ptr<MiniGame75SkillBase>>& GetAllSkills() const { return skills; }
  void Update();

  std::vector<std::int32_t> skillIds;
  std::vector<std::shared_ptr<MiniGame75SkillBase>> skills;
};

class MiniGame75Hero : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame75/Hero";
  static constexpr float CHECK_INTERVAL = 0.1f;
  static constexpr const char* IDLE = "idle";
  static constexpr const char* ATTACK = "attack";
  static constexpr const char* MOVE_ATTACK = "attack5-move";
  static constexpr const char* DEAD = "dead";
  static constexpr float ATTACK_DURATION = 0.6f;
  static constexpr float MIN_ANIM_SPEED = 0.5f;
  static constexpr float MAX_ANIM_SPEED = 4.0f;
  static constexpr float ATTACK_WINDUP = 0.1f;

  void ConstructFromResource() override;
  // A new level: Reset, new managers, the attack animation asked for, back on originalY.
  void Init();
  void Reset();
  // The per-frame step the dialog runs every frame, whatever the game state.
  void Update();
  void SetAnimation(const std::string& name, float speed);
  void SetAnimationSpeed(float speed);
  // A change of the game state freezes the animation (a pause) or restarts the attack (a resume).
  void CheckAnimation();
  void UpdateAttackAnimation();
  // The wind-up before a burst's first shot: 0.1 / max(time scale, 0.1) while "attack" plays.
  float GetAttackAnimationDelay() const;
  void PlayDeathAnimation();
  // The attack speed of the gun's cool-down: 0.6 / cd held within 0.5 to 4.
  static float AttackSpeedFor(float skillCd);

  void OnRoleOnDragStart();
  void OnRoleOnDragMove();
  void OnRoleoOnDragEnd();

  platform::SkeletonAnimation* Skeleton() const;
  bool IsDead() const { return _isDead; }
  bool IsMoving() const { return _isMoving; }
  const std::string& CurrentAnimation() const { return _curAnimationName; }

  std::shared_ptr<MiniGame75SkillManager> SkillMgr;
  std::shared_ptr<MiniGame75BuffManager> BuffMgr;
  float _previousX = 0;
  float _minX = 100, _maxX = 800;
  float originalY = 1830;
  platform::Controller* _state = nullptr;
  platform::GLoader3D* _role = nullptr;

 private:
  // Where the hero stood at the drag's start or after its last live move.
  float _standX = 0;
  std::string _curAnimationName;
  float _lastAttackCheck = 0;
  MiniGame75State _lastGameState = MiniGame75State::Gaming;
  bool _isAnimPaused = false;
  bool _isDead = false;
  bool _isMoving = false;
  bool _spineReady = false;
};

class MiniGame75SkillBase : public std::enable_shared_from_this<MiniGame75SkillBase> {
 public:
  virtual ~MiniGame75SkillBase() = default;
  // The weapon gained from its card: a new bullet list and every value from the card.
  virtual void Init(const config::MiniGame75CardProp& card);
  // An upgrade card: the gun's one-time reset, or every value of the card added.
  virtual void UpdateSkill(const config::MiniGame75CardProp& card);
  // The standard step: a burst when due, then every bullet's step.
  virtual void Update();
  // Outside the play field (0 to 886 across, 0 to 1920 down).
  virtual bool IsOutSide(platform::Vector2 pos) const;
  // The burst: the wind-up, then SkillOnceCount shots 100 ms apart.
  virtual platform::Task<> ExecuteBurstFire();
  virtual void ExecuteSingleBurst() {}

  // A burst (not awaited) when the cool-down has passed and a segment is in range.
  void TryExecuteBurstFire();
  bool CheckRange() const;
  void SetSkill(const config::MiniGame75CardProp& card);
  // The cards 102, 103 and 104 are never offered again.
  static void RemoveBulletCountCards();
  // Directions (y up) to up to `count` shuffled segments in range, filled up with copies; `count`
  // times straight up without one.
  std::vector<platform::Vector2> GetRandomEnemyDir(platform::Vector2 sourcePos, std::int32_t count) const;
  std::vector<platform::Vector2> GetRandomEnemyPos(platform::Vector2 sourcePos, std::int32_t count) const;
  static MiniGame75Hero* GetHero() { return MiniGame75Helper::Get().Hero(); }
  void AddDamage(std::int64_t damage) { TotalDamage += damage; }
  // The generator all skills share; tests seed it.
  static std::mt19937& Random();

  std::int32_t SkillId = 0;
  std::int32_t SkillCount = 0;
  std::int32_t SkillOnceCount = 0;
  float SkillCd = 0;
  float Speed = 0;
  float Damage = 0;
  float DamagePct = 0;
  std::int32_t ThroughCount = 0;
  std::int32_t BounceCount = 0;
  std::int32_t SplitCount = 0;
  float CriticalHitRate = 0;
  float CriticalHitDamage = 0;
  float BulletScale = 0;
  float Range = 0;
  float BulletAliveTime = 0;
  float BulletTickTime = 0;
  std::int32_t ThunderTimes = 0;
  float ThunderRange = 0;
  float ThunderDamage = 0;
  std::int32_t SpitBulletDamage = 0;
  std::int32_t SpitBulletCount = 0;
  float StoneFistSize = 0;
  float StoneFistDamage = 0;
  float StoneFistTransformTime = 0;
  float LastAttackTime = 0;
  std::int32_t SpecialSkill = 0;
  std::vector<std::shared_ptr<MiniGame75BulletBase>> BulletList;
  bool IsRecommended = false;
  std::vector<std::int32_t> BuffTypes;
  std::shared_ptr<const config::MiniGame75CardProp> initCard;
  std::int32_t CardCount = 0;
  std::int64_t TotalDamage = 0;
  bool refresh = false;

 protected:
  // The start of a burst: its time, then the hero's wind-up; false when the hero is gone or the
  // level ended meanwhile.
  platform::Task<bool> StartBurst(platform::CancellationToken level);
  // The candidates of the target searches: segments on the field within Range² of the source.
  std::vector<platform::Vector2> Candidates(platform::Vector2 sourcePos) const;
};

}  // namespace minigame
