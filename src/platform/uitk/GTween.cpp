/*
 * Advances tweens by game or unscaled time and lets callers find or kill them. ToPath builds a
 * tweener, lists it weakly and starts Run, whose task holds it strongly, so a caller may drop the
 * returned pointer. Step uses up the delay, calls Begin once, eases the elapsed share and reads
 * the value from the path, until Finish sets the end value. A tween that drives an object holds it
 * weakly and writes to it before the update callbacks run.
 */
#include "platform/uitk/GTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"

namespace platform {

// Splits t evenly over the segments, whatever their lengths: with three points, t = 0.75 gives
// segment 1 and u = 0.5. At t = 1 the index is held at the last segment, so u becomes 1 and the
// result is the last point. The curved kind passes through its points and repeats an end point
// where a neighbour is lacking.
Vector2 GPath::PointAt(float t) const {
  if (points_.empty()) return {};
  if (points_.size() == 1) return points_.front();
  t = std::clamp(t, 0.0f, 1.0f);
  const int segs = static_cast<int>(points_.size()) - 1;
  int i = std::min(static_cast<int>(t * static_cast<float>(segs)), segs - 1);
  const float u = t * static_cast<float>(segs) - static_cast<float>(i);
  auto at = [&](int k) { return points_[static_cast<std::size_t>(std::clamp(k, 0, segs))]; };
  const Vector2 p1 = at(i), p2 = at(i + 1);
  if (kind_ == Kind::Straight) return {p1.x + (p2.x - p1.x) * u, p1.y + (p2.y - p1.y) * u};
  const Vector2 p0 = at(i - 1), p3 = at(i + 2);
  auto cr = [u](float a, float b, float c, float d) {
    return 0.5f * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u * u + (-a + 3 * b - 3 * c + d) * u * u * u);
  };
  return {cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)};
}

void GTweener::Kill(bool complete) {
  if (completed_ || killed_) return;
  if (complete)
    Finish();
  else
    killed_ = true;
}

void GTweener::Finish() {
  elapsed_ = duration_;
  value_ = path_.PointAt(1);
  if (drives_ != Drives::Nothing && !ApplyToObject()) return;
  // Set before the callbacks, so a Kill from inside one returns at once and cannot finish the
  // tween twice. A driven object that is gone has already ended the method above, without a
  // callback.
  completed_ = true;
  if (onUpdate_ && !path_.Points().empty()) onUpdate_(value_);
  if (onUpdateTweener_) onUpdateTweener_(*this);
  if (auto f = std::move(onComplete_)) f();
}

bool GTweener::ApplyToObject() {
  std::shared_ptr<GObject> obj = object_.lock();
  if (!obj || obj->IsDisposed()) {
    killed_ = true;
    return false;
  }
  if (drives_ == Drives::Rotation) {
    obj->SetRotation(value_.x);
  } else if (auto* bar = dynamic_cast<GProgressBar*>(obj.get())) {
    // Written straight to the field: SetValue would call StopGlides and kill the very tween that
    // is moving the bar.
    bar->value_ = value_.x;
  }
  return true;
}

void GTweener::Begin() {
  started_ = true;
  // A turn or a bar's glide starts from where its object stands when it begins, so
  // that a delayed one follows what ran during its delay.
  if (drives_ != Drives::Nothing) {
    if (std::shared_ptr<GObject> obj = object_.lock()) {
      const float end = path_.PointAt(1).x;
      float from = obj->Rotation();
      if (drives_ == Drives::BarValue) {
        auto* bar = dynamic_cast<GProgressBar*>(obj.get());
        from = bar ? static_cast<float>(bar->Value()) : end;
      }
      // A turn made at 0 toward 90 whose object stands at 30 after the delay now runs from 30 to
      // 90; only the end of the old path is kept.
      path_ = GPath(GPath::Kind::Straight, {{from, 0}, {end, 0}});
      value_ = path_.PointAt(0);
    }
  }
  if (auto f = std::move(onStart_)) f();
}

