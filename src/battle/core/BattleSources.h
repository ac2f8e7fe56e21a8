// Every random source and clock a battle reads, given to the world with its
// start data so that a test or a verifier can run a fight twice from one seed
// and get the same frames. An empty slot takes the release build's source:
// the world's general generator seeded with the device clock's Unix
// milliseconds, the engine's shared generator, the platform's global
// generator, fresh generators seeded from the global one for each call that
// makes its own (loot placement), and the running engine's device clock.
//
//   battle::BattleSources s;
//   s.randomSeed = 42;
//   s.engineRandom = std::make_shared<battle::EngineRandom>(43);
//   initData.sources = s;
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "battle/core/BattleRandom.h"

namespace platform {
class DeviceClock;
}

namespace battle {

struct BattleSources {
  // The world's general generator (hits, criticals, card offers, aiming, report
  // sampling); null: a PlatformRandom seeded with randomSeed or else the clock.
  std::shared_ptr<IRandomSource> random;
  std::optional<std::int32_t> randomSeed;
  // The engine's shared generator (spawning, death sounds, one aim angle,
  // random directions, the enemy sampled by the report).
  std::shared_ptr<IRandomSource> engineRandom;
  // The platform's global generator.
  std::shared_ptr<IRandomSource> globalRandom;
  // Makes the generator of one call that wants a new one (loot placement).
  std::function<std::unique_ptr<IRandomSource>()> newRandom;
  // The device clock (the verifier's send time, the snake's push cooldown,
  // the auto-battle timer, the default seed of `random`).
  std::shared_ptr<const platform::DeviceClock> deviceClock;
};

}  // namespace battle
