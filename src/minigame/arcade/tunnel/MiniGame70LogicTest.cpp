// The tunnel runner's rules and views without a screen: the level set-up from a row or the
// random row, take-off, landing, falling, turning, the projection and the corners, the visible
// set, its colours, turns and growth on the test engine's frames.
#include "minigame/arcade/tunnel/MiniGame70Logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "config/MiniGame70LevelTable.h"
#include "minigame/arcade/tunnel/MiniGame70Platforms.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg70 {
namespace test_mg70 {

using Config = MiniGame70GameConfig;

class MiniGame70LogicTest : public ::testing::Test {
 protected:
  void SetUp() override { MiniGameRandom::Seed(70); }
  void TearDown() override { config::MiniGame70LevelTable::Instance().Unload(); }
  // ID, Count, Rotation, Length
  static void Levels(const std::string& rows) {
    player::LoadCsvText(config::MiniGame70LevelTable::Instance(),
                        "ID,Count,Rotation,Length\nint32,int32,list<int32>,list<float>\nid,count,rotation,length\n,,,\n" + rows);
  }
  // Ticks until the game ends (or `seconds` pass): true for a win, false for a fall, and the
  // landings counted.
  struct Run {
    bool ended = false;
    bool won = false;
    int landings = 0;
  };
  static Run Play(MiniGame70Logic& logic, double seconds, float dt = 0.05f) {
    Run run;
    logic.OnGameComplete.Add([&run](bool won) {
      run.ended = true;
      run.won = won;
    });
    logic.OnPlayerLanded.Add([&run] { ++run.landings; });
    for (double t = 0; t < seconds && !run.ended; t += dt) logic.Update(dt);
    logic.OnGameComplete.Clear();
    logic.OnPlayerLanded.Clear();
    return run;
  }
};

TEST_F(MiniGame70LogicTest, ATableRowLaysItsPlatformsOneApartAfterTheRunway) {
  Levels("1,3,\"0,1,2\",\"2,4,3\"\n1,1,5,9\n");
  MiniGame70Logic logic;
  logic.InitLevel(0);
  EXPECT_TRUE(logic.IsFixedLevel());
  EXPECT_EQ(logic.TotalPlatformsInLevel(), 4);
  const auto& p = logic.GetPlatforms();
  ASSERT_EQ(p.size(), 4u);
  const float z[] = {0, 5, 9, 13.5f}, length[] = {6, 2, 4, 3};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(p[i]->position.z, z[i]) << i;
    EXPECT_FLOAT_EQ(p[i]->length, length[i]) << i;
    EXPECT_EQ(p[i]->direction, i == 0 ? 0 : static_cast<int>(i) - 1) << i;
  }
  EXPECT_FLOAT_EQ(p[3]->rotation, 120);

  // Without a row: the runway and four random platforms, whole lengths apart.
  logic.InitLevel(5);
  EXPECT_FALSE(logic.IsFixedLevel());
  ASSERT_EQ(p.size(), 5u);
  const float randomZ[] = {0, 7, 11, 15, 19};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(p[i]->position.z, randomZ[i]) << i;
    EXPECT_GE(p[i]->direction, 0);
    EXPECT_LT(p[i]->direction, 6);
  }
}

