/*
 * Plays the flow along the drawn lines, then has the rules judge the board. When the start delay
 * ends, one recursive walk from node 0 works out each segment's arrival time and creates its shape
 * and routine up front; a second timer, set to the latest arrival, closes the run. Meanwhile each
 * routine steps by itself and gives up once isAnimating is false or its shape is gone. Shapes stay
 * in activeFlowLines after their routines end, until ClearFlowEffects. isAnimating must be true
 * before the walk, or a segment without delay ends on its first step.
 */
#include "minigame/connect/MiniGame67FlowAnimationManager.h"

#include <algorithm>
#include <cmath>

#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "platform/engine/Time.h"

namespace minigame {

using platform::Vector2;

struct MiniGame67FlowAnimationManager::Routine {
  // Weak, so a routine does not keep a cleared shape alive; StepRoutine ends the routine when the
  // lock fails.
  std::weak_ptr<platform::GLineShape> shape;
  Curve67 path;
  float duration = 0;
  float elapsed = 0;
  bool started = false;
  platform::Color color;
  // The latest timer, replaced at each Schedule, so cancelling this one is enough to stop the
  // routine.
  std::shared_ptr<platform::TimerHandle> handle;
};

MiniGame67FlowAnimationManager::~MiniGame67FlowAnimationManager() {
  isAnimating = false;
  CancelRoutines();
}

// startHandle_ holds whichever of the two run timers is pending, so one cancel covers both the
// start delay and the wait for the last arrival.
void MiniGame67FlowAnimationManager::CancelRoutines() {
  if (startHandle_) startHandle_->Cancel();
  startHandle_.reset();
  for (auto& routine : routines_) {
    if (routine->handle) routine->handle->Cancel();
  }
  routines_.clear();
}

void MiniGame67FlowAnimationManager::StartFlowAnimation() {
  if (isAnimating) return;
  isAnimating = true;
  // Lines and paths are read when the delay runs out, not at the call, so a path added in between
  // is still included.
  startHandle_ = platform::Timers::CallLater(config.animationStartDelay, [this] {
    if (!isAnimating) return;
    const float total = PlayFlowAnimationFromSources();
    // Waits for the computed arrival, not for the routines to report. Without a source point the
    // total is 0 and the level is judged all the same.
    startHandle_ = platform::Timers::CallLater(total, [this] {
      startHandle_.reset();
      if (!isAnimating) return;
      // Reset before the judgement and the handlers, so a handler can start a new run without
      // being turned away by the guard above.
      isAnimating = false;
      routines_.clear();
      if (!gameLogic) return;
      gameLogic->CheckGameComplete();
      // A copy, so a handler that changes the list cannot invalidate this loop.
      const auto handlers = gameLogic->OnFlowAnimationComplete;
      for (const auto& handler : handlers) {
        if (handler) handler();
      }
    });
  });
}

void MiniGame67FlowAnimationManager::StopFlowAnimation() {
  isAnimating = false;
  // The routines would end at their next step; cancelling them ends them now.
  CancelRoutines();
}

void MiniGame67FlowAnimationManager::ClearFlowEffects() {
  StopFlowAnimation();
  for (auto& shape : activeFlowLines) {
    if (auto* parent = shape->Parent()) parent->RemoveChild(shape.get(), true);
    if (!shape->IsDisposed()) shape->Dispose();
  }
  activeFlowLines.clear();
}

float MiniGame67FlowAnimationManager::PlayFlowAnimationFromSources() {
  if (!gameLogic) return 0;
  const auto points = gameLogic->GetAllConnectionPoints();
  if (!points.contains(0)) {
    core::Log::Error(core::CompositeFormat::Format("找不到源点连接口 {0}", 0));
    return 0;
  }
  float total = 0;
  const auto lines = gameLogic->lines;
  for (const auto& line : lines) {
    if (line.fromNodeId != 0 && line.toNodeId != 0) continue;
    const int other = line.fromNodeId == 0 ? line.toNodeId : line.fromNodeId;
    const auto path = GetActualLinePathBetweenConnections(0, other);
    if (!path || path->size() < 2) continue;
    const float t = PlayFlowAnimationOnPath(*path, 0);
    total = std::max(total, t);
    // Node 0 counts as visited, so nothing flows back into the source. At 400 units per second a
    // 300-unit source line arrives at 0.75 s, and a 600-unit line leaving the junction then
    // arrives at 0.75 + 1.5 = 2.25 s.
    total = std::max(total, PlayCascadeAnimationFrom(other, t, {0}));
  }
  return total;
}

// visited is a copy for each branch: it holds only the nodes on the way here, so loops end, yet a
// node reached by two branches gets a flow from each. The result is the latest arrival from here
// on, or startDelay if nothing leads further.
float MiniGame67FlowAnimationManager::PlayCascadeAnimationFrom(int connectionId, float startDelay, std::set<int> visited) {
  if (visited.contains(connectionId)) return startDelay;
  visited.insert(connectionId);
  if (IsJunctionConnection(connectionId)) return PlayCascadeFromJunctionNode(startDelay, visited);
  float result = startDelay;
  const auto lines = gameLogic ? gameLogic->lines : std::vector<LineData>{};
  for (const auto& line : lines) {
    if (line.fromNodeId != connectionId && line.toNodeId != connectionId) continue;
    const int other = line.fromNodeId == connectionId ? line.toNodeId : line.fromNodeId;
    if (other == connectionId || visited.contains(other)) continue;
    const auto path = GetActualLinePathBetweenConnections(connectionId, other);
    if (path && path->size() > 1) {
      const float t = PlayFlowAnimationOnPath(*path, startDelay);
      result = std::max(result, t);
      result = std::max(result, PlayCascadeAnimationFrom(other, t, visited));
    } else {
      core::Log::Warn(core::CompositeFormat::Format("未找到连接口{0}到{1}的有效路径", connectionId, other));
    }
  }
  return result;
}

// Points 1 to 4 act as one node: all are marked visited in the caller's set, so no later branch
// re-enters the junction, and each outgoing flow gets the same startDelay whichever point was
// entered. Lines between two junction points carry no flow.
float MiniGame67FlowAnimationManager::PlayCascadeFromJunctionNode(float startDelay, std::set<int>& visited) {
  for (int j = 1; j <= 4; ++j) visited.insert(j);
  float result = startDelay;
  const auto lines = gameLogic ? gameLogic->lines : std::vector<LineData>{};
  for (int j = 1; j <= 4; ++j) {
    for (const auto& line : lines) {
      if (line.fromNodeId != j && line.toNodeId != j) continue;
      const int other = line.fromNodeId == j ? line.toNodeId : line.fromNodeId;
      if (IsJunctionConnection(other) || visited.contains(other)) continue;
      const auto path = GetActualLinePathBetweenConnections(j, other);
      if (!path || path->size() < 2) continue;
      const float t = PlayFlowAnimationOnPath(*path, startDelay);
      result = std::max(result, t);
      result = std::max(result, PlayCascadeAnimationFrom(other, t, visited));
    }
  }
  return result;
}

std::optional<Curve67> MiniGame67FlowAnimationManager::GetActualLinePathBetweenConnections(int fromConnectionId,
                                                                                           int toConnectionId) const {
  const auto points = gameLogic ? gameLogic->GetAllConnectionPoints() : std::map<int, Vector2>{};
  const auto paths = lineRenderer ? lineRenderer->GetAllDrawnPaths() : std::vector<Curve67>{};
  if (!points.contains(fromConnectionId) || !points.contains(toConnectionId)) {
    core::Log::Warn(core::CompositeFormat::Format("连接口不存在: from={0}, to={1}", fromConnectionId, toConnectionId));
    return std::nullopt;
  }
  const Vector2 from = points.at(fromConnectionId);
  const Vector2 to = points.at(toConnectionId);
  const float tol = config.pathMatchTolerance;
  for (const auto& path : paths) {
    if (path.size() < 2) continue;
    const float a = Vector2::Distance(path.front(), from);
    const float b = Vector2::Distance(path.front(), to);
    const bool forward = a < tol && Vector2::Distance(path.back(), to) < tol;
    const bool backward = b < tol && Vector2::Distance(path.back(), from) < tol;
    if (!forward && !backward) continue;
    Curve67 copy = path;
    // If the two points lie closer together than the tolerance, both flags can hold, so the nearer
    // end decides the direction. A path drawn from 2 to 5 but asked for from 5 to 2 comes back
    // reversed.
    if (b < a) std::reverse(copy.begin(), copy.end());
    return copy;
  }
  core::Log::Warn(
      core::CompositeFormat::Format("未找到连接口{0}到{1}的绘制路径，使用直线路径", fromConnectionId, toConnectionId));
  return Curve67{from, to};
}

// The arrival uses the measured length even where AnimateFlowOnPath substitutes its default
// duration: two equal points with a delay of 0.5 arrive at 0.5.
float MiniGame67FlowAnimationManager::PlayFlowAnimationOnPath(const Curve67& path, float startDelay) {
  if (path.size() < 2) return startDelay;
  float length = 0;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) length += Vector2::Distance(path[i], path[i + 1]);
  const float duration = length / config.flowSpeed;
  auto shape = std::make_shared<platform::GLineShape>();
  if (container) {
    shape->SetSize(container->Width(), container->Height());
    shape->SetTouchable(false);
    container->AddChild(shape);
  }
  activeFlowLines.push_back(shape);
  AnimateFlowOnPath(shape, path, duration, startDelay);
  return duration + startDelay;
}

