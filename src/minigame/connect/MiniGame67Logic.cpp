/*
 * Decides which connections are allowed and when the puzzle ends. SetConnectionPoints builds the
 * nodes and the map from connection ids to nodes, after which a finished stroke comes in through
 * ValidateLineConnection and is recorded if all the checks pass. A recorded line occupies a
 * connection point at both ends, is announced to subscribers and may start the flow animation. The
 * result is settled only when OnFlowAnimationFinished is called. Connection 0 belongs to node 0,
 * connections 1 to 4 to node 1, and connections 5 to 7 to nodes 2 to 4.
 */
#include "minigame/connect/MiniGame67Logic.h"

#include <utility>

#include "core/CompositeFormat.h"
#include "core/Log.h"

namespace minigame {

using platform::Vector2;

// Built on the first call and shared until the program ends, so lines, state and subscribers carry
// over from one user to the next unless they are reset.
MiniGame67Logic& MiniGame67Logic::Instance() {
  static MiniGame67Logic logic;
  return logic;
}

// Rebuilds the nodes from the new positions. The lines and currentState stay as they are;
// InitLevel resets those.
void MiniGame67Logic::SetConnectionPoints(const std::map<int, Vector2>& points) {
  connectionPoints = points;
  InitNodes();
}

void MiniGame67Logic::InitNodes() {
  nodes.clear();
  connectionToNode.clear();
  auto positionOf = [this](int connectionId) {
    auto it = connectionPoints.find(connectionId);
    // A missing id puts its node at zero instead of failing. A line to that id is still refused
    // later, because connectionPoints does not contain it.
    return it == connectionPoints.end() ? Vector2::Zero() : it->second;
  };
  nodes.emplace(0, NodeData(0, NodeType::Source, positionOf(0), 1));
  connectionToNode[0] = 0;
  nodes.emplace(1, NodeData(1, NodeType::Junction, positionOf(1), 4));
  // The four connection points of the junction, ids 1 to 4, lead to the same node.
  for (int i = 0; i < 4; ++i) connectionToNode[i + 1] = 1;
  for (int j = 2; j <= 4; ++j) {
    // Targets are shifted by 3: node 2 has connection 5, node 3 has 6 and node 4 has 7. The two
    // index functions below rely on the same shift.
    nodes.emplace(j, NodeData(j, NodeType::Target, positionOf(j + 3), 1));
    connectionToNode[j + 3] = j;
  }
}

void MiniGame67Logic::InitLevel() {
  ClearLines();
  currentState = Game67State::Playing;
}

void MiniGame67Logic::ClearLines() {
  lines.clear();
  // Done together with clearing the lines, otherwise the nodes would keep connection points
  // occupied by lines that no longer exist.
  for (auto& [id, node] : nodes) node.ResetConnections();
}

// The two positions are ignored, as the later checks look positions up by id. The parameters match
// the callback that the line renderer expects, and a true result means the line has already been
// recorded.
bool MiniGame67Logic::ValidateLineConnection(Vector2, Vector2, int startConnectionId, int endConnectionId) {
  if (startConnectionId != endConnectionId && startConnectionId != -1 && endConnectionId != -1) {
    return CreateLineWithConnectionPoints(startConnectionId, endConnectionId);
  }
  core::Log::Warn(core::CompositeFormat::Format("无效的连接口连接: start={0}, end={1}", startConnectionId, endConnectionId));
  return false;
}

// All checks run before the first change, so a refused line leaves nodes and lines as they were.
bool MiniGame67Logic::CreateLineWithConnectionPoints(int fromConnectionId, int toConnectionId) {
  auto refuse = [](const std::string& message) {
    core::Log::Info(message);
    return false;
  };
  using core::CompositeFormat;
  if (!connectionPoints.contains(fromConnectionId) || !connectionPoints.contains(toConnectionId)) {
    return refuse(CompositeFormat::Format("创建连线失败: 连接口不存在 - from={0}, to={1}", fromConnectionId, toConnectionId));
  }
  if (fromConnectionId == toConnectionId) return refuse("创建连线失败: 不能连接到同一个连接口");
  if (!connectionToNode.contains(fromConnectionId) || !connectionToNode.contains(toConnectionId)) {
    return refuse("创建连线失败: 连接口映射不存在");
  }
  const int fromNodeId = connectionToNode.at(fromConnectionId);
  const int toNodeId = connectionToNode.at(toConnectionId);
  // Connections 1 and 3, for example, both belong to node 1 and cannot be joined to each other.
  if (fromNodeId == toNodeId) {
    return refuse(CompositeFormat::Format("创建连线失败: 不能连接同一个节点的不同连接口 (节点{0})", fromNodeId));
  }
  auto fromNode = nodes.find(fromNodeId);
  auto toNode = nodes.find(toNodeId);
  if (fromNode == nodes.end() || toNode == nodes.end()) {
    return refuse(CompositeFormat::Format("创建连线失败: 节点不存在 - fromNode={0}, toNode={1}", fromNodeId, toNodeId));
  }
  const int fromIndex = GetConnectionPointIndex(fromNode->second, fromConnectionId);
  const int toIndex = GetConnectionPointIndex(toNode->second, toConnectionId);
  if (fromIndex == -1 || toIndex == -1) return refuse("创建连线失败: 连接口索引无效");
  if (!fromNode->second.IsConnectionPointAvailable(fromIndex)) {
    return refuse(CompositeFormat::Format("创建连线失败: 起始连接口{0}已被占用", fromConnectionId));
  }
  if (!toNode->second.IsConnectionPointAvailable(toIndex)) {
    return refuse(CompositeFormat::Format("创建连线失败: 目标连接口{0}已被占用", toConnectionId));
  }
  // One line per pair of nodes, whichever direction it was drawn in.
  for (const auto& line : lines) {
    if ((line.fromLogicalNodeId == fromNodeId && line.toLogicalNodeId == toNodeId) ||
        (line.fromLogicalNodeId == toNodeId && line.toLogicalNodeId == fromNodeId)) {
      return refuse(CompositeFormat::Format("创建连线失败: 节点{0}和节点{1}之间已存在连线", fromNodeId, toNodeId));
    }
  }
  if (CheckCurveIntersectionWithExisting(fromConnectionId, toConnectionId)) return refuse("创建连线失败: 曲线相交检测失败");

  // Both ends are taken, each noting the node at the other end.
  fromNode->second.OccupyConnectionPoint(fromIndex, toNodeId);
  toNode->second.OccupyConnectionPoint(toIndex, fromNodeId);
  LineData line(fromConnectionId, toConnectionId, fromNodeId, toNodeId);
  // Ids start at 1 and follow the number of lines; clearing the lines starts them again.
  line.id = static_cast<int>(lines.size()) + 1;
  lines.push_back(line);
  // A copy: a subscriber may add or drop subscriptions while the event runs.
  const auto created = OnLineCreated;
  // Handlers get the local line and not the element in lines, so changes they make to that vector
  // cannot invalidate it.
  for (const auto& handler : created) {
    if (handler) handler(line);
  }
  // Runs after the handlers, so they have heard of the new line before a flow animation can start.
  CheckGameEndConditions();
  return true;
}

// Turns a connection id into the slot within its node, or -1 if it does not belong there. Junction
// connection 3 is slot 2, and connection 6 is slot 0 of node 3. GetConnectionIdFromNodeAndIndex is
// the way back, so the two have to change together.
int MiniGame67Logic::GetConnectionPointIndex(const NodeData& node, int connectionId) {
  switch (node.type) {
    case NodeType::Source:
      return connectionId == 0 ? 0 : -1;
    case NodeType::Junction:
      return connectionId >= 1 && connectionId <= 4 ? connectionId - 1 : -1;
    case NodeType::Target:
      return connectionId == node.id + 3 ? 0 : -1;
  }
  return -1;
}

int MiniGame67Logic::GetConnectionIdFromNodeAndIndex(const NodeData& node, int connectionIndex) {
  switch (node.type) {
    case NodeType::Source:
      return connectionIndex == 0 ? 0 : -1;
    case NodeType::Junction:
      return connectionIndex >= 0 && connectionIndex <= 3 ? connectionIndex + 1 : -1;
    case NodeType::Target:
      return connectionIndex == 0 ? node.id + 3 : -1;
  }
  return -1;
}

bool MiniGame67Logic::CheckCurveIntersectionWithExisting(int fromConnectionId, int toConnectionId) const {
  auto at = [this](int id) {
    auto it = connectionPoints.find(id);
    return it == connectionPoints.end() ? Vector2::Zero() : it->second;
  };
  // The check uses the straight line between the two connection points, not the path the finger
  // drew.
  const Curve67 curve{at(fromConnectionId), at(toConnectionId)};
  // Without a source of drawn curves there is nothing to compare with, and only the line itself is
  // checked.
  const std::vector<Curve67> drawn = lineRenderer ? lineRenderer() : std::vector<Curve67>{};
  return MiniGame67Helper::CheckCurveIntersectionWithExisting(curve, drawn);
}

void MiniGame67Logic::CheckGameEndConditions() {
  // The flow animation starts on a win and also when no move is left; which of the two it was is
  // worked out again in CheckGameComplete.
  if (IsGameVictorious() || !CanContinueConnecting()) {
    currentState = Game67State::FlowAnimating;
    const auto handlers = OnFlowAnimationStart;
    for (const auto& handler : handlers) {
      if (handler) handler();
    }
  }
}

// Each source must reach each target through the lines, possibly by way of other nodes. With no
// nodes set up nothing fails the test and the answer is true.
bool MiniGame67Logic::IsGameVictorious() const {
  for (const auto& [sourceId, source] : nodes) {
    if (source.type != NodeType::Source) continue;
    for (const auto& [targetId, target] : nodes) {
      if (target.type != NodeType::Target) continue;
      if (!MiniGame67Helper::IsConnectedByLogicalNodes(sourceId, targetId, lines)) return false;
    }
  }
  return true;
}

// Looks for two different nodes that both have a free connection point. Lines from 0 to 5 and from
// 6 to 7 fill nodes 0, 2, 3 and 4, which leaves only the junction free, so the answer is false and
// the game ends without a win.
bool MiniGame67Logic::CanContinueConnecting() const {
  for (auto a = nodes.begin(); a != nodes.end(); ++a) {
    const auto freeA = a->second.GetAvailableConnectionPoints();
    if (freeA.empty() || GetConnectionIdFromNodeAndIndex(a->second, freeA.front()) == -1) continue;
    for (auto b = std::next(a); b != nodes.end(); ++b) {
      const auto freeB = b->second.GetAvailableConnectionPoints();
      if (!freeB.empty() && GetConnectionIdFromNodeAndIndex(b->second, freeB.front()) != -1) return true;
    }
  }
  return false;
}

void MiniGame67Logic::CheckGameComplete() {
  const bool success = IsGameVictorious();
  // Set before the handlers run, so they already see the final state. A failed attempt goes back
  // to Ready.
  currentState = success ? Game67State::Completed : Game67State::Ready;
  const auto handlers = OnGameComplete;
  for (const auto& handler : handlers) {
    if (handler) handler(success);
  }
}

void MiniGame67Logic::OnFlowAnimationFinished() {
  // The result is announced first, so subscribers to the end of the animation find the outcome
  // already decided.
  CheckGameComplete();
  const auto handlers = OnFlowAnimationComplete;
  for (const auto& handler : handlers) {
    if (handler) handler();
  }
}

}  // namespace minigame