TEST_F(MiniGame70LogicTest, TheFirstTakeOffIsAtOneSecondAndALandingNeedsOnlyTheFloor) {
  Levels("1,2,\"0,0\",\"0.5,3\"\n");
  MiniGame70Logic logic;
  logic.InitLevel(0);
  logic.Update(0.25f);  // nothing before the start
  EXPECT_FLOAT_EQ(logic.GetPlatforms()[0]->position.z, 0);
  logic.StartGame();
  std::vector<float> heights;
  logic.OnPlayerPositionUpdate.Add([&heights](platform::Vector3 p) { heights.push_back(p.y); });
  for (int i = 0; i < 3; ++i) logic.Update(0.25f);
  EXPECT_FALSE(logic.IsJumping());
  logic.Update(0.25f);  // the runway's far end (z 3) reaches the runner at 3 units a second
  EXPECT_TRUE(logic.IsJumping());
  ASSERT_EQ(heights.size(), 4u);
  EXPECT_FLOAT_EQ(heights[2], 0);
  EXPECT_NEAR(heights[3], std::sin(0.3125f * 3.1415927f) * 3, 1e-5);
  // The 0.5 platform is left again at once; the last platform wins, after its landing.
  const Run run = Play(logic, 5);
  EXPECT_TRUE(run.ended && run.won);
  EXPECT_EQ(run.landings, 2);
  EXPECT_EQ(logic.GetCurrentPlatformIndex(), 2);
  // Landed 1.4 units beyond the start of the last platform (within a tick of 0.15).
  const PlatformData& last = *logic.GetPlatforms()[2];
  EXPECT_NEAR(last.position.z - last.length / 2, -1.4f, 0.2f);
}

TEST_F(MiniGame70LogicTest, RowsThatCannotBeWonFallAtTheEnd) {
  const char* rows[] = {"1,0,,\n", "1,3,\"0,0\",\"3,3,3\"\n", "1,3,\"0,0,0\",\"3\"\n"};
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    Levels(row);
    MiniGame70Logic logic;
    logic.InitLevel(0);
    logic.StartGame();
    std::vector<float> heights;
    logic.OnPlayerPositionUpdate.Add([&heights](platform::Vector3 p) { heights.push_back(p.y); });
    const Run run = Play(logic, 20);
    EXPECT_TRUE(run.ended);
    EXPECT_FALSE(run.won);
    EXPECT_EQ(run.landings, static_cast<int>(logic.GetPlatforms().size()) - 1);
    EXPECT_LT(*std::min_element(heights.begin(), heights.end()), -9.0f);  // fallen 15 units a second
  }
}

TEST_F(MiniGame70LogicTest, TurningWrapsAndAWrongFaceFalls) {
  Levels("1,2,\"2,0\",\"3,3\"\n");
  MiniGame70Logic logic;
  logic.InitLevel(0);
  logic.StartGame();
  std::vector<float> requests;
  logic.OnPlatformRotation.Add([&requests](float r) { requests.push_back(r); });
  auto& next = *logic.GetPlatforms()[1];
  struct Turn {
    float delta;
    int direction;
  };
  const Turn turns[] = {{60, 3}, {60, 4}, {60, 5}, {60, 0}, {60, 1}, {-60, 0}, {-60, 5}, {59, 5}, {-119, 4}, {-60, 3}};
  for (const Turn& t : turns) {
    logic.RotatePlatform(t.delta);
    EXPECT_EQ(next.direction, t.direction) << t.delta;
  }
  EXPECT_EQ(requests.size(), std::size(turns));
  // Five to the right equal one to the left.
  for (int i = 0; i < 5; ++i) logic.RotatePlatform(60);
  EXPECT_EQ(next.direction, 2);
  // Turned during the jump: the platform jumped to turns.
  for (int i = 0; i < 25 && !logic.IsJumping(); ++i) logic.Update(0.05f);
  ASSERT_TRUE(logic.IsJumping());
  logic.RotatePlatform(-60);
  logic.RotatePlatform(-60);
  EXPECT_EQ(next.direction, 0);
  logic.RotatePlatform(60);  // and lands off the floor
  const Run run = Play(logic, 3);
  EXPECT_TRUE(run.ended);
  EXPECT_FALSE(run.won);
  EXPECT_EQ(run.landings, 0);
}

