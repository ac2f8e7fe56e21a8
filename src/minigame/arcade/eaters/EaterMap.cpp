#include "minigame/arcade/eaters/EaterMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/SystemTipTable.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/framework/MiniGameRandomEngine.h"
#include "minigame/gridroom/Joystick.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Transition.h"
#include "widget/TimeFields.h"

namespace minigame::eaters {

namespace detail_EaterMap {

// A uniform float in [min, max].
float Between(MiniGameRandomEngine& random, float min, float max) {
  return min + static_cast<float>(random.Fraction()) * (max - min);
}

// The placed points by cell, each cell holding the last point placed in it (a cell is at most
// `radius` across, so one point), with two empty cells around the map so that a candidate's
// 5 x 5 cells never leave the grid. An empty cell holds an endless point, farther than any reach.
class PointGrid {
 public:
  PointGrid(int columns, int rows, float cellSize)
      : stride_(static_cast<std::size_t>(columns) + 4),
        cellSize_(cellSize),
        xs_(stride_ * (static_cast<std::size_t>(rows) + 4), std::numeric_limits<float>::infinity()),
        ys_(xs_) {}

  // Whether no point of the 5 x 5 cells around the candidate's lies closer than the reach
  // (squared): the same answer as a look at each of them. The inner 3 x 3 first, where most
  // refusing points lie, then the ring around them, each without a branch.
  bool Free(platform::Vector2 c, float reach) const {
    const std::size_t corner = Cell(c) - 2 * stride_ - 2;
    auto near = [this, c, reach](std::size_t at, std::size_t n) {
      int any = 0;
      for (std::size_t x = 0; x < n; ++x) {
        const float dx = c.x - xs_[at + x], dy = c.y - ys_[at + x];
        any |= static_cast<int>(dx * dx + dy * dy < reach);
      }
      return any;
    };
    const std::size_t inner = corner + stride_ + 1;
    if (near(inner, 3) | near(inner + stride_, 3) | near(inner + 2 * stride_, 3)) return false;
    const int ring = near(corner, 5) | near(corner + 4 * stride_, 5) | near(corner + stride_, 1) |
                     near(corner + 2 * stride_, 1) | near(corner + 3 * stride_, 1) | near(corner + stride_ + 4, 1) |
                     near(corner + 2 * stride_ + 4, 1) | near(corner + 3 * stride_ + 4, 1);
    return ring == 0;
  }

  void Place(platform::Vector2 p) {
    const std::size_t cell = Cell(p);
    xs_[cell] = p.x;
    ys_[cell] = p.y;
  }

 private:
  // The padded cell of a point inside the map. A point just short of the far edge can divide to
  // the column (row) count itself when the map is a whole number of cells: it lands in the first
  // padding cell, where its neighbours still find it.
  std::size_t Cell(platform::Vector2 p) const {
    const auto cx = static_cast<std::size_t>(p.x / cellSize_), cy = static_cast<std::size_t>(p.y / cellSize_);
    return (cy + 2) * stride_ + cx + 2;
  }