void GTweener::Step(double dt) {
  if (completed_ || killed_ || paused_) return;
  if (delay_ > 0) {
    delay_ -= dt;
    if (delay_ > 0) return;
    // The part of the step beyond the delay counts toward the tween: with 0.1 s left and dt 0.25,
    // 0.15 s is played now.
    dt = -delay_;
    delay_ = 0;
  }
  if (!started_) {
    Begin();
    if (completed_ || killed_) return;
  }
  elapsed_ += dt;
  // A zero duration ends here, so the division below does not meet a zero divisor.
  if (elapsed_ >= duration_) {
    Finish();
    return;
  }
  float u = static_cast<float>(elapsed_ / duration_);
  const double pi = std::numbers::pi;
  switch (ease_) {
    case EaseType::Linear:
      break;
    case EaseType::QuadOut:
      u = 1 - (1 - u) * (1 - u);
      break;
    case EaseType::QuadIn:
      u = u * u;
      break;
    case EaseType::QuadInOut:
      u = u < 0.5f ? 2 * u * u : 1 - (2 - 2 * u) * (2 - 2 * u) / 2;
      break;
    case EaseType::SineIn:
      u = static_cast<float>(1 - std::cos(static_cast<double>(u) * pi / 2));
      break;
    case EaseType::SineOut:
      u = static_cast<float>(std::sin(static_cast<double>(u) * pi / 2));
      break;
    case EaseType::SineInOut:
      u = static_cast<float>((1 - std::cos(static_cast<double>(u) * pi)) / 2);
      break;
    case EaseType::CircOut:
      u = std::sqrt(std::max(0.0f, 1 - (u - 1) * (u - 1)));
      break;
  }
  value_ = path_.PointAt(u);
  if (drives_ != Drives::Nothing && !ApplyToObject()) return;
  if (onUpdate_) onUpdate_(value_);
  if (onUpdateTweener_) onUpdateTweener_(*this);
}