TEST_F(MiniGame70LogicTest, TheRandomRowKeepsFivePlatformsAndNeverWins) {
  MiniGame70Logic logic;
  logic.InitLevel(0);
  logic.StartGame();
  int landings = 0;
  bool ended = false;
  logic.OnPlayerLanded.Add([&landings] { ++landings; });
  logic.OnGameComplete.Add([&ended](bool) { ended = true; });
  for (int frame = 0; frame < 600 && !ended; ++frame) {
    // The player turns the next platform onto the floor.
    auto& p = logic.GetPlatforms();
    const std::size_t k = static_cast<std::size_t>(logic.GetCurrentPlatformIndex() + 1);
    if (k < p.size() && p[k]->direction != 0) logic.RotatePlatform(p[k]->direction <= 3 ? -60 : 60);
    logic.Update(0.05f);
    EXPECT_EQ(p.size(), 5u);
  }
  EXPECT_FALSE(ended);
  EXPECT_GT(landings, 5);
  EXPECT_EQ(logic.GetCurrentPlatformIndex(), 0);  // the passed platform is dropped at every landing
  logic.Dispose();
  EXPECT_TRUE(logic.GetPlatforms().empty());
  EXPECT_TRUE(logic.OnPlayerLanded.Empty());
  EXPECT_TRUE(logic.OnGameComplete.Empty());
}

