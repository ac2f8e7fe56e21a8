// The grid room match on room maps written as grid files: the configuration, the stage clock
// against the whole-second server clock, the room search of the agents, the player's bed
// choice, the filling of the beds and the boss's walk to the player's door.
#include "minigame/gridroom/EvilWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "minigame/testing/GridRoomTestKit.h"
#include "platform/engine/GameObject.h"

namespace minigame {
namespace test_evilworld {

using gridroomkit::Match;
using gridroomkit::RoomMap;
using platform::Vector3;

class EvilWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EvilMainHelper_Reset();
    bed_.LogIn();
  }
  static void EvilMainHelper_Reset() { MiniGameHelper::MixedGameId = 0; }
  static int Count(const std::vector<int>& states, EvilState s) {
    return static_cast<int>(std::count(states.begin(), states.end(), static_cast<int>(s)));
  }
  MiniGameTestBed bed_;
};

TEST_F(EvilWorldTest, ConfigurationKeepsFirstPositionOfARepeatedCampAndTheSpawnPoints) {
  RoomMap map = RoomMap::Row(2);
  map.rooms.push_back({7, {20, 30}, {20, 26}, "first"});
  map.rooms.push_back({8, {26, 30}, {26, 26}});
  map.rooms.push_back({7, {32, 31}, {32, 27}, "second"});
  Match match(bed_, map);
  ASSERT_TRUE(match.loaded);
  const EvilConfig& c = match.world->config;
  ASSERT_EQ(c.campDatas.size(), 4u);
  EXPECT_EQ(c.campDatas[2].campID, 7);
  EXPECT_EQ(c.campDatas[2].roomRes, "second");
  EXPECT_FLOAT_EQ(c.campDatas[2].bedPos.x, 32);
  EXPECT_FLOAT_EQ(c.campDatas[2].bedPos.y, 31);
  EXPECT_EQ(c.campDatas[3].campID, 8);
  ASSERT_TRUE(c.birth);
  EXPECT_EQ(c.birth->agentPos.size(), 2u);
  EXPECT_EQ(match.world->EmptyBed, (std::vector<std::int32_t>{1, 2, 7, 8}));
  EXPECT_EQ(match.world->agents.Count(), 2);
  EXPECT_TRUE(match.world->agents.Ref(1).isAI);
  EXPECT_EQ(match.world->player().actor.Skin, "y");
  EXPECT_EQ(match.world->agents.Ref(1).actor.Skin, "b");
  EXPECT_EQ(match.world->Stage, EvilGameStage::PreWork);
}

TEST_F(EvilWorldTest, StagesChangeAtThreeFifteenAndEighteenWithNoBedTaken) {
  RoomMap map = RoomMap::Row(2);
  map.agents.resize(1);  // the player alone: nobody takes a bed
  Match match(bed_, map);
  std::vector<std::pair<EvilGameStage, double>> changes;
  EvilGameStage last = match.world->Stage;
  while (match.t < 20) {
    match.Frame();
    if (match.world->Stage != last) changes.emplace_back(last = match.world->Stage, std::floor(match.t + 1e-9));
  }
  const std::vector<std::pair<EvilGameStage, double>> expected = {
      {EvilGameStage::FindRoom, 3}, {EvilGameStage::BattlePrepare, 15}, {EvilGameStage::Battle, 18}};
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(match.tableLoads, 1);
  EXPECT_EQ(match.battles, 1);
  EXPECT_TRUE(match.world->enteredWorld);
  const std::vector<int> states = bed_.EvilStates();
  EXPECT_EQ(Count(states, EvilState::BattleJoin), 1);
  // The beds were filled at 15 frame after frame, yet the end of the search is reported once.
  EXPECT_EQ(Count(states, EvilState::FindRoomEnd), 1);
}

