// The bee-blocking line: the player draws one stroke on the playfield; when the finger lifts the
// bee flies its authored path. A flight that crosses the stroke is blocked and wins; a flight
// that ends uncrossed loses. Level n plays layout n mod 3.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/SwipeGesture.h"

namespace platform {
class Controller;
class GameObject;
class GTextField;
class LineRenderer;
class Transition;
}  // namespace platform

namespace minigame::mg34 {

class MiniGame34Dialog : public ArcadeGameDialog {
 public:
  static constexpr float Eps = 0.000001f;
  static constexpr double ResultDelaySeconds = 0.5;
  static constexpr int Layouts = 3;

  ~MiniGame34Dialog() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame34Dialog"; }

  // The stroke: the finger goes down, moves to (a, b) of the screen, lifts.
  void SwipeBegin();
  void Swipe(platform::Vector2 touch);
  void SwipeEnded();
  bool JudgeResult(platform::Vector2 p1, platform::Vector2 p2);

  static int Sign(float a) { return a < -Eps ? -1 : (a > Eps ? 1 : 0); }
  static int Cmp(float x, float y) { return Sign(x - y); }
  static float Cross(platform::Vector2 p1, platform::Vector2 p2, platform::Vector2 p3) {
    return (p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x);
  }
  static int CrossOp(platform::Vector2 p1, platform::Vector2 p2, platform::Vector2 p3) { return Sign(Cross(p1, p2, p3)); }
  static bool Intersect(float l1, float r1, float l2, float r2);
  static bool IsSs(platform::Vector2 p1, platform::Vector2 p2, platform::Vector2 q1, platform::Vector2 q2);
  static platform::Vector2 IsLl(platform::Vector2 p1, platform::Vector2 p2, platform::Vector2 q1, platform::Vector2 q2);

  const std::vector<platform::Vector3>& DrawLinePoints() const { return _drawLinePoints; }
  platform::LineRenderer* LineRenderer() const { return _lineRenderer.Get(); }
  platform::GameObject* LineObject() const { return _line.Get(); }
  platform::Vector2 CollisionPoint() const { return _collisionPoint; }
  bool IsDrawOver() const { return _isDrawOver; }
  bool IsGameOver() const { return _isGameOver; }
  platform::SwipeGesture* Gesture() const { return _swipeGesture.get(); }
  platform::Transition* BeeTransition(int layout) const;

  platform::Controller* _levelController = nullptr;
  platform::GComponent* _dog = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GObject* _touch = nullptr;
  platform::GObject* _holder = nullptr;

 private:
  void SetWin();
  void TransIsOver();
  void SetGameResult(bool isWin);
  void DrawLine();
  platform::Vector2 BeePosition() const;

  std::vector<platform::GObject*> _bees;
  std::vector<platform::Transition*> _beeTransitions;
  // The line's scene object, held by checked handles: a scene load (a login reset) may destroy it
  // before the dialog closes.
  platform::Ref<platform::GameObject> _line;
  platform::Ref<platform::LineRenderer> _lineRenderer;
  std::int32_t _level = 0;
  int _layout = 0;
  std::vector<platform::Vector3> _drawLinePoints;
  std::vector<platform::Vector3> _drawLineShowPoints;
  bool _isGameOver = false;
  bool _isDrawOver = false;
  bool _isJudgeOver = false;
  bool _gameResult = false;
  bool _assigned = false;
  platform::Vector2 _lastPos;
  std::unique_ptr<platform::SwipeGesture> _swipeGesture;
  platform::Vector2 _collisionPoint;
};

}  // namespace minigame::mg34