// The timer holds the routine weakly, so one dropped from routines_ is not stepped again; the lock
// keeps it alive while the step erases it.
void MiniGame67FlowAnimationManager::Schedule(const std::shared_ptr<Routine>& routine, double seconds) {
  std::weak_ptr<Routine> weak = routine;
  routine->handle = platform::Timers::CallLater(seconds, [this, weak] {
    if (auto r = weak.lock()) StepRoutine(r);
  });
}

void MiniGame67FlowAnimationManager::AnimateFlowOnPath(std::shared_ptr<platform::GLineShape> flowLine, Curve67 path,
                                                       float duration, float startDelay) {
  if (!flowLine || path.size() < 2) return;
  // The negated test also catches NaN. StepRoutine divides by this value, so it has to be positive
  // and finite.
  if (!(duration > 0) || !std::isfinite(duration)) duration = config.defaultAnimationDuration;
  auto routine = std::make_shared<Routine>();
  routine->shape = flowLine;
  routine->path = std::move(path);
  routine->duration = duration;
  routines_.push_back(routine);
  if (startDelay > 0) {
    Schedule(routine, startDelay);
  } else {
    StepRoutine(routine);
  }
}

// Pass a shared_ptr of your own, never a reference to an element of routines_: finish erases that
// element while the reference is still in use.
void MiniGame67FlowAnimationManager::StepRoutine(const std::shared_ptr<Routine>& routine) {
  auto finish = [this, &routine] { std::erase(routines_, routine); };
  auto shape = routine->shape.lock();
  if (!isAnimating || !shape) return finish();
  if (!routine->started) {
    routine->started = true;
    routine->elapsed = 0;
    routine->color = config.flowColor;
  }
  // The step that brings elapsed up to duration still schedules another, and that one draws the
  // full path and ends the routine.
  if (routine->elapsed < routine->duration) {
    routine->elapsed += platform::Time::DeltaTime();
    const float progress = std::clamp(routine->elapsed / routine->duration, 0.0f, 1.0f);
    const auto partial = GetPartialPath(routine->path, progress);
    if (partial.size() > 1) DrawFlowPath(*shape, partial, routine->color);
    Schedule(routine, 0);
    return;
  }
  DrawFlowPath(*shape, routine->path, routine->color);
  finish();
}