TEST_F(EvilWorldTest, TheLastBedTakenAtNineEndsTheSearchInTheNextFrame) {
  // The player stands a unit from bed 1 and takes it by a tap; agent 1 walks 34 units to bed 2
  // from second 5 (7.5 units a second: it lies down at 9.5).
  RoomMap map;
  map.rooms = {{1, {10, 10}, {10, 6}}, {2, {1, 36}, {1, 33}}};
  map.agents = {{11, 10, 0}, {1, 2, 0}};
  map.boss = {10, 1, 0};
  Match match(bed_, map);
  match.world->GoBed(1);
  EXPECT_EQ(match.world->player().actor.CampID, 1);
  match.Frame();
  EXPECT_EQ(match.world->EmptyBed, (std::vector<std::int32_t>{2}));

  double arrivedAt = -1;
  ASSERT_TRUE(match.RunUntil(12, [&] { return match.world->EmptyBed.empty(); }));
  arrivedAt = match.t;
  EXPECT_GE(arrivedAt, 9.0);
  EXPECT_LT(arrivedAt, 10.0);
  EXPECT_EQ(match.world->Stage, EvilGameStage::FindRoom);
  EXPECT_EQ(match.Agent(1).CampID, 2);
  // An arrived agent stands on its bed's cell centre.
  EXPECT_FLOAT_EQ(match.Agent(1).Position.y, 36);
  match.Frame();
  EXPECT_EQ(match.world->Stage, EvilGameStage::BattlePrepare);
  EXPECT_EQ(match.tableLoads, 1);

  // The boss walks to the player's door (10, 6): five units from (10, 1) at 7.5 a second.
  ASSERT_TRUE(match.RunUntil(18, [&] { return match.world->Stage == EvilGameStage::Battle; }));
  EXPECT_LT(match.t, 12.0);
  const Actor& boss = match.world->boss.actor;
  EXPECT_TRUE(boss.AutoMove->Arrived);
  EXPECT_FLOAT_EQ(boss.Position.x, 10);
  EXPECT_FLOAT_EQ(boss.Position.y, 6);
  match.RunUntil(20);
  EXPECT_EQ(match.battles, 1);
  EXPECT_EQ(match.tableLoads, 1);
  EXPECT_EQ(Count(bed_.EvilStates(), EvilState::FindRoomEnd), 1);
}

TEST_F(EvilWorldTest, TheFirstArrivalTakesTheBedAndTheOtherRetargetsFromWhereItStands) {
  RoomMap map;
  map.rooms = {{1, {2, 30}, {2, 26}}, {2, {14, 30}, {14, 26}}, {3, {30, 30}, {30, 26}}};
  map.agents = {{2, 2, 0}, {14, 20, 0}, {14, 2, 0}};
  Match match(bed_, map);
  // Both computer agents head for bed 2; agent 1 is much closer.
  Actor& near = match.Agent(1);
  Actor& far = match.Agent(2);
  far.AutoMove->TarCampID = 2;
  far.AutoMove->Path = match.world->SearchPath(far.Position, match.world->CampID2BedPosition[2]);
  far.AutoMove->TarLocation = far.AutoMove->Path->front();
  ASSERT_TRUE(match.RunUntil(12, [&] { return near.CampID == 2; }));
  EXPECT_FALSE(match.world->IsBedFree(2));
  EXPECT_FALSE(match.world->BedOccupiedActors.contains(2));
  const Vector3 stoodAt = far.Position;
  match.Frame();
  EXPECT_EQ(far.AutoMove->TarCampID, 1);  // the first free bed in the rooms' order
  ASSERT_TRUE(far.AutoMove->Path);
  const Vector3 first = far.AutoMove->Path->front();
  EXPECT_EQ(match.world->grid->GetPoint(first).X, match.world->grid->GetPoint(stoodAt).X);
  EXPECT_EQ(match.world->grid->GetPoint(first).Y, match.world->grid->GetPoint(stoodAt).Y);
  ASSERT_TRUE(match.RunUntil(15, [&] { return far.CampID == 1; }));
  EXPECT_EQ(match.world->EmptyBed, (std::vector<std::int32_t>{3}));
}

