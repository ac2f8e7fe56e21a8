/*
 * Keeps a node's two records of its joins in step: the occupancy map, with an entry per point
 * index, and connectedNodes, which lists a joined node once however many points it holds.
 * Occupying and releasing a point update both.
 */
#include "minigame/connect/MiniGame67Data.h"

#include <algorithm>

namespace minigame {

// Leaves connectedNodes as it is; ResetConnections clears that list too.
void NodeData::InitializeConnectionPoints() {
  connectionPointOccupancy.clear();
  for (int i = 0; i < maxConnections; ++i) connectionPointOccupancy[i] = -1;
}

bool NodeData::OccupyConnectionPoint(int connectionPointIndex, int connectedNodeId) {
  if (connectionPointIndex < 0 || connectionPointIndex >= maxConnections) return false;
  auto it = connectionPointOccupancy.find(connectionPointIndex);
  if (it != connectionPointOccupancy.end() && it->second != -1) return false;
  connectionPointOccupancy[connectionPointIndex] = connectedNodeId;
  // The same node may take several points, so its id is added only the first time.
  if (std::find(connectedNodes.begin(), connectedNodes.end(), connectedNodeId) == connectedNodes.end()) {
    connectedNodes.push_back(connectedNodeId);
  }
  return true;
}

void NodeData::ReleaseConnectionPoint(int connectionPointIndex) {
  if (connectionPointIndex < 0 || connectionPointIndex >= maxConnections) return;
  auto it = connectionPointOccupancy.find(connectionPointIndex);
  const int held = it == connectionPointOccupancy.end() ? -1 : it->second;
  connectionPointOccupancy[connectionPointIndex] = -1;
  if (held == -1) return;
  // The point was set to -1 above, so this scan sees only the others. With points 0 and 2 both
  // holding node 5, releasing 0 keeps 5 listed; releasing 2 as well removes it.
  for (const auto& [index, node] : connectionPointOccupancy) {
    if (node == held) return;
  }
  connectedNodes.erase(std::remove(connectedNodes.begin(), connectedNodes.end(), held), connectedNodes.end());
}

bool NodeData::IsConnectionPointAvailable(int connectionPointIndex) const {
  if (connectionPointIndex < 0 || connectionPointIndex >= maxConnections) return false;
  auto it = connectionPointOccupancy.find(connectionPointIndex);
  return it != connectionPointOccupancy.end() && it->second == -1;
}

std::vector<int> NodeData::GetAvailableConnectionPoints() const {
  std::vector<int> free;
  for (const auto& [index, node] : connectionPointOccupancy) {
    if (node == -1) free.push_back(index);
  }
  return free;
}

void NodeData::ResetConnections() {
  connectedNodes.clear();
  InitializeConnectionPoints();
  isCompleted = false;
}

}  // namespace minigame
