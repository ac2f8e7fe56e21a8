/*
 * Plays whole strokes through the renderer on a real canvas component and looks at what remains:
 * the recorded points, the shapes on the canvas and the calls made to the rules. The rules are a
 * stub that notes its arguments and gives a preset answer, so refusals by the renderer can be told
 * from refusals by the rules. Fades are moved on by stepping frames by hand. Several tests count
 * the children of the canvas, because a leftover preview or faded line would show up there.
 */
#include "minigame/connect/MiniGame67LineRenderer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <tuple>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/testing/TestPlayer.h"

namespace minigame {
namespace {

using platform::Vector2;

// Members are destroyed in reverse order, so the renderer goes before the canvas it draws on and
// before the player. It also needs the canvas built first, as its constructor takes the raw
// pointer.
class MiniGame67LineRendererTest : public ::testing::Test {
 protected:
  void SetUp() override { canvas->SetSize(886, 1920); }

  // A stroke through the given points (first is the finger-down, last the lift).
  bool Stroke(const std::vector<Vector2>& points) {
    // The list must not be empty. With four points the loop sends moves for points 1 and 2; with
    // two points there are no moves at all.
    renderer.StartPreviewLine(points.front());
    for (std::size_t i = 1; i + 1 < points.size(); ++i) renderer.UpdatePreviewLineWithMagneticSnap(points[i], board, -1);
    return renderer.FinishLineWithConnectionDetection(points.back(), validate, board);
  }

  std::vector<platform::GLineShape*> Shapes() const {
    std::vector<platform::GLineShape*> shapes;
    // A child of another type would appear as a null entry instead of being skipped, so the count
    // still covers all children.
    for (int i = 0; i < canvas->NumChildren(); ++i) shapes.push_back(dynamic_cast<platform::GLineShape*>(canvas->GetChildAt(i)));
    return shapes;
  }

