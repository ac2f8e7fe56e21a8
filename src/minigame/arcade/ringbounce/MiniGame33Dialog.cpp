/*
 * Runs the ball, the ring and the drag that turns it, one step per OnUpdate and without measuring
 * elapsed time. InitComponent collects the arc images and their transitions, Assign takes speed
 * and start from the level row, and OnUpdate then moves the ball and tests it against the ring.
 * Hits are decided on the angle ranges in _legalAngleRange, not on the images, so a drag changes
 * both together. When the last arc breaks, the preview marks become the next ring and new marks
 * are drawn.
 */
#include "minigame/arcade/ringbounce/MiniGame33Dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/MiniGame33LevelTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/SwipeGesture.h"
#include "platform/uitk/Transition.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg33 {

namespace detail_MiniGame33Dialog {
constexpr float Pi = 3.1415927f;
constexpr float BandOuter = 346;

// Corrects one overrun only, so the input must lie within -360 to 720. Both 0 and 360 stay as they
// are.
float Wrapped(float angle) {
  if (angle > 360) return angle - 360;
  if (angle < 0) return angle + 360;
  return angle;
}
}  // namespace detail_MiniGame33Dialog

MiniGame33Dialog::~MiniGame33Dialog() = default;

// Assign looks its row up in this table, so the load has to finish first.
platform::Task<bool> MiniGame33Dialog::WaitReady() {
  if (!config::MiniGame33LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame33LevelTable>();
  co_return true;
}

void MiniGame33Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_ball", _ball);
  f.Control("_levelLabel", _levelLabel, "GTextField");
  f.Control("_scoreLabel", _scoreLabel, "GTextField");
  f.Control("_widget", _widget, "GComponent");
  f.Control("_background", _background);
  f.Control("_touch", _touch);
  f.Control("_circleLineSmall", _circleLineSmall, "GComponent");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame33Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  _insideCircle.clear();
  _insideTrans.clear();
  _outsideCircle.clear();
  // Absent arcs or transitions are stored as null, which keeps every list indexed by arc number;
  // such an arc still counts for hits.
  for (int i = 0; i < SegCount; ++i) {
    const std::string n = std::to_string(i);
    platform::GObject* inside = _circleLineSmall ? _circleLineSmall->GetChild("inside" + n) : nullptr;
    platform::GObject* outside = _widget ? _widget->GetChild("outside" + n) : nullptr;
    // Arcs are images: a component in their place counts as missing.
    _insideCircle.push_back(inside && !inside->AsCom() ? inside : nullptr);
    _outsideCircle.push_back(outside && !outside->AsCom() ? outside : nullptr);
    _insideTrans.push_back(_circleLineSmall ? _circleLineSmall->GetTransition("t" + n) : nullptr);
  }
  // Degrees counter-clockwise from the right; 310 to 20 runs through zero. The gaps are at most 10
  // degrees wide, the same as the ball's closed window, so the full ring lets nothing through: at
  // 25 the window 20 to 30 touches arcs 0 and 1.
  _initlegalAngleRange = {{310, 20}, {30, 90}, {95, 155}, {160, 225}, {230, 300}};
  _legalAngleRange.clear();
  // Drags turn this copy; the initial ranges stay untouched for the next ring.
  for (const Range& r : _initlegalAngleRange) _legalAngleRange.push_back(r.Clone());
  RandomNextCircle();
  if (_scoreLabel) _scoreLabel->SetText(std::to_string(_score));
  if (_touch) {
    _swipeGesture = std::make_unique<platform::SwipeGesture>(_touch);
    _swipeGesture->OnBegin().Add([this](platform::EventContext&) { _swipeOrigin = 0; });
    _swipeGesture->OnMove().Add([this](platform::EventContext&) { OnSwipe(); });
  }
}

void MiniGame33Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  // The exit event carries the 0-based level; the game's own number is the 1-based one.
  AssignLevel(gameId, level, _levelLabel);
  _levelNumber = level + 1;
  // Cleared before the row is checked, so a rejected row leaves OnUpdate idle.
  _started = false;
  const config::MiniGame33Level* row = config::MiniGame33LevelTable::Instance().Get(_levelNumber);
  if (!row) return LevelRowMissing("MiniGame33Level");
  // A base of 1 would make RateCalc divide by log10(1), which is zero.
  if (row->InitSpeed.size() < 2 || row->InitPlace.size() < 2 || row->SpeedUpBase <= 1) {
    core::Log::Error("[MiniGame33] level " + std::to_string(_levelNumber) +
                     ": InitSpeed and InitPlace need two values and SpeedUpBase must be above 1; nothing started");
    return;
  }
  _initVelocity = {static_cast<float>(row->InitSpeed[0]), static_cast<float>(row->InitSpeed[1])};
  _initPosition = {static_cast<float>(row->InitPlace[0]), static_cast<float>(row->InitPlace[1])};
  _velocityBase = static_cast<float>(row->SpeedUpBase);
  _targetScore = row->TargetScore;
  const float r = RateCalc();
  _velocity = {_initVelocity.x * r, _initVelocity.y * r};
  PlaceBall(_initPosition);
  _started = true;
}

