// Eight of the ten bullet kinds of mini-game 75 (the mine, kind 6, and the seeking sword, kind 8,
// have files of their own). Each moves itself in its step and ends through the destroy operation
// of the bullet base: by time, by leaving the field, or by spent penetration, as its kind says.
//
//   kind 1 "Unit_bullet"   straight; special 2 bursts on its first step, special 1 splits at its first hit
//   kind 2 "Unit_bullet2"  straight, bounces BounceCount + 1 times and turns toward a random segment
//   kind 3 "Unit_bullet3"  up, then a turn of 15 to 45 degrees toward the side with more segments
//   kind 4 "Unit_bullet4"  straight up or orbiting; poisons what it hits
//   kind 5 "Unit_bullet5"  straight up, spinning; lightning (or its skill's strikes) at each hit
//   kind 7 "Unit_bullet7"  straight, bounces without limit, may grow in size and damage
//   kind 9 "Unit_bullet9"  a limited distance with a wide hit, its effect staying where it started
//   kind 10 "Unit_bullet10" an aura on the hero, or a projectile
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "minigame/mg75/MiniGame75Bullet.h"

namespace platform {
class Controller;
class GLoader;
class GLoader3D;
}  // namespace platform

namespace minigame {

// Moves `bullet` along `dir` (y up) by `distance`.
void MoveAlong(platform::GObject& bullet, platform::Vector2 dir, float distance);
// The y-up direction of zero length for a vector shorter than 0.00001, else the unit vector.
platform::Vector2 Normalize75(platform::Vector2 v);
// The wall reflection of a move from `o` to the bullet's position on the field's edges: the
// position mirrored into the field and the touched direction components flipped. True on a contact.
bool Reflect75(platform::GObject& bullet, platform::Vector2 o, platform::Vector2& direction);

class MiniGame75Bullet1 : public MiniGame75BulletBase {
 public:
  void UpdateBullet() override;
  std::pair<std::int32_t, float> GetHitVfxConfig() const override { return {1, 0.333f}; }
  void SetDirection(platform::Vector2 dir);
  void SetLastHitGroupId(std::int32_t id) { lastHitGroupId = id; }
  void SetSpecialSkillAction1(std::function<void(platform::Vector2, std::int32_t)> a) { specialSkillAction1 = std::move(a); }
  void SetSpecialSkillAction2(std::function<void(platform::Vector2)> a) { specialSkillAction2 = std::move(a); }

  std::function<void(platform::Vector2, std::int32_t)> specialSkillAction1;
  std::function<void(platform::Vector2)> specialSkillAction2;
  platform::Vector2 direction{0, 1};
  std::int32_t lastHitGroupId = -1;
};

class MiniGame75Bullet2 : public MiniGame75BulletBase {
 public:
  void ConstructFromResource() override;
  void UpdateBullet() override;
  std::pair<std::int32_t, float> GetHitVfxConfig() const override { return {2, 0.333f}; }
  void SetDirection(platform::Vector2 dir);
  void SetLastHitGroupId(std::int32_t id) { lastHitGroupId = id; }
  void SetSpecialSkillAction(std::function<void(platform::Vector2, platform::Vector2, std::int32_t)> a) {
    specialSkillAction = std::move(a);
  }

  std::function<void(platform::Vector2, platform::Vector2, std::int32_t)> specialSkillAction;
  platform::Vector2 direction{0, 1};
  platform::Controller* _bulletState = nullptr;
  std::int32_t bounceCount = 0;
  platform::Vector2 oldPos;
  std::int32_t lastHitGroupId = -1;

 private:
  void Bounce();
};

enum class MiniGame75DragonState : std::int32_t { StraightFly = 0, Turning = 1 };

class MiniGame75Bullet3 : public MiniGame75BulletBase {
 public:
  void UpdateBullet() override;
  std::pair<std::int32_t, float> GetHitVfxConfig() const override { return {3, 0.5f}; }
  void InitDragon(platform::Vector2 initDir);

