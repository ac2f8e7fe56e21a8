// The grid room's map file through the asset catalogue: failures retried with a doubling wait,
// a bounded number of times, then nothing and a tip.
#include "minigame/gridroom/EvilGridAsset.h"

#include <gtest/gtest.h>

#include <fstream>

#include "minigame/testing/GridRoomTestKit.h"
#include "platform/assets/AssetManager.h"

namespace minigame {
namespace test_evilgridasset {

// The load's answer and its end, written by a task that outlives no local.
platform::Task<> LoadInto(std::optional<std::vector<std::uint8_t>>* out, bool* done, platform::CancellationToken token) {
  *out = co_await EvilGridAsset::Load(token);
  *done = true;
}

class EvilGridAssetTest : public ::testing::Test {
 protected:
  void SetUp() override { bytes_ = gridroomkit::RoomMap::Row(2).File(); }
  void Register() {
    platform::AssetManager::Current().RegisterRawFile(EvilGridAsset::kAddress, std::string(bytes_.begin(), bytes_.end()));
  }
  // Runs the load to its end, the file appearing in the catalogue after `appearsAt` seconds
  // (never when negative); the seconds it took.
  double Run(std::optional<std::vector<std::uint8_t>>& out, double appearsAt = -1, platform::CancellationToken token = {}) {
    bool done = false;
    LoadInto(&out, &done, token).Forget();
    double t = 0;
    while (!done && t < 30) {
      if (appearsAt >= 0 && t >= appearsAt - 1e-9 && t < appearsAt + 0.05 - 1e-9) Register();
      bed_.Loop().Player().Step(0.05);
      t += 0.05;
    }
    EXPECT_TRUE(done);
    return t;
  }
  MiniGameTestBed bed_;
  std::vector<std::uint8_t> bytes_;
};

TEST_F(EvilGridAssetTest, FailuresAreRetriedWithADoublingWaitThenGivenUp) {
  struct Case {
    const char* what;
    double appearsAt;
    bool loaded;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {
      {"never there: four waits, then nothing", -1, false, 7.45, 7.8},
      {"there after 1.2 s: found after the waits of 0.5 s and 1 s", 1.2, true, 1.45, 1.7},
      {"there: the first load", -1, true, 0, 0.1},
  };
  for (const Case& c : cases) {
    std::optional<std::vector<std::uint8_t>> out;
    const double took = Run(out, c.appearsAt);
    EXPECT_EQ(out.has_value(), c.loaded) << c.what;
    if (out) {
      EXPECT_EQ(*out, bytes_) << c.what;
    }
    EXPECT_GE(took, c.minSeconds) << c.what;
    EXPECT_LE(took, c.maxSeconds) << c.what;
  }
  // The loaded bytes are a map the world reads.
  std::optional<std::vector<std::uint8_t>> out;
  Run(out);
  ASSERT_TRUE(out);
  EvilWorld world(0);
  EXPECT_TRUE(world.LoadGrid(*out));
}

TEST_F(EvilGridAssetTest, ACancelledLoadEndsWithNothing) {
  platform::CancellationTokenSource source;
  source.Cancel();
  std::optional<std::vector<std::uint8_t>> out;
  Run(out, 0.5, source.Token());
  EXPECT_FALSE(out);
}

// The demo's map file (testdata/gridlib/evil.grid, published as the package's "data_GridEvilMap"):
// six rooms and six players, as the matchmaking gathers them, a wall between the first two
// players and their rooms and two rubble bars, three pillars, a post and a field of single
// blocked cells before the others'. It stays the file this code makes, and the world reads it
// with every room, player, wall and blocked cell.
TEST(EvilGridAssetFixtureTest, TheDemoMapIsSixRoomsAndAWallTheWorldReads) {
  const std::vector<std::uint8_t> file = gridlib::testing::ReadFixture("evil.grid");
  ASSERT_FALSE(file.empty()) << gridlib::testing::FixturePath("evil.grid");
  EXPECT_EQ(file, gridroomkit::RoomMap::Demo().File()) << "run the disabled WriteTheDemoMap after a format change";
  EvilWorld world(0);
  ASSERT_TRUE(world.LoadGrid(file));
  ASSERT_TRUE(world.grid);
  for (int x = 0; x <= 10; ++x) {
    std::shared_ptr<gridlib::SquareFlowCell> wall = world.grid->GetSquareFlowCell({x, 4});
    ASSERT_TRUE(wall) << x;
    EXPECT_EQ(wall->rawDir, platform::Vector3(0, -1, 0)) << x;
    // The cells nearer the right end prefer the slide to the right; the others have no preference.
    EXPECT_EQ(wall->dir, x <= 5 ? platform::Vector3(0, -1, 0) : platform::Vector3(1, 0, 0)) << x;
    EXPECT_FALSE(world.grid->IsWalkable({x, 4}, 0)) << x;
  }
  EXPECT_FALSE(world.grid->GetSquareFlowCell({11, 4}));
  EXPECT_FALSE(world.grid->GetSquareFlowCell({0, 3}));
  // The two rubble bars, the pillars, the post and the field are blocked cells, not walls; the
  // gaps at the bars' ends, between the pillars and between the field's cells stay open.
  struct Cell {
    gridlib::Point at;
    bool walkable;
  };
  for (const Cell& c :
       {Cell{{14, 12}, false}, Cell{{39, 12}, false}, Cell{{13, 12}, true}, Cell{{12, 18}, false}, Cell{{30, 18}, false},
        Cell{{31, 18}, true}, Cell{{20, 13}, true}, Cell{{16, 22}, false}, Cell{{29, 23}, false}, Cell{{18, 22}, true},
        Cell{{22, 24}, true}, Cell{{36, 6}, false}, Cell{{36, 10}, false}, Cell{{36, 11}, true}, Cell{{15, 5}, false},
        Cell{{36, 9}, false}, Cell{{16, 5}, true}, Cell{{15, 6}, true}, Cell{{39, 5}, true}}) {
    EXPECT_EQ(world.grid->IsWalkable(c.at, 0), c.walkable) << c.at.X << ", " << c.at.Y;
    EXPECT_FALSE(world.grid->GetSquareFlowCell(c.at)) << c.at.X << ", " << c.at.Y;
  }
}

// Writes the demo's map file (run by hand after a format change:
// minigame_tests --gtest_also_run_disabled_tests --gtest_filter=*WriteTheDemoMap).
TEST(EvilGridAssetFixtureTest, DISABLED_WriteTheDemoMap) {
  const std::vector<std::uint8_t> file = gridroomkit::RoomMap::Demo().File();
  std::ofstream(gridlib::testing::FixturePath("evil.grid"), std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

}  // namespace test_evilgridasset
}  // namespace minigame
