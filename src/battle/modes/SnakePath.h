// The clan boss snake's zig-zag path from the top of the map to the wall, the
// head's path time on it, and the chain-wide knock-back and speed rules that
// the snake systems apply to every element at once.
//
//   battle::SnakePath path(mapWidth, mapHeight, wallY, 60.0f);
//   path.Move(dt, speedPct);
//   platform::Vector3 head = path.GetCurrentPos(0);
#pragma once

#include <memory>

#include "battle/core/ActorRecords.h"
#include "battle/core/Attribute.h"
#include "platform/engine/Vector.h"
#include "view/render/MixedPath.h"

namespace config {
class MapParameterTable;
}  // namespace config

namespace battle {

// The snake's map settings: "SnakeMoveTotalDuration" (60 s when missing or not
// a number, logged when missing), "SnakeAngerTime" and "SnakeAngerDistancePct"
// (-1, never, unless present and numeric). A map without parameters logs once
// and keeps every default.
struct SnakeMapSettings {
  float totalTime = 60.0f;
  float angerTime = -1.0f;
  float angerDistancePct = -1.0f;

  static SnakeMapSettings Read(const config::MapParameterTable* parameters);
};

class SnakePath {
 public:
  static constexpr float Interval = 0.6f;
  static constexpr int RowCount = 6;
  static constexpr float Radius = 3.0f;
  static constexpr float PaddingTop = 0.0f;
  static constexpr float PaddingBottom = 5.0f;
  static constexpr int BezierChords = 100;

  // Builds the path from (0, mapHeight / 2) down to (0, wallY). A total time
  // of 0 or less falls back to 60 s so that path fractions never divide by 0.
  SnakePath(float mapWidth, float mapHeight, float wallY, float totalTime);

  // currentTime += deltaTime × (1 + 0.5 × speedPct), at most TotalTime.
  // Returns whether it changed.
  bool Move(float deltaTime, float speedPct);
  // Element `index` (0 = head) at path fraction (currentTime − IntervalSec × index) / TotalTime;
  // the start point for a negative fraction.
  platform::Vector3 GetCurrentPos(int index) const;
  // Angry from battle time angerTime (≥ 0) or path share angerDistancePct (≥ 0).
  bool IsAngry(float battleTime) const;

  float TotalTime() const { return totalTime_; }
  float IntervalSec() const { return intervalSec_; }
  float Space() const { return space_; }
  platform::Vector2 Start() const { return start_; }
  platform::Vector2 End() const { return end_; }
  const view::MixedPath& Path() const { return path_; }

  float currentTime = 0.0f;
  float angerTime = -1.0f;
  float angerDistancePct = -1.0f;

 private:
  void Build(float mapWidth);

  platform::Vector2 start_;
  platform::Vector2 end_;
  platform::Vector2 currentPoint_;
  float space_ = 0.0f;
  float totalTime_ = 60.0f;
  float intervalSec_ = 0.0f;
  view::MixedPath path_;
};

// The chain's knock-back and speed rules.
class SnakeChainRules {
 public:
  // Starts the chain's knock-back of `distance` over `pushTime` seconds on
  // `push` (uniform slow-down: speed 2d/t, deceleration speed/t). Nothing when
  // distance ≤ 0 or the push's priority is negative. A push time of 0 or less
  // cannot be spread over time: the whole distance is returned as an immediate
  // step back (in world units) and `push` is left still. Returns the immediate
  // distance (0 for a timed push or none).
  static float StartChainPush(Push& push, float distance, float pushTime);
  // One fixed step of the knock-back: returns the new path time (never below 0).
  static float StepChainPush(Push& push, float dt, float currentTime, float pathLength, float totalTime);
  // Path time after an immediate step back of `distance` world units.
  static float StepBack(float distance, float currentTime, float pathLength, float totalTime);
  // Lowers the snake's own attribute record by one element's, once per element
  // each frame: the frame's first element's record is copied into it (a copy,
  // never shared with a pooled element, so that lowering it never slows that
  // element's own record), then its SpeedPct keeps the lowest value of the
  // frame. The chain thus moves with its slowest element now, and speeds up
  // again when a slow or a freeze ends.
  static void LowerChainSpeed(std::shared_ptr<Attribute>& snakeAttribute, const Attribute& element, bool firstOfFrame);
};

}  // namespace battle
