// What the fish game (26) and the planet eater (18) share: the map's points by Poisson-disc
// sampling (the fish map keeps an empty cross 200 wide around its centre lines), the choice
// of a kind by weight, the stage thresholds, the scroll bounds of the map root and the contact
// and heading helpers.
//
//   auto points = MiniGame26Helper::GeneratePoints(250, {4000, 4000}, 15);
//   const int kind = MiniGame26Helper::FindIntervalLinear(prefixSums, draw);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Vector.h"

namespace platform {
class GComponent;
class GObject;
class GProgressBar;
class GTextField;
class Transition;
}  // namespace platform

namespace widget {
class TimeFieldCountDown;
}

namespace minigame {
class Joystick;
class MiniGameRandomEngine;
}  // namespace minigame

namespace minigame::eaters {

// min x, min y, max x, max y.
struct MoveBoundary {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  MoveBoundary() = default;
  MoveBoundary(float x0, float y0, float x1, float y1) : minX(x0), minY(y0), maxX(x1), maxY(y1) {}
};

struct MiniGame26Helper {
  static constexpr float kCentreCross = 200;
  static inline std::int32_t CurLevel = -1;
  static inline std::int32_t MiniGameAward = 0;
  static inline bool IsGameOver = false;

  // Points in [0, w) x [0, h), no two closer than `radius`; `centreCross` keeps them 200 or
  // more from both centre lines. Draws from the mini-games' random source.
  static std::vector<platform::Vector2> GeneratePoints(float radius, platform::Vector2 sampleRegionSize,
                                                       int numSamplesBeforeRejection, bool centreCross = true);
  // The distance from `p` to the object's position is at most `reach`.
  static bool CheckDistance(platform::Vector2 p, const platform::GObject* obj, float reach);
  // Degrees between `dir` and (0, 1), negated when dir.x >= 0; 0 for a zero vector.
  static float GetRotation(platform::Vector2 dir);
  // 0 below arr[0]; the last index at or above arr[last] (or for one element); else i + 1 for
  // arr[i] <= target < arr[i + 1].
  static int FindIntervalLinear(const std::vector<int>& arr, int target);
  // A kind for each of `count` places, by the weights (prefix sums, a draw below the total).
  static std::vector<int> DrawKinds(std::size_t count, const std::vector<int>& weights);
  // The map root may go half the map and 500 beyond each side of where it started.
  static MoveBoundary BoundaryAround(platform::Vector2 start, platform::Vector2 mapSize);
  // The map root moved against the stick's direction at `speed` units a second, within the bounds.
  static void Scroll(platform::GObject* root, platform::Vector2 direction, float speed, float deltaTime,
                     const MoveBoundary& bounds);
  // The playfield's countdown "timer" (no base format) and its joystick "joystick" with the
  // three handlers; null for a missing child.
  static std::shared_ptr<widget::TimeFieldCountDown> MakeTimer(platform::GComponent* widget);
  static std::shared_ptr<Joystick> AttachJoystick(platform::GComponent* widget, std::function<void()> onBegin,
                                                  std::function<void(float)> onMove, std::function<void()> onEnd);
  // "ScoreDesc" with the score and the target on the label, the bar at score of target.
  static void ShowScore(platform::GTextField* label, platform::GProgressBar* bar, std::int32_t score, std::int32_t target);
  // One stage up when the score has reached the stage's target and stages are left; the next
  // target is the next threshold (the last past the end). True when the stage rose.
  static bool RaiseStage(std::int32_t score, std::int32_t& stage, std::int32_t& stageTarget, const std::vector<int>& thresholds);
  // "+score" on the label while `floating` plays; the label fades to 0 at its end.
  static void FloatScore(platform::GTextField* label, platform::Transition* floating, std::int32_t score);
  // `unit`'s transition `look` (when there is one), then the unit out of its parent and disposed.
  static void PlayThenDispose(const std::shared_ptr<platform::GComponent>& unit, platform::Transition* look);
  // The level row's lists checked before a map is made: an empty reason when playable.
  static std::string CheckLevel(const std::vector<int>& objectSize, const std::vector<int>& objectScore,
                                const std::vector<int>& advanceScore, std::size_t maxThresholds);
};

namespace detail_EaterMap {
// GeneratePoints one candidate at a time, each placed by the float sine and cosine and tested
// cell by cell: what targets without SSE2 run, and what the faster sampling must equal, point
// for point and draw for draw.
std::vector<platform::Vector2> GeneratePointsPlain(float radius, platform::Vector2 region, int rejects, bool centreCross);
// MiniGameRandom::Range(0, n) drawn from `random`: the same index and the same words drawn.
int PickBelow(MiniGameRandomEngine& random, int n);
}  // namespace detail_EaterMap

struct MiniGame18Helper {
  // As the fish map's, without the empty cross.
  static std::vector<platform::Vector2> GeneratePoints(float radius, platform::Vector2 sampleRegionSize,
                                                       int numSamplesBeforeRejection) {
    return MiniGame26Helper::GeneratePoints(radius, sampleRegionSize, numSamplesBeforeRejection, false);
  }
};

}  // namespace minigame::eaters
