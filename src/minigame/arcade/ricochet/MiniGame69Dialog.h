// Mini-game 69, the ricochet shot: a drag aims the gunner's upper body (at most 40 degrees
// either way, the gunner facing left or right), a tap on the playfield fires along the gun.
// Bullets fly straight and bounce off ten walls; a bullet whose path in a frame crosses the
// enemy wins, one that comes back across the gunner loses; the result a second later. Every
// level plays the same layout.
//
//   minigame::mg69::MiniGame69Dialog::RegisterItems();
//   dialog->Assign(69, 0);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GGraph;
class GTextField;
}  // namespace platform

namespace minigame::mg69 {

class MG73Bullet final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame69/Unit_Bullet";
  platform::Vector2 Velocity;
  float Speed = 0;
};

// Whether the segment from `from` to `to` meets the circle: a root of the line's quadratic
// within the segment, or the segment wholly inside.
bool SegmentMeetsCircle(platform::Vector2 from, platform::Vector2 to, platform::Vector2 centre, float radius);

class MiniGame69Dialog final : public ArcadeGameDialog {
 public:
  static void RegisterItems();
  static constexpr float kMaxTurn = 40;

  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Rect() = default;
    Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  };
  // Which side of its wall a bullet is put back to.
  enum class Side { Below, Above, Right, Left };

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  // The stage's move listener goes with the game even when it was never closed.
  ~MiniGame69Dialog() override;
  std::string BindClassName() const override { return "MiniGame69Dialog"; }

  // Aims at the stage position; a position outside the playfield is ignored.
  void OnTouchMove(platform::Vector2 stagePos);
  void OnMouseClick();
  // One frame of play: bullets moved and bounced, the taunt, the hit test.
  void Step(float dt);
  void InitGameConfig();
  void InitGameElements();

  // The local origin of `obj` (a point of its own space) in the playfield's coordinates.
  platform::Vector2 PositionOf(const platform::GObject* obj, platform::Vector2 local = {}) const;
  static platform::Vector2 GetObjectCenter(const platform::GObject* obj);
  static float GetObjectRadius(const platform::GObject* obj);

  const std::vector<std::shared_ptr<MG73Bullet>>& Bullets() const { return _bullets; }
  const std::vector<platform::GObject*>& Walls() const { return _walls; }
  float GunInitialAngleOffset() const { return _gunInitialAngleOffset; }
  bool IsGameOver() const { return _isGameOver; }

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _gameArea = nullptr;
  platform::GComponent* _player = nullptr;
  platform::GComponent* _playerUp = nullptr;
  platform::GObject* _playerDown = nullptr;
  platform::GObject* _playerAnchor = nullptr;
  platform::GObject* _gunMuzzle = nullptr;
  platform::GObject* _gunAnchor = nullptr;
  platform::GObject* _enemy = nullptr;
  platform::GObject* _upWall = nullptr;
  platform::GObject* _upWall1 = nullptr;
  platform::GObject* _downWall = nullptr;
  platform::GObject* _downWall1 = nullptr;
  platform::GObject* _downWall2 = nullptr;
  platform::GObject* _leftWall = nullptr;
  platform::GObject* _rightWall1 = nullptr;
  platform::GObject* _rightWall2 = nullptr;
  platform::GObject* _rightWall3 = nullptr;
  platform::GObject* _rightWall4 = nullptr;

 private:
  void InitPlayer();
  void InitWalls();
  void ShootBullet();
  void UpdateBullets(float dt);
  // The first wall the rectangle overlaps strictly, or -1.
  int CheckWallCollisionsBeforeMove(const Rect& r) const;
  void PlayWallShakeEffect(platform::GObject* wall, bool alongX);
  void UpdateEnemy(float dt);
  void CheckPlayerEnemyCollisions(float dt);
  void RemoveBullet(std::size_t index);
  void GameOver(bool win);
  void Unsubscribe();

  std::int32_t _curLevel = 0;
  float _bulletSpeed = 500;
  std::vector<std::shared_ptr<MG73Bullet>> _bullets;
  std::vector<platform::GObject*> _walls;
  std::vector<platform::Vector2> _wallNormals;
  std::vector<Rect> _wallRects;
  std::vector<Side> _wallSides;
  bool _isGameOver = false;
  float _enemyTauntTimer = 0;
  float _enemyTauntInterval = 3.0f;
  float _gunInitialAngleOffset = 0;
  float _gunInitialAngleOffsetFlipped = 0;
  int touchMove_ = 0, click_ = 0;
};

}  // namespace minigame::mg69