namespace detail_GTween {
std::vector<std::weak_ptr<GTweener>>& Running() {
  static std::vector<std::weak_ptr<GTweener>> running;
  return running;
}

Task<> Run(std::shared_ptr<GTweener> t) {
  while (!t->Completed() && !t->Killed()) {
    // Waiting comes before the first step, so the caller can still set ease, delay and callbacks
    // on the new tweener. A paused one stays in this loop, since Step then changes nothing.
    co_await Yield();
    if (t->Killed()) break;
    t->Step(t->IgnoresTimeScale() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  }
}
}  // namespace detail_GTween

std::optional<EaseType> EaseTypeFromIndex(int index) {
  switch (index) {
    case 0:
      return EaseType::Linear;
    case 1:
      return EaseType::SineIn;
    case 2:
      return EaseType::SineOut;
    case 3:
      return EaseType::SineInOut;
    case 4:
      return EaseType::QuadIn;
    case 5:
      return EaseType::QuadOut;
    case 6:
      return EaseType::QuadInOut;
    case 20:
      return EaseType::CircOut;
    default:
      return std::nullopt;
  }
}

std::shared_ptr<GTweener> GTween::To(float from, float to, double duration) {
  return ToPath(GPath(GPath::Kind::Straight, {{from, 0}, {to, 0}}), duration);
}

std::shared_ptr<GTweener> GTween::To(Vector2 from, Vector2 to, double duration) {
  return ToPath(GPath(GPath::Kind::Straight, {from, to}), duration);
}

std::shared_ptr<GTweener> GTween::ToPath(GPath path, double duration) {
  auto t = std::make_shared<GTweener>();
  t->path_ = std::move(path);
  t->duration_ = duration;
  t->value_ = t->path_.PointAt(0);
  auto& running = detail_GTween::Running();
  // Ended entries are dropped whenever a tween is added, which keeps the list from growing with
  // each one made.
  std::erase_if(running, [](const std::weak_ptr<GTweener>& w) {
    auto p = w.lock();
    return !p || p->Completed() || p->Killed();
  });
  running.push_back(t);
  detail_GTween::Run(t).Forget();
  return t;
}

std::shared_ptr<GTweener> GTween::To1(float from, float to, double duration) {
  std::shared_ptr<GTweener> t = To(from, to, duration);
  t->SetEase(EaseType::QuadOut);
  return t;
}

std::shared_ptr<GTweener> GTween::GetTween(const TweenTarget& target) {
  for (const std::weak_ptr<GTweener>& w : detail_GTween::Running()) {
    std::shared_ptr<GTweener> t = w.lock();
    if (t && !t->Completed() && !t->Killed() && t->Target() == target) return t;
  }
  return nullptr;
}

// The wait is the duration of a tween with an empty path; completing it early through Kill(true)
// runs the call at once.
std::shared_ptr<GTweener> GTween::DelayedCall(double seconds, std::function<void()> call) {
  auto t = ToPath(GPath(), seconds);
  t->OnComplete(std::move(call));
  return t;
}

int GTween::KillAll() {
  auto running = std::move(detail_GTween::Running());
  detail_GTween::Running().clear();
  int killed = 0;
  for (auto& w : running) {
    auto t = w.lock();
    if (!t || t->Completed() || t->Killed()) continue;
    t->Kill();
    ++killed;
  }
  return killed;
}

namespace detail_GTween {
// The running tweens that turn `obj`, in the order they started.
std::vector<std::shared_ptr<GTweener>> Turning(const GObject& obj) {
  std::vector<std::shared_ptr<GTweener>> found;
  for (const std::weak_ptr<GTweener>& w : Running()) {
    std::shared_ptr<GTweener> t = w.lock();
    if (!t || t->Completed() || t->Killed()) continue;
    if (t->TurnedObject().get() == &obj) found.push_back(std::move(t));
  }
  return found;
}
}  // namespace detail_GTween

int GTween::Kill(const GObject& obj, bool complete) {
  // Copied first: a completion may start new tweens.
  std::vector<std::shared_ptr<GTweener>> turning = detail_GTween::Turning(obj);
  for (const std::shared_ptr<GTweener>& t : turning) t->Kill(complete);
  // Counts the tweens found at the start, including one that an earlier completion in the loop has
  // already ended.
  return static_cast<int>(turning.size());
}

bool GTween::IsTweening(const GObject& obj) { return !detail_GTween::Turning(obj).empty(); }

std::shared_ptr<GTweener> GObject::TweenRotate(float endValue, double duration) {
  std::shared_ptr<GTweener> t = GTween::To(rotation_, endValue, duration);
  t->SetEase(EaseType::QuadOut);
  t->drives_ = GTweener::Drives::Rotation;
  t->object_ = weak_from_this();
  // The weak pointer is empty for an object no shared pointer owns. The tweener is still returned,
  // already ended, so callers can chain on it without a null check.
  if (t->object_.expired()) {
    Debug::LogError("[GTween] TweenRotate of \"" + Name() + "\": the object is not held by a shared pointer, nothing turns");
    t->Kill();
  }
  return t;
}

void GProgressBar::StopGlides() {
  // The flag spares SetValue a search of the list when no glide was started; it may stay set after
  // a glide has finished, and then the search finds no glide to kill.
  if (!gliding_) return;
  gliding_ = false;
  for (const std::shared_ptr<GTweener>& t : detail_GTween::Turning(*this))
    if (t->drives_ == GTweener::Drives::BarValue) t->Kill();
}

std::shared_ptr<GTweener> GProgressBar::TweenValue(double value, double duration) {
  StopGlides();
  std::shared_ptr<GTweener> t = GTween::To(static_cast<float>(value_), static_cast<float>(value), duration);
  t->SetEase(EaseType::QuadOut);
  t->drives_ = GTweener::Drives::BarValue;
  t->object_ = weak_from_this();
  // Set after StopGlides, which clears it; a later SetValue or TweenValue needs it to find this
  // glide.
  gliding_ = true;
  if (t->object_.expired()) {
    Debug::LogError("[GTween] TweenValue of \"" + Name() +
                    "\": the bar is not held by a shared pointer, it takes the value at once");
    t->Kill();
    value_ = value;
  }
  return t;
}

void GProgressBar::SetValue(double v) {
  // A value set at once ends a glide still running toward another.
  StopGlides();
  value_ = v;
}

}  // namespace platform
