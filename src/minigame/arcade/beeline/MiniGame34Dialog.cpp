/*
 * Judges one drawn stroke against the bee's flight and turns the outcome into a win or a loss.
 * Finger moves are reduced to turning points and kept in two lists, one to judge and one to draw.
 * Lifting the finger locks the stroke and plays the layout's transition; after that the updates
 * and the transition's end callback test the bee's latest step against the stroke. A crossing, or
 * an end without one, sets _isGameOver, which stops further judging, and passes the result to
 * Finish. A lift before Assign is ignored.
 */
#include "minigame/arcade/beeline/MiniGame34Dialog.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/SwipeGesture.h"
#include "platform/uitk/Transition.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg34 {

namespace detail_MiniGame34Dialog {
// The stage's scene object is unscaled here: screen units and scene units agree.
constexpr float StageScaleX = 1;
constexpr float StageScaleY = 1;
}  // namespace detail_MiniGame34Dialog

using platform::Vector2;
using platform::Vector3;

MiniGame34Dialog::~MiniGame34Dialog() = default;

void MiniGame34Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_levelController", _levelController);
  f.Control("_dog", _dog, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  f.Control("_widget", _widget, "GComponent");
  f.Control("_touch", _touch);
  f.Control("_holder", _holder);
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame34Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  _bees.clear();
  _beeTransitions.clear();
  // A missing child or transition is stored as null, so the list index stays the layout number:
  // layout 0 has "bee0" and "level1".
  for (int i = 0; i < Layouts; ++i) {
    _bees.push_back(_widget ? _widget->GetChild("bee" + std::to_string(i)) : nullptr);
    _beeTransitions.push_back(_widget ? _widget->GetTransition("level" + std::to_string(i + 1)) : nullptr);
  }
  if (_touch) {
    _swipeGesture = std::make_unique<platform::SwipeGesture>(_touch);
    _swipeGesture->OnBegin().Add([this](platform::EventContext&) { SwipeBegin(); });
    _swipeGesture->OnMove().Add([this](platform::EventContext&) {
      const auto [a, b] = platform::Stage::Inst().TouchPosition(0);
      Swipe({a, b});
    });
    _swipeGesture->OnEnd().Add([this](platform::EventContext&) { SwipeEnded(); });
  }
  // The check keeps a repeated call from creating a second line object.
  if (!_line) {
    _line = platform::GameObject::Create("lineObject");
    _lineRenderer = _line->AddComponent<platform::LineRenderer>();
    _lineRenderer->widthMultiplier = 0.1f;
    _lineRenderer->endWidth = 0.1f;
  }
  // Gives the first judged step a real start; from (0, 0) it would sweep across the playfield and
  // could touch the stroke.
  _lastPos = BeePosition();
}

void MiniGame34Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  // The exit event carries the 0-based level; the layout index is the game's own.
  AssignLevel(gameId, level, _levelLabel);
  _level = level;
  // The second modulo keeps a negative level in range: -1 % 3 is -1, plus 3 is 2, so layout 2.
  // Level 5 also gives 2.
  _layout = ((level % Layouts) + Layouts) % Layouts;
  if (_levelController) _levelController->SetSelectedIndex(_layout);
  _isGameOver = false;
  _assigned = true;
}

platform::Transition* MiniGame34Dialog::BeeTransition(int layout) const {
  return layout >= 0 && layout < static_cast<int>(_beeTransitions.size()) ? _beeTransitions[static_cast<std::size_t>(layout)]
                                                                          : nullptr;
}

// Reads the first bee whatever the layout is, and answers (0, 0) when there is none.
Vector2 MiniGame34Dialog::BeePosition() const {
  platform::GObject* bee = _bees.empty() ? nullptr : _bees[0];
  return bee ? Vector2(bee->X(), bee->Y()) : Vector2(0, 0);
}

void MiniGame34Dialog::SwipeBegin() {
  if (_isDrawOver) return;
  _drawLinePoints.clear();
  _drawLineShowPoints.clear();
}

void MiniGame34Dialog::Swipe(Vector2 touch) {
  if (_isDrawOver) return;
  // The judged copy has y negated while the stroke is drawn, so a touch at (500, 400) is held as
  // (500, -400) until SwipeEnded turns it back. The drawn copy keeps the touch values.
  const Vector3 w(touch.x * detail_MiniGame34Dialog::StageScaleX, -(touch.y * detail_MiniGame34Dialog::StageScaleY), 0);
  const Vector3 shown(touch.x, touch.y, 0);
  if (_drawLinePoints.empty()) {
    // The second move replaces the copy.
    _drawLinePoints = {w, w};
    _drawLineShowPoints = {shown, shown};
  } else {
    // Compares the slope of the last kept segment with the slope to the new point. An equal slope
    // moves the end point, a different one adds a point. On a vertical run both slopes are the
    // same infinity, their difference is not a number, and the run stays two points: (500, 400),
    // (500, 600), (500, 800) keeps just the first and last.
    const Vector3& last = _drawLinePoints.back();
    const Vector3& prev = _drawLinePoints[_drawLinePoints.size() - 2];
    const float k1 = (last.y - prev.y) / (last.x - prev.x);
    const float k2 = (w.y - last.y) / (w.x - last.x);
    const float diff = k1 - k2;
    // A slope of equal points is not a number and counts as no turn.
    if (!std::isnan(diff) && (diff > Eps || diff < -Eps)) {
      _drawLinePoints.push_back(w);
      _drawLineShowPoints.push_back(shown);
    } else {
      _drawLinePoints.back() = w;
      _drawLineShowPoints.back() = shown;
    }
  }
  DrawLine();
}

