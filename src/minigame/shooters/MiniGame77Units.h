// The units of mini-game 77 ("MiniGame77"): the enemy chain that crawls along the panel's path in
// ten groups of three (HP 5, 6, 8, ... 20 by group), its group labels, the 5 × 5 board cells (empty,
// three gem colours, or a tower that shoots straight up once a second) and the tower bullets, with
// the static state of the running game. The game's dialog drives them: per frame the panel's
// UpdatePanel, then every tower cell, bullet and enemy; the panel also steps itself, so the chain
// releases and moves twice a frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/tasks/Cancellation.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
class GTextField;
}  // namespace platform

namespace minigame {

class Enemy77MovePanel;
class Enemy77Unit;
class Hero77Unit;
class MiniGameResult;
class Tower77Bullet;

// The game's dialog as its board cells see it.
class IMiniGame77Dialog {
 public:
  virtual ~IMiniGame77Dialog() = default;
  virtual void OnUnitClicked(Hero77Unit& unit) = 0;
};

class MiniGame77Helper {
 public:
  static constexpr float MapWidth = 886;
  static constexpr float MapHeight = 1920;

  // A new game: the lists emptied (their objects are not destroyed), the counts zeroed, and the
  // pending group removals of the game before dropped.
  static void Reset();
  // The close: the lists emptied, the bullets destroyed, the pending removals dropped, no dialog.
  static void Close();
  // The sum of _curHp over the listed units of the group.
  static std::int32_t GetGroupBlood(std::int32_t group);
  // The two positions lie at most 60 apart.
  static bool CheckCollision(const platform::GObject& a, const platform::GObject& b);
  static platform::CancellationToken Scope() { return scope_.Token(); }

  static inline std::int32_t miniGameId = 0;
  static inline std::int32_t miniGameAward = 0;
  static inline std::int32_t curLevel = 0;
  static inline bool isGaming = false;
  static inline std::shared_ptr<MiniGameResult> resultPanel;
  static inline float snakeMoveSpeed = 0.008f;
  static inline std::int32_t nSnakeMoveInitDir = 1;
  static inline std::vector<std::shared_ptr<Enemy77Unit>> monsterList;
  static inline std::shared_ptr<Enemy77MovePanel> enemyMovePanel;
  static inline platform::GComponent* dialogRoot = nullptr;
  static inline IMiniGame77Dialog* gameDialog = nullptr;
  static inline std::vector<std::shared_ptr<Hero77Unit>> towerList;
  static inline std::vector<std::shared_ptr<Tower77Bullet>> bulletList;
  static inline std::int32_t totalEnemiesSpawned = 0;
  static inline std::int32_t totalEnemiesKilled = 0;

 private:
  static inline platform::CancellationTokenSource scope_;
};

// A polyline walked by length.
class Enemy77BuildData {
 public:
  static constexpr float Interval = 0.015f;
  explicit Enemy77BuildData(std::vector<platform::Vector2> points = {});
  // No points: (0, 0); one point, t ≤ 0 or a path of no length: the first; t ≥ 1: the last.
  platform::Vector2 Evaluate(float t) const;
  float TotalDistance() const { return _totalDistance; }

 private:
  void CalculateDistances();
  std::vector<platform::Vector2> _points;
  std::vector<float> _distances;
  float _totalDistance = 0;
};

class Enemy77Hp : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame77/EnemyHp";
  void ConstructFromResource() override;
  // The number, and its colour: red below 1, orange to 10, green from 11.
  void ShowBlood(std::int32_t bloodAmount);
  void UpdatePosition(platform::Vector2 worldPos) { SetXY(worldPos.x, worldPos.y); }
  // The value of the text's "color" variable, written after the text: the text is the plain
  // number and holds no "{color}", so the field shows nothing of it; kept here to be read.
  const std::string& Color() const { return color_; }

  platform::GTextField* _blood = nullptr;

 private:
  std::string color_;
};