// Takes whole segments while they fit the target length, then cuts the next one. For (0,0),
// (100,0), (100,100) at 0.75 the target is 150: the first segment uses 100, and half of the second
// ends at (100,50).
Curve67 MiniGame67FlowAnimationManager::GetPartialPath(const Curve67& fullPath, float progress) {
  if (fullPath.size() < 2) return fullPath;
  std::vector<float> lengths;
  float total = 0;
  for (std::size_t i = 0; i + 1 < fullPath.size(); ++i) {
    lengths.push_back(Vector2::Distance(fullPath[i], fullPath[i + 1]));
    total += lengths.back();
  }
  const float target = total * progress;
  Curve67 result{fullPath.front()};
  float acc = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (acc + lengths[i] <= target) {
      acc += lengths[i];
      result.push_back(fullPath[i + 1]);
      continue;
    }
    // A target that falls exactly on a corner gives fraction 0 and repeats the corner; the length
    // check avoids dividing by zero.
    const float fraction = lengths[i] > 0 ? std::clamp((target - acc) / lengths[i], 0.0f, 1.0f) : 0.0f;
    result.push_back(Vector2::Lerp(fullPath[i], fullPath[i + 1], fraction));
    break;
  }
  return result;
}

void MiniGame67FlowAnimationManager::DrawFlowPath(platform::GLineShape& graph, const Curve67& path,
                                                  const platform::Color& color) const {
  if (path.size() <= 1) return;
  Curve67 finite;
  for (const auto& p : path) {
    if (std::isfinite(p.x) && std::isfinite(p.y)) finite.push_back(p);
  }
  if (finite.empty()) {
    core::Log::Warn("路径包含无效点，跳过绘制");
    return;
  }
  // Cleared only once a finite point is known, so a wholly invalid path keeps the previous
  // drawing. A single finite point clears it and draws nothing.
  graph.Clear();
  if (finite.size() >= 2) graph.DrawPolyline(std::move(finite), config.flowLineWidth, {color.r, color.g, color.b, color.a}, true);
}

}  // namespace minigame
