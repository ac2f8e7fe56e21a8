/*
 * Drives the flow animation with simulated frames and checks its timing, shapes, judgement and
 * cleanup. The fixture joins real rules, a real line renderer and the manager on one canvas, and
 * records the rules' callbacks in results and flowEnds. Some tests let the rules start the flow
 * and advance time with RunTo; others set isAnimating themselves and call the cascade directly.
 * The path tests at the end need no fixture.
 */
#include "minigame/connect/MiniGame67FlowAnimationManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/testing/TestPlayer.h"

namespace minigame {
namespace {

using platform::Vector2;

// Source line of 300 units, junction lines of 200, 400 and 600 units (the last drawn from its
// target towards the junction).
class MiniGame67FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas->SetSize(886, 1920);
    logic.InitLevel();
    logic.SetConnectionPoints({{0, {100, 1000}},
                               {1, {400, 1000}},
                               {2, {420, 1000}},
                               {3, {440, 1000}},
                               {4, {460, 1000}},
                               {5, {420, 1200}},
                               {6, {440, 1400}},
                               {7, {460, 1600}}});
    logic.OnGameComplete.push_back([this](bool success) { results.push_back(success); });
    logic.OnFlowAnimationComplete.push_back([this] { ++flowEnds; });
  }

  // Adds the line to the rules and, unless withPath is false, a matching path to the renderer. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void Draw(int from, int to, bool withPath = true) {
    ASSERT_TRUE(logic.CreateLineWithConnectionPoints(from, to));
    if (withPath) renderer.CreateValidPath({logic.connectionPoints.at(from), logic.connectionPoints.at(to)});
  }

  void DrawWinningBoard() {
    Draw(0, 1);
    Draw(2, 5);
    Draw(3, 6);
    Draw(7, 4);
  }

  // Steps frames of 0.05 s until `seconds` have passed since the flow was started.
  void RunTo(double seconds) {
    // The slack absorbs rounding in the summed 0.05 steps; without it a sum just below the target
    // would run one frame too many.
    while (clock + 1e-6 < seconds) {
      player.Step(0.05);
      clock += 0.05;
    }
  }

  platform::TestPlayer player;
  std::shared_ptr<platform::GComponent> canvas = std::make_shared<platform::GComponent>();
  MiniGame67Logic logic;
  MiniGame67LineRenderer renderer{canvas.get()};
  // Declared after the logic and renderer it points to, so it is destroyed before them and its
  // timers are cancelled first.
  MiniGame67FlowAnimationManager flow{canvas.get(), &renderer, &logic};
  std::vector<bool> results;
  int flowEnds = 0;
  double clock = 0;
};

TEST_F(MiniGame67FlowTest, TimelineOfTheCascade) {
  DrawWinningBoard();
  // Set by hand because the walk is called without StartFlowAnimation; otherwise the undelayed
  // source flow would end at once.
  flow.isAnimating = true;
  // The source line takes 300 / 400 = 0.75 s; the junction lines then arrive at 1.25, 1.75 and
  // 2.25 s.
  EXPECT_FLOAT_EQ(flow.PlayFlowAnimationFromSources(), 2.25f);
  // One flow per line; no flow runs back along the line it came by.
  EXPECT_EQ(flow.activeFlowLines.size(), 4u);
  flow.StopFlowAnimation();
}