void MiniGame34Dialog::DrawLine() {
  // The handle is empty once a scene load has destroyed the line; the stroke is still recorded and
  // judged without it.
  if (!_lineRenderer) return;
  _lineRenderer->SetPositionCount(static_cast<int>(_drawLineShowPoints.size()));
  for (std::size_t i = 0; i < _drawLineShowPoints.size(); ++i)
    _lineRenderer->SetPosition(static_cast<int>(i), _drawLineShowPoints[i]);
}

void MiniGame34Dialog::SwipeEnded() {
  // _isDrawOver also ensures that the points are converted back once and the flight is started
  // once.
  if (_isDrawOver || !_assigned) return;
  for (Vector3& p : _drawLinePoints)
    p = Vector3(p.x / detail_MiniGame34Dialog::StageScaleX, -(p.y / detail_MiniGame34Dialog::StageScaleY), 0);
  _isDrawOver = true;
  if (platform::Transition* flight = BeeTransition(_layout)) {
    flight->Play([this] {
      // The flight's last frame is judged before its end counts: a crossing in it still wins,
      // whichever of the two the frame runs first.
      if (_isGameOver || IsClosed()) return;
      const Vector2 p = BeePosition();
      if (JudgeResult(p, _lastPos)) return SetWin();
      _lastPos = p;
      TransIsOver();
    });
  } else {
    TransIsOver();  // no flight: it ends at once, uncrossed
  }
}

void MiniGame34Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  // Judging waits for the lifted finger, since until then the points still have their y negated.
  if (!_isDrawOver || _isGameOver || IsClosed()) return;
  // The whole step since the last frame is tested, not just the bee's position, so a fast bee
  // cannot jump over the stroke between two frames.
  const Vector2 p = BeePosition();
  if (JudgeResult(p, _lastPos)) SetWin();
  _lastPos = p;
}

bool MiniGame34Dialog::JudgeResult(Vector2 p1, Vector2 p2) {
  _isJudgeOver = true;
  // Fewer than two points give no segment, so an empty stroke never blocks. A single move left two
  // equal points, and that zero-length segment can still be hit.
  for (std::size_t i = 0; i + 1 < _drawLinePoints.size(); ++i) {
    const Vector2 q1(_drawLinePoints[i].x, _drawLinePoints[i].y);
    const Vector2 q2(_drawLinePoints[i + 1].x, _drawLinePoints[i + 1].y);
    if (IsSs(p1, p2, q1, q2)) {
      _collisionPoint = IsLl(p1, p2, q1, q2);
      return true;
    }
  }
  return false;
}

// Tells whether two ranges overlap, with their ends in either order and touching included within
// Eps. 5..1 and 4..1 become 1..5 and 1..4 and overlap; 0..1 and 2..3 do not.
bool MiniGame34Dialog::Intersect(float l1, float r1, float l2, float r2) {
  if (l1 > r1) std::swap(l1, r1);
  if (l2 > r2) std::swap(l2, r2);
  if (r1 - l2 < -Eps) return false;
  return r2 - l1 >= -Eps;
}

bool MiniGame34Dialog::IsSs(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
  // The ranges on x and y must overlap, and each segment's ends must lie on opposite sides of the
  // other's line or on it. For segments on one line the side products are all 0, so the ranges
  // alone decide: 0..10 and 11..12 are apart.
  return Intersect(p1.x, p2.x, q1.x, q2.x) && Intersect(p1.y, p2.y, q1.y, q2.y) &&
         CrossOp(p1, p2, q1) * CrossOp(p1, p2, q2) <= 0 && CrossOp(q1, q2, p1) * CrossOp(q1, q2, p2) <= 0;
}

Vector2 MiniGame34Dialog::IsLl(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
  // s1 and s2 measure how far p1 and p2 lie from the line q1-q2, with sign, and weight the two
  // ends. For (0,0)-(10,10) against (0,10)-(10,0) they are -100 and 100, which gives (5, 5).
  const float s1 = (p1.y - q1.y) * (q2.x - q1.x) - (p1.x - q1.x) * (q2.y - q1.y);
  const float s2 = (p2.y - q1.y) * (q2.x - q1.x) - (p2.x - q1.x) * (q2.y - q1.y);
  if (s1 == s2) return p1;  // parallel: the bee's own point stands for the crossing
  return {(p2.x * s1 - p1.x * s2) / (s1 - s2), (p2.y * s1 - p1.y * s2) / (s1 - s2)};
}

void MiniGame34Dialog::SetWin() {
  // Set before the flight is stopped, so that an end callback run by the stop would return at once
  // instead of counting a loss.
  _isGameOver = true;
  if (platform::Transition* flight = BeeTransition(_layout)) flight->Stop(false);
  SetGameResult(true);
}

void MiniGame34Dialog::TransIsOver() {
  if (_isGameOver) return;
  _isGameOver = true;
  _gameResult = false;
  SetGameResult(false);
}

void MiniGame34Dialog::SetGameResult(bool isWin) {
  _isGameOver = true;
  _gameResult = isWin;
  // The panel waits half a second on the dialog's scope, so closing within that time drops the
  // result.
  Finish(isWin, ResultDelay::Tween(ResultDelaySeconds));
}

void MiniGame34Dialog::OnClose() {
  ArcadeGameDialog::OnClose();
  // The handlers capture this dialog, so they are removed when it closes.
  if (_swipeGesture) {
    _swipeGesture->OnBegin().Clear();
    _swipeGesture->OnMove().Clear();
    _swipeGesture->OnEnd().Clear();
  }
  // The line goes with the dialog; the scene owns it until then.
  if (_line) platform::Object::Destroy(_line.Get());
  _line = nullptr;
  _lineRenderer = nullptr;
}

}  // namespace minigame::mg34
