// Mini-game 4: a chain of groups of ten crawls down a serpentine path; the dragged hero throws
// snowballs straight up. Destroyed odd groups reward the hero (level, throw rate, snowballs per
// throw); `Gold` destroyed groups win, the chain reaching its end loses. The chain, its rewards and
// the ending are the chain engine's (src/minigame/chain/SnakeMovePanel).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "minigame/chain/ChainGameState.h"

namespace platform {
class GLoader;
class GTextField;
}  // namespace platform

namespace minigame {

class MiniGame4Hero : public IMiniGame4Hero {
 public:
  static constexpr const char* kUrl = "ui://MiniGame4/td_role";
  void ConstructFromResource() override;
  void RefreshHeroLevelInfo() override;
  void RefreshHeroRes();
  // A throw of bulletCount snowballs once attackCD has passed.
  void ContinueAttake();
  // The drag: x follows the touch minus half the width within [_minX, _maxX], y stays.
  void FollowTouch(float touchX);

  float _lastAttackTime = 0;
  float spacing = 20;
  float _minX = 0;
  float _maxX = 700;
  float originalY = 1530;
  platform::GLoader* _loader = nullptr;
  platform::GTextField* _starNum = nullptr;
};

class MiniGame4Bullet : public IMiniGame4Bullet {
 public:
  static constexpr const char* kUrl = "ui://MiniGame4/AttackSnowball";
  void ConstructFromResource() override;
  static std::shared_ptr<MiniGame4Bullet> SpawnBullet(float x, float y);
  static void DestroyBullet(const std::shared_ptr<MiniGame4Bullet>& bullet);
  static void ClearAllBullets();
  void RefreshBulletDamage() override;
  // One frame: lifetime, movement, hit; false once destroyed.
  bool Step();

  std::int32_t _damage = 1;
  float _creatTime = 0;
  float _destoryTime = 10;
  platform::GLoader* _bullet = nullptr;
};

class MiniGame4Dialog : public ArcadeGameDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame4Dialog"; }

  platform::GLoader* bgLoader = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _resRoot = nullptr;
};

void RegisterMiniGame4DialogItems();

}  // namespace minigame