TEST_F(MiniGame67FlowTest, FlowsGrowInTurnAndTheLevelIsJudgedAfterTheLast) {
  // The rules fire this while a line is being created, before Draw adds that line's path. The
  // start delay leaves time for the path to arrive.
  logic.OnFlowAnimationStart.push_back([this] { flow.StartFlowAnimation(); });
  DrawWinningBoard();
  ASSERT_TRUE(flow.IsAnimating());
  // The flow began at 0.1 s, so about 0.4 of the 0.75 s has run and the line is roughly halfway.
  RunTo(0.5);
  ASSERT_EQ(flow.activeFlowLines.size(), 4u);
  // Refers to the live list, so its elements must not be read after ClearFlowEffects.
  const auto& shapes = flow.activeFlowLines;
  EXPECT_TRUE(shapes[0]->HasMesh());
  EXPECT_LT(shapes[0]->Points().back().x, 400);
  EXPECT_FALSE(shapes[1]->HasMesh());  // junction flows wait for the source flow (0.85 s)
  // Past the source arrival at 0.1 + 0.75 = 0.85 s, so all three junction flows are under way.
  RunTo(1.2);
  EXPECT_EQ(shapes[0]->Points().back(), Vector2(400, 1000));
  EXPECT_EQ(shapes[0]->Color(), (platform::UIColor{0, 1, 1, 1}));
  EXPECT_FLOAT_EQ(shapes[0]->LineWidth(), 25);
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(shapes[i]->HasMesh()) << i;
  RunTo(1.45);
  EXPECT_EQ(shapes[1]->Points().back(), Vector2(420, 1200));  // 200 units: arrived at 1.35
  // The 400-unit line needs 1 s from 0.85 s and is still growing until 1.85 s.
  EXPECT_LT(shapes[2]->Points().back().y, 1400);
  // The line drawn from target 3 runs from the junction end.
  EXPECT_EQ(shapes[3]->Points().front(), Vector2(460, 1000));
  // Just before the end at 0.1 + 2.25 = 2.35 s: the judgement must not come early.
  RunTo(2.3);
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(flow.IsAnimating());
  RunTo(2.45);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(flowEnds, 1);
  EXPECT_FALSE(flow.IsAnimating());
  EXPECT_EQ(logic.currentState, Game67State::Completed);
  // Given a tolerance because the end timer drops the routines, possibly before the last one has
  // drawn its full path.
  EXPECT_NEAR(shapes[3]->Points().back().y, 1600, 1);
  // The flow lines stay until cleared.
  EXPECT_EQ(canvas->NumChildren(), 8);
  flow.ClearFlowEffects();
  EXPECT_EQ(canvas->NumChildren(), 4);
}

TEST_F(MiniGame67FlowTest, NoMatchingPathRunsStraight) {
  Draw(0, 1, false);
  Draw(2, 5);
  renderer.CreateValidPath({{100, 100}, {300, 300}});  // near neither end
  core::LogCapture log;
  const auto path = flow.GetActualLinePathBetweenConnections(0, 1);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, (Curve67{{100, 1000}, {400, 1000}}));
  EXPECT_TRUE(log.Contains("未找到连接口0到1的绘制路径，使用直线路径"));
  // Drawn from 2 to 5 and asked for the other way round, so the points come back reversed.
  EXPECT_EQ(flow.GetActualLinePathBetweenConnections(5, 2), (Curve67{{420, 1200}, {420, 1000}}));
  EXPECT_FALSE(flow.GetActualLinePathBetweenConnections(0, 9).has_value());
  EXPECT_TRUE(log.Contains("连接口不存在: from=0, to=9"));
}

TEST_F(MiniGame67FlowTest, TargetJoinedToTheSourceEndsTheCascade) {
  // Node 5 is no junction point and has no other line, so the flow never reaches the line from 1
  // to 6.
  Draw(0, 5);
  Draw(1, 6);
  flow.isAnimating = true;
  // 0 to target 1 is 320 + ... units: only that one flow runs.
  const float length = Vector2::Distance({100, 1000}, {420, 1200});
  EXPECT_FLOAT_EQ(flow.PlayFlowAnimationFromSources(), length / 400);
  EXPECT_EQ(flow.activeFlowLines.size(), 1u);
  flow.StopFlowAnimation();
}