  std::size_t stride_;
  float cellSize_;
  std::vector<float> xs_, ys_;
};

// Inside the map and, with the cross, 200 or more from both centre lines.
bool Inside(platform::Vector2 c, platform::Vector2 region, bool centreCross) {
  if (c.x < 0 || c.x >= region.x || c.y < 0 || c.y >= region.y) return false;
  return !centreCross || (std::fabs(c.x - region.x / 2) >= MiniGame26Helper::kCentreCross &&
                          std::fabs(c.y - region.y / 2) >= MiniGame26Helper::kCentreCross);
}

}  // namespace detail_EaterMap

std::vector<platform::Vector2> MiniGame26Helper::GeneratePoints(float radius, platform::Vector2 region, int rejects,
                                                                bool centreCross) {
  std::vector<platform::Vector2> points;
  if (radius <= 0 || region.x <= 0 || region.y <= 0) return points;
  const float cellSize = radius / 1.4142135f;
  const int columns = static_cast<int>(std::ceil(region.x / cellSize));
  const int rows = static_cast<int>(std::ceil(region.y / cellSize));
  detail_EaterMap::PointGrid grid(columns, rows, cellSize);
  const float reach = radius * radius;
  // Every fraction from the one generator, in the order of the draws: angle, then distance.
  MiniGameRandomEngine& random = MiniGameRandom::Engine();
  std::vector<platform::Vector2> active{platform::Vector2(region.x / 2, region.y / 2)};
  while (!active.empty()) {
    const int index = MiniGameRandom::Range(0, static_cast<int>(active.size()));
    const platform::Vector2 centre = active[static_cast<std::size_t>(index)];
    bool accepted = false;
    for (int i = 0; i < rejects; ++i) {
      const float angle = static_cast<float>(random.Fraction()) * 3.1415927f * 2;
      const float distance = detail_EaterMap::Between(random, radius, 2 * radius);
      const platform::Vector2 candidate(centre.x + std::sin(angle) * distance, centre.y + std::cos(angle) * distance);
      if (!detail_EaterMap::Inside(candidate, region, centreCross) || !grid.Free(candidate, reach)) continue;
      points.push_back(candidate);
      active.push_back(candidate);
      grid.Place(candidate);
      accepted = true;
      break;
    }
    if (!accepted) active.erase(active.begin() + index);
  }
  return points;
}

bool MiniGame26Helper::CheckDistance(platform::Vector2 p, const platform::GObject* obj, float reach) {
  if (!obj) return false;
  const float dx = obj->X() - p.x, dy = obj->Y() - p.y;
  return std::sqrt(dx * dx + dy * dy) <= reach;
}

float MiniGame26Helper::GetRotation(platform::Vector2 dir) {
  const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  if (length < 1e-15f) return 0;
  const float cos = std::clamp(dir.y / length, -1.0f, 1.0f);
  const float degrees = std::acos(cos) * 57.29578f;
  return dir.x >= 0 ? -degrees : degrees;
}

int MiniGame26Helper::FindIntervalLinear(const std::vector<int>& arr, int target) {
  if (arr.empty()) return 0;
  const int last = static_cast<int>(arr.size()) - 1;
  if (target < arr[0]) return 0;
  if (arr.size() == 1 || target >= arr.back()) return last;
  for (int i = 0; i < last; ++i) {
    if (arr[static_cast<std::size_t>(i)] <= target && target < arr[static_cast<std::size_t>(i) + 1]) return i + 1;
  }
  return last;
}

std::vector<int> MiniGame26Helper::DrawKinds(std::size_t count, const std::vector<int>& weights) {
  std::vector<int> sums;
  sums.reserve(weights.size());
  for (const int w : weights) sums.push_back((sums.empty() ? 0 : sums.back()) + w);
  std::vector<int> kinds;
  kinds.reserve(count);
  const int total = sums.empty() ? 0 : sums.back();
  for (std::size_t i = 0; i < count; ++i) {
    const int r = total > 0 ? MiniGameRandom::Range(0, total) : 0;
    kinds.push_back(FindIntervalLinear(sums, r));
  }
  return kinds;
}

MoveBoundary MiniGame26Helper::BoundaryAround(platform::Vector2 p, platform::Vector2 mapSize) {
  return {p.x - mapSize.x / 2 - 500, p.y - mapSize.y / 2 - 500, p.x + mapSize.x / 2 + 500, p.y + mapSize.y / 2 + 500};
}

void MiniGame26Helper::Scroll(platform::GObject* root, platform::Vector2 direction, float speed, float deltaTime,
                              const MoveBoundary& bounds) {
  if (!root) return;
  const float x = std::clamp(root->X() + direction.x * -speed * deltaTime, bounds.minX, bounds.maxX);
  const float y = std::clamp(root->Y() + direction.y * -speed * deltaTime, bounds.minY, bounds.maxY);
  root->SetXY(x, y);
}

std::shared_ptr<widget::TimeFieldCountDown> MiniGame26Helper::MakeTimer(platform::GComponent* widget) {
  auto* field = widget ? dynamic_cast<platform::GTextField*>(widget->GetChild("timer")) : nullptr;
  if (!field) return nullptr;
  auto timer = std::make_shared<widget::TimeFieldCountDown>(field);
  timer->SetBaseFormat("");
  return timer;
}

std::shared_ptr<Joystick> MiniGame26Helper::AttachJoystick(platform::GComponent* widget, std::function<void()> onBegin,
                                                           std::function<void(float)> onMove, std::function<void()> onEnd) {
  platform::GObject* stick = widget ? widget->GetChild("joystick") : nullptr;
  if (!stick) return nullptr;
  auto joystick = ui::UIObjectWrap<platform::GComponent>::Create<Joystick>(stick);
  joystick->onBegin = std::move(onBegin);
  joystick->onMove = std::move(onMove);
  joystick->onEnd = std::move(onEnd);
  return joystick;
}

void MiniGame26Helper::ShowScore(platform::GTextField* label, platform::GProgressBar* bar, std::int32_t score,
                                 std::int32_t target) {
  if (label) label->SetText(config::SystemTipTable::Instance().Get("ScoreDesc", std::vector<int>{score, target}));
  if (bar) {
    bar->SetMax(target);
    bar->SetValue(score);
  }
}

bool MiniGame26Helper::RaiseStage(std::int32_t score, std::int32_t& stage, std::int32_t& stageTarget,
                                  const std::vector<int>& thresholds) {
  const auto count = static_cast<std::int32_t>(thresholds.size());
  if (score < stageTarget || stage >= count) return false;
  ++stage;
  stageTarget = thresholds[static_cast<std::size_t>(std::min(stage, count - 1))];
  return true;
}

void MiniGame26Helper::FloatScore(platform::GTextField* label, platform::Transition* floating, std::int32_t score) {
  if (!label) return;
  label->SetText("+" + std::to_string(score));
  label->SetAlpha(1);
  if (floating) floating->Play([label] { label->SetAlpha(0); });
}

void MiniGame26Helper::PlayThenDispose(const std::shared_ptr<platform::GComponent>& unit, platform::Transition* look) {
  if (!unit) return;
  auto gone = [unit] {
    unit->RemoveFromParent();
    unit->Dispose();
  };
  if (look) {
    look->Play(gone);
  } else {
    gone();
  }
}

std::string MiniGame26Helper::CheckLevel(const std::vector<int>& objectSize, const std::vector<int>& objectScore,
                                         const std::vector<int>& advanceScore, std::size_t maxThresholds) {
  if (advanceScore.empty()) return "AdvanceScore is empty";
  if (advanceScore.size() > maxThresholds)
    return "AdvanceScore has " + std::to_string(advanceScore.size()) + " thresholds, at most " +
           std::to_string(maxThresholds) + " are known";
  if (objectSize.empty()) return "ObjectSize is empty";
  if (objectScore.size() < objectSize.size())
    return "ObjectScore has " + std::to_string(objectScore.size()) + " entries for " + std::to_string(objectSize.size()) +
           " kinds";
  for (const int w : objectSize) {
    if (w < 0) return "ObjectSize holds a negative weight";
  }
  return {};
}

}  // namespace minigame::eaters
