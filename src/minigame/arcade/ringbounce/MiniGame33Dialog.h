// The ring bounce: a ball flies in straight lines inside a ring of five arcs that the player
// turns by dragging. An arc the ball reaches breaks and bounces it back; through a gap the ball
// flies on and is lost outside the playfield. A broken ring is followed by the arcs of the outer
// preview, with a faster ball. The level's target score wins.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/SwipeGesture.h"

namespace platform {
class GTextField;
class Transition;
}  // namespace platform

namespace minigame::mg33 {

class MiniGame33Dialog : public ArcadeGameDialog {
 public:
  static constexpr int SegCount = 5;
  static constexpr float Radius = 320;
  static constexpr double ResultDelaySeconds = 0.5;

  template <class A, class B>
  struct Pair {
    Pair(A first, B second) : First(first), Second(second) {}
    Pair Clone() const { return Pair(First, Second); }
    A First;
    B Second;
  };
  using Range = Pair<float, float>;

  ~MiniGame33Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MiniGame33Dialog"; }

  // log10(base + rings passed) / log10(base).
  float RateCalc() const;
  void RotationArc(float angle);
  bool CheckCollision(float angle);
  bool IsIntheRadiusRange(int idx, float lAngle, float rAngle) const;
  void ReflectionVelocity(platform::Vector2 position);
  void InheritOutSideCircle();
  void RandomNextCircle();
  static bool PositionRangeLimitCheck(platform::Vector2 position);
  // The ball's window on the ring: the angle ± 5, each end brought into 0 … 360.
  static Range Window(float angle);
  // Closed angle ranges, either one wrapping past 360 when its start is greater than its end.
  static bool RangesMeet(Range arc, Range window);
  static bool SegmentIntersect(float l1, float r1, float l2, float r2) { return std::min(r1, r2) >= std::max(l1, l2); }

  platform::SwipeGesture* Swipe() const { return _swipeGesture.get(); }
  int Score() const { return _score; }
  int AlreadyPass() const { return _alreadyPass; }
  int CollisionCnt() const { return _collisionCnt; }
  bool IsGameOver() const { return _isGameOver; }
  platform::Vector2 BallPosition() const { return _ballPos; }
  platform::Vector2 Velocity() const { return _velocity; }
  const std::vector<Range>& LegalAngleRange() const { return _legalAngleRange; }
  const std::array<bool, SegCount>& InsideArcType() const { return _insideArcType; }
  const std::array<bool, SegCount>& OutsideArcType() const { return _outsideArcType; }
  const std::vector<platform::GObject*>& InsideCircle() const { return _insideCircle; }

  platform::GObject* _ball = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GTextField* _scoreLabel = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GObject* _background = nullptr;
  platform::GObject* _touch = nullptr;
  platform::GComponent* _circleLineSmall = nullptr;

 private:
  bool DisappearArc(int idx);
  void SetVisible(int idx, int curPass);
  void OnSwipe();
  void SetGameResult(bool isWin);
  void PlaceBall(platform::Vector2 p);

  std::vector<platform::GObject*> _insideCircle;
  std::vector<platform::Transition*> _insideTrans;
  std::vector<platform::GObject*> _outsideCircle;
  std::vector<Range> _initlegalAngleRange;
  std::vector<Range> _legalAngleRange;
  std::array<bool, SegCount> _insideArcType{true, true, true, true, true};
  std::array<bool, SegCount> _outsideArcType{false, false, false, false, false};
  platform::Vector2 _originPoint{400, 900};
  platform::Vector2 _initVelocity{10, 8};
  platform::Vector2 _velocity{0, 8};
  float _velocityBase = 2.0f;
  platform::Vector2 _initPosition{400, 900};
  platform::Vector2 _ballPos{400, 900};
  int _arcAppearNumberX = 2;
  int _collisionCnt = SegCount;
  int _score = 0;
  int _targetScore = 0;
  int _alreadyPass = 0;
  std::int32_t _levelNumber = 1;
  std::unique_ptr<platform::SwipeGesture> _swipeGesture;
  float _lastAngle = 0;
  // The drag's displacement at its last reset: a turn counts from there.
  float _swipeOrigin = 0;
  // The ring's turn in the toolkit's sense (clockwise degrees).
  bool _canCollision = true;
  bool _isGameOver = false;
  bool _started = false;
};

}  // namespace minigame::mg33
