/*
 * Drives the connection puzzle's rules through their public calls, with no screen behind them.
 * Each fixture test gets a rule object of its own with the eight points set and with subscribers
 * that record flow starts, results and line ids. Lines are then drawn by connection id, and the
 * tests compare state, lines, log text and recorded events. When a line ends the level, a test
 * plays the animation's part by calling OnFlowAnimationFinished, which brings the verdict.
 * NodeData is also tested alone, since the rules keep their point occupancy there.
 */
#include "minigame/connect/MiniGame67Logic.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/testing/LogCapture.h"

namespace minigame {
namespace {

using platform::Vector2;

// The eight connection points of the board: source, four junction points, three targets.
std::map<int, Vector2> BoardPoints() {
  // Points 1 to 4 sit 20 apart around one junction, while each target has a single point. Node
  // positions are checked against this table: target node 3 must stand at point 6, (450, 1700).
  return {{0, {100, 1000}}, {1, {400, 1200}}, {2, {420, 1200}}, {3, {440, 1200}},
          {4, {460, 1200}}, {5, {200, 1700}}, {6, {450, 1700}}, {7, {700, 1700}}};
}

class MiniGame67LogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logic.InitLevel();
    logic.SetConnectionPoints(BoardPoints());
    logic.OnFlowAnimationStart.push_back([this] { ++flowStarts; });
    logic.OnGameComplete.push_back([this](bool success) { results.push_back(success); });
    logic.OnLineCreated.push_back([this](const LineData& line) { created.push_back(line.id); });
  }

  // A private object instead of Instance(), so lines and subscribers end with the test. The
  // subscribers capture this and live no longer than the fixture.
  MiniGame67Logic logic;
  int flowStarts = 0;
  std::vector<bool> results;
  std::vector<int> created;
};

TEST_F(MiniGame67LogicTest, BoardHasTheFiveNodesAndTheirConnectionIds) {
  ASSERT_EQ(logic.nodes.size(), 5u);
  EXPECT_EQ(logic.nodes.at(0).type, NodeType::Source);
  EXPECT_EQ(logic.nodes.at(1).type, NodeType::Junction);
  EXPECT_EQ(logic.nodes.at(1).maxConnections, 4);
  EXPECT_EQ(logic.nodes.at(4).type, NodeType::Target);
  EXPECT_EQ(logic.nodes.at(3).position, Vector2(450, 1700));
  // Four ids share junction node 1, and a target's connection id is its node id plus 3, so ids and
  // node numbers must not be mixed up.
  const std::map<int, int> expected{{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 4}};
  EXPECT_EQ(logic.connectionToNode, expected);
  EXPECT_EQ(logic.currentState, Game67State::Playing);
  for (const auto& [id, node] : logic.nodes) {
    // Index to id and back must give the same index: on the junction, index 2 is id 3 and id 3 is
    // index 2.
    for (int i = 0; i < node.maxConnections; ++i) {
      EXPECT_EQ(MiniGame67Logic::GetConnectionPointIndex(node, MiniGame67Logic::GetConnectionIdFromNodeAndIndex(node, i)), i);
    }
    EXPECT_EQ(MiniGame67Logic::GetConnectionIdFromNodeAndIndex(node, node.maxConnections), -1);
  }
  // Connection 6 belongs to node 3, so node 2 has no index for it.
  EXPECT_EQ(MiniGame67Logic::GetConnectionPointIndex(logic.nodes.at(2), 6), -1);
}

