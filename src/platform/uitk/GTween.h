// Tweens of the UI toolkit: a value moved from a start to an end, or along a
// path of points (straight segments or a Catmull-Rom curve through them),
// over a duration of game time (scaled, or unscaled with SetIgnoreEngineTimeScale),
// stepped every frame on the frame loop. Easing is linear.
//
//   platform::GPath path(platform::GPath::Kind::CatmullRom, {{0, 0}, {100, 50}, {200, 0}});
//   auto t = platform::GTween::ToPath(path, 0.5);
//   t->OnUpdate([&](platform::Vector2 p) { icon->SetXY(p.x, p.y); });
//   t->Kill();   // stops without completing
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Vector.h"

namespace platform {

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

class GTweener : public std::enable_shared_from_this<GTweener> {
 public:
  GTweener& OnUpdate(std::function<void(Vector2)> f) { onUpdate_ = std::move(f); return *this; }
  GTweener& OnComplete(std::function<void()> f) { onComplete_ = std::move(f); return *this; }
  GTweener& SetIgnoreEngineTimeScale(bool on) { ignoreTimeScale_ = on; return *this; }
  GTweener& SetDelay(double seconds) { delay_ = seconds; return *this; }
  // Stops; with complete, jumps to the end and runs the completion.
  void Kill(bool complete = false);
  bool Completed() const { return completed_; }
  bool Killed() const { return killed_; }
  Vector2 Value() const { return value_; }
  double Duration() const { return duration_; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  // Moves on by dt seconds; the frame loop calls it once per frame.
  void Step(double dt);

 private:
  friend class GTween;
  void Finish();

  GPath path_;
  double duration_ = 0, elapsed_ = 0, delay_ = 0;
  Vector2 value_;
  std::function<void(Vector2)> onUpdate_;
  std::function<void()> onComplete_;
  bool ignoreTimeScale_ = false;
  bool completed_ = false;
  bool killed_ = false;
};

class GTween {
 public:
  static std::shared_ptr<GTweener> To(float from, float to, double duration);
  static std::shared_ptr<GTweener> To(Vector2 from, Vector2 to, double duration);
  static std::shared_ptr<GTweener> ToPath(GPath path, double duration);
  // Calls `call` after `seconds` (a tween with no value).
  static std::shared_ptr<GTweener> DelayedCall(double seconds, std::function<void()> call);
  // Kills every running tween without completing it (a scene switch does); returns how many.
  static int KillAll();
};

}  // namespace platform
