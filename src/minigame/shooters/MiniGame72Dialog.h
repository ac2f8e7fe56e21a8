// Mini-game 72: enemies walk two fixed paths of the panel ("MiniGame72"), 30 each at an
// accelerating rate; a dragged hero fires every 2 s and up to three towers, placed by themselves 2,
// 4 and 6 s after the start, fire every second. Each shot flies at the enemy a shared rule picks
// (furthest along its path, 0.3 of path off per bullet already on its way, never more bullets
// than its HP needs). An enemy at the end of its path loses; both paths released and none left
// wins and reports level + 1. The level changes nothing else. All state is in MiniGame72Helper.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"
#include "view/render/MixedPath.h"

namespace platform {
class GProgressBar;
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame {

class MiniGame72Bullet;
class MiniGame72Enemy;
class MiniGame72EnemyMovePanel;
class MiniGame72Hero;
class MiniGame72Tower;
class MiniGameResult;

class MiniGame72Helper {
 public:
  enum class BulletType { HeroBullet = 0, TowerBullet = 1 };
  struct EnemyData {
    std::int32_t hp;
    std::int32_t size;
    float speed;
    float spawnAcc;
    float spawnOffsetX;
    float minSpawnInterval;
    float maxSpawnInterval;
  };

  // A new game: running, the tower clock from now, the lists and claims emptied (their objects
  // are not destroyed here).
  static void ResetGameState();
  static void CheckAutoTowerSpawn();
  static void SpawnNextTower();
  // Win (tested first): both paths released and no enemy left; loss: an enemy at the end.
  static void CheckGameOver(std::int32_t miniGameLevel, std::int32_t miniGameAward);
  static void GameOverHandle();
  static void RemoveEnemy(const std::shared_ptr<MiniGame72Enemy>& enemy);
  // Both exist and lie at most 40 apart.
  static bool CheckCollision(const platform::GObject* a, const platform::GObject* b);
  // The bullets in flight that claim the enemy.
  static std::int32_t Claims(const MiniGame72Enemy* enemy);

  static inline platform::GComponent* resRoot = nullptr;
  static inline std::shared_ptr<MiniGameResult> resultPanel;
  static inline std::shared_ptr<MiniGame72EnemyMovePanel> enemyMovePanel;
  static inline std::vector<std::shared_ptr<MiniGame72Hero>> heroList;
  static inline std::vector<std::shared_ptr<MiniGame72Bullet>> bulletList;
  static inline std::vector<std::shared_ptr<MiniGame72Enemy>> enemyList;
  static inline std::vector<std::shared_ptr<MiniGame72Tower>> towerList;
  static inline std::map<const MiniGame72Enemy*, std::int32_t> enemyTargetCount;
  static inline bool isGaming = true;
  static inline std::int32_t bulletDamage = 2;
  static inline std::int32_t bulletCount = 1;
  static inline float bulletSpacing = 20;
  static inline float attackCD = 2.0f;
  static inline float bulletLifetime = 1.0f;
  static inline float enemyHpShowDuration = 3.0f;
  static inline EnemyData enemyData1{3, 30, 0.01f, 0.7f, 50, 0.7f, 1.2f};
  static inline EnemyData enemyData2{3, 30, 0.02f, 0.8f, 50, 0.6f, 1.1f};
  static inline std::int32_t maxTowerCount = 3;
  static inline float towerSpawnInterval = 2.0f;
  static inline float lastTowerSpawnTime = 0;
  static inline float towerAttackCD = 1.0f;
  static inline std::int32_t towerBulletCount = 1;
  static inline float towerBulletSpacing = 20;
  static inline std::array<platform::Vector2, 3> TowerPositions{{{172, 952}, {700, 207}, {661, 1332}}};
};

// One path: straight lines through its points, walked by length.
class MiniGame72EnemyBuildData {
 public:
  explicit MiniGame72EnemyBuildData(const std::vector<platform::Vector2>& points);
  platform::Vector2 Evaluate(float value) const;
  // The point, plus the start offset fading to nothing over the first tenth of the path.
  platform::Vector2 EvaluateWithOffset(float value, platform::Vector2 spawnOffset) const;
  std::shared_ptr<view::MixedPath> enemyPath;
};

class MiniGame72Enemy : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame72/Enemy";
  static std::shared_ptr<MiniGame72Enemy> CreateEnemy();
  static void ClearAllEnemies();
  void ConstructFromResource() override;
  void SetHP(std::int32_t hp);
  void TakeDamage(std::int32_t damage);
  void ShowHPBar();
  void UpdateHPBar();
  void Die();
  void Step();
  std::int32_t CurrentHP() const { return _curHp - hurtDamage; }
  bool IsAlive() const { return CurrentHP() > 0; }

  float value = 0;
  std::int32_t pathId = 1;
  std::int32_t _curHp = 0;
  std::int32_t hurtDamage = 0;
  platform::GProgressBar* hp = nullptr;
  float _hpHideTimer = 0;

 private:
  double Ratio() const;
};

class MiniGame72EnemyMovePanel : public platform::GComponent {
 public:
  struct Spawner {
    float lastSpawnTime = 0;
    std::int32_t spawnedEnemyCount = 0;
    float currentSpawnInterval = 0;
    float minSpawnInterval = 0;
    float spawnAcceleration = 0;
    std::int32_t totalEnemies = 0;
  };

