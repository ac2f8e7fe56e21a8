// The connection puzzle's rules: one source, a junction with four connection points and three
// targets. Each accepted line joins free connection points of two different nodes; after each
// line the level ends (flow animation, then judgement) once every target is linked to the
// source or no two nodes have a free point left. One rule object per process (Instance).
//
//   auto& logic = minigame::MiniGame67Logic::Instance();
//   logic.InitLevel();
//   logic.SetConnectionPoints(points);                 // connection id -> position, ids 0..7
//   logic.CreateLineWithConnectionPoints(0, 1);        // source to junction point 0
//   logic.OnFlowAnimationFinished();                   // judges: OnGameComplete(success)
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "minigame/connect/MiniGame67Data.h"
#include "minigame/connect/MiniGame67Helper.h"
#include "platform/engine/Vector.h"

namespace minigame {

class MiniGame67Logic {
 public:
  // The paths of the lines already drawn on screen (the line drawing object's answer).
  using DrawnPaths = std::function<std::vector<Curve67>()>;

  static MiniGame67Logic& Instance();

  MiniGame67Logic() = default;

  Game67State currentState = Game67State::Ready;
  std::map<int, NodeData> nodes;
  std::map<int, int> connectionToNode;
  std::map<int, platform::Vector2> connectionPoints;
  std::vector<LineData> lines;
  DrawnPaths lineRenderer;

  // Subscribers, called in subscription order.
  std::vector<std::function<void(bool success)>> OnGameComplete;
  std::vector<std::function<void(const LineData&)>> OnLineCreated;
  std::vector<std::function<void(const LineData&)>> OnLineRemoved;
  std::vector<std::function<void()>> OnFlowAnimationStart;
  std::vector<std::function<void()>> OnFlowAnimationComplete;

  void SetLineRenderer(DrawnPaths renderer) { lineRenderer = std::move(renderer); }
  // Copies the points and rebuilds the board.
  void SetConnectionPoints(const std::map<int, platform::Vector2>& points);
  void InitNodes();
  void InitLevel();
  // Forgets the accepted lines and frees every connection point.
  void ClearLines();
  // The stroke-end callback: two different real connection ids go to the line rules.
  bool ValidateLineConnection(platform::Vector2 startPos, platform::Vector2 endPos, int startConnectionId, int endConnectionId);
  // Accepts the line or logs why not (info level) and answers false, changing nothing.
  bool CreateLineWithConnectionPoints(int fromConnectionId, int toConnectionId);
  static int GetConnectionPointIndex(const NodeData& node, int connectionId);
  static int GetConnectionIdFromNodeAndIndex(const NodeData& node, int connectionIndex);
  bool CheckCurveIntersectionWithExisting(int fromConnectionId, int toConnectionId) const;
  void CheckGameEndConditions();
  bool IsGameVictorious() const;
  bool CanContinueConnecting() const;
  void CheckGameComplete();
  void OnFlowAnimationFinished();
  std::map<int, platform::Vector2> GetAllConnectionPoints() const { return connectionPoints; }
};

}  // namespace minigame