class Enemy77Unit : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame77/Unit_enemy";
  void ConstructFromResource() override;
  // HP of group g: g × 5 / 3 + 5.
  static std::int32_t GetRandomHp(std::int32_t group) { return group * 5 / 3 + 5; }
  void InitMonsterHp() { _curHp = GetRandomHp(nGroup); }
  void Step() { CheckLive(); }
  // The label refreshed; a group with no HP left is removed 200 ms of game time later.
  void CheckLive();
  void TakeDamage(std::int32_t damage);
  void RefreshBloodShow(std::int32_t group);
  std::int32_t GetGroupBlood(std::int32_t group) const { return MiniGame77Helper::GetGroupBlood(group); }

  platform::GObject* _animation = nullptr;
  std::int32_t _curHp = 0;
  std::int32_t hurtDamage = 0;
  std::int32_t nGroup = 0;
  float value = 0;
  std::int32_t partCount = 0;
  bool isDead = false;
};

class Enemy77MovePanel : public platform::GComponent {
 public:
  static constexpr std::int32_t GroupCountMax = 3;
  static constexpr std::int32_t MaxGroupCount = 10;
  static constexpr std::int32_t DisplayHpUnitIndex = 1;
  static constexpr int kMarkers = 36;

  // The path through "n1".."n36" (the first moved sideways by 200 × nSnakeMoveInitDir), then Reset.
  void ConstructFromResource() override;
  void Reset();
  // One release step and one movement step, until a unit reaches the end.
  void UpdatePanel();
  // The panel's own per-frame step while it is on the stage: the same as UpdatePanel.
  void Frame() { UpdatePanel(); }
  void NextGroup();
  void RemoveUnits(std::int32_t group);
  std::int32_t CurrentGroup() const { return _group; }
  Enemy77Hp* Label(std::int32_t group) const;
  const Enemy77BuildData& BuildData() const { return _buildData; }
  const std::vector<std::shared_ptr<Enemy77Unit>>& Units() const { return _enemyUnits; }

  bool _gameOver = false;

 private:
  void ReleaseStep();
  void MoveStep();

  Enemy77BuildData _buildData;
  std::vector<std::shared_ptr<Enemy77Unit>> _enemyUnits;
  std::map<std::int32_t, std::shared_ptr<Enemy77Hp>> _hpDic;
  std::int32_t _group = 0;
  std::int32_t _groupCount = 0;
};

class Hero77Unit : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame77/Unit_Hero";
  static constexpr std::int32_t STATE_EMPTY = 0, STATE_GREEN = 1, STATE_BLUE = 2, STATE_COLOR = 3, STATE_HERO = 4;

  void ConstructFromResource() override;
  // The state clamped to 0..4; a tower is listed in towerList (each time it becomes one).
  void SetState(std::int32_t state);
  std::int32_t GetState() const { return _currentState; }
  bool IsEmpty() const { return _currentState == STATE_EMPTY; }
  bool IsGem() const { return _currentState >= STATE_GREEN && _currentState <= STATE_COLOR; }
  bool IsTower() const { return _currentState == STATE_HERO; }
  void Step();
  void ContinueAttack();
  void CreateBullet();
  void ShowSelection(bool selected) { SetAlpha(selected ? 0.7f : 1.0f); }
  // A tower cell first leaves towerList once.
  void Dispose() override;

  platform::Controller* _state = nullptr;
  std::int32_t _currentState = 0;
  std::int32_t _damage = 1;
  float _attackTime = 1.0f;
  float _lastAttackTime = 0;
};

class Tower77Bullet : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame77/Unit_Bullet";
  static constexpr float BulletSpeed = 200;
  static constexpr float BulletLifeTime = 10;

  void ConstructFromResource() override { _velocity = {0, BulletSpeed}; }
  static std::shared_ptr<Tower77Bullet> CreateBullet();
  // A bullet at `initPos` on the enemy panel; none without a panel or an item.
  static std::shared_ptr<Tower77Bullet> SpawnBullet(platform::Vector2 initPos, std::int32_t damage);
  // Rises; destroyed after 10 s; otherwise the hit test.
  void Step();
  // The first living listed unit within 60 takes the damage and the bullet is destroyed.
  bool CheckEnemyCollision();
  static void DestroyBullet(const std::shared_ptr<Tower77Bullet>& bullet);
  void DestroyBullet();
  static void ClearAllBullets();
  void SetCreateTime(float createTime) { _createTime = createTime; }
  void SetDamage(std::int32_t damage) { _damage = damage; }

  std::int32_t _damage = 1;
  float _createTime = 0;
  platform::Vector2 _velocity{0, BulletSpeed};
};

// The component classes of mini-game 77's items.
void RegisterMiniGame77Items();

}  // namespace minigame
