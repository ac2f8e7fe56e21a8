// What the grid room tests share (tests only): room maps written as grid files in code, a
// match on them driven frame by frame against a whole-second server clock, and the mode's
// analytics events.
//
//   gridroomkit::RoomMap map = gridroomkit::RoomMap::Row(3);
//   gridroomkit::Match match(bed, map);
//   match.RunUntil(16.0);                      // server seconds after the grid loaded
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "camp/scene/ModelHelper.h"
#include "gridlib/ExtraData.h"
#include "gridlib/Grid.h"
#include "gridlib/testing/GridFileWriter.h"
#include "minigame/gridroom/EvilSystems.h"
#include "minigame/gridroom/EvilWorld.h"
#include "minigame/testing/GameDialogKit.h"
#include "net/ServerTime.h"
#include "platform/engine/GameObject.h"
#include "view/model/ModelObjectManager.h"

namespace minigame::gridroomkit {

using platform::Vector2;
using platform::Vector3;

// A square map of w x h cells of side 1, cell (0, 0) centred on the origin.
struct RoomMap {
  struct Room {
    std::int32_t camp = 0;
    Vector2 bed;
    Vector2 door;
    std::string res = "evil_room";
  };
  // A wall cell: the square-flow data the map-making tool bakes (rawDir away from the wall, the
  // slide preferred head-on, the neighbour count that stops a move at 2).
  struct Wall {
    int x = 0;
    int y = 0;
    Vector3 rawDir{0, -1, 0};
    Vector3 dir{0, -1, 0};
    std::int32_t neighbourCount = 1;
  };
  int w = 40;
  int h = 40;
  std::set<std::pair<int, int>> blocked;
  std::vector<Wall> walls;
  std::vector<Vector3> agents;
  Vector3 boss{38, 1, 0};
  std::vector<Room> rooms;
  std::vector<std::pair<std::string, Vector3>> objects;
  bool withBirth = true;

  // `n` rooms of camps 1..n with beds at (2 + 6k, 30) and doors 4 below them; `n` agents at
  // (2 + 6k, 2), the player first.
  static RoomMap Row(int n) {
    RoomMap m;
    for (int k = 0; k < n; ++k) {
      const float x = 2.0f + 6.0f * static_cast<float>(k);
      m.rooms.push_back({k + 1, {x, 30}, {x, 26}});
      m.agents.push_back({x, 2, 0});
    }
    return m;
  }

  // The demo's map (testdata/gridlib/evil.grid): six rooms in a row, and a wall of cells (0, 4) to
  // (10, 4) facing down between the first two players and their rooms, which the player slides
  // along (head-on, towards its nearer end) and the second player's path goes round. Beyond it, a rubble bar of blocked cells
  // (14, 12) to (39, 12) and a second one (12, 18) to (30, 18) stand between the other four players and their rooms, so that
  // their path searches wind left round the first and right round the second; three pillars of two by two blocked cells (x 16, 22
  // and 28, y 22 and 23) stand before their doors, a post (36, 6) to (36, 10) beside the boss's way and a field of single blocked
  // cells (every third cell from x 15 to 36 in the rows 5, 7 and 9) before the far players, so that the searches hold several
  // open nodes at once and find some of them again by a shorter way.
  static RoomMap Demo() {
    RoomMap m = Row(6);
    // Head-on, a wall cell without a preference (dir = rawDir) slides a quarter clockwise of its
    // facing: left, towards the wall's left end. The cells nearer the right end prefer the slide
    // to the right.
    for (int x = 0; x <= 10; ++x) m.walls.push_back({x, 4, {0, -1, 0}, x <= 5 ? Vector3(0, -1, 0) : Vector3(1, 0, 0)});
    for (int x = 14; x <= 39; ++x) m.blocked.insert({x, 12});
    for (int x = 12; x <= 30; ++x) m.blocked.insert({x, 18});
    for (int x : {16, 17, 22, 23, 28, 29})
      for (int y : {22, 23}) m.blocked.insert({x, y});
    for (int y = 6; y <= 10; ++y) m.blocked.insert({36, y});
    for (int x = 15; x <= 36; x += 3)
      for (int y = 5; y <= 9; y += 2) m.blocked.insert({x, y});
    return m;
  }

