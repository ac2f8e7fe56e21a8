// Builds battle worlds for tests: start data, table rows in memory, client
// parameters, hooks, process classes, and deterministic sources from one seed
// (the world's general, engine and global generators, the per-call
// generators, and a stepped clock). Each Build() makes a fresh world with its
// own recording display and audio, so two worlds built from one builder start
// from the same state. The harness steps a world's systems frame by frame as
// the engine does (fixed steps by accumulator, then update, then late).
//
//   battle::testkit::BattleWorldBuilder builder;
//   builder.Seed(7).Init([](battle::BattleInitData& d) { d.playerHPMax = 1000; });
//   battle::testkit::BattleHarness h = builder.Build();
//   h.StartSystems();
//   h.Step(1.0f / 30);
//   EXPECT_EQ(h.world->frame, 1);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleSystems.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/testing/InMemoryBattleTables.h"
#include "battle/testing/RecordingDisplay.h"
#include "battle/testing/SteppedClock.h"

namespace battle::testkit {

// Sources that follow from `seed` alone, reading `clock`.
BattleSources SeededSources(std::int32_t seed, std::shared_ptr<const platform::DeviceClock> clock);

// The map every builder starts with: map 1 of style 1, 20 x 40, the wall at
// (0, -15), five hero places, 180 seconds, no waves.
void AddStandardMap(InMemoryBattleTables& tables);

struct BattleHarness {
  std::shared_ptr<RecordingDisplay> display;
  std::shared_ptr<RecordingAudio> audio;
  std::shared_ptr<SteppedClock> clock;
  std::unique_ptr<BattleWorld> world;
  std::unique_ptr<BattleSystems> systems;
  float fixedDeltaTime = 0.02f;
  float accumulator = 0;

  // Makes the systems (the installed ones by default) and runs their start step.
  BattleSystems& StartSystems(const BattleSystemRegistry& registry = BattleSystemRegistry::Installed());
  // One frame of `deltaTime` battle seconds; the clock moves on by as much.
  void Step(float deltaTime);
  void StepFrames(int frames, float deltaTime);
  // The systems' destruction step.
  void Destroy();
};

class BattleWorldBuilder {
 public:
  BattleWorldBuilder();

  BattleWorldBuilder& Type(pbproto::BattleType type);
  // The seed of every source (1 unless set).
  BattleWorldBuilder& Seed(std::int32_t seed);
  // Edits the start data (called at each Build, after the builder's own values).
  BattleWorldBuilder& Init(std::function<void(BattleInitData&)> edit);
  BattleWorldBuilder& Parameters(std::function<void(BattleClientParameters&)> edit);
  // Edits the hooks; they start empty, not from BattleHooks::Installed().
  BattleWorldBuilder& Hooks(std::function<void(BattleHooks&)> edit);
  BattleWorldBuilder& Processes(ProcessRegistry registry);
  // Drops the standard map's rows.
  BattleWorldBuilder& WithoutMap();
  // Worlds without a display factory or audio, as a benchmark runs them: the
  // harness's recording display and audio stay empty.
  BattleWorldBuilder& Headless();
  // The rows every world of this builder reads.
  InMemoryBattleTables& Tables() { return *tables_; }
  // Worlds read these rows instead (the registry's packed sample tables) and not Tables().
  BattleWorldBuilder& ReadTables(std::shared_ptr<const IBattleTables> tables);

  // A new world, initialised from the start data, without systems.
  BattleHarness Build() const;

 private:
  std::shared_ptr<InMemoryBattleTables> tables_;
  std::shared_ptr<const IBattleTables> readTables_;
  pbproto::BattleType type_;
  std::int32_t seed_ = 1;
  bool headless_ = false;
  std::vector<std::function<void(BattleInitData&)>> initEdits_;
  BattleClientParameters parameters_;
  std::shared_ptr<BattleHooks> hooks_;
  std::shared_ptr<ProcessRegistry> processes_;
};

}  // namespace battle::testkit
