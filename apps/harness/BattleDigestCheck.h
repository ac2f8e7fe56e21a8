// The determinism check of a stage battle the tour or the storm plays: its start data run twice
// more, headless and side by side, from one seed, taking the first card of each offer, with the
// world's state digest compared after every frame. The battle the player sees is left as it is:
// the two runs have no display, their random sources and clock are their own, and the slots
// through which a battle reaches the screens, the session and the analytics are emptied while
// they run (their reports and end request go nowhere), then given back.
//
//   if (!client::CheckBattleDigests(*world, "the chapter battle")) co_return false;
#pragma once

#include <cstdint>
#include <string>

namespace battle {
class BattleWorld;
}

namespace client {

struct BattleDigestRun {
  // Frames both runs stepped (fewer than asked when a run's battle was decided).
  std::int32_t frames = 0;
  // The first frame (from 1) whose digests differ; 0 when every frame agreed.
  std::int32_t firstDifference = 0;
  std::uint64_t first = 0, second = 0;  // the last digests compared
  std::int32_t cardsTaken = 0;          // of the first run
  bool started = false;                 // false: no start data to run
};

// Runs the start data of `shown`'s battle twice from `seed` for at most `frames` frames of 1/30 s.
BattleDigestRun RunBattleTwice(const battle::BattleWorld& shown, std::int32_t seed, std::int32_t frames);

// The check as the runs use it: a line with the frames and the last digest when the two runs
// agree, an Error line naming the first frame that differs otherwise (false then).
bool CheckBattleDigests(const battle::BattleWorld& shown, const std::string& what);

}  // namespace client
