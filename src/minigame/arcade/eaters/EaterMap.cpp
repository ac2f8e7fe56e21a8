#include "minigame/arcade/eaters/EaterMap.h"

#include <algorithm>
#include <cmath>

#include "config/SystemTipTable.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/gridroom/Joystick.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Transition.h"
#include "widget/TimeFields.h"

namespace minigame::eaters {

namespace detail_EaterMap {
// A uniform float in [min, max].
float Between(float min, float max) { return min + static_cast<float>(MiniGameRandom::Value()) * (max - min); }
}  // namespace detail_EaterMap

std::vector<platform::Vector2> MiniGame26Helper::GeneratePoints(float radius, platform::Vector2 region, int rejects,
                                                                bool centreCross) {
  std::vector<platform::Vector2> points;
  if (radius <= 0 || region.x <= 0 || region.y <= 0) return points;
  const float cellSize = radius / 1.4142135f;
  const int columns = static_cast<int>(std::ceil(region.x / cellSize));
  const int rows = static_cast<int>(std::ceil(region.y / cellSize));
  std::vector<int> grid(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
  std::vector<platform::Vector2> active{platform::Vector2(region.x / 2, region.y / 2)};
  while (!active.empty()) {
    const int index = MiniGameRandom::Range(0, static_cast<int>(active.size()));
    const platform::Vector2 centre = active[static_cast<std::size_t>(index)];
    bool accepted = false;
    for (int i = 0; i < rejects; ++i) {
      const float angle = static_cast<float>(MiniGameRandom::Value()) * 3.1415927f * 2;
      const float distance = detail_EaterMap::Between(radius, 2 * radius);
      const platform::Vector2 candidate(centre.x + std::sin(angle) * distance, centre.y + std::cos(angle) * distance);
      if (!IsValid(candidate, region, cellSize, radius, points, grid, columns, centreCross)) continue;
      points.push_back(candidate);
      active.push_back(candidate);
      const int cx = static_cast<int>(candidate.x / cellSize), cy = static_cast<int>(candidate.y / cellSize);
      grid[static_cast<std::size_t>(cy) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(cx)] =
          static_cast<int>(points.size());
      accepted = true;
      break;
    }
    if (!accepted) active.erase(active.begin() + index);
  }
  return points;
}

bool MiniGame26Helper::IsValid(platform::Vector2 c, platform::Vector2 region, float cellSize, float radius,
                               const std::vector<platform::Vector2>& points, const std::vector<int>& grid, int columns,
                               bool centreCross) {
  if (c.x < 0 || c.x >= region.x || c.y < 0 || c.y >= region.y) return false;
  if (centreCross && (std::fabs(c.x - region.x / 2) < kCentreCross || std::fabs(c.y - region.y / 2) < kCentreCross))
    return false;
  const int rows = columns > 0 ? static_cast<int>(grid.size()) / columns : 0;
  const int cx = static_cast<int>(c.x / cellSize), cy = static_cast<int>(c.y / cellSize);
  const float reach = radius * radius;
  auto tooClose = [&](int x, int y) {
    const int k = grid[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x)];
    if (k == 0) return false;
    const platform::Vector2 p = points[static_cast<std::size_t>(k - 1)];
    const float dx = c.x - p.x, dy = c.y - p.y;
    return dx * dx + dy * dy < reach;
  };
  // The same 5 x 5 cells, the inner 3 x 3 first: a point that near is the likelier conflict, and
  // most candidates are refused.
  const int ix0 = std::max(0, cx - 1), ix1 = std::min(columns - 1, cx + 1);
  const int iy0 = std::max(0, cy - 1), iy1 = std::min(rows - 1, cy + 1);
  for (int y = iy0; y <= iy1; ++y) {
    for (int x = ix0; x <= ix1; ++x) {
      if (tooClose(x, y)) return false;
    }
  }
  const int x0 = std::max(0, cx - 2), x1 = std::min(columns - 1, cx + 2);
  const int y0 = std::max(0, cy - 2), y1 = std::min(rows - 1, cy + 2);
  for (int y = y0; y <= y1; ++y) {
    const bool innerRow = y >= iy0 && y <= iy1;
    for (int x = x0; x <= x1; ++x) {
      if (innerRow && x >= ix0 && x <= ix1) continue;
      if (tooClose(x, y)) return false;
    }
  }
  return true;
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
