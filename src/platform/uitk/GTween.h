// Tweens of the UI toolkit: a value moved from a start to an end, or along a
// path of points (straight segments or a Catmull-Rom curve through them),
// over a duration of game time (scaled, or unscaled with SetIgnoreEngineTimeScale),
// stepped every frame on the frame loop. Easing is linear, except for the
// one-float tween (GTween::To1) and an object's rotation tween
// (GObject::TweenRotate), which ease out quadratically, the toolkit's default
// easing; the one-float tween carries a target key, by which the running tween
// is found, and a user-data value. A tween may wait a delay first (OnStart runs
// as it then begins) and may be paused, which holds it where it is.
//
//   platform::GPath path(platform::GPath::Kind::CatmullRom, {{0, 0}, {100, 50}, {200, 0}});
//   auto t = platform::GTween::ToPath(path, 0.5);
//   t->OnUpdate([&](platform::Vector2 p) { icon->SetXY(p.x, p.y); });
//   t->Kill();   // stops without completing
//
//   auto s = platform::GTween::To1(0, 1, 0.5);
//   s->SetTarget({"pulse", uid}).SetUserData(amp)
//                .OnUpdate([](platform::GTweener& t) { Apply(t.Value().x, std::any_cast<float>(t.UserData())); });
//   if (auto running = platform::GTween::GetTween({"pulse", uid})) running->Kill(true);
//
//   bow->TweenRotate(-30, 0.4)->SetEase(platform::EaseType::CircOut).SetDelay(0.2).OnStart([&] { PlayAttack(); });
//   platform::GTween::Kill(*bow);   // stops every tween that turns the bow
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vector.h"

namespace platform {

class GObject;

class GPath {
 public:
  enum class Kind { Straight, CatmullRom };
  GPath() = default;
  GPath(Kind kind, std::vector<Vector2> points) : kind_(kind), points_(std::move(points)) {}
  // The point at t in [0, 1] (clamped): segments share t equally. An empty
  // path gives (0, 0), a single point that point.
  Vector2 PointAt(float t) const;
  Kind GetKind() const { return kind_; }
  const std::vector<Vector2>& Points() const { return points_; }

 private:
  Kind kind_ = Kind::Straight;
  std::vector<Vector2> points_;
};

// The key a tween is found by: compared by value.
struct TweenTarget {
  std::string kind;
  std::int64_t id = 0;
  friend bool operator==(const TweenTarget&, const TweenTarget&) = default;
};

// The share of the way done for u, the share of the duration passed:
// QuadOut 1 - (1 - u)^2, QuadIn u^2, QuadInOut 2u^2 to the half and 1 - (2 - 2u)^2 / 2 after,
// SineIn 1 - cos(u * pi / 2), SineOut sin(u * pi / 2), SineInOut (1 - cos(u * pi)) / 2,
// CircOut sqrt(1 - (u - 1)^2).
enum class EaseType { Linear, QuadOut, QuadIn, QuadInOut, SineIn, SineOut, SineInOut, CircOut };

// The ease of the toolkit's numbering of eases (0 linear, 1-3 sine in, out and in-out, 4-6
// quadratic in, out and in-out, 20 circular out), as callers that pass an ease by number give
// it; none for a number of an ease not offered here.
std::optional<EaseType> EaseTypeFromIndex(int index);

class GTweener : public std::enable_shared_from_this<GTweener> {
 public:
  // The update that receives the tween itself (its value, target and user data).
  GTweener& OnUpdate(std::function<void(GTweener&)> f) {
    onUpdateTweener_ = std::move(f);
    return *this;
  }
  GTweener& SetTarget(TweenTarget target) {
    target_ = std::move(target);
    return *this;
  }
  GTweener& SetUserData(std::any data) {
    userData_ = std::move(data);
    return *this;
  }
  GTweener& SetEase(EaseType ease) {
    ease_ = ease;
    return *this;
  }
  const std::optional<TweenTarget>& Target() const { return target_; }
  const std::any& UserData() const { return userData_; }
  GTweener& OnUpdate(std::function<void(Vector2)> f) {
    onUpdate_ = std::move(f);
    return *this;
  }
  GTweener& OnComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
  }
  GTweener& SetIgnoreEngineTimeScale(bool on) {
    ignoreTimeScale_ = on;
    return *this;
  }
  GTweener& SetDelay(double seconds) {
    delay_ = seconds;
    return *this;
  }
  // Runs once, on the frame the tween begins to move (after its delay).
  GTweener& OnStart(std::function<void()> f) {
    onStart_ = std::move(f);
    return *this;
  }
  // A paused tween keeps its value and its time left (its delay too) until resumed.
  GTweener& SetPaused(bool paused) {
    paused_ = paused;
    return *this;
  }
  bool Paused() const { return paused_; }
  // Stops; with complete, jumps to the end and runs the completion.
  void Kill(bool complete = false);
  bool Completed() const { return completed_; }
  bool Killed() const { return killed_; }
  Vector2 Value() const { return value_; }
  double Duration() const { return duration_; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  // The object whose rotation or bar value this tween moves (GObject::TweenRotate,
  // GProgressBar::TweenValue), or null.
  std::shared_ptr<GObject> TurnedObject() const { return object_.lock(); }
  // Moves on by dt seconds; the frame loop calls it once per frame.
  void Step(double dt);

 private:
  friend class GTween;
  friend class GObject;
  friend class GProgressBar;
  // What the tween's value drives on its object.
  enum class Drives : unsigned char { Nothing, Rotation, BarValue };
  void Finish();
  // Gives the value to the object the tween turns; false (and the tween is
  // killed) once that object is disposed or gone.
  bool ApplyToObject();
  void Begin();

  GPath path_;
  double duration_ = 0, elapsed_ = 0, delay_ = 0;
  Vector2 value_;
  std::function<void(Vector2)> onUpdate_;
  std::function<void()> onComplete_;
  std::function<void(GTweener&)> onUpdateTweener_;
  std::function<void()> onStart_;
  // The object whose rotation or bar value the tween sets, held weakly.
  std::weak_ptr<GObject> object_;
  Drives drives_ = Drives::Nothing;
  bool started_ = false;
  bool paused_ = false;
  std::optional<TweenTarget> target_;
  std::any userData_;
  EaseType ease_ = EaseType::Linear;
  bool ignoreTimeScale_ = false;
  bool completed_ = false;
  bool killed_ = false;
};

class GTween {
 public:
  static std::shared_ptr<GTweener> To(float from, float to, double duration);
  static std::shared_ptr<GTweener> To(Vector2 from, Vector2 to, double duration);
  static std::shared_ptr<GTweener> ToPath(GPath path, double duration);
  // One float from `from` to `to`, eased out quadratically:
  // from + (to - from) * (1 - (1 - u)^2), u the share of the duration passed.
  static std::shared_ptr<GTweener> To1(float from, float to, double duration);
  // The running tween of `target` (the first started), or none.
  static std::shared_ptr<GTweener> GetTween(const TweenTarget& target);
  // Calls `call` after `seconds` (a tween with no value).
  static std::shared_ptr<GTweener> DelayedCall(double seconds, std::function<void()> call);
  // Kills every running tween without completing it (a scene switch does); returns how many.
  static int KillAll();
  // Kills the running tweens that turn `obj` (GObject::TweenRotate); with
  // complete, each jumps to its end and runs its completion. Returns how many.
  static int Kill(const GObject& obj, bool complete = false);
  // Whether a tween that turns `obj` is running.
  static bool IsTweening(const GObject& obj);
};

}  // namespace platform