  MiniGame75DragonState curState = MiniGame75DragonState::StraightFly;
  platform::Vector2 curDir{0, 1};
  float straightFlyDuration = 0.8f;
  float straightFlyDistance = 1100;
  float straightFlyStartTime = 0;
  float turnSpeed = 100;
  float turnRadius = 80;
  float turningStartTime = 0;
  float maxTurningTime = 0.5f;
  float targetReachDistance = 10;
  float targetTurnAngle = 0;
  bool hasInitializedTurn = false;

 private:
  void ChooseTurn();
  void Turn(float dt);
};

class MiniGame75Bullet4 : public MiniGame75BulletBase {
 public:
  void UpdateBullet() override;
  std::pair<std::int32_t, float> GetHitVfxConfig() const override { return {4, 0.467f}; }
  void OnHitEnemy(const std::shared_ptr<Snake75Part>& monster, bool isCritical, float finalDamage) override;
  void SetOrbitMode(platform::Vector2 center, float radius, float startAngle);

  bool IsOrbitMode = false;
  float orbitAngle = 0;
  float orbitRadius = 150;
  platform::Vector2 orbitCenter;
};

class MiniGame75Bullet5 : public MiniGame75BulletBase {
 public:
  void ConstructFromResource() override;
  void UpdateBullet() override;
  std::pair<std::int32_t, float> GetHitVfxConfig() const override { return {5, 0.667f}; }
  void OnHitEnemy(const std::shared_ptr<Snake75Part>& monster, bool isCritical, float finalDamage) override;
  void SetSpecialSkillAction(std::function<void(platform::Vector2)> a) { specialSkillAction = std::move(a); }
  // ThunderTimes passes over every listed segment within ThunderRange of the point.
  void TriggerLightningEffect(platform::Vector2 targetPos);

  std::function<void(platform::Vector2)> specialSkillAction;
  platform::GLoader* _icon = nullptr;
  std::int32_t ThunderTimes = 0;
  float ThunderRange = 0;
  float ThunderDamage = 0;
  float rotationSpeed = 360;
  float currentRotation = 0;
};

class MiniGame75Bullet7 : public MiniGame75BulletBase {
 public:
  void UpdateBullet() override;
  std::pair<std::int32_t, float> GetHitVfxConfig() const override { return {7, 0.5f}; }
  void SetDirection(platform::Vector2 dir) { direction = Normalize75(dir); }
  void SetConfig(float curScale, float curDamage, float curDamagePct);

  platform::Vector2 direction{0, 1};
  platform::Vector2 oldPos;
  float currentScale = 1, currentDamage = 0, currentDamagePct = 1;
  float startScale = 1, startDamage = 0;
  float timer = 0;
  bool hasCheckedSpecialSkill = false;
  bool shouldGrow = false;
  float StoneFistSize = 0, StoneFistDamage = 0, StoneFistTransformTime = 0.01f;

 private:
  void Grow(float dt);
};

class MiniGame75Bullet9 : public MiniGame75BulletBase {
 public:
  void ConstructFromResource() override;
  void UpdateBullet() override;
  std::pair<std::int32_t, float> GetHitVfxConfig() const override { return {9, 0.367f}; }
  void SetDirection(platform::Vector2 dir);
  void SetMoveDistance(float distance) { maxMoveDistance = distance; }

  platform::Vector2 direction{0, 1};
  float maxMoveDistance = 700;
  float movedDistance = 0;
  platform::GLoader3D* _loader = nullptr;
  float _initX = 0, _initY = 0;
};

class MiniGame75Bullet10 : public MiniGame75BulletBase {
 public:
  void UpdateBullet() override;
  std::pair<std::int32_t, float> GetHitVfxConfig() const override { return {10, 0.6f}; }
  void SetDirection(platform::Vector2 dir) { direction = dir; }
  void SetSpecialSkillAction(std::function<void(platform::Vector2, platform::Vector2)> a) { specialSkillAction = std::move(a); }
  void SetSpecialSkillAction2(std::function<void(platform::Vector2)> a) { specialSkillAction2 = std::move(a); }

  std::function<void(platform::Vector2, platform::Vector2)> specialSkillAction;
  std::function<void(platform::Vector2)> specialSkillAction2;
  platform::Vector2 direction{0, 1};
  float rotationSpeed = 360;
  float currentRotation = 0;
};

void RegisterMiniGame75Bullets();

}  // namespace minigame
