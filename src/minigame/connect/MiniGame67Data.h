// The connection puzzle's board model: node and game-state kinds, a node with its connection
// points (each holds the id of the node joined there, or -1 when free), an accepted line, and
// the records of a detailed victory report.
//
//   minigame::NodeData junction(1, minigame::NodeType::Junction, position, 4);
//   junction.OccupyConnectionPoint(2, 0);   // point 2 now holds node 0
//   junction.GetAvailableConnectionPoints(); // {0, 1, 3}
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/engine/Vector.h"

namespace minigame {

enum class NodeType : int { Source = 0, Junction = 1, Target = 2 };

enum class Game67State : int { Ready = 0, Playing = 1, FlowAnimating = 2, Paused = 3, Completed = 4 };

struct NodeData {
  int id = 0;
  NodeType type = NodeType::Source;
  platform::Vector2 position;
  int maxConnections = 1;
  std::vector<int> connectedNodes;
  bool isCompleted = false;
  std::map<int, int> connectionPointOccupancy;

  NodeData() { InitializeConnectionPoints(); }
  NodeData(int id_, NodeType type_, platform::Vector2 position_, int maxConnections_)
      : id(id_), type(type_), position(position_), maxConnections(maxConnections_) {
    InitializeConnectionPoints();
  }

  // Every point 0 .. maxConnections - 1 free.
  void InitializeConnectionPoints();
  // Stores the node id at a free point in range; false otherwise.
  bool OccupyConnectionPoint(int connectionPointIndex, int connectedNodeId);
  // Frees the point; the node id leaves connectedNodes once no other point holds it.
  void ReleaseConnectionPoint(int connectionPointIndex);
  bool IsConnectionPointAvailable(int connectionPointIndex) const;
  // The free points in ascending order.
  std::vector<int> GetAvailableConnectionPoints() const;
  void ResetConnections();
};

// One accepted line. fromNodeId and toNodeId hold connection ids (in stroke direction); the
// logical ids are the nodes owning them.
struct LineData {
  int id = 0;
  int fromNodeId = 0;
  int toNodeId = 0;
  int fromLogicalNodeId = 0;
  int toLogicalNodeId = 0;

  LineData() = default;
  LineData(int from, int to) : fromNodeId(from), toNodeId(to) {}
  LineData(int from, int to, int fromLogical, int toLogical)
      : fromNodeId(from), toNodeId(to), fromLogicalNodeId(fromLogical), toLogicalNodeId(toLogical) {}
};

class ConnectionInfo {
 public:
  int TargetId() const { return targetId_; }
  void SetTargetId(int v) { targetId_ = v; }
  bool IsConnected() const { return isConnected_; }
  void SetIsConnected(bool v) { isConnected_ = v; }
  const std::vector<int>& Path() const { return path_; }
  void SetPath(std::vector<int> v) { path_ = std::move(v); }

 private:
  int targetId_ = 0;
  bool isConnected_ = false;
  std::vector<int> path_;
};

class VictoryCheckResult {
 public:
  bool IsVictory() const { return isVictory_; }
  void SetIsVictory(bool v) { isVictory_ = v; }
  const std::map<int, std::vector<ConnectionInfo>>& SourceConnections() const { return sourceConnections_; }
  void SetSourceConnections(std::map<int, std::vector<ConnectionInfo>> v) { sourceConnections_ = std::move(v); }

 private:
  bool isVictory_ = false;
  std::map<int, std::vector<ConnectionInfo>> sourceConnections_;
};

}  // namespace minigame
