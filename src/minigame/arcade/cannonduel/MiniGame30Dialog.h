// Mini-game 30, the cannon duel over a block wall: the enemy cannon at the top fires down, the
// player's cannon (placed by tapping the card) fires up, each at its level's rhythm. A bullet
// passes its own side's blocks; the first opposing block within 30 turns to its side and
// swallows it. Opposing bullets destroy each other. A player bullet on the enemy cannon wins,
// an enemy bullet on the player's cannon (or its empty spot) loses, and so does the end of
// the 100 s. The bar shows the player's share of the wall; the result at once.
//
//   minigame::mg30::MiniGame30Dialog::RegisterItems();
//   dialog->Assign(30, 0);          // MiniGame30Level row 1
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
class GList;
class GProgressBar;
class GTextField;
}  // namespace platform

namespace widget {
class TimeFieldCountDown;
}

namespace minigame::mg30 {

enum class MiniGame30State : std::int32_t { Enemy = 0, Player = 1 };

class MiniGame30Dialog;

class MiniGame30Turret final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame30_Pao/Unit_turret";
  void ConstructFromResource() override;
  MiniGame30State TurretState() const { return _turretState; }
  void RefreshTurretInfo(MiniGame30State state, float x, float y);
  // Fires when its cool-down has passed on the real clock.
  void CreateBullet();
  platform::Vector2 CreateBulletPos() const { return _createBulletPos; }
  float AttackCD() const { return _attackCD; }

 private:
  float _lastAttackTime = 0;
  float _attackCD = 1;
  platform::Controller* _state = nullptr;
  platform::Vector2 _createBulletPos;
  MiniGame30State _turretState = MiniGame30State::Player;
};

class MiniGame30Bullet final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame30_Pao/Unit_bullet";
  void ConstructFromResource() override;
  static MiniGame30Bullet* SpawnBullet(MiniGame30State state, float x, float y);
  static void DestroyBullet(MiniGame30Bullet* bullet);
  static void ClearAllBullets();
  // One step; false when the whole bullet pass must end (the game was decided).
  bool Update(float dt);
  MiniGame30State BulletState() const { return _bulletState; }
  float Speed() const { return _speed; }
  float Direction() const { return _direction; }

 private:
  float _creatTime = 0;
  float _destroyTime = 10;
  float _speed = 0;
  float _direction = 1;
  platform::Controller* _state = nullptr;
  MiniGame30State _bulletState = MiniGame30State::Enemy;
};

class MiniGame30Block final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame30_Pao/Unit_Base";
  void ConstructFromResource() override;
  MiniGame30State BlockState() const { return _blockBlockState; }
  void SetBlockState(MiniGame30State state) { _blockBlockState = state; }
  void RefreshRes();

 private:
  platform::Controller* _state = nullptr;
  MiniGame30State _blockBlockState = MiniGame30State::Enemy;
};

struct MiniGame30Helper {
  static constexpr float kSpeedUnit = 40;
  static constexpr float kBlockReach = 30;

  static inline std::int32_t CurLevel = -1;
  static inline std::int32_t MiniGameAward = 0;
  static inline bool IsGameOver = false;
  static inline std::vector<std::shared_ptr<MiniGame30Bullet>> BulletList;
  static inline std::vector<std::shared_ptr<MiniGame30Turret>> TurretList;
  static inline std::vector<MiniGame30Block*> BlockList;
  static inline platform::GComponent* ResRoot = nullptr;
  static inline platform::GObject* PlayerPos = nullptr;
  static inline platform::GObject* BlockListObject = nullptr;
  static inline float PlayerBulletSpeed = 0;
  static inline float PlayerAttackCD = 0;
  static inline float EnemyBulletSpeed = 0;
  static inline float EnemyAttackCD = 0;
  // The running game, for its result; null once it closed.
  static inline MiniGame30Dialog* Game = nullptr;

  static bool CheckCollision(const platform::GObject* a, const platform::GObject* b);
  static bool CheckDistance(float x, float y, const platform::GObject* block);
  static void SetGameResult(bool isWin);
  static void ClearList();
};

class MiniGame30Dialog final : public ArcadeGameDialog {
 public:
  static void RegisterItems();
  static constexpr std::int32_t kBlockCount = 19;

  ~MiniGame30Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame30Dialog"; }

  // The decision: the timer stops, the result shows at once, a win reports.
  void GameResult(bool isWin);
  float GameTime() const { return _gameTime; }

  platform::GTextField* _level = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GComponent* _resRoot = nullptr;
  platform::GList* _blockList = nullptr;
  platform::GList* _cardList = nullptr;
  platform::GObject* _enemyPos = nullptr;
  platform::GObject* _playerPos = nullptr;
  platform::GProgressBar* _bar = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _timer;

 private:
  void CreateTurret(MiniGame30State state, platform::Vector2 position);
  void RefreshProgressBar();
  void OnRenderBlockItem(int index, platform::GObject* item);
  void OnRenderCardItem(int index, platform::GObject* item);

  std::int32_t _curLevel = 0;
  float _gameTime = 100;
};

}  // namespace minigame::mg30
