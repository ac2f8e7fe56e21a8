// The grid room's map file, the raw asset "data_GridEvilMap": loaded from the game's asset package
// while the asset catalogue does not hold it yet (the package's load registers it there), else
// through the catalogue; retried a bounded number of times with a doubling wait (0.5 s, 1 s, 2 s,
// 4 s), and after the last failure logged and answered with a tip ("EvilMapLoadFail") instead of
// waiting for ever. The wait ends early, with nothing, when the token is cancelled.
//
//   std::optional<std::vector<std::uint8_t>> bytes = co_await minigame::EvilGridAsset::Load(Scope());
//   if (bytes) world->LoadGrid(*bytes);
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

namespace minigame {

struct EvilGridAsset {
  static constexpr const char* kAddress = "data_GridEvilMap";
  static constexpr const char* kFailTip = "EvilMapLoadFail";
  static constexpr int kAttempts = 5;
  static constexpr double kFirstWait = 0.5;

  static platform::Task<std::optional<std::vector<std::uint8_t>>> Load(platform::CancellationToken token = {});
};

}  // namespace minigame