TEST(MiniGame70ViewTest, ProjectionCornersWindingAndTurnTransitions) {
  platform::GComponent area;
  area.SetSize(1000, 800);
  struct Projection {
    platform::Vector3 world;
    platform::Vector2 screen;
  };
  const Projection projections[] = {{{2.8f, -496, 0.5f}, {500, 400}},
                                    {{4.8f, -494, 5.5f}, {540, 360}},
                                    {{3.8f, -495, -4.5f}, {2500, -1600}},  // on the eye plane: as at depth 0.1
                                    {{2.8f, -497, -10}, {500, 2400}}};
  for (const Projection& p : projections) {
    const platform::Vector2 s = MiniGame70Helper::ProjectTo2D(p.world, area);
    EXPECT_NEAR(s.x, p.screen.x, 0.01f) << p.world.ToString();
    EXPECT_NEAR(s.y, p.screen.y, 0.01f) << p.world.ToString();
  }
  EXPECT_FALSE(MiniGame70Helper::IsClockwise({{0, 0}, {1, 0}}));
  EXPECT_TRUE(MiniGame70Helper::IsClockwise({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  EXPECT_FALSE(MiniGame70Helper::IsClockwise({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  struct Transition {
    float from, to, result;
  };
  const Transition transitions[] = {{0, 300, -60}, {300, 0, 360}, {60, 120, 120}, {350, 170, 170}, {10, 200, -160}};
  for (const Transition& t : transitions)
    EXPECT_FLOAT_EQ(MiniGame70Helper::NormalizeRotationTransition({0, 0, t.from}, {0, 0, t.to}).z, t.result) << t.from;

  auto stage = std::make_shared<MiniGame70Node>("stage", nullptr);
  stage->localPosition = {0, -500, 0};
  MiniGame70Node node("Platform_0", stage);
  node.localPosition = {1, 2, 3};
  node.localScale = {7, 1, 3};
  auto corners = MiniGame70Helper::GetCubeVertices(node);
  EXPECT_EQ(corners[0], platform::Vector3(-2.5f, -498.5f, 1.5f));
  EXPECT_EQ(corners[6], platform::Vector3(4.5f, -497.5f, 4.5f));
  node.localRotation = platform::Quaternion::Euler(0, 0, 180);  // the ceiling: local +y faces down
  corners = MiniGame70Helper::GetCubeVertices(node);
  EXPECT_LT(platform::Vector3::Distance(corners[0], {4.5f, -497.5f, 1.5f}), 1e-4f);
  EXPECT_LT(platform::Vector3::Distance(corners[3], {4.5f, -498.5f, 1.5f}), 1e-4f);
}

TEST(MiniGame70ViewTest, TheVisibleSetGrowsInTurnsAndIsGoneAfterDispose) {
  platform::TestPlayer player;
  PlatformList platforms;
  for (int i = 0; i < 8; ++i) platforms.push_back(std::make_shared<PlatformData>(4.0f * static_cast<float>(i), 0, 0.0f, 3.0f));
  MiniGame70PlatformManager manager;
  manager.Initialize();
  ASSERT_TRUE(manager.PlatformParent());
  EXPECT_EQ(manager.PlatformParent()->name, "MiniGame70_Platforms");
  manager.UpdatePlatforms(platforms);
  manager.SetCurrentActiveIndex(1);
  auto nodes = manager.GetActivePlatforms();
  ASSERT_EQ(nodes.size(), 5u);  // the runner's and four beyond
  EXPECT_EQ(nodes[4]->name, "Platform_4");
  EXPECT_LT(nodes[0]->localScale.x, 1);  // growing from nothing
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const platform::Color want = i == 1 ? Config::NextPlatformColor : Config::PlatformColor;
    EXPECT_EQ(nodes[i]->color.r, want.r) << i;
    EXPECT_EQ(nodes[i]->color.b, want.b) << i;
  }
  EXPECT_LT(platform::Vector3::Distance(nodes[2]->WorldPosition(), {2.8f, -507.7f, 8}), 1e-3f);
  player.Step(0.25);
  EXPECT_GT(nodes[0]->localScale.x, 0);
  EXPECT_LT(nodes[0]->localScale.x, 7);
  for (int i = 0; i < 10; ++i) player.Step(0.05);
  EXPECT_EQ(nodes[0]->localScale, platform::Vector3(7, 1, 3));

  // The next platform turned to face 1: at its face at once, turned within a few frames.
  platforms[1]->direction = 1;
  manager.RotateNextPlatform(60);
  manager.UpdatePlatforms(platforms);
  EXPECT_EQ(nodes[1]->localPosition, Config::PlatformPositions[1] + platform::Vector3(0, 0, 4));
  EXPECT_TRUE(manager.IsTurning(1));
  for (int i = 0; i < 3; ++i) {
    manager.Update(0.05f);
    manager.UpdatePlatforms(platforms);
  }
  EXPECT_NEAR(nodes[1]->LocalEulerAngles().z, 60, 1);
  EXPECT_FALSE(manager.IsTurning(1));
  EXPECT_EQ(nodes[1]->color.b, Config::NextPlatformColor.b);

  // Moving on keeps the passed nodes and adds those ahead.
  manager.OnPlayerMovedToPlatform(3);
  EXPECT_EQ(manager.GetActivePlatforms().size(), 8u);

  platform::GComponent area;
  area.SetSize(1000, 800);
  MiniGame70Renderer renderer;
  renderer.Initialize(&area, &manager);
  renderer.Update(0.05f);
  ASSERT_EQ(renderer.PlatformGraphics().size(), 8u);
  EXPECT_EQ(area.NumChildren(), 16);
  EXPECT_EQ(area.GetChildAt(0), renderer.PlatformSideGraphics()[0].get());  // each inner face over its end face
  const platform::GGraph& top = *renderer.PlatformGraphics()[0];
  ASSERT_EQ(top.PolygonPoints().size(), 4u);
  EXPECT_EQ(top.FillColor(), (platform::UIColor{0, 1, 1, 1}));
  EXPECT_FLOAT_EQ(renderer.PlatformSideGraphics()[1]->FillColor().r, 0.7f);
  EXPECT_FALSE(MiniGame70Helper::IsClockwise(top.PolygonPoints()));

  manager.Dispose();
  EXPECT_TRUE(manager.GetActivePlatforms().empty());
  EXPECT_FALSE(manager.PlatformParent());
  renderer.Update(0.05f);
  EXPECT_TRUE(renderer.PlatformGraphics().empty());
  EXPECT_EQ(area.NumChildren(), 0);
  player.Step(0.05);  // the growth of a destroyed node ends quietly
}

}  // namespace test_mg70
}  // namespace minigame::mg70