  platform::TestPlayer player;
  std::shared_ptr<platform::GComponent> canvas = std::make_shared<platform::GComponent>();
  MiniGame67LineRenderer renderer{canvas.get()};
  // The ids are map keys with a gap between 1 and 5, so treating them as positions in a list would
  // fail.
  std::map<int, Vector2> board{{0, {100, 1000}}, {1, {400, 1200}}, {5, {200, 1700}}};
  std::vector<std::tuple<Vector2, Vector2, int, int>> asked;
  bool answer = true;
  MiniGame67LineRenderer::Validate validate = [this](Vector2 a, Vector2 b, int from, int to) {
    // Noted before answering, so the size of the list shows whether the rules were asked, whatever
    // they replied.
    asked.emplace_back(a, b, from, to);
    return answer;
  };
};

TEST_F(MiniGame67LineRendererTest, AcceptedStrokeKeepsItsOwnPointsInBlue) {
  // The start lies about 14 units from point 0, near enough to be matched to it on lift.
  EXPECT_TRUE(Stroke({{110, 1010}, {200, 1100}, {395, 1195}, {398, 1198}}));
  ASSERT_EQ(asked.size(), 1u);
  // The rules get the connection points' own positions.
  EXPECT_EQ(asked[0], std::make_tuple(Vector2(100, 1000), Vector2(400, 1200), 0, 1));
  ASSERT_EQ(renderer.drawnLines.size(), 1u);
  const auto& line = renderer.drawnLines[0];
  // The start is not snapped; the move within 30 units snapped onto point 1; the lift, more
  // than 1 unit from that, is recorded as it is.
  EXPECT_EQ(line.pathPoints, (Curve67{{110, 1010}, {200, 1100}, {400, 1200}, {398, 1198}}));
  EXPECT_EQ(line.startPos, Vector2(110, 1010));
  EXPECT_EQ(line.endPos, Vector2(398, 1198));
  EXPECT_FALSE(renderer.previewLine.has_value());
  EXPECT_TRUE(renderer.currentPath.empty());
  const auto shapes = Shapes();
  // One shape only: the preview's shape is gone and the accepted line has its own.
  ASSERT_EQ(shapes.size(), 1u);
  ASSERT_NE(shapes[0], nullptr);
  EXPECT_EQ(shapes[0]->Color(), (platform::UIColor{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(shapes[0]->LineWidth(), 30);
  EXPECT_TRUE(shapes[0]->RoundCaps());
  EXPECT_FALSE(shapes[0]->Touchable());
  EXPECT_FLOAT_EQ(shapes[0]->Width(), 886);
  EXPECT_EQ(renderer.GetAllDrawnPaths(), std::vector<Curve67>{line.pathPoints});
}

TEST_F(MiniGame67LineRendererTest, PreviewSnapsAndRecordsOnlyPointsBeyondFiveUnits) {
  renderer.StartPreviewLine({100, 1000});
  ASSERT_TRUE(renderer.previewLine.has_value());
  renderer.UpdatePreviewLineWithMagneticSnap({103, 1003}, board, -1);  // snaps onto point 0: the start-distance is 0
  EXPECT_EQ(renderer.currentPath.size(), 1u);
  // 50 units from point 0 and so out of snapping reach; the finger's own position is recorded.
  renderer.UpdatePreviewLineWithMagneticSnap({150, 1000}, board, -1);
  renderer.UpdatePreviewLineWithMagneticSnap({154, 1000}, board, -1);  // within 5: not recorded
  EXPECT_EQ(renderer.currentPath, (Curve67{{100, 1000}, {150, 1000}}));
  // The preview end follows the finger even when the path does not grow.
  EXPECT_EQ(renderer.previewLine->currentPos, Vector2(154, 1000));
  // The preview shape was redrawn from the recorded points, in grey.
  const auto& shape = *renderer.previewLine->lineGraph;
  EXPECT_EQ(shape.Points(), renderer.currentPath);
  EXPECT_EQ(shape.Color(), (platform::UIColor{0.5f, 0.5f, 0.5f, 1}));
  renderer.UpdatePreviewLineWithMagneticSnap({380, 1190}, board, -1);  // 22 units from point 1
  EXPECT_EQ(renderer.currentPath.back(), Vector2(400, 1200));
  // The last recorded point is about 31.6 units away, so this one is added, and with a radius of
  // 10 it is not pulled back onto point 1.
  renderer.UpdatePreviewLineWithMagneticSnap({370, 1190}, board, 10);  // out of the given radius
  EXPECT_EQ(renderer.currentPath.back(), Vector2(370, 1190));
  // A new start replaces the unfinished stroke.
  renderer.StartPreviewLine({5, 5});
  EXPECT_EQ(renderer.currentPath, (Curve67{{5, 5}}));
  // The shape of the dropped stroke has left the canvas.
  EXPECT_EQ(Shapes().size(), 1u);
}

TEST_F(MiniGame67LineRendererTest, LiftWithinOneUnitAddsNoPoint) {
  renderer.StartPreviewLine({100, 1000});
  renderer.UpdatePreviewLineWithMagneticSnap({300, 1100}, board, -1);
  renderer.UpdatePreviewLineWithMagneticSnap({400, 1200}, board, -1);
  // The lift is about 0.7 units from the snapped end (400, 1200), below the limit of 1.
  EXPECT_TRUE(renderer.FinishLineWithConnectionDetection({400.5f, 1200.5f}, validate, board));
  EXPECT_EQ(renderer.drawnLines.at(0).pathPoints.back(), Vector2(400, 1200));
  EXPECT_EQ(renderer.drawnLines.at(0).pathPoints.size(), 3u);
}

// The first two rows are refused before the rules are asked, although the stub would have agreed;
// the third is refused by the stub itself.
TEST_F(MiniGame67LineRendererTest, RefusedStrokesFadeOutInRed) {
  struct Case {
    const char* name;
    std::vector<Vector2> stroke;
    bool rulesAnswer;
    const char* message;  // logged by the renderer; null when the rules refused
    bool asksRules;
  };
  // In the first row the start is about 141 units from point 0, the nearest one. In the second,
  // the lift at (105, 1005) is about 7 units from point 0, where the stroke also began.
  const std::vector<Case> cases = {
      {"start out of reach, end snapped",
       {{200, 1100}, {390, 1190}, {400, 1200}},
       true,
       "连线失败：未找到有效的连接口 - startPos:(200.00, 1100.00)",
       false},
      {"same connection point", {{100, 1000}, {160, 1000}, {105, 1005}}, true, "连线失败：不能连接到同一个连接口", false},
      {"refused by the rules", {{100, 1000}, {300, 1100}, {400, 1200}}, false, nullptr, true},
  };
  // The rows share one renderer and canvas, so each has to end with no children and no fades, or
  // the shape count of the next row would be wrong.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    asked.clear();
    answer = c.rulesAnswer;
    // Created anew for each row, so that a message from an earlier row cannot satisfy the check.
    core::LogCapture log;
    EXPECT_FALSE(Stroke(c.stroke));
    if (c.message) {
      EXPECT_TRUE(log.Contains(c.message));
    }
    EXPECT_EQ(asked.size(), c.asksRules ? 1u : 0u);
    EXPECT_TRUE(renderer.drawnLines.empty());
    EXPECT_FALSE(renderer.previewLine.has_value());
    auto shapes = Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->Color(), (platform::UIColor{1, 0, 0, 1}));
    player.StepFrames(3, 0.1);
    // After 0.3 s the alpha is near 0.4, which fits a linear fade over 0.5 s: 1 - 0.3 / 0.5. The
    // raw pointer is still valid here because the fading list holds the shape.
    EXPECT_NEAR(shapes[0]->Alpha(), 0.4f, 0.05f);
    player.StepFrames(3, 0.1);
    // At 0.6 s the fade has ended and removed its shape, so the pointers in shapes must not be
    // used from here on.
    EXPECT_EQ(canvas->NumChildren(), 0);
    EXPECT_EQ(renderer.FadingCount(), 0u);
  }
}

TEST_F(MiniGame67LineRendererTest, RefusedStrokeLeavesAcceptedLinesAlone) {
  ASSERT_TRUE(Stroke({{100, 1000}, {300, 1100}, {400, 1200}}));
  answer = false;
  EXPECT_FALSE(Stroke({{400, 1200}, {300, 1500}, {200, 1700}}));
  EXPECT_EQ(renderer.drawnLines.size(), 1u);
  player.StepFrames(6, 0.1);
  // The child that is left belongs to the accepted line.
  EXPECT_EQ(canvas->NumChildren(), 1);
}

TEST_F(MiniGame67LineRendererTest, NearestPointTiesGoToTheEarlierEntry) {
  const std::map<int, Vector2> points{{2, {0, 10}}, {3, {10, 0}}, {4, {100, 100}}};
  // Points 2 and 3 are both exactly 10 units away, and the lower id is returned.
  EXPECT_EQ(MiniGame67LineRenderer::FindNearestConnectionPoint({0, 0}, points, -1), std::make_pair(2, Vector2(0, 10)));
  EXPECT_EQ(MiniGame67LineRenderer::FindNearestConnectionPoint({9, 1}, points, -1).first, 3);
  EXPECT_EQ(MiniGame67LineRenderer::FindNearestConnectionPoint({0, 0}, points, 10).first, 2);  // exactly at reach
  // A reach just below 10 finds neither of them, and the position that comes with -1 is zero.
  EXPECT_EQ(MiniGame67LineRenderer::FindNearestConnectionPoint({0, 0}, points, 9.9f), std::make_pair(-1, Vector2::Zero()));
  // The nearest point is about 56.6 units away, beyond the configured detection radius.
  EXPECT_EQ(MiniGame67LineRenderer::FindNearestConnectionPoint({60, 60}, points, -1).first, -1);
}

// Paths are added directly, past the checks made on a stroke. The first keeps two finite points
// and is returned, the second is left with one, and the third had only one from the start.
TEST_F(MiniGame67LineRendererTest, DrawnPathsLeaveOutNonFinitePoints) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  renderer.CreateValidPath({{0, 0}, {nan, 1}, {5, 5}});
  renderer.CreateValidPath({{0, 0}, {std::numeric_limits<float>::infinity(), 1}});
  renderer.CreateValidPath({{1, 1}});
  EXPECT_EQ(renderer.GetAllDrawnPaths(), (std::vector<Curve67>{{{0, 0}, {5, 5}}}));
}

TEST_F(MiniGame67LineRendererTest, ClearAndDisposeRemoveEveryShape) {
  ASSERT_TRUE(Stroke({{100, 1000}, {300, 1100}, {400, 1200}}));
  answer = false;
  EXPECT_FALSE(Stroke({{400, 1200}, {300, 1500}, {200, 1700}}));
  renderer.StartPreviewLine({1, 1});
  // The accepted line, the refused line that is still fading and the new preview.
  EXPECT_EQ(canvas->NumChildren(), 3);
  renderer.ClearAllLines();
  EXPECT_EQ(canvas->NumChildren(), 1);  // the refused line still fades
  // The fixture's destructor will dispose of the renderer again, so a repeated call has to be
  // harmless.
  renderer.Dispose();
  EXPECT_EQ(canvas->NumChildren(), 0);
  EXPECT_EQ(renderer.canvas, nullptr);
  player.StepFrames(6, 0.1);  // the killed fade calls nothing
}

}  // namespace
}  // namespace minigame
