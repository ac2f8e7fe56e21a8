// Mini-game 25, the parabola throw: a drag up or down anywhere tilts the thrower (the aiming arc
// shows while the finger is down), the release throws. A projectile flies right at a constant
// speed and falls; it explodes on the first of the hole, the standing enemies and the walls that
// it touches, and every enemy within 150 of the explosion falls. Both enemies down wins; there
// is no loss. The level number only picks one of two enemy layouts.
//
//   minigame::mg25::MiniGame25Dialog::RegisterItems();
//   dialog->Assign(25, 0);          // odd level: enemies at x 513 and 757
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
class GLoader;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace minigame::mg25 {

class MiniGame25Dialog;

class MiniGame25Bullet final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame25/Unit_bullet";

  // A projectile created from the package, in ResRoot and the flight list at `initPos`, aimed
  // along the current Angle.
  static MiniGame25Bullet* SpawnBullet(platform::Vector2 initPos);
  static void DestroyBullet(MiniGame25Bullet* bullet);
  static void ClearAllBullets();

  void Update();
  // The flight's position `t` seconds after the throw.
  platform::Vector2 GetProjectilePosition(float t) const;

  float _creatTime = 0;
  float _destroyTime = 10;
  platform::Vector2 moveSpeed;
  float time = 0;
  float initialVelocityX = 300;
  float initialVelocityY = 60;
  float gravity = 500;
  platform::Vector2 startPos;
  platform::Vector2 lastPos;

 private:
  // False when the projectile left the flight (lifetime over).
  bool CheckDestroy();
  void CheckMoveToTarget();
  void CheckAttackTarget();
};

struct MiniGame25Helper {
  static inline std::int32_t CurLevel = -1;
  static inline std::int32_t MiniGameAward = 0;
  static inline float RotationSpeed = 0.5f;
  static inline float Power = 10;
  static inline float Angle = 0;
  static inline bool IsGameOver = false;
  static inline std::vector<std::shared_ptr<MiniGame25Bullet>> BulletList;
  static inline std::vector<platform::GObject*> WallLst;
  static inline std::vector<platform::GObject*> EnemyLst;
  static inline platform::Controller* State = nullptr;
  static inline platform::GObject* Hole = nullptr;
  static inline platform::GComponent* ResRoot = nullptr;
  static inline platform::GLoader3D* Explosion = nullptr;
  // The running game, for its result; null once it closed.
  static inline MiniGame25Dialog* Game = nullptr;

  // Strict overlap of the pivot-corrected boxes.
  static bool CheckCollision(const platform::GObject* a, const platform::GObject* b);
  static bool CheckDistance(platform::Vector2 a, platform::Vector2 b, float range);
  // The blast at `pos`: every standing enemy within 150 falls; none left wins.
  static void CheckDestroyEnemy(platform::Vector2 pos);
  static void SetGameResult(bool isWin);
};

class MiniGame25Dialog final : public ArcadeGameDialog {
 public:
  static void RegisterItems();
  static constexpr float kMinTilt = -50;
  static constexpr float kMaxTilt = 20;

  ~MiniGame25Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame25Dialog"; }

  void OnTouchBegin(platform::Vector2 pos);
  void OnTouchMove(platform::Vector2 pos);
  void OnTouchEnd();
  void SetParabola(int parabolaIndex);
  // The result 1 s after a win; a later win inside that second reports once more.
  void GameResult(bool isWin);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _resRoot = nullptr;
  platform::Controller* _state = nullptr;
  platform::GObject* _enemy1 = nullptr;
  platform::GObject* _enemy2 = nullptr;
  platform::GObject* _hole = nullptr;
  platform::GComponent* _player = nullptr;
  platform::Controller* _parabola = nullptr;
  platform::GLoader3D* _explosion = nullptr;

  static constexpr std::array<platform::Vector2, 2> enemyPos1{platform::Vector2(513, 758), platform::Vector2(757, 758)};
  static constexpr std::array<platform::Vector2, 2> enemyPos2{platform::Vector2(580, 758), platform::Vector2(680, 758)};

 protected:
  // Marks the game over as the panel shows.
  void ShowResult(bool isWin) override;

 private:
  void SetEnemyPos();
  void SetRotation(platform::Vector2 pos);
  void Unsubscribe();

  std::int32_t _curLevel = 1;
  platform::Vector2 lastPos;
  bool _isDragging = false;
  int touchBegin_ = 0, touchMove_ = 0, touchEnd_ = 0;
};

}  // namespace minigame::mg25