TEST_F(EvilWorldTest, ThePlayerChoosesAFreeBedWithinFiveUnitsOnce) {
  RoomMap map = RoomMap::Row(2);
  map.agents.resize(1);
  Match match(bed_, map);
  EvilWorld& w = *match.world;
  Actor& me = w.player().actor;
  match.Frame();  // the markers' models
  const Vector3 bed1 = w.CampID2BedPosition[1];
  struct Case {
    const char* what;
    float dx;
    std::int32_t camp;  // the bed the player has afterwards
  };
  const Case cases[] = {{"5.01 units away", 5.01f, 0}, {"5.0 units away", 5.0f, 1}};
  for (const Case& c : cases) {
    me.Position = {bed1.x + c.dx, bed1.y, 0};
    EXPECT_TRUE(w.BedOccupiedActors.at(1)->HandleClick(bed1)) << c.what;
    EXPECT_EQ(me.CampID, c.camp) << c.what;
  }
  // A second marker after the choice changes nothing.
  me.Position = w.CampID2BedPosition[2];
  w.BedOccupiedActors.at(2)->HandleClick(w.CampID2BedPosition[2]);
  EXPECT_EQ(me.CampID, 1);
  // A tap beside the 6 x 6 marker does not reach it.
  EXPECT_FALSE(w.BedOccupiedActors.at(2)->HandleClick({bed1.x, bed1.y + 3.01f, 0}));
  // The next frame puts the player on the bed and takes the marker away.
  match.Frame();
  EXPECT_FLOAT_EQ(me.Position.x, bed1.x);
  EXPECT_FALSE(w.BedOccupiedActors.contains(1));
  EXPECT_EQ(w.EmptyBed, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(Count(bed_.EvilStates(), EvilState::FindRoomEnd), 1);
}

TEST_F(EvilWorldTest, ThePlayersChoiceOfAnAgentsBedMakesTheAgentRetargetAFrameLater) {
  RoomMap map = RoomMap::Row(3);
  Match match(bed_, map);
  EvilWorld& w = *match.world;
  match.RunUntil(5.5);
  Actor& agent2 = match.Agent(2);
  ASSERT_EQ(agent2.AutoMove->TarCampID, 3);
  w.player().actor.Position = w.CampID2BedPosition[3] + Vector3{0, -4, 0};
  w.GoBed(3);
  match.Frame();  // agent 2 steps first, then the player is put on bed 3
  EXPECT_EQ(agent2.AutoMove->TarCampID, 3);
  EXPECT_FALSE(w.IsBedFree(3));
  match.Frame();
  EXPECT_EQ(agent2.AutoMove->TarCampID, 1);
}

TEST_F(EvilWorldTest, AtTheEndOfTheSearchThePlayerThenTheAgentsWithoutBedsGetTheFreeOnesInOrder) {
  // Agent 3 is walled in: it finds no path and stands; agents 1 and 2 reach their beds.
  RoomMap map = RoomMap::Row(4);
  const int x3 = 20;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) map.blocked.insert({x3 + dx, 2 + dy});
    }
  }
  Match match(bed_, map);
  EvilWorld& w = *match.world;
  EXPECT_FALSE(match.Agent(3).AutoMove->Path);
  ASSERT_TRUE(match.RunUntil(15, [&] { return w.Stage == EvilGameStage::BattlePrepare; }));
  EXPECT_FLOAT_EQ(match.t, 15.0f);
  EXPECT_EQ(match.Agent(0).CampID, 1);
  EXPECT_EQ(match.Agent(3).CampID, 4);
  EXPECT_TRUE(w.EmptyBed.empty());
  EXPECT_FLOAT_EQ(match.Agent(3).Position.x, w.CampID2BedPosition[4].x);
  // The camera glides to the player from the next frame (the request is taken at once).
  EXPECT_FALSE(match.Agent(0).CameraFollow);
}

// The player steered towards the demo map's wall (cells (0, 4) to (10, 4), facing down) slides
// along it instead of walking through; without the wall the same steering crosses its row. Head-on,
// the player slides the way the wall's cell prefers (right, on the cells nearer the wall's right
// end), or a quarter clockwise of the wall's facing where it prefers none (left).
TEST_F(EvilWorldTest, ThePlayerSteeredIntoTheWallSlidesAlongIt) {
  struct Case {
    const char* what;
    bool wall;
    Vector3 direction;
    bool crosses;
    float dxSign;
    float startX = 2;
  };
  const float r = std::sqrt(0.5f);
  const Case cases[] = {
      {"up and right into the wall: slides right", true, {r, r, 0}, false, 1},
      {"straight up into the wall's left half (no preference): slides a quarter clockwise of its facing, left",
       true,
       {0, 1, 0},
       false,
       -1},
      {"straight up into the wall's right half: slides the way its cells prefer, right", true, {0, 1, 0}, false, 1, 8},
      {"straight up into the wall's right end: slides right, off the wall's end, and on up past its row",
       true,
       {0, 1, 0},
       true,
       1,
       10},
      {"up and left into the wall's right half: slides left", true, {-r, r, 0}, false, -1, 8},
      {"up and right without the wall: crosses the row", false, {r, r, 0}, true, 1},
  };
  for (const Case& c : cases) {
    RoomMap map = c.wall ? RoomMap::Demo() : RoomMap::Row(6);
    map.agents.resize(1);  // the player alone
    map.agents[0].x = c.startX;
    Match match(bed_, map);
    ASSERT_TRUE(match.loaded) << c.what;
    match.RunUntil(3.5);
    ASSERT_EQ(match.world->Stage, EvilGameStage::FindRoom) << c.what;
    Actor& me = match.Agent(0);
    ASSERT_TRUE(me.Move) << c.what;
    const Vector3 from = me.Position;
    me.Move->Direction = c.direction;
    float highest = from.y;
    // Half a second of steering: the wall is reached within a third of it (speed 7.5).
    while (match.t < 4.0 - 1e-9) {
      match.Frame();
      highest = std::max(highest, me.Position.y);
    }
    EXPECT_EQ(highest > 4.5f, c.crosses) << c.what << ": highest y " << highest;
    EXPECT_GT((me.Position.x - from.x) * c.dxSign, 0.5f) << c.what;
    if (!c.crosses) {
      EXPECT_LT(highest, 4.0f) << c.what;
      EXPECT_GT(highest, 3.0f) << c.what << ": walked up to the wall";
    }
  }
}

