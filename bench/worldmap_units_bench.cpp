// One world-map frame with the unit systems: 2,000 area units in view, 1,000
// marches on their routes (500 inside the view with their lines, 500 off it
// whose routes stay off it) and a burst of 1,000 area-unit updates pushed into
// the store before the frame, measured against the 8.3 ms frame of 120 fps;
// our estimate of the goal is at most a quarter of it. frame_budget_share is
// the frame's share of 8.3 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "clan/ClanData.h"
#include "config/rules/WorldMap.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "core/GameTime.h"
#include "data/params/Bench.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"
#include "player/PlayerData.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/world/AoiSystem.h"
#include "worldmap/world/AoiUnitsSystem.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/CameraSystem.h"
#include "worldmap/world/MovableUnitsSystem.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/TilePosHelper.h"

namespace {

using worldmap::TilePosHelper;

// The world lives only in the inner block, inside the lifetime of the player and the agent. Setup
// runs untimed, the loop times whole frames, and the counters are read while the entities still
// exist.
void BM_WorldUnitsFrame(benchmark::State& state) {
  platform::PlayerOptions options;
  auto clock = std::make_unique<platform::ManualDeviceClock>();
  platform::ManualDeviceClock* time = clock.get();
  options.clock = std::move(clock);
  options.store = platform::MakeMemoryKeyValueStore();
  platform::Player player(std::move(options));
  config::ParameterTable::SlgWorldCenter = {0, 0};
  data::ClientParameterFields::SlgAoiBuffer = {1, 1};
  // The agent is given this local's address, so the module has to outlive it; DestroyAll at the
  // end runs before the module leaves scope.
  core::AgentModule module{"WorldUnitsBench"};
  module.AddNode<player::PlayerData>().AddNode<clan::ClanData>().AddNode<worldmap::SlgData>().AddNode<worldmap::SlgMarkData>();
  core::GameAgent& agent = core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
  agent.SetDefault();
  worldmap::SlgData& slg = agent.Get<worldmap::SlgData>();

  {
    worldmap::SlgWorld world;
    for (auto system : std::vector<std::shared_ptr<replay::ISystem>>{
             std::make_shared<worldmap::ClanSystem>(world), std::make_shared<worldmap::CameraSystem>(world),
             std::make_shared<worldmap::AoiSystem>(world), std::make_shared<worldmap::AoiUnitsSystem>(world),
             std::make_shared<worldmap::MovableUnitsSystem>(world), std::make_shared<worldmap::DestroyTilesSystem>(world)}) {
      world.Systems().Add(system);
    }
    world.Initialize();
    auto* view = platform::GameObject::Create("SlgView")->AddComponent<worldmap::SlgViewReference>();
    view->mainCamera = platform::GameObject::Create("Camera")->AddComponent<platform::Camera>();
    world.OnEnterWorld(view);
    // A view of about 50 x 50 tiles: the largest LowDetail size.
    const auto zoom = worldmap::CameraHelper::ZoomRange();
    worldmap::CameraHelper::SetSize(*world.Camera(), zoom.size() > 3 ? zoom[3] - 0.1f : 40.0f);
    // Three frames after the resize let the area of interest fill, so that the tile list copied
    // next holds the tiles of this view.
    for (int i = 0; i < 3; ++i) {
      time->Advance(0.2);
      world.Update();
      world.Cleanup();
    }
    // A copy, because tiles are addressed by index below and in every round, while the world's own
    // collection can change during Update.
    std::vector<std::int32_t> tiles(world.Aoi()->Tiles().Existing.begin(), world.Aoi()->Tiles().Existing.end());
    // With fewer than 2,000 tiles there are only as many units as tiles; the area_units counter
    // reports how many really exist.
    const std::size_t unitCount = std::min<std::size_t>(2000, tiles.size());
    for (std::size_t i = 0; i < unitCount; ++i) {
      auto unit = std::make_shared<pbproto::SlgAoiMonsterUnitInfoNotify>();
      unit->TileIndex = tiles[i];
      unit->UnitId = static_cast<std::int32_t>(i);
      slg.AoiUnitsStore.AddOrUpdate(tiles[i], unit);
    }
    const auto now = static_cast<std::uint32_t>(core::GameTime::UnixTimeSeconds());
    for (int i = 0; i < 1000; ++i) {
      auto march = std::make_shared<pbproto::SlgCoachInfoNotify>();
      march->Id = "m" + std::to_string(i);
      march->PlayerUid = "p" + std::to_string(i % 7);
      march->ClanUid = "c" + std::to_string(i % 3);
      // March 0 runs from tile (-10, -5) to (-8, -3) and march 499 from (9, 4) to (11, 6), around
      // the centre. March 500 starts at (290, 305) and march 999 at (309, 314), far past a view
      // about 50 tiles wide.
      const int inView = i < 500 ? 0 : 300;  // the second half far away
      march->StartTileIndex = TilePosHelper::TileToIndex(inView + i % 20 - 10, inView + i / 50 - 5);
      march->TargetTileIndex = TilePosHelper::TileToIndex(inView + i % 20 - 8, inView + i / 50 - 3);
      march->MoveStartTime = now;
      // Far enough ahead to keep the marches under way: at 0.02 s a frame, 100,000 s are 5,000,000
      // frames.
      march->MoveEndTime = now + 100000;
      slg.MovableUnitsStore.AddOrUpdate(march->Id, march);
    }
    // One untimed frame takes in the first units and marches, so the loop measures updates and not
    // their creation.
    time->Advance(0.02);
    world.Update();
    world.Cleanup();

    long frames = 0;
    int round = 0;
    for (auto _ : state) {
      ++frames;
      // Building and storing the records isn't timed; the timed part is the clock step, Update and
      // Cleanup that follow the burst.
      state.PauseTiming();
      // The burst: 1,000 area units pushed again as new records (a new object is an update).
      for (std::size_t i = 0; i < 1000 && i < unitCount; ++i) {
        auto unit = std::make_shared<pbproto::SlgAoiMonsterUnitInfoNotify>();
        unit->TileIndex = tiles[i];
        // Differs from the stored id each time: tiles[0] starts with 0, then gets 1, 2, 3 as round
        // grows.
        unit->UnitId = static_cast<std::int32_t>(i + 1 + round);
        slg.AoiUnitsStore.AddOrUpdate(tiles[i], unit);
      }
      ++round;
      state.ResumeTiming();
      time->Advance(0.02);
      world.Update();
      world.Cleanup();
    }
    // The rate divides by the elapsed time and kInvert turns it over, which leaves seconds per
    // frame / 0.0083. A 2 ms frame gives 0.002 / 0.0083, about 0.24, just under the quarter.
    state.counters["frame_budget_share"] =
        benchmark::Counter(static_cast<double>(frames) * 0.0083, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["area_units"] = static_cast<double>(world.Context().GetGroup<worldmap::AoiUnitEntity>().Count());
    state.counters["marches"] = static_cast<double>(world.Context().GetGroup<worldmap::MovableUnitEntity>().Count());
    state.counters["lines"] = static_cast<double>(world.Context().GetGroup<worldmap::LineEntity>().Count());
    world.OnExitWorld();
    world.Shutdown();
  }
  // Runs after the block above has ended the world; from here on slg refers to a destroyed node.
  core::GameAgentBase::DestroyAll();
}
BENCHMARK(BM_WorldUnitsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