  std::vector<std::uint8_t> File() const {
    gridlib::Grid grid;
    grid.gridType = gridlib::GridType::Square;
    grid.unit = 0.5f;
    grid.planeSizeX = static_cast<float>(w);
    grid.planeSizeY = static_cast<float>(h);
    grid.RefreshAll(false);
    auto blocks = grid.GetDataGrid<gridlib::StaticBlockData>(gridlib::CellDataType::StaticBlock);
    for (const auto& [x, y] : blocked) {
      auto b = std::make_shared<gridlib::StaticBlockData>();
      b->IsBlock = true;
      blocks->SetData({x, y}, b);
    }
    auto flows = grid.GetDataGrid<gridlib::SquareFlowCell>(gridlib::CellDataType::SquareFlow);
    for (const Wall& wall : walls) {
      auto f = std::make_shared<gridlib::SquareFlowCell>();
      f->rawDir = wall.rawDir;
      f->dir = wall.dir;
      f->neighbourCount = wall.neighbourCount;
      flows->SetData({wall.x, wall.y}, f);
    }
    auto roomList = grid.GetExtraDataContainer<gridlib::EvilRoom>(gridlib::ExtraDataType::EvilRoom);
    for (const Room& r : rooms) {
      auto room = std::make_shared<gridlib::EvilRoom>();
      room->CampID = r.camp;
      room->position = {r.bed.x, r.bed.y + 2};
      room->bedPos = r.bed;
      room->doorPos = r.door;
      room->res = r.res;
      roomList->Group(1).push_back(room);
    }
    if (withBirth) {
      auto birth = std::make_shared<gridlib::EvilBirth>();
      birth->bossPos = boss;
      birth->agentPosList = agents;
      grid.GetExtraDataContainer<gridlib::EvilBirth>(gridlib::ExtraDataType::EvilBirth)->Group(0).push_back(birth);
    }
    if (!objects.empty()) {
      auto objs = grid.GetExtraDataContainer<gridlib::SceneObject>(gridlib::ExtraDataType::SceneObj);
      for (const auto& [res, pos] : objects) {
        auto o = std::make_shared<gridlib::SceneObject>();
        o->res = res;
        o->position = pos;
        objs->Group(1).push_back(o);
      }
    }
    return gridlib::testing::WriteGridFile(grid);
  }
};

inline void EnsureModelManager() {
  if (!view::ModelObjectManager::GetInstance()) {
    platform::GameObject::Create("ModelObjectManager")->AddComponent<view::ModelObjectManager>();
  }
}

// A match on a map with its systems started, stepped by hand: every frame sets the server clock
// to the whole second it has reached (the clock starts on a whole second) and runs the systems.
class Match {
 public:
  static constexpr std::int64_t kStart = 1'800'000'000;

  Match(MiniGameTestBed& bed, const RoomMap& map, std::vector<std::string> skins = {"y", "b", "p", "y", "b", "p"})
      : bed_(bed), world(std::make_shared<EvilWorld>(0)) {
    EnsureModelManager();
    camp::ModelHelper::SetFactory();
    SetClock(0);
    world->loadBattleTables = [this] { ++tableLoads; };
    world->enterBattle = [this](std::int32_t id) {
      ++battles;
      battleId = id;
    };
    loaded = world->LoadGrid(map.File());
    world->Init(skins);
    systems = std::make_unique<EvilSystem>(*world);
    systems->Init();
    systems->OnStart();
  }
  ~Match() {
    if (systems) systems->OnDestory();
    systems.reset();
    world.reset();
    camp::ModelHelper::UnsetFactory();
  }

  void SetClock(double seconds) {
    bed_.Agent().Get<net::ServerTime>().SetServerTime((kStart + static_cast<std::int64_t>(std::floor(seconds))) *
                                                      1'000'000'000LL);
  }
  // One frame of kFrame seconds; the clock reads the whole second the match has reached.
  void Frame() {
    SetTime(static_cast<double>(frames_ + 1) * kFrame);
    systems->OnUpdate(static_cast<float>(kFrame));
  }
  // Moves the match's time (a whole number of frames) without running the systems.
  void SetTime(double seconds) {
    frames_ = static_cast<std::int64_t>(std::llround(seconds / kFrame));
    t = static_cast<double>(frames_) * kFrame;
    SetClock(t + 1e-9);
  }
  // Frames until `seconds` have passed since the grid loaded (or `stop` holds).
  template <class Stop>
  bool RunUntil(double seconds, Stop stop) {
    while (t < seconds - 1e-9) {
      Frame();
      if (stop()) return true;
    }
    return false;
  }
  void RunUntil(double seconds) {
    RunUntil(seconds, [] { return false; });
  }

  Actor& Agent(int i) { return world->agents.Ref(i).actor; }

  static constexpr double kFrame = 0.05;
  MiniGameTestBed& bed_;
  std::shared_ptr<EvilWorld> world;
  std::unique_ptr<EvilSystem> systems;
  bool loaded = false;
  double t = 0;
  std::int64_t frames_ = 0;
  int tableLoads = 0;
  int battles = 0;
  std::int32_t battleId = 0;
};

}  // namespace minigame::gridroomkit