// The second player of the demo map, whose way up to the rooms the wall's row crosses, walks
// round the wall's right end instead of through it.
TEST_F(EvilWorldTest, AnAgentsPathGoesRoundTheWall) {
  RoomMap map = RoomMap::Demo();
  map.agents.resize(2);
  Match match(bed_, map);
  ASSERT_TRUE(match.loaded);
  bool throughWall = false;
  const bool past = match.RunUntil(10, [&] {
    const Vector3 p = match.Agent(1).Position;
    if (p.y >= 3.5f && p.y <= 4.5f && p.x < 10.5f) throughWall = true;
    return p.y > 4.5f;
  });
  EXPECT_TRUE(past) << "still at (" << match.Agent(1).Position.x << ", " << match.Agent(1).Position.y << ")";
  EXPECT_FALSE(throughWall);
  EXPECT_GT(match.Agent(1).Position.x, 10.5f);
}

// The other four players of the demo map, whose ways up to their rooms two rubble bars cross
// (blocked cells (14, 12) to (39, 12) and (12, 18) to (30, 18)) and a row of pillars stands in
// (two by two blocked cells at x 16, 22 and 28, y 22 and 23), beyond a field of single blocked
// cells (rows 5, 7 and 9), wind through the field, round the bars' open ends and between the
// pillars to their doors and never stand on a blocked cell.
TEST_F(EvilWorldTest, TheFarPlayersPathsWindRoundTheRubbleBars) {
  RoomMap map = RoomMap::Demo();
  Match match(bed_, map);
  ASSERT_TRUE(match.loaded);
  std::vector<std::string> onBlock;
  const auto blockedAt = [&](const Vector3& p) {
    return map.blocked.count({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))}) > 0;
  };
  const bool past = match.RunUntil(20, [&] {
    bool all = true;
    for (int k = 2; k < 6; ++k) {
      const Vector3 p = match.Agent(k).Position;
      if (blockedAt(p)) onBlock.push_back(std::to_string(k));
      all = all && p.y > 23.5f;
    }
    return all;
  });
  for (int k = 2; k < 6; ++k) {
    EXPECT_GT(match.Agent(k).Position.y, 23.5f)
        << "player " << k << " still at (" << match.Agent(k).Position.x << ", " << match.Agent(k).Position.y << ")";
  }
  EXPECT_TRUE(past);
  EXPECT_TRUE(onBlock.empty()) << "on a blocked cell: player " << onBlock.front();
}

TEST_F(EvilWorldTest, AfterAStopAndAStartTheStagesCatchUpOneAFrame) {
  RoomMap map = RoomMap::Row(2);
  map.agents.resize(1);
  Match match(bed_, map);
  match.RunUntil(4);
  ASSERT_EQ(match.world->Stage, EvilGameStage::FindRoom);
  match.systems->OnDestory();
  EXPECT_EQ(match.world->Stage, EvilGameStage::None);
  EXPECT_EQ(match.world->GameTime, 0);
  match.SetTime(16);
  match.systems->OnStart();
  std::vector<EvilGameStage> seen;
  for (int i = 0; i < 4; ++i) {
    match.Frame();
    seen.push_back(match.world->Stage);
  }
  EXPECT_EQ(seen, (std::vector<EvilGameStage>{EvilGameStage::PreWork, EvilGameStage::FindRoom, EvilGameStage::BattlePrepare,
                                              EvilGameStage::BattlePrepare}));
  EXPECT_EQ(match.tableLoads, 1);
}