// With base 2 the factor is 1 for the first ring, about 1.58 after one ring and 2 after two, so
// each further ring adds less.
float MiniGame33Dialog::RateCalc() const {
  return std::log10(_velocityBase + static_cast<float>(_alreadyPass)) / std::log10(_velocityBase);
}

// _ballPos is the position the game computes with; the control merely follows it and may be null.
void MiniGame33Dialog::PlaceBall(platform::Vector2 p) {
  _ballPos = p;
  if (_ball) _ball->SetXY(p.x, p.y);
}

bool MiniGame33Dialog::PositionRangeLimitCheck(platform::Vector2 p) {
  return p.x >= -50 && p.x <= 936 && p.y >= -50 && p.y <= 1970;
}

void MiniGame33Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!_started || _isGameOver || IsClosed()) return;
  const float r = RateCalc();
  // Velocity counts y upwards while the screen counts it downwards, hence the minus.
  PlaceBall({_ballPos.x + _velocity.x * r, _ballPos.y - _velocity.y * r});
  if (!PositionRangeLimitCheck(_ballPos)) SetGameResult(false);
  // Tested before this frame's collision, so the hit that reaches the target wins one frame later.
  if (_score == _targetScore) SetGameResult(true);
  const float dx = _ballPos.x - _originPoint.x;
  const float dy = _ballPos.y - _originPoint.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  // Hits count from 315 to 346 away from the centre. While no arc is hit _canCollision stays set,
  // so an arc dragged under the ball inside this band still catches it.
  if (_canCollision && d + 5 >= Radius && d <= detail_MiniGame33Dialog::BandOuter) {
    // Rounding could push the quotient just past 1, where acos gives NaN. The result covers the
    // upper half only: straight up is 90, and straight down becomes 360 - 90 = 270.
    float a = std::acos(std::clamp(dx / d, -1.0f, 1.0f)) * 180.0f / detail_MiniGame33Dialog::Pi;
    if (dy >= 0) a = 360 - a;
    if (CheckCollision(a)) {
      _score += 1;
      if (_scoreLabel) _scoreLabel->SetText(std::to_string(_score));
      _canCollision = false;
      _collisionCnt -= 1;
      // The normal is flipped to the velocity's upward y.
      ReflectionVelocity({dx, -dy});
    }
    if (_collisionCnt == 0) InheritOutSideCircle();
    return;
  }
  // After a hit the ball must come closer than 318, or pass 346, before it can hit again;
  // otherwise one bounce could break several arcs.
  if (d + 2 >= Radius && d <= detail_MiniGame33Dialog::BandOuter) return;
  _canCollision = true;
}

MiniGame33Dialog::Range MiniGame33Dialog::Window(float angle) {
  float l = angle - 5;
  float r = angle + 5;
  if (l < 0) l += 360;
  if (r > 360) r -= 360;
  return {l, r};
}

// Cuts a wrapping range at 360 and looks for one overlapping pair of pieces. Arc 310 to 20 gives
// 310 to 360 and 0 to 20; window 357 to 7 gives 357 to 360 and 0 to 7, so they meet.
bool MiniGame33Dialog::RangesMeet(Range arc, Range window) {
  auto parts = [](Range x) {
    std::vector<Range> p;
    if (x.First > x.Second) {
      p.emplace_back(x.First, 360.0f);
      p.emplace_back(0.0f, x.Second);
    } else {
      p.push_back(x);
    }
    return p;
  };
  for (const Range& a : parts(arc))
    for (const Range& w : parts(window))
      if (SegmentIntersect(a.First, a.Second, w.First, w.Second)) return true;
  return false;
}

bool MiniGame33Dialog::IsIntheRadiusRange(int idx, float lAngle, float rAngle) const {
  if (idx < 0 || idx >= static_cast<int>(_legalAngleRange.size())) return false;
  return RangesMeet(_legalAngleRange[static_cast<std::size_t>(idx)], {lAngle, rAngle});
}

// Breaks at most one arc per call: the lowest-numbered one that is whole, under the window and not
// animating.
bool MiniGame33Dialog::CheckCollision(float angle) {
  const Range w = Window(angle);
  for (int i = 0; i < SegCount; ++i)
    if (_insideArcType[static_cast<std::size_t>(i)] && IsIntheRadiusRange(i, w.First, w.Second) && DisappearArc(i)) return true;
  return false;
}