  void ConstructFromResource() override;
  void Reset();
  // The per-frame step while on the stage: the releases of path 1 and 2, then the moves.
  void Frame();
  platform::Vector2 GetPositionForEnemy(const MiniGame72Enemy& enemy) const;
  void RemoveEnemy(const std::shared_ptr<MiniGame72Enemy>& enemy);
  bool AllReleased() const;
  const Spawner& Path(int pathId) const { return pathId == 1 ? spawn1_ : spawn2_; }
  const std::vector<std::shared_ptr<MiniGame72Enemy>>& Enemies() const { return _enemies; }

  bool _gameOver = false;

 private:
  void Release(int pathId);
  void Move();

  std::unique_ptr<MiniGame72EnemyBuildData> _buildData1, _buildData2;
  std::vector<std::shared_ptr<MiniGame72Enemy>> _enemies;
  std::map<const MiniGame72Enemy*, platform::Vector2> _enemyOffsets;
  Spawner spawn1_, spawn2_;
};

class MiniGame72Bullet : public platform::GComponent {
 public:
  static constexpr double kFlightSeconds = 0.9;
  static std::shared_ptr<MiniGame72Bullet> CreateBullet(MiniGame72Helper::BulletType type);
  static std::shared_ptr<MiniGame72Bullet> SpawnBullet(platform::Vector2 initPos, MiniGame72Helper::BulletType type);
  static std::shared_ptr<MiniGame72Enemy> GetTargetEnemy();
  // The unsigned angle from (0, 1) in degrees, negated for dir.x ≥ 0; 0 for a zero vector.
  static float GetRotation(platform::Vector2 dir);
  static void DestroyBullet(const std::shared_ptr<MiniGame72Bullet>& bullet);
  static void ClearAllBullets();
  bool CheckDestroy();
  bool CheckAttackEnemy();

  std::int32_t _damage = 2;
  float _createTime = 0;
  std::weak_ptr<MiniGame72Enemy> _targetEnemy;

 private:
  std::shared_ptr<platform::GTweener> flight_;
  const MiniGame72Enemy* claim_ = nullptr;  // the claimed target, released once
};

// A hero or a tower: a volley once its cool-down has passed, the time taken even without a target.
class MiniGame72Shooter : public platform::GComponent {
 public:
  void ContinueAttack();
  float _lastAttackTime = 0;

 protected:
  virtual float CoolDown() const = 0;
  virtual std::int32_t Count() const = 0;
  virtual float Spacing() const = 0;
  virtual MiniGame72Helper::BulletType Type() const = 0;
};

class MiniGame72Hero : public MiniGame72Shooter {
 public:
  static constexpr const char* kUrl = "ui://MiniGame72/Hero";
  static constexpr float kDragX = 400, kDragY = 720, kDragWidth = 400, kDragHeight = 300;
  void ConstructFromResource() override;

 protected:
  float CoolDown() const override { return MiniGame72Helper::attackCD; }
  std::int32_t Count() const override { return MiniGame72Helper::bulletCount; }
  float Spacing() const override { return MiniGame72Helper::bulletSpacing; }
  MiniGame72Helper::BulletType Type() const override { return MiniGame72Helper::BulletType::HeroBullet; }
};

class MiniGame72Tower : public MiniGame72Shooter {
 public:
  static constexpr const char* kUrl = "ui://MiniGame72/Tower";
  static std::shared_ptr<MiniGame72Tower> CreateTower(platform::Vector2 pos);

 protected:
  float CoolDown() const override { return MiniGame72Helper::towerAttackCD; }
  std::int32_t Count() const override { return MiniGame72Helper::towerBulletCount; }
  float Spacing() const override { return MiniGame72Helper::towerBulletSpacing; }
  MiniGame72Helper::BulletType Type() const override { return MiniGame72Helper::BulletType::TowerBullet; }
};

class MiniGame72Dialog : public MiniGameTemplateDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameID, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  void InitHero();
  std::string BindClassName() const override { return "MiniGame72Dialog"; }

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _resRoot = nullptr;
};

void RegisterMiniGame72Items();

}  // namespace minigame
