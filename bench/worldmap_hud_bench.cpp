// One world-map frame at the largest LowDetail zoom: 2,000 HUD entities (1,000
// area units showing their icons, 1,000 castles showing their name labels) and
// an area-of-interest collection every frame (the camera moves a little and
// 0.1 s passes), measured against the 8.3 ms frame of 120 fps; our estimate of
// the goal is at most a quarter of it. frame_budget_share is the frame's share
// of 8.3 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <vector>

#include "config/rules/WorldMap.h"
#include "data/params/Bench.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"
#include "platform/uitk/UIPackage.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/world/AoiSystem.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/CameraSystem.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/hud/HudProcess.h"
#include "worldmap/world/hud/HudSystem.h"

namespace {

void BM_WorldHudFrame(benchmark::State& state) {
  platform::PlayerOptions options;
  auto clock = std::make_unique<platform::ManualDeviceClock>();
  platform::ManualDeviceClock* time = clock.get();
  options.clock = std::move(clock);
  options.store = platform::MakeMemoryKeyValueStore();
  platform::Player player(std::move(options));
  config::ParameterTable::SlgWorldCenter = {0, 0};
  data::ClientParameterFields::SlgAoiBuffer = {1, 1};
  if (!platform::UIPackage::GetByName("SlgHud")) platform::UIPackage::AddPackageFromFile("testdata/ui/SlgHud.json");

  worldmap::SlgWorld world;
  world.Systems().Add(std::make_shared<worldmap::CameraSystem>(world));
  world.Systems().Add(std::make_shared<worldmap::AoiSystem>(world));
  world.Systems().Add(std::make_shared<worldmap::HudSystem>(world));
  world.Initialize();
  auto* view = platform::GameObject::Create("SlgView")->AddComponent<worldmap::SlgViewReference>();
  view->mainCamera = platform::GameObject::Create("Camera")->AddComponent<platform::Camera>();
  world.OnEnterWorld(view);

  // The largest size that is still LowDetail: just under the fourth entry of the zoom range.
  const std::span<const float> zoom = worldmap::CameraHelper::ZoomRange();
  const float size = zoom.size() > 3 ? zoom[3] - 0.1f : 40.0f;
  worldmap::CameraHelper::SetSize(*world.Camera(), size);

  auto* monsters = world.Processes().Get<worldmap::MonsterUnitHudProcess>();
  auto* castles = world.Processes().Get<worldmap::CastleHudProcess>();
  for (int i = 0; i < 1000; ++i) {
    const platform::Vector2 p(static_cast<float>(i % 40) - 20, static_cast<float>(i / 40) * 2 - 25);
    auto* unit = world.Context().CreateEntity<worldmap::AoiUnitEntity>();
    unit->Init(i);
    auto info = std::make_shared<pbproto::SlgAoiMonsterUnitInfoNotify>();
    info->TileIndex = i;
    unit->Unit().SetInfo(info);
    unit->Transform().WorldPos = p;
    unit->Model().DisplayLevel = worldmap::EnumAoiDetailLevel::FullDetail;
    unit->Hud().Process = monsters;
    unit->SetDirty();
    auto* castle = world.Context().CreateEntity<worldmap::CastleEntity>();
    castle->Init(1000 + i);
    auto model = std::make_shared<worldmap::SlgCastleModel>(1000 + i);
    pbproto::SlgCastleTinyInfoNotify tiny;
    tiny.CastleId = 1000 + i;
    model->SetData(tiny);
    castle->Unit().SetInfo(model);
    castle->Transform().WorldPos = p + platform::Vector2(0.5f, 0.5f);
    castle->Model().DisplayLevel = worldmap::EnumAoiDetailLevel::LowDetail;
    castle->Hud().Process = castles;
    castle->SetDirty();
  }
  // The first frames hand out the widgets; the measured ones keep them current.
  for (int i = 0; i < 3; ++i) {
    time->Advance(0.1);
    world.Update();
    world.Cleanup();
  }
  float dx = 0.5f;
  long frames = 0;
  for (auto _ : state) {
    ++frames;
    worldmap::CameraEntity& camera = *world.Camera();
    worldmap::CameraHelper::SetPosition(camera, camera.Transform().WorldPos + platform::Vector2(dx, 0));
    dx = -dx;
    time->Advance(0.1);
    world.Update();
    world.Cleanup();
  }
  state.counters["frame_budget_share"] =
      benchmark::Counter(static_cast<double>(frames) * 0.0083, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  world.OnExitWorld();
  world.Shutdown();
}
BENCHMARK(BM_WorldHudFrame)->Unit(benchmark::kMillisecond);

}  // namespace
