#include "BattleDigestCheck.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleSystems.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/RegistryBattleTables.h"
#include "battle/graph/tasks/BattleUIAniServices.h"
#include "battle/loot/ProcessScreenServices.h"
#include "battle/result/BattleResultServices.h"
#include "battle/skill/SkillBuildData.h"
#include "battle/skill/SkillBuildHelper.h"
#include "battle/skill/SkillServices.h"
#include "battle/units/UnitServices.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "modes/battle/BattleData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Time.h"

namespace client {

namespace detail_BattleDigestCheck {

constexpr float kFrame = 1.0f / 30;
// Battle seconds each run steps: the opening, its first card offers and waves.
constexpr std::int32_t kFrames = 900;

std::string Hex(std::uint64_t v) {
  char text[19];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// One headless run: its own generators (seeded alike), a clock that stands still, no display.
struct Run {
  std::shared_ptr<platform::ManualDeviceClock> clock = std::make_shared<platform::ManualDeviceClock>();
  std::unique_ptr<battle::BattleWorld> world;
  std::unique_ptr<battle::BattleSystems> systems;
  float accumulator = 0;
  std::int32_t cardsTaken = 0;

  Run(const battle::BattleWorld& shown, const battle::BattleInitData& start, std::int32_t seed) {
    clock->SetFollowSteps(false);
    battle::BattleServices services;
    services.tables = battle::RegistryBattleTables::Current();
    services.parameters = std::make_shared<battle::BattleClientParameters>(shown.Params());
    auto hooks = std::make_shared<battle::BattleHooks>(shown.Hooks());
    // The skin channel is the screen's: the battle shown keeps what it set there.
    hooks->ClearSkinChannel = nullptr;
    services.hooks = hooks;
    battle::BattleInitData data = start;
    data.sources = {};
    data.sources.random = std::make_shared<battle::PlatformRandom>(seed);
    data.sources.engineRandom = std::make_shared<battle::EngineRandom>(seed);
    data.sources.globalRandom = std::make_shared<battle::PlatformRandom>(seed + 1);
    auto made = std::make_shared<std::int32_t>(0);
    data.sources.newRandom = [seed, made]() -> std::unique_ptr<battle::IRandomSource> {
      return std::make_unique<battle::PlatformRandom>(seed + 2 + (*made)++);
    };
    data.sources.deviceClock = clock;
    world = std::make_unique<battle::BattleWorld>(std::move(services));
    world->Init(data);
    systems = std::make_unique<battle::BattleSystems>(*world);
    systems->OnStart();
  }
  ~Run() {
    if (systems) systems->OnDestory();
    systems.reset();
    world.reset();
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // A frame as the engine steps the battle scene, then the first card of an offer taken, as the
  // tour's player takes it.
  std::uint64_t Step() {
    accumulator += kFrame;
    const float fixed = platform::Time::FixedDeltaTime();
    while (fixed > 0 && accumulator >= fixed) {
      systems->OnFixedUpdate(fixed);
      accumulator -= fixed;
    }
    systems->OnUpdate(kFrame);
    systems->OnLateUpdate(kFrame);
    if (world->skillCardResult && world->skillCardResult->HasCards()) {
      const battle::SkillCard card = world->skillCardResult->Cards.front();
      world->skillCardResult->Clear();
      battle::SkillBuildHelper::ApplyCard(*world, card);
      ++cardsTaken;
    }
    return world->ComputeDigest();
  }
};

// The engine's time scale as it was before the runs (each run's start sets its battle's speed
// there), given back however they end, an exception from a run included.
class HeldTimeScale {
 public:
  HeldTimeScale() : scale_(platform::Time::TimeScale()) {}
  ~HeldTimeScale() { platform::Time::SetTimeScale(scale_); }
  HeldTimeScale(const HeldTimeScale&) = delete;
  HeldTimeScale& operator=(const HeldTimeScale&) = delete;

 private:
  float scale_;
};

}  // namespace detail_BattleDigestCheck

BattleDigestRun RunBattleTwice(const battle::BattleWorld& shown, std::int32_t seed, std::int32_t frames) {
  using namespace detail_BattleDigestCheck;
  BattleDigestRun out;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const std::shared_ptr<const battle::BattleInitData> start = agent ? agent->Get<modes::BattleData>().initData : nullptr;
  if (!start) return out;
  out.started = true;
  // What a battle reaches outside itself, emptied for the two runs: no screen, tip, effect,
  // report, end request or analytics event comes of them.
  battle::ScopedBattleResultServices result;
  battle::BattleResultServices::Installed() = {};
  battle::ScopedProcessScreenServices screens;
  battle::ProcessScreenServices::Installed() = {};
  battle::ScopedBattleUIAniServices animations({});
  battle::SkillServices skills = battle::SkillServices::Installed();
  skills.PlayShake = nullptr;
  battle::ScopedSkillServices shakes(std::move(skills));
  battle::ScopedUnitServices units;
  units->SetEnemyHpStyle = nullptr;
  units->FindHudNumberRenderer = nullptr;
  units->CreateBackgroundMap = nullptr;
  // The battle screen is up, so the runs draw their card offers as the shown battle does.
  units->IsBattleDialogVisible = [](battle::BattleWorld&) { return true; };
  // Declared before the runs, so that the scale comes back after both are gone.
  const HeldTimeScale timeScale;
  {
    Run first(shown, *start, seed);
    Run second(shown, *start, seed);
    for (std::int32_t frame = 1; frame <= frames; ++frame) {
      out.first = first.Step();
      out.second = second.Step();
      out.frames = frame;
      if (out.first != out.second) {
        out.firstDifference = frame;
        break;
      }
      if (first.world->result != 0 && second.world->result != 0) break;
    }
    out.cardsTaken = first.cardsTaken;
  }
  return out;
}

bool CheckBattleDigests(const battle::BattleWorld& shown, const std::string& what) {
  using namespace detail_BattleDigestCheck;
  const std::int32_t seed = shown.map.mapId;
  const BattleDigestRun run = RunBattleTwice(shown, seed, kFrames);
  if (!run.started) {
    core::Log::Error("[Demo] " + what + ": no start data for the determinism check");
    return false;
  }
  if (run.firstDifference != 0) {
    core::Log::Error("[Demo] " + what + ": two runs of its start data from seed " + std::to_string(seed) + " part at frame " +
                     std::to_string(run.firstDifference) + ": digest " + Hex(run.first) + " against " + Hex(run.second));
    return false;
  }
  core::Log::Info("[Demo] " + what + ": two runs of its start data from seed " + std::to_string(seed) + " agree on " +
                  std::to_string(run.frames) + " frames' digests (last " + Hex(run.first) + ", " +
                  std::to_string(run.cardsTaken) + (run.cardsTaken == 1 ? " card" : " cards") + " taken)");
  return true;
}

}  // namespace client
