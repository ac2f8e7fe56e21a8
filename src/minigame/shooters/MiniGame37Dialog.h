// Mini-game 37: a chain of groups of three crawls along the level's path; the dragged hero throws
// volleys straight up, a called tower throws fans. Killed groups drop suns (the big skill, which
// slows the chain for 10 s) or treasures (bullet count, fire rate, damage, the tower); two number
// gates raised by shots and caught by the hero, and an ice and a fire portal that change the
// bullets passing them. Killing the head wins, the chain reaching its end loses. The chain, its
// drops and gates are the chain engine's (src/minigame/chain/MiniGame37Chain).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "minigame/chain/MiniGame37Chain.h"
#include "platform/engine/Vector.h"

namespace platform {
class Controller;
class GButton;
class GLoader3D;
class GProgressBar;
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame {

class MiniGame37Hero : public IMiniGame37Hero {
 public:
  static constexpr const char* kUrl = "ui://MiniGame37/Hero";
  void ConstructFromResource() override;
  void PlayGetThingsVfx() override;
  // A volley of bulletCount once attackTime has passed.
  void ContinueAttake();
  // The drag: x follows the touch within [_minX, _maxX], the hero faces its way, y stays.
  void FollowTouch(float x);

  float _lastAttackTime = 0;
  float _previousX = 0;
  float spacing = 30;
  float _minX = 100;
  float _maxX = 800;
  float originalY = 1730;
  platform::GLoader3D* _vfxBuff = nullptr;
  platform::Controller* _state = nullptr;
};

class MiniGame37Tower : public IMiniGame37Tower {
 public:
  static constexpr const char* kUrl = "ui://MiniGame37/Tower";
  void ConstructFromResource() override;
  void SetCanShow(bool show) override;
  bool GetCanShow() const { return canShow; }
  void Step();
  // A fan of towerBulletCount bullets from -135 to -45 degrees once towerAttackCD has passed.
  void ContinueAttake();

  float _lastAttackTime = 0;
  float spacing = 10;
  float originalY = 1530;
  float curTime = 0;
  platform::Controller* _state = nullptr;
};

class MiniGame37Bullet : public IMiniGame37Bullet {
 public:
  static constexpr const char* kUrl = "ui://MiniGame37/Unit_bullet";
  void ConstructFromResource() override;
  // A hero bullet flying straight up; none without the item.
  static std::shared_ptr<MiniGame37Bullet> SpawnBullet(float x, float y);
  // A tower bullet flying along `direction`.
  static std::shared_ptr<MiniGame37Bullet> SpawnBullet(float x, float y, platform::Vector2 direction);
  static void DestroyBullet(const std::shared_ptr<MiniGame37Bullet>& bullet);
  static void ClearAllBullets();
  void RefreshBulletDamage() override;
  void ChangeBulletType(BulletType type);
  // One frame: ice timer, gates, portals, movement, hit, lifetime; false once destroyed.
  bool Step();

  std::int32_t _damage = 1;
  float extraDamage = 0;
  float _creatTime = 0;
  float _destoryTime = 10;
  platform::Controller* _bulletState = nullptr;
  platform::Controller* _baoZi = nullptr;
  bool isWithAngle = false;
  platform::Vector2 direction{0, 0};
  BulletType bulletType = BulletType::None;
  float slowSpeedTime = 0;

 private:
  bool destroyed_ = false;
};

class MiniGame37Dialog : public ArcadeGameDialog, public IMiniGame37Dialog {
 public:
  static constexpr float kSlowBuffSeconds = 10;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame37Dialog"; }

  void RefreshProgressBar() override;
  void OnMySkillClicked();
  void ResetSkillPos();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _resRoot = nullptr;
  platform::GButton* _mySkill = nullptr;
  platform::GProgressBar* _progress = nullptr;
  platform::GLoader3D* _bigSkill = nullptr;
  float originalY = 0;
  bool isInSlowBuff = false;
  float slowBuffLastTime = kSlowBuffSeconds;
  float curTime = 0;

 private:
  void InitHeroList();
  std::shared_ptr<platform::GTweener> skillTween_;
};

void RegisterMiniGame37DialogItems();

}  // namespace minigame
