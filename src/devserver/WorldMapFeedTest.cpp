// The world-map area feed: which units a rectangle brings and takes away, the
// snapshot, details, broken fixtures, and the time placeholders' offsets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/GameScript.h"
#include "devserver/WorldMapFeed.h"

namespace {

// Each TileIndex packs x in the high half and y in the low half: 65538 is 1 * 65536 + 2, 131074 is
// (2, 2) and 196611 is (3, 3). The two monsters share a class and the resource unit has another,
// so the grouping into lists shows. Castles, camps and scouts are left out and keep their empty
// arrays.
constexpr const char* kMap = R"({
  "worldCenter": [0, 0],
  "coaches": [{"Id": "m-1"}],
  "units": [
    {"message": "SlgAoiMonsterUnitInfoNotify", "fields": {"TileIndex": 65538, "UnitId": 3}},
    {"message": "SlgAoiMonsterUnitInfoNotify", "fields": {"TileIndex": 131074, "UnitId": 4}},
    {"message": "SlgAoiResourceUnitInfoNotify",
     "fields": {"TileIndex": 196611, "UnitId": 8, "IsCollecting": false, "IsProtecting": false}}],
  "details": [{"message": "SlgMonsterDetailNotify", "fields": {"TileIndex": 65538, "UnitId": 3}}]
})";

// The arguments run minX, maxX, minY, maxY, not corner by corner.
nlohmann::json Rect(float minX, float maxX, float minY, float maxY) {
  return {{"MinX", minX}, {"MaxX", maxX}, {"MinY", minY}, {"MaxY", maxY}};
}

// The steps build on one another: session 1's sent tiles carry over from report to report, so
// reordering them changes the expected pushes.
TEST(WorldMapFeedTest, ReportsBringEnteringUnitsAndTakeLeavingOnes) {
  std::string error;
  auto feed = devserver::WorldMapFeed::Parse(kMap, &error);
  ASSERT_TRUE(feed) << error;
  std::vector<devserver::FeedPush> out;
  ASSERT_TRUE(feed->Handle(1, "SlgWorldEnterRequest", {{"placeholder", false}}, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].message, "SlgWorldInfosNotify");
  EXPECT_EQ(out[0].fields["CoachInfoList"].size(), 1u);

  // Centres: (1, 2) at (-1.3125, 3.5), (2, 2) at (0, 4.375), (3, 3) at (0, 6.125); edges count.
  out.clear();
  // MinX and MaxY equal the centres' own coordinates, and these values are exact in float, so the
  // edge comparison is dependable. (3, 3) at y 6.125 stays out.
  ASSERT_TRUE(feed->Handle(1, "SlgReportAOIRequest", Rect(-1.3125f, 1, 0, 4.375f), out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].message, "SlgAoiMonsterUnitInfoListNotify");
  EXPECT_EQ(out[0].fields["InfoList"].size(), 2u);
  // Moving up: (1, 2) leaves, (3, 3) enters, (2, 2) was sent already.
  out.clear();
  // Report pushes the lists before the removals, which fixes the order checked below.
  feed->Handle(1, "SlgReportAOIRequest", Rect(-1, 1, 4, 7), out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].message, "SlgAoiResourceUnitInfoListNotify");
  EXPECT_EQ(out[1].message, "SlgDestroyAoiUnitNotify");
  EXPECT_EQ(out[1].fields["TileIndex"], 65538);
  // Another session is fed from scratch; all zeros empty this one's area.
  out.clear();
  // Session 2 has sent no enter request; its set of tiles starts empty on first use.
  feed->Handle(2, "SlgReportAOIRequest", Rect(-1, 1, 4, 7), out);
  EXPECT_EQ(out.size(), 2u);  // (2, 2) and (3, 3), one list each
  out.clear();
  // Session 1 still holds (2, 2) and (3, 3), hence two removals.
  feed->Handle(1, "SlgReportAOIRequest", Rect(0, 0, 0, 0), out);
  EXPECT_EQ(out.size(), 2u);
  for (const auto& push : out) EXPECT_EQ(push.message, "SlgDestroyAoiUnitNotify");

  out.clear();
  feed->Handle(1, "SlgUnitDetailRequest", {{"TileIndex", 65538}}, out);
  feed->Handle(1, "SlgUnitDetailRequest", {{"TileIndex", 7}}, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].message, "SlgMonsterDetailNotify");
  EXPECT_EQ(out[1].message, "SlgDetailInvalidNotify");
  EXPECT_EQ(out[1].fields["TileIndex"], 7);
  EXPECT_FALSE(feed->Handle(1, "HeartbeatRequest", {}, out));
}

// Each reason comes from the first check the text fails: SlgMonsterDetailNotify is a known class
// with a tile, so it gets past ReadMessages and stops at the suffix test. Matching only part of
// the reason leaves out the position, such as units[0].
TEST(WorldMapFeedTest, BrokenFixturesAreRefusedWithTheReason) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"[1]", "no JSON object"},
      {R"({"tiles": []})", "unknown key \"tiles\""},
      {R"({"units": [{"message": "SlgNoSuchNotify", "fields": {"TileIndex": 1}}]})", "unknown message"},
      {R"({"units": [{"message": "SlgAoiMonsterUnitInfoNotify", "fields": {"UnitId": 1}}]})", "integer TileIndex"},
      {R"({"units": [{"message": "SlgMonsterDetailNotify", "fields": {"TileIndex": 1}}]})", "no unit class"},
      {R"({"worldCenter": [1]})", "two numbers"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(devserver::WorldMapFeed::Parse(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(WorldMapFeedTest, TimePlaceholdersTakeAnOffset) {
  // The clock value is in nanoseconds: it gives 1'700'000'000 for now.s and a thousand times that
  // for now.ms. An offset is added in the placeholder's own unit, so +60 means seconds and +5
  // milliseconds.
  const auto resolve = devserver::ScriptPlaceholders(nullptr, 1'700'000'000'000'000'000);
  EXPECT_EQ(resolve("now.s+60"), 1'700'000'060);
  EXPECT_EQ(resolve("now.s-1"), 1'699'999'999);
  EXPECT_EQ(resolve("now.ms+5"), 1'700'000'000'005);
  EXPECT_EQ(resolve("now.s"), 1'700'000'000);
  // A sign without digits, or with letters after them, gives no value.
  EXPECT_FALSE(resolve("now.s+"));
  EXPECT_FALSE(resolve("now.s+1x"));
  EXPECT_FALSE(resolve("player.uid+1"));
}

}  // namespace