bool MiniGame33Dialog::DisappearArc(int idx) {
  platform::Transition* t = _insideTrans[static_cast<std::size_t>(idx)];
  if (t && t->Playing()) return false;
  if (t) t->Play();
  _insideArcType[static_cast<std::size_t>(idx)] = false;
  SetVisible(idx, _alreadyPass);
  return true;
}

// The delay leaves the break animation visible. If a new ring has begun meanwhile, the image
// belongs to that ring and is left alone.
void MiniGame33Dialog::SetVisible(int idx, int curPass) {
  Later(0.25, [this, idx, curPass] {
    if (_alreadyPass != curPass) return;
    if (platform::GObject* arc = _insideCircle[static_cast<std::size_t>(idx)]) arc->SetVisible(false);
  });
}

// Mirrors the velocity about the normal n, keeping its length: (0, 8) against (0, 1) has dot 8 and
// becomes (0, -8).
void MiniGame33Dialog::ReflectionVelocity(platform::Vector2 n) {
  const float len = std::sqrt(n.x * n.x + n.y * n.y);
  if (len <= 0) return;
  const float nx = n.x / len, ny = n.y / len;
  const float dot = _velocity.x * nx + _velocity.y * ny;
  _velocity = {_velocity.x - 2 * dot * nx, _velocity.y - 2 * dot * ny};
}

void MiniGame33Dialog::OnSwipe() {
  if (!_swipeGesture) return;
  // 80 units of drag make one degree (80 / 400 * 5). Each move event applies the whole
  // displacement since the origin, so moves to 80 and then 160 turn the ring by 1 + 2 = 3 degrees.
  float t = (_swipeGesture->Delta().x - _swipeOrigin) / _originPoint.x * 5;
  if ((t >= 0 && _lastAngle >= 0 && t < _lastAngle) || (t <= 0 && _lastAngle <= 0 && t > _lastAngle)) {
    // The finger turned back: the drag counts from here.
    _swipeOrigin = _swipeGesture->Delta().x;
    t = 0;
  }
  RotationArc(t);
  _lastAngle = t;
}

void MiniGame33Dialog::RotationArc(float t) {
  // The toolkit's rotation turns clockwise; the ring's angles count counter-clockwise.
  if (_circleLineSmall) _circleLineSmall->SetRotation(_circleLineSmall->Rotation() - t);
  for (Range& r : _legalAngleRange) {
    r.First = detail_MiniGame33Dialog::Wrapped(r.First + t);
    r.Second = detail_MiniGame33Dialog::Wrapped(r.Second + t);
  }
}

void MiniGame33Dialog::InheritOutSideCircle() {
  _collisionCnt = 0;
  // Raises the speed factor and also cancels hidings still pending from the old ring.
  _alreadyPass += 1;
  if (_circleLineSmall) _circleLineSmall->SetRotation(0);
  // The arcs reassemble (their break played backwards): while that plays, an arc cannot break.
  for (platform::Transition* t : _insideTrans)
    if (t) t->PlayReverse();
  for (int i = 0; i < SegCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    _insideArcType[k] = _outsideArcType[k];
    if (_insideArcType[k]) _collisionCnt += 1;
    if (_insideCircle[k]) _insideCircle[k]->SetVisible(_insideArcType[k]);
    _legalAngleRange[k] = _initlegalAngleRange[k].Clone();
  }
  // Must come after the copy above, or the new ring would take marks the player has not yet seen
  // in the preview.
  RandomNextCircle();
}

// Shuffles the arc numbers and marks the first two. If the draws are 1 and then 0, the order ends
// as 4, 2, 3, 0, 1 and arcs 4 and 2 are marked.
void MiniGame33Dialog::RandomNextCircle() {
  int order[SegCount] = {0, 1, 2, 3, 4};
  for (int i = SegCount - 1; i >= 0; --i) {
    const int j = i <= 2 ? 0 : MiniGameRandom::Range(0, i - 1);
    std::swap(order[i], order[j]);
  }
  for (int k = 0; k < _arcAppearNumberX && k < SegCount; ++k) _outsideArcType[static_cast<std::size_t>(order[k])] = true;
  for (int i = 0; i < SegCount; ++i)
    if (platform::GObject* o = _outsideCircle[static_cast<std::size_t>(i)])
      o->SetVisible(_outsideArcType[static_cast<std::size_t>(i)]);
}

// The flag stops the ball from the next OnUpdate on, while the result waits for its delay.
void MiniGame33Dialog::SetGameResult(bool isWin) {
  _isGameOver = true;
  Finish(isWin, ResultDelay::Tween(ResultDelaySeconds));
}

}  // namespace minigame::mg33
