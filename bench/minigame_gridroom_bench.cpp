// One frame of a grid room match against the 8.3 ms frame of the 120 fps target (the goal is
// under 2 % of it, about 0.17 ms): the five systems over a 128 x 128 map with 500 scene
// objects, 6 rooms and 6 agents. Argument 0: FindRoom, the five computer agents walking their
// paths; argument 1: BattlePrepare, every bed taken and the boss walking to the player's door.
// Walkers that arrive are sent back to their start without a new search, so every timed frame
// is a walking frame. "allocs/frame" counts the heap allocations of the timed frames (after the
// first, untimed one): the goal is none.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "BenchQuiet.h"
#include "gridlib/ExtraData.h"
#include "gridlib/Grid.h"
#include "minigame/gridroom/EvilSystems.h"
#include "minigame/gridroom/EvilWorld.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"

namespace {

constexpr int kSize = 128;
constexpr int kObjects = 500;
constexpr int kRooms = 6;

std::unique_ptr<gridlib::Grid> MatchGrid() {
  auto grid = std::make_unique<gridlib::Grid>();
  grid->gridType = gridlib::GridType::Square;
  grid->unit = 0.5f;
  grid->planeSizeX = kSize;
  grid->planeSizeY = kSize;
  grid->RefreshAll(false);
  // A wall across the map with a gap, so that the paths turn.
  auto blocks = grid->GetDataGrid<gridlib::StaticBlockData>(gridlib::CellDataType::StaticBlock);
  for (int x = 0; x < kSize - 8; ++x) {
    auto b = std::make_shared<gridlib::StaticBlockData>();
    b->IsBlock = true;
    blocks->SetData({x, 64}, b);
  }
  auto rooms = grid->GetExtraDataContainer<gridlib::EvilRoom>(gridlib::ExtraDataType::EvilRoom);
  auto birth = std::make_shared<gridlib::EvilBirth>();
  for (int k = 0; k < kRooms; ++k) {
    auto room = std::make_shared<gridlib::EvilRoom>();
    room->CampID = k + 1;
    room->bedPos = {10.0f + 18.0f * static_cast<float>(k), 110};
    room->doorPos = {10.0f + 18.0f * static_cast<float>(k), 100};
    room->position = {room->bedPos.x, 112};
    room->res = "evil_room";
    rooms->Group(1).push_back(room);
    birth->agentPosList.push_back({12.0f + 18.0f * static_cast<float>(k), 10, 0});
  }
  birth->bossPos = {120, 5, 0};
  grid->GetExtraDataContainer<gridlib::EvilBirth>(gridlib::ExtraDataType::EvilBirth)->Group(0).push_back(birth);
  auto objects = grid->GetExtraDataContainer<gridlib::SceneObject>(gridlib::ExtraDataType::SceneObj);
  for (int i = 0; i < kObjects - kRooms; ++i) {
    auto o = std::make_shared<gridlib::SceneObject>();
    o->res = "evil_tree";
    o->position = {static_cast<float>(i % 100), static_cast<float>(i / 100) * 3.0f, 0};
    objects->Group(1).push_back(o);
  }
  return grid;
}

// Walkers that arrived start their path again from its first point, their bed free again.
void Rewind(minigame::EvilWorld& world, minigame::Actor& actor) {
  if (!actor.AutoMove || !actor.AutoMove->Arrived || !actor.AutoMove->Path || actor.AutoMove->Path->empty()) return;
  const std::int32_t bed = actor.AutoMove->TarCampID;
  if (bed != 0 && !world.IsBedFree(bed)) world.EmptyBed.push_back(bed);
  actor.CampID = 0;
  actor.AutoMove->Arrived = false;
  actor.AutoMove->RoadIndex = 0;
  actor.Position = actor.AutoMove->Path->front();
  actor.AutoMove->TarLocation = actor.Position;
}

void BM_GridRoomFrame(benchmark::State& state) {
  const bool battlePrepare = state.range(0) == 1;
  // The engine on a manual clock (the analytics of the mode's events run on its task loop).
  platform::PlayerOptions options;
  options.clock = std::make_unique<platform::ManualDeviceClock>();
  options.store = platform::MakeMemoryKeyValueStore();
  platform::Player player(std::move(options));
  minigame::EvilWorld world(0);
  world.loadBattleTables = [] {};
  world.enterBattle = [](std::int32_t) {};
  world.UseGrid(MatchGrid());
  world.Init({"y", "b", "p", "y", "b", "p"});
  // The stage table is fixed: the clock of the frames stands at the stage's start.
  world.config.stageTime.startTime -= battlePrepare ? 16 : 6;
  minigame::EvilSystem systems(world);
  systems.Init();
  systems.OnStart();
  if (battlePrepare) {
    world.Stage = minigame::EvilGameStage::BattlePrepare;
    systems.OnUpdate(1.0f / 60);  // the beds filled, the boss's path searched
  } else {
    world.Stage = minigame::EvilGameStage::FindRoom;
  }
  systems.OnUpdate(1.0f / 60);
  const std::int64_t before = bench::Allocations();
  bench::QuietLog quiet;
  for (auto _ : state) {
    systems.OnUpdate(1.0f / 60);
    for (int i = 1; i < world.agents.Count(); ++i) Rewind(world, world.agents.Ref(i).actor);
    Rewind(world, world.boss.actor);
    benchmark::DoNotOptimize(world.boss.actor.Position);
  }
  const double allocs = bench::AllocationsPer(before, state.iterations());
  state.counters["allocs/frame"] = allocs;
  state.counters["sceneObjs"] = world.sceneObjs.Count();
  systems.OnDestory();
}
BENCHMARK(BM_GridRoomFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