TEST_F(MiniGame67FlowTest, HidingMidFlowEndsEveryRoutineWithoutJudgement) {
  logic.OnFlowAnimationStart.push_back([this] { flow.StartFlowAnimation(); });
  DrawWinningBoard();
  // The source flow has arrived and the junction flows are running, so both finished and pending
  // routines are covered.
  RunTo(1.0);
  flow.ClearFlowEffects();
  EXPECT_FALSE(flow.IsAnimating());
  EXPECT_TRUE(flow.activeFlowLines.empty());
  EXPECT_EQ(canvas->NumChildren(), 4);
  RunTo(3.0);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(flowEnds, 0);
  EXPECT_EQ(logic.currentState, Game67State::FlowAnimating);
  EXPECT_EQ(canvas->NumChildren(), 4);
}

TEST_F(MiniGame67FlowTest, StopBeforeTheStartDelayRunsNothing) {
  logic.OnFlowAnimationStart.push_back([this] { flow.StartFlowAnimation(); });
  DrawWinningBoard();
  // No time has passed yet, so this cancels the start timer itself and no shape is ever made.
  flow.StopFlowAnimation();
  RunTo(3.0);
  EXPECT_TRUE(flow.activeFlowLines.empty());
  EXPECT_TRUE(results.empty());
}

TEST_F(MiniGame67FlowTest, DegeneratePathTakesNoTimeButStillAnimates) {
  flow.isAnimating = true;
  EXPECT_FLOAT_EQ(flow.PlayFlowAnimationOnPath({{5, 5}, {5, 5}}, 0.5f), 0.5f);
  // A single point returns before a shape is created, hence the count of 1 below.
  EXPECT_FLOAT_EQ(flow.PlayFlowAnimationOnPath({{5, 5}}, 0.5f), 0.5f);
  EXPECT_EQ(flow.activeFlowLines.size(), 1u);
  flow.StopFlowAnimation();
}

TEST(MiniGame67FlowPathTest, PartialPaths) {
  const Curve67 path{{0, 0}, {100, 0}, {100, 100}};
  // Even at progress 0 there are two points, the second equal to the first.
  EXPECT_EQ(MiniGame67FlowAnimationManager::GetPartialPath(path, 0), (Curve67{{0, 0}, {0, 0}}));
  EXPECT_EQ(MiniGame67FlowAnimationManager::GetPartialPath(path, 0.25f), (Curve67{{0, 0}, {50, 0}}));
  // The target of 100 ends exactly on the corner, which therefore appears twice.
  EXPECT_EQ(MiniGame67FlowAnimationManager::GetPartialPath(path, 0.5f), (Curve67{{0, 0}, {100, 0}, {100, 0}}));
  EXPECT_EQ(MiniGame67FlowAnimationManager::GetPartialPath(path, 0.75f), (Curve67{{0, 0}, {100, 0}, {100, 50}}));
  EXPECT_EQ(MiniGame67FlowAnimationManager::GetPartialPath(path, 1), path);
  EXPECT_EQ(MiniGame67FlowAnimationManager::GetPartialPath({{3, 3}}, 0.5f), (Curve67{{3, 3}}));
}

TEST(MiniGame67FlowPathTest, DrawingSkipsNonFinitePoints) {
  // Null pointers are enough here, as DrawFlowPath uses only the configuration and the shape it is
  // given.
  MiniGame67FlowAnimationManager flow(nullptr, nullptr, nullptr);
  platform::GLineShape shape;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  flow.DrawFlowPath(shape, {{0, 0}, {nan, 1}, {5, 5}}, {0, 1, 1, 1});
  EXPECT_EQ(shape.Points(), (Curve67{{0, 0}, {5, 5}}));
  core::LogCapture log;
  flow.DrawFlowPath(shape, {{nan, 0}, {1, nan}}, {0, 1, 1, 1});
  EXPECT_TRUE(log.Contains("路径包含无效点，跳过绘制"));
  EXPECT_TRUE(shape.HasMesh());  // left as it was
  // One finite point is left: too few for a line, but enough to clear the old one.
  flow.DrawFlowPath(shape, {{nan, 0}, {1, 1}}, {0, 1, 1, 1});
  EXPECT_FALSE(shape.HasMesh());
}

}  // namespace
}  // namespace minigame
