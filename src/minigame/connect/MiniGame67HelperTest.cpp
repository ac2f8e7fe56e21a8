/*
 * Checks the puzzle's geometry and graph functions against results worked out by hand, then
 * against brute force. Small tables fix the rules for touching, overlapping and shared ends first,
 * because the later curve tests build on the same segment test. Long generated curves are then
 * compared with plain loops over the segment pairs, so a faster search must give the same answers.
 * The last tests cover distances, configured values, the centre of a marker and the search through
 * lines that join nodes.
 */
#include "minigame/connect/MiniGame67Helper.h"

#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"
#include "platform/uitk/GBasicControls.h"

#include <cmath>
#include <string>
#include <vector>

namespace minigame {
namespace {

using platform::Vector2;

// A row holds two segments and the expected answer, and is asked three times: as written, with the
// segments swapped, and with the ends of both reversed. An answer that depends on argument order
// therefore fails even when the first call is right.
TEST(MiniGame67HelperTest, SegmentPairsTable) {
  struct Case {
    std::string name;
    Vector2 p1, p2, p3, p4;
    bool meets;
  };
  // Touching is the delicate part of these rows. An end at (5, 5) on the diagonal counts as
  // meeting, while an end at (5, 0) on a horizontal segment does not, which agrees with
  // OnSegmentStrict refusing that same point further down. Shared ends do not count either, even
  // when 0.0005 apart, since the tolerance is 0.001. Without that rule, consecutive strokes
  // leaving one connection point would count as crossing.
  const std::vector<Case> cases = {
      {"proper crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
      {"shared end", {0, 0}, {10, 10}, {10, 10}, {20, 0}, false},
      {"shared end within 0.001", {0, 0}, {10, 10}, {10.0005f, 10}, {20, 0}, false},
      {"shared end, overlapping along one line", {0, 0}, {10, 10}, {0, 0}, {5, 5}, false},
      {"end strictly inside a slanted segment", {5, 5}, {5, 20}, {0, 0}, {10, 10}, true},
      {"end inside a horizontal segment", {5, 0}, {5, 20}, {0, 0}, {10, 0}, false},
      {"end inside a vertical segment", {0, 5}, {20, 5}, {0, 0}, {0, 10}, false},
      {"collinear slanted overlap", {0, 0}, {10, 10}, {5, 5}, {15, 15}, true},
      {"collinear slanted, apart", {0, 0}, {4, 4}, {5, 5}, {15, 15}, false},
      {"collinear horizontal overlap", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false},
      {"collinear vertical overlap", {0, 0}, {0, 10}, {0, 5}, {0, 15}, false},
      {"parallel on different lines", {0, 0}, {10, 10}, {0, 1}, {10, 11}, false},
      {"apart, not parallel", {0, 0}, {1, 1}, {5, 0}, {6, -3}, false},
      {"T crossing", {0, 5}, {10, 5}, {5, 0}, {5, 10}, true},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message, since the three expectations look alike for all rows.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MiniGame67Helper::LineIntersection(c.p1, c.p2, c.p3, c.p4), c.meets);
    // Order of the two segments and of their ends does not matter.
    EXPECT_EQ(MiniGame67Helper::LineIntersection(c.p3, c.p4, c.p1, c.p2), c.meets);
    EXPECT_EQ(MiniGame67Helper::LineIntersection(c.p2, c.p1, c.p4, c.p3), c.meets);
  }
}

TEST(MiniGame67HelperTest, DirectionAndStrictPointOnSegment) {
  // The value is the cross product of (p2 - p1) and (p3 - p1): 10 * 3 - 0 * 5 = 30. Its sign tells
  // on which side of the line the third point lies, so mirroring the point to y = -3 gives -30.
  EXPECT_FLOAT_EQ(MiniGame67Helper::Direction({0, 0}, {10, 0}, {5, 3}), 30.0f);
  EXPECT_FLOAT_EQ(MiniGame67Helper::Direction({0, 0}, {10, 0}, {5, -3}), -30.0f);
  // Zero means the three points lie on one line: 10 * 3 - 10 * 3 = 0. It does not say whether the
  // point is between the ends, which is why OnSegmentStrict is needed as well.
  EXPECT_FLOAT_EQ(MiniGame67Helper::Direction({0, 0}, {10, 10}, {3, 3}), 0.0f);
  EXPECT_TRUE(MiniGame67Helper::OnSegmentStrict({0, 0}, {10, 10}, {3, 3}));
  // The ends themselves are not strictly inside.
  EXPECT_FALSE(MiniGame67Helper::OnSegmentStrict({0, 0}, {10, 10}, {0, 0}));
  EXPECT_FALSE(MiniGame67Helper::OnSegmentStrict({0, 0}, {10, 10}, {11, 11}));
  // A horizontal segment has no height, so no y lies strictly between its ends and even its middle
  // is refused.
  EXPECT_FALSE(MiniGame67Helper::OnSegmentStrict({0, 0}, {10, 0}, {5, 0}));
}

// Self-crossing needs two segments that are not neighbours, as neighbours share an end by
// construction. The first and last segment are also left out as a pair, so that a closed curve is
// not reported for meeting at its start.
TEST(MiniGame67HelperTest, CurvesTable) {
  struct Case {
    std::string name;
    Curve67 curve;
    bool selfCrossing;
  };
  // In the figure of eight, segments 0 and 2 cross at (5, 5). The fifth point matters: it adds
  // segment 3, so segment 2 is no longer the last one and the pair is compared. Dropping that
  // point gives the row below it with the opposite answer. In the last row segment 3 crosses
  // segment 0 at (5, 5), and the extra end point (3, 0) plays the same part.
  const std::vector<Case> cases = {
      {"empty", {}, false},
      {"three points folded back", {{0, 0}, {10, 10}, {0, 10}}, false},
      {"figure of eight", {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 20}}, true},
      // Only the first and last segment cross, and that pair is never compared.
      {"crossing of first and last segment", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false},
      {"zigzag", {{0, 0}, {10, 10}, {20, 0}, {30, 10}, {40, 0}}, false},
      {"closed square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, false},
      {"closed diamond", {{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}}, false},
      {"loop crossing its first segment", {{0, 5}, {10, 5}, {10, 10}, {5, 10}, {5, 0}, {3, 0}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MiniGame67Helper::HasSelfIntersection(c.curve), c.selfCrossing);
  }
  // A curve of n points has n - 1 segments, so a single point gives an empty list.
  EXPECT_EQ(MiniGame67Helper::GetCurveSegments({{0, 0}}).size(), 0u);
  // ASSERT rather than EXPECT, because the next line indexes element 1.
  ASSERT_EQ(MiniGame67Helper::GetCurveSegments({{0, 0}, {1, 0}, {1, 1}}).size(), 2u);
  EXPECT_EQ(MiniGame67Helper::GetCurveSegments({{0, 0}, {1, 0}, {1, 1}})[1].start, Vector2(1, 0));
}

TEST(MiniGame67HelperTest, CurvesAgainstEachOther) {
  // The second segment, (10, 0) to (20, 10), is the one that the vertical curve at x = 15 crosses,
  // at (15, 5).
  const Curve67 a{{0, 0}, {10, 0}, {20, 10}};
  const Curve67 crossing{{15, 0}, {15, 20}};
  const Curve67 apart{{0, 50}, {20, 60}};
  EXPECT_TRUE(MiniGame67Helper::CurvesIntersect(a, crossing));
  EXPECT_FALSE(MiniGame67Helper::CurvesIntersect(a, apart));
  // One point makes no segment, so there is nothing to cross.
  EXPECT_FALSE(MiniGame67Helper::CurvesIntersect(a, {{15, 0}}));

  const Curve67 eight{{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 20}};
  // The configured switches accept every crossing.
  EXPECT_FALSE(MiniGame67Helper::CheckCurveIntersectionWithExisting(a, {crossing}));
  // This curve crosses itself, yet that is accepted too while the switches keep their configured
  // values.
  EXPECT_FALSE(MiniGame67Helper::CheckCurveIntersectionWithExisting(eight, {a, crossing}));
  EXPECT_FALSE(MiniGame67Helper::CheckCurveIntersectionWithExisting({}, {}));
  // With a switch off the crossing counts.
  EXPECT_TRUE(MiniGame67Helper::CheckCurveIntersectionWithExisting(a, {apart, crossing}, true, false));
  // The third argument allows a curve to cross itself, the fourth allows it to cross other curves.
  // Here only the fourth is off, and the other curve is out of the way.
  EXPECT_FALSE(MiniGame67Helper::CheckCurveIntersectionWithExisting(a, {apart}, true, false));
  EXPECT_TRUE(MiniGame67Helper::CheckCurveIntersectionWithExisting(eight, {}, false, true));
  // Crossing another curve stays allowed, and this curve does not cross itself, so the
  // switched-off self check finds nothing.
  EXPECT_FALSE(MiniGame67Helper::CheckCurveIntersectionWithExisting(a, {crossing}, false, true));
}

// Long curves (many runs of segments) give the answers of the plain all-pairs loops: crossings
// deep inside a curve, between runs far apart in the curve, near run borders, and none.
TEST(MiniGame67HelperTest, LongCurvesAnswerAsEveryPairWould) {
  const auto segs = [](const Curve67& c) { return MiniGame67Helper::GetCurveSegments(c); };
  // The reference answer: j starts at i + 2 to pass over the neighbour that shares an end with
  // segment i.
  const auto allPairsSelf = [&](const Curve67& c) {
    const auto s = segs(c);
    for (std::size_t i = 0; i < s.size(); ++i)
      for (std::size_t j = i + 2; j < s.size(); ++j) {
        // The same exception as in the table above; without it closed curves could differ from the
        // helper's answer.
        if (i == 0 && j == s.size() - 1) continue;
        if (MiniGame67Helper::LineIntersection(s[i].start, s[i].end, s[j].start, s[j].end)) return true;
      }
    return false;
  };
  // Two separate curves have no neighbouring segments, so no pair is skipped here.
  const auto allPairs = [&](const Curve67& c1, const Curve67& c2) {
    for (const auto& x : segs(c1))
      for (const auto& y : segs(c2))
        if (MiniGame67Helper::LineIntersection(x.start, x.end, y.start, y.end)) return true;
    return false;
  };
  // A spiral of `turns` turns drawn in `points` points, centred at `c`.
  const auto spiral = [](Vector2 c, int points, float turns, float growth) {
    Curve67 out;
    for (int i = 0; i < points; ++i) {
      // Runs from 0 to just below 1, so the last point stops one step short of the full number of
      // turns.
      const float t = static_cast<float>(i) / static_cast<float>(points);
      const float a = t * turns * 6.2831853f;
      // The radius starts at 10 and moves towards 10 + growth, so growth 300 ends near 310 and
      // growth -5 ends near 5.
      out.push_back({c.x + (10 + growth * t) * std::cos(a), c.y + (10 + growth * t) * std::sin(a)});
    }
    return out;
  };
  // A wave along x with `k` crossings of a horizontal line at y0 when folded back.
  const auto wave = [](float x0, float y0, int points, float amp, float freq) {
    Curve67 out;
    // Points are 5 apart in x, and at freq 1 a full period takes about 126 of them, so 400 points
    // hold a little over three waves.
    for (int i = 0; i < points; ++i) out.push_back({x0 + 5.0f * i, y0 + amp * std::sin(0.05f * freq * i)});
    return out;
  };
  Curve67 loop = wave(0, 0, 200, 30, 1);  // then back across itself near the start
  // The way back runs from (1000, 80) down to (-3, -97), while the wave stays between -30 and 30,
  // so the two must cross.
  for (int i = 0; i < 60; ++i) loop.push_back({1000.0f - 17.0f * i, 80.0f - 3.0f * i});
  const std::vector<Curve67> curves = {
      spiral({0, 0}, 400, 3, 300),  // a growing spiral never meets itself
      spiral({0, 0}, 400, 3, -5),   // a shrinking one that folds over itself
      wave(0, 0, 400, 40, 1),
      wave(0, 20, 400, 40, 1.3f),
      wave(0, 500, 400, 10, 2),
      loop,
      Curve67{{0, 0}, {80, 0}, {80, 1}, {0, 1}, {40, -5}},  // short: one run
  };
  for (std::size_t i = 0; i < curves.size(); ++i) {
    EXPECT_EQ(MiniGame67Helper::HasSelfIntersection(curves[i]), allPairsSelf(curves[i])) << i;
    for (std::size_t j = 0; j < curves.size(); ++j) {
      // Both (i, j) and (j, i) are asked, which also checks that the order of the curves does not
      // matter.
      if (i == j) continue;
      EXPECT_EQ(MiniGame67Helper::CurvesIntersect(curves[i], curves[j]), allPairs(curves[i], curves[j])) << i << " " << j;
    }
  }
  // The cases above hold both answers.
  EXPECT_TRUE(allPairsSelf(loop));
  EXPECT_FALSE(allPairsSelf(curves[0]));
  EXPECT_TRUE(allPairs(curves[2], curves[3]));
  // One wave stays within -40 to 40 and the other within 490 to 510, so they cannot meet.
  EXPECT_FALSE(allPairs(curves[2], curves[4]));
}

TEST(MiniGame67HelperTest, DistanceAngleAndConfig) {
  EXPECT_FLOAT_EQ(MiniGame67Helper::Distance({0, 0}, {3, 4}), 5.0f);
  // Straight up from the x axis is a quarter turn, and acos(0) is that angle in radians.
  EXPECT_FLOAT_EQ(MiniGame67Helper::GetAngle({0, 0}, {0, 2}), static_cast<float>(std::acos(0.0)));
  EXPECT_TRUE(MiniGame67Helper::AllowSelfIntersection());
  EXPECT_TRUE(MiniGame67Helper::AllowLineIntersection());
  EXPECT_FLOAT_EQ(MiniGame67Helper::IntersectionTolerance(), 0.001f);
  const auto& config = MiniGame67Config::Instance();
  // Comparing addresses shows that Config() hands out the shared instance and not a copy.
  EXPECT_EQ(&config, &MiniGame67Helper::Config());
  EXPECT_FLOAT_EQ(config.lineWidth, 30.0f);
  EXPECT_FLOAT_EQ(config.flowSpeed, 400.0f);
  EXPECT_FLOAT_EQ(config.drawingAreaTop, 900.0f);
  EXPECT_FLOAT_EQ(config.drawingAreaRight, 886.0f);
}

TEST(MiniGame67HelperTest, MarkerCentre) {
  platform::GGraph marker;
  marker.SetXY(100, 900);
  marker.SetSize(40, 60);
  // The centre is the position plus half the size: 100 + 40 / 2 = 120 and 900 + 60 / 2 = 930.
  EXPECT_EQ(MiniGame67Helper::GetGraphLocalPosition(&marker), Vector2(120, 930));
  core::LogCapture log;
  EXPECT_EQ(MiniGame67Helper::GetGraphLocalPosition(nullptr), Vector2::Zero());
  EXPECT_TRUE(log.Contains("Graph组件为null"));
}

TEST(MiniGame67HelperTest, LogicalGraphSearch) {
  // The arguments are the two connection ids, then the two node ids. The search uses the node ids,
  // which form two separate groups here: 0, 1, 2 and 3, 4.
  const std::vector<LineData> lines{LineData(0, 2, 0, 1), LineData(1, 5, 1, 2), LineData(6, 7, 3, 4), LineData(3, 0, 1, 0)};
  const auto graph = MiniGame67Helper::BuildLogicalNodeGraph(lines);
  // Node 1 lists node 0 once, although the first and the last line both join them.
  EXPECT_EQ(graph.at(1), (std::vector<int>{0, 2}));
  EXPECT_EQ(graph.at(0), std::vector<int>{1});
  EXPECT_TRUE(MiniGame67Helper::IsConnectedByLogicalNodes(0, 2, lines));
  // Lines work in both directions, whichever end was drawn first.
  EXPECT_TRUE(MiniGame67Helper::IsConnectedByLogicalNodes(2, 0, lines));
  EXPECT_FALSE(MiniGame67Helper::IsConnectedByLogicalNodes(0, 3, lines));
  EXPECT_TRUE(MiniGame67Helper::IsConnectedByLogicalNodes(3, 4, lines));
  // A node counts as connected to itself even without lines.
  EXPECT_TRUE(MiniGame67Helper::IsConnectedByLogicalNodes(4, 4, {}));
  // Node 9 is on no line, so the search has to cope with an id that the graph does not hold.
  EXPECT_FALSE(MiniGame67Helper::IsConnectedByLogicalNodes(0, 9, lines));
  // A line between two 0 ids adds nothing.
  EXPECT_TRUE(MiniGame67Helper::BuildLogicalNodeGraph({LineData(0, 0, 0, 0)}).empty());
}

}  // namespace
}  // namespace minigame
