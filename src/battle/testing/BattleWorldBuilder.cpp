/*
 * Collects settings in a builder and turns them into a harness: a world on in-memory tables with
 * recording services and seeded random sources. Build reads the builder without changing it, so it
 * can be called repeatedly. The harness then drives the systems, which exist only after
 * StartSystems, and moves the stepped clock along with the frames.
 */
#include "battle/testing/BattleWorldBuilder.h"

#include <limits>

#include "net/messages/battle.pb.h"

namespace battle::testkit {

BattleSources SeededSources(std::int32_t seed, std::shared_ptr<const platform::DeviceClock> clock) {
  BattleSources s;
  s.random = std::make_shared<PlatformRandom>(seed);
  // Mixing the seed with a different constant for each generator keeps their starting seeds
  // distinct, while all of them still follow from the one seed.
  s.engineRandom = std::make_shared<EngineRandom>(seed ^ 0x2545F491);
  s.globalRandom = std::make_shared<PlatformRandom>(seed ^ 0x1B873593);
  auto seeder = std::make_shared<PlatformRandom>(seed ^ 0x68E31DA4);
  // The lambda shares ownership of the seeder, so each call draws the next seed from it. The
  // generators handed out therefore depend on the seed and on the order of the calls, and copies
  // of these sources advance the same seeder.
  s.newRandom = [seeder]() -> std::unique_ptr<IRandomSource> {
    return std::make_unique<PlatformRandom>(seeder->Next(0, std::numeric_limits<std::int32_t>::max()));
  };
  s.deviceClock = std::move(clock);
  return s;
}

void AddStandardMap(InMemoryBattleTables& tables) {
  config::Map map;
  map.ID = 1;
  map.Name = "test map";
  map.Duration = 180;
  map.MapStyle = 1;
  map.WallRes = "wall_default";
  map.TileRes = "tile_default";
  tables.Add(map);
  config::MapStyle style;
  style.ID = 1;
  style.MapSize = {20, 40};
  style.WallPos = {0, -15};
  // Flat x, y pairs: ten numbers make five places, from (-6, -14) to (6, -14).
  style.BattlePos = {-6, -14, -3, -14, 0, -14, 3, -14, 6, -14};
  style.BoxPos = {0, -17};
  style.ChestModel = "chest_default";
  tables.Add(style);
}

BattleWorldBuilder::BattleWorldBuilder()
    : tables_(std::make_shared<InMemoryBattleTables>()),
      type_(pbproto::BattleType::BattleSection),
      hooks_(std::make_shared<BattleHooks>()),
      processes_(std::make_shared<ProcessRegistry>()) {
  AddStandardMap(*tables_);
}

BattleWorldBuilder& BattleWorldBuilder::Type(pbproto::BattleType type) {
  type_ = type;
  return *this;
}

BattleWorldBuilder& BattleWorldBuilder::Seed(std::int32_t seed) {
  seed_ = seed;
  return *this;
}

BattleWorldBuilder& BattleWorldBuilder::Init(std::function<void(BattleInitData&)> edit) {
  // Stored for Build, unlike the edits given to Parameters and Hooks, which run once, immediately.
  initEdits_.push_back(std::move(edit));
  return *this;
}

BattleWorldBuilder& BattleWorldBuilder::Parameters(std::function<void(BattleClientParameters&)> edit) {
  edit(parameters_);
  return *this;
}

BattleWorldBuilder& BattleWorldBuilder::Hooks(std::function<void(BattleHooks&)> edit) {
  edit(*hooks_);
  return *this;
}

BattleWorldBuilder& BattleWorldBuilder::Processes(ProcessRegistry registry) {
  processes_ = std::make_shared<ProcessRegistry>(std::move(registry));
  return *this;
}

BattleWorldBuilder& BattleWorldBuilder::WithoutMap() {
  // A new table object takes the place of the old one, so rows added earlier through Tables() go
  // as well. Call this before adding rows, and fetch Tables() again afterwards.
  tables_ = std::make_shared<InMemoryBattleTables>();
  return *this;
}

BattleWorldBuilder& BattleWorldBuilder::ReadTables(std::shared_ptr<const IBattleTables> tables) {
  readTables_ = std::move(tables);
  return *this;
}

BattleWorldBuilder& BattleWorldBuilder::Headless() {
  headless_ = true;
  return *this;
}

BattleHarness BattleWorldBuilder::Build() const {
  BattleHarness h;
  h.display = std::make_shared<RecordingDisplay>();
  h.audio = std::make_shared<RecordingAudio>();
  h.clock = std::make_shared<SteppedClock>();

  BattleServices services;
  services.tables = readTables_ ? readTables_ : std::shared_ptr<const IBattleTables>(tables_);
  if (!headless_) {
    services.display = h.display;
    services.audio = h.audio;
  }
  // Parameters and hooks are copied for each world, so later edits on the builder don't reach
  // worlds already built. The process registry and the tables are shared by pointer instead.
  services.parameters = std::make_shared<BattleClientParameters>(parameters_);
  services.hooks = std::make_shared<BattleHooks>(*hooks_);
  services.processes = processes_;

  BattleInitData init;
  init.battleType = type_;
  init.battleUid = "test-battle";
  init.param1 = 1;
  init.playerHPMax = 1000;
  init.dropRandSeed = seed_;
  init.sources = SeededSources(seed_, h.clock);
  // Edits run last and in the order they were given, so they can override any value above,
  // including the sources.
  for (const auto& edit : initEdits_) edit(init);

  h.world = std::make_unique<BattleWorld>(std::move(services));
  h.world->Init(init);
  return h;
}

BattleSystems& BattleHarness::StartSystems(const BattleSystemRegistry& registry) {
  systems = std::make_unique<BattleSystems>(*world, registry);
  systems->OnStart();
  return *systems;
}

void BattleHarness::Step(float deltaTime) {
  if (systems) {
    // Time left over carries into the next frame. With frames of 1/30 s and steps of 0.02 s, the
    // first frame runs one step and keeps about 0.0133; the second reaches about 0.0467, runs two
    // steps and keeps about 0.0067.
    accumulator += deltaTime;
    while (accumulator >= fixedDeltaTime) {
      systems->OnFixedUpdate(fixedDeltaTime);
      accumulator -= fixedDeltaTime;
    }
    systems->OnUpdate(deltaTime);
    systems->OnLateUpdate(deltaTime);
  }
  // The clock moves after the systems, so they see the time at which the frame began. It also
  // moves when no systems were started.
  clock->Step(deltaTime);
}

void BattleHarness::StepFrames(int frames, float deltaTime) {
  for (int i = 0; i < frames; ++i) Step(deltaTime);
}

void BattleHarness::Destroy() {
  if (systems) systems->OnDestory();
}

}  // namespace battle::testkit