TEST_F(EvilWorldTest, UnusableFilesAndContentAreLoggedAndTheWorldStaysSound) {
  {
    EvilWorld world(0);
    const std::vector<std::uint8_t> garbage = {0xff, 0x01, 0x02};
    EXPECT_FALSE(world.LoadGrid(garbage));
    world.Init({"y"});
    EXPECT_EQ(world.agents.Count(), 0);
    EXPECT_EQ(world.MoveAdjustWall({0, 0, 0}, {1, 2, 0}, 7.5f, 0.1f).y, 2.0f);
  }
  {
    // No spawn entry: no agents, no boss; the rooms still stand.
    RoomMap map = RoomMap::Row(2);
    map.withBirth = false;
    Match match(bed_, map);
    EXPECT_EQ(match.world->agents.Count(), 0);
    EXPECT_EQ(match.world->EmptyBed.size(), 2u);
    match.RunUntil(19);
    EXPECT_EQ(match.world->Stage, EvilGameStage::Battle);
  }
  {
    // Three spawn points but two rooms and two skins: agent 2 stands without a skin.
    RoomMap map = RoomMap::Row(2);
    map.agents.push_back({30, 2, 0});
    map.rooms[0].res = "../outside/evil_room";
    Match match(bed_, map, {"y", "b"});
    ASSERT_EQ(match.world->agents.Count(), 3);
    EXPECT_EQ(match.Agent(2).Skin, "");
    EXPECT_FALSE(match.Agent(2).AutoMove->Path);
    // The room whose resource leaves the catalogue gets no model.
    EXPECT_EQ(match.world->sceneObjs.Ref(0).Res, "");
    const Vector3 start = match.Agent(2).Position;
    match.RunUntil(14);
    EXPECT_FLOAT_EQ(match.Agent(2).Position.x, start.x);
  }
}

TEST_F(EvilWorldTest, TheManagerBuildsSystemsPerWorldAndStartsThemOnce) {
  gridroomkit::EnsureModelManager();
  EvilManager* mgr = EvilManager::CreateInScene();
  auto world = std::make_shared<EvilWorld>(0);
  ASSERT_TRUE(world->LoadGrid(RoomMap::Row(2).File()));
  world->Init({"y", "b"});
  mgr->SetWorld(world);
  EvilSystem* first = mgr->systems();
  ASSERT_TRUE(first);
  mgr->SetWorld(world);
  EXPECT_EQ(mgr->systems(), first);  // the same world keeps its systems

  mgr->SetEnable(true);
  EXPECT_TRUE(mgr->show());
  EXPECT_TRUE(mgr->GetGameObject().ActiveSelf());
  bed_.Loop().StepFrames(2);
  Actor& room = world->sceneObjs.Ref(0);
  EXPECT_TRUE(room.Obj);
  EXPECT_FALSE(room.IsDirty(ActorDirtyFlag::Res));
  mgr->SetEnable(true);  // shown already: no second start (it would mark every actor again)
  EXPECT_FALSE(room.IsDirty(ActorDirtyFlag::Res));

  mgr->SetEnable(false);
  EXPECT_FALSE(mgr->show());
  EXPECT_FALSE(room.Obj);
  EXPECT_EQ(world->Stage, EvilGameStage::None);

  mgr->SetWorld(std::make_shared<EvilWorld>(1));
  EXPECT_NE(mgr->world(), world);
  platform::Object::Destroy(&mgr->GetGameObject());
}

TEST(EvilHelperTest, CatalogueResourcesOnly) {
  struct Case {
    const char* res;
    bool ok;
  };
  const Case cases[] = {{"SP:game_boss01*0.7", true},
                        {"evil16*0.5", true},
                        {"evil_room#pivot:(0,1,0)", true},
                        {"../evil16", false},
                        {"SP:a/b", false},
                        {"http://x.example/evil", false},
                        {"SP:..", false},
                        {"", false},
                        {"C:\\evil", false}};
  for (const Case& c : cases) EXPECT_EQ(EvilHelper::IsCatalogueRes(c.res), c.ok) << c.res;
}

}  // namespace test_evilworld
}  // namespace minigame