TEST_F(MiniGame67LogicTest, RefusalsLogTheirReasonAndChangeNothing) {
  struct Case {
    std::vector<std::pair<int, int>> before;  // lines accepted first
    int from;
    int to;
    std::string message;
  };
  // The cases also fix the order of the checks. Points 3 and 3 lie on the same node too, yet the
  // same-point message must win. The start point is reported before the end point when it is the
  // taken one.
  const std::vector<Case> cases = {
      {{}, 0, 9, "创建连线失败: 连接口不存在 - from=0, to=9"},
      {{}, -1, 5, "创建连线失败: 连接口不存在 - from=-1, to=5"},
      {{}, 3, 3, "创建连线失败: 不能连接到同一个连接口"},
      {{}, 1, 4, "创建连线失败: 不能连接同一个节点的不同连接口 (节点1)"},
      {{}, 2, 3, "创建连线失败: 不能连接同一个节点的不同连接口 (节点1)"},
      {{{0, 1}}, 0, 2, "创建连线失败: 起始连接口0已被占用"},
      {{{0, 1}}, 6, 0, "创建连线失败: 目标连接口0已被占用"},
      {{{2, 5}}, 5, 3, "创建连线失败: 起始连接口5已被占用"},
      {{{2, 5}}, 4, 5, "创建连线失败: 目标连接口5已被占用"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Must free the points taken by the case before while keeping the point positions, or the
    // later cases would stop at the missing-point refusal.
    logic.InitLevel();
    for (auto [from, to] : c.before) ASSERT_TRUE(logic.CreateLineWithConnectionPoints(from, to));
    const auto linesBefore = logic.lines.size();
    const auto state = logic.currentState;
    core::LogCapture log;
    EXPECT_FALSE(logic.CreateLineWithConnectionPoints(c.from, c.to));
    EXPECT_TRUE(log.Contains(c.message));
    EXPECT_EQ(logic.lines.size(), linesBefore);
    EXPECT_EQ(logic.currentState, state);
  }
}

TEST_F(MiniGame67LogicTest, MissingMappingAndNodeAreRefused) {
  // Point 8 has a position but no node, so it passes the existence check and stops at the mapping.
  // Mapping it to node 9 afterwards moves the refusal on to the node lookup.
  logic.connectionPoints[8] = {10, 10};
  core::LogCapture log;
  EXPECT_FALSE(logic.CreateLineWithConnectionPoints(0, 8));
  EXPECT_TRUE(log.Contains("创建连线失败: 连接口映射不存在"));
  logic.connectionToNode[8] = 9;
  EXPECT_FALSE(logic.CreateLineWithConnectionPoints(0, 8));
  EXPECT_TRUE(log.Contains("创建连线失败: 节点不存在 - fromNode=0, toNode=9"));
}

TEST_F(MiniGame67LogicTest, ValidateRefusesUnmatchedEndsWithAWarning) {
  core::LogCapture log;
  // The ids alone decide here: both positions stay at their defaults, and the line from 0 to 2 is
  // still accepted further down.
  EXPECT_FALSE(logic.ValidateLineConnection({}, {}, -1, 5));
  EXPECT_FALSE(logic.ValidateLineConnection({}, {}, 5, 5));
  EXPECT_TRUE(log.Contains("无效的连接口连接: start=-1, end=5"));
  EXPECT_TRUE(log.Contains("无效的连接口连接: start=5, end=5"));
  EXPECT_TRUE(logic.ValidateLineConnection({}, {}, 0, 2));
  ASSERT_EQ(logic.lines.size(), 1u);
  // fromNodeId and toNodeId hold connection ids, and the logical pair holds node ids: connection 2
  // lies on junction node 1.
  EXPECT_EQ(logic.lines[0].fromNodeId, 0);
  EXPECT_EQ(logic.lines[0].toNodeId, 2);
  EXPECT_EQ(logic.lines[0].fromLogicalNodeId, 0);
  EXPECT_EQ(logic.lines[0].toLogicalNodeId, 1);
}

TEST_F(MiniGame67LogicTest, SourceThroughJunctionToEveryTargetWins) {
  // Drawn in mixed directions and through any junction points.
  for (auto [from, to] : std::vector<std::pair<int, int>>{{3, 0}, {1, 5}, {7, 4}}) {
    // After these three lines target node 3 is still unlinked and junction point 2 is free, so
    // play goes on.
    ASSERT_TRUE(logic.CreateLineWithConnectionPoints(from, to));
    EXPECT_EQ(logic.currentState, Game67State::Playing);
  }
  EXPECT_EQ(flowStarts, 0);
  // The last target completes the win, but the verdict waits for the animation: results stays
  // empty until OnFlowAnimationFinished.
  ASSERT_TRUE(logic.CreateLineWithConnectionPoints(2, 6));
  EXPECT_EQ(logic.currentState, Game67State::FlowAnimating);
  EXPECT_EQ(flowStarts, 1);
  EXPECT_TRUE(results.empty());
  int flowEnds = 0;
  logic.OnFlowAnimationComplete.push_back([&flowEnds] { ++flowEnds; });
  logic.OnFlowAnimationFinished();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(logic.currentState, Game67State::Completed);
  EXPECT_EQ(flowEnds, 1);
}

TEST_F(MiniGame67LogicTest, SourceStraightToATargetEndsLost) {
  ASSERT_TRUE(logic.CreateLineWithConnectionPoints(0, 5));
  // Points 2, 3, 4 and 7 are left on two different nodes, so another line is possible and the
  // level goes on.
  ASSERT_TRUE(logic.CreateLineWithConnectionPoints(1, 6));
  EXPECT_EQ(logic.currentState, Game67State::Playing);
  ASSERT_TRUE(logic.CreateLineWithConnectionPoints(7, 2));
  // Only junction points are free now.
  EXPECT_FALSE(logic.CanContinueConnecting());
  EXPECT_EQ(logic.currentState, Game67State::FlowAnimating);
  EXPECT_EQ(flowStarts, 1);
  // The source's single point went to target 5, so the junction with the other two targets is cut
  // off from it. A loss returns to Ready, where a win ends in Completed.
  logic.OnFlowAnimationFinished();
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(logic.currentState, Game67State::Ready);
}

TEST_F(MiniGame67LogicTest, TargetToTargetFirstGoesOnButCannotWin) {
  // Targets 2 and 3 have spent their only points on each other, so winning is out of reach. The
  // level still runs on, because source, junction and target 4 have free points.
  ASSERT_TRUE(logic.CreateLineWithConnectionPoints(5, 6));
  EXPECT_EQ(logic.currentState, Game67State::Playing);
  EXPECT_TRUE(logic.CanContinueConnecting());
  EXPECT_FALSE(logic.IsGameVictorious());
  EXPECT_EQ(flowStarts, 0);
}

TEST_F(MiniGame67LogicTest, LineIdsCountFromOneAgainAfterClearLines) {
  ASSERT_TRUE(logic.CreateLineWithConnectionPoints(0, 1));
  ASSERT_TRUE(logic.CreateLineWithConnectionPoints(2, 5));
  ASSERT_TRUE(logic.CreateLineWithConnectionPoints(6, 3));
  EXPECT_EQ(created, (std::vector<int>{1, 2, 3}));
  logic.ClearLines();
  EXPECT_TRUE(logic.lines.empty());
  EXPECT_EQ(logic.nodes.at(1).GetAvailableConnectionPoints(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(logic.nodes.at(0).connectedNodes.empty());
  // The record belongs to the fixture and ClearLines leaves it alone, so it is emptied by hand
  // before the numbering is checked again.
  created.clear();
  ASSERT_TRUE(logic.CreateLineWithConnectionPoints(0, 1));
  ASSERT_TRUE(logic.CreateLineWithConnectionPoints(2, 5));
  EXPECT_EQ(created, (std::vector<int>{1, 2}));
}

TEST_F(MiniGame67LogicTest, CrossingLinesAreAcceptedWithTheConfiguredSwitches) {
  // Every drawn path crosses the new straight line source to target 3.
  logic.SetLineRenderer([] { return std::vector<Curve67>{{{100, 1700}, {700, 1000}}, {{0, 0}, {5, 5}, {0, 5}, {5, 0}}}; });
  // The new line from (100, 1000) to (700, 1700) meets the first drawn path at (400, 1350) and is
  // accepted all the same.
  EXPECT_TRUE(logic.CreateLineWithConnectionPoints(0, 7));
}

TEST(NodeDataTest, OccupyReleaseAndAvailability) {
  NodeData node(1, NodeType::Junction, {}, 4);
  EXPECT_FALSE(node.OccupyConnectionPoint(4, 0));
  EXPECT_FALSE(node.OccupyConnectionPoint(-1, 0));
  EXPECT_TRUE(node.OccupyConnectionPoint(1, 0));
  EXPECT_FALSE(node.OccupyConnectionPoint(1, 2));
  EXPECT_TRUE(node.OccupyConnectionPoint(3, 0));
  // Node 0 holds points 1 and 3 but is listed once. The entry may go only when its last point is
  // released.
  EXPECT_EQ(node.connectedNodes, std::vector<int>{0});
  EXPECT_EQ(node.GetAvailableConnectionPoints(), (std::vector<int>{0, 2}));
  EXPECT_FALSE(node.IsConnectionPointAvailable(1));
  EXPECT_FALSE(node.IsConnectionPointAvailable(7));
  node.ReleaseConnectionPoint(1);
  EXPECT_EQ(node.connectedNodes, std::vector<int>{0});  // point 3 still holds node 0
  node.ReleaseConnectionPoint(3);
  EXPECT_TRUE(node.connectedNodes.empty());
  node.ReleaseConnectionPoint(9);
  node.isCompleted = true;
  node.OccupyConnectionPoint(0, 4);
  // Has to clear the completed flag as well as the occupied point 0.
  node.ResetConnections();
  EXPECT_FALSE(node.isCompleted);
  EXPECT_TRUE(node.connectedNodes.empty());
  EXPECT_EQ(node.GetAvailableConnectionPoints(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(MiniGame67LogicInstanceTest, OneSharedRuleObject) { EXPECT_EQ(&MiniGame67Logic::Instance(), &MiniGame67Logic::Instance()); }

}  // namespace
}  // namespace minigame
