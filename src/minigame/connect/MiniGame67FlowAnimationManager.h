// The connection puzzle's water flow: once the rules end the play, a cyan line grows along each
// drawn path at flowSpeed, starting from the source; the flow out of a node begins when the flow
// into it arrives, and the junction passes it on through all its other points at once. When the
// last flow arrives the rules judge the level. Every segment is its own routine on the frame
// loop; all of them end (without judgement) once the animation is stopped or cleared.
//
//   minigame::MiniGame67FlowAnimationManager flow(gameArea, &renderer, &logic);
//   flow.StartFlowAnimation();   // judged by logic.CheckGameComplete() after 0.1 s + the cascade
//   flow.ClearFlowEffects();     // on hide: routines end, shapes go
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "minigame/connect/MiniGame67Config.h"
#include "minigame/connect/MiniGame67Helper.h"
#include "minigame/connect/MiniGame67LineRenderer.h"
#include "minigame/connect/MiniGame67Logic.h"
#include "platform/uitk/GLineShape.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Timers.h"

namespace minigame {

class MiniGame67FlowAnimationManager {
 public:
  MiniGame67FlowAnimationManager(platform::GComponent* container, MiniGame67LineRenderer* lineRenderer,
                                 MiniGame67Logic* gameLogic)
      : container(container), lineRenderer(lineRenderer), gameLogic(gameLogic) {}
  ~MiniGame67FlowAnimationManager();
  MiniGame67FlowAnimationManager(const MiniGame67FlowAnimationManager&) = delete;
  MiniGame67FlowAnimationManager& operator=(const MiniGame67FlowAnimationManager&) = delete;

  void StartFlowAnimation();
  void StopFlowAnimation();
  void ClearFlowEffects();
  // Starts the whole cascade; the time at which the last flow arrives.
  float PlayFlowAnimationFromSources();
  float PlayCascadeAnimationFrom(int connectionId, float startDelay, std::set<int> visitedConnections);
  float PlayCascadeFromJunctionNode(float startDelay, std::set<int>& visitedConnections);
  static bool IsJunctionConnection(int connectionId) { return connectionId >= 1 && connectionId <= 4; }
  // The drawn path joining the two points, oriented from `from`; straight when none matches.
  std::optional<Curve67> GetActualLinePathBetweenConnections(int fromConnectionId, int toConnectionId) const;
  // Starts one segment; its arrival time.
  float PlayFlowAnimationOnPath(const Curve67& path, float startDelay);
  void AnimateFlowOnPath(std::shared_ptr<platform::GLineShape> flowLine, Curve67 path, float duration, float startDelay);
  static Curve67 GetPartialPath(const Curve67& fullPath, float progress);
  void DrawFlowPath(platform::GLineShape& graph, const Curve67& path, const platform::Color& color) const;

  bool IsAnimating() const { return isAnimating; }

  const MiniGame67Config& config = MiniGame67Config::Instance();
  platform::GComponent* container = nullptr;
  MiniGame67LineRenderer* lineRenderer = nullptr;
  MiniGame67Logic* gameLogic = nullptr;
  std::vector<std::shared_ptr<platform::GLineShape>> activeFlowLines;
  bool isAnimating = false;

 private:
  struct Routine;
  void Schedule(const std::shared_ptr<Routine>& routine, double seconds);
  void StepRoutine(const std::shared_ptr<Routine>& routine);
  void CancelRoutines();

  std::shared_ptr<platform::TimerHandle> startHandle_;
  std::vector<std::shared_ptr<Routine>> routines_;
};

}  // namespace minigame
