// A scripted stage battle from its start data to its result and end request,
// headless: waves of enemies with loot, map drop rules, drops picked up by the
// wall, the verifier's reports, and a scripted damage source standing in for
// the heroes. Every clock and generator comes from the seed and the stepped
// device clock, so two runs of one script give the same frames and bytes.
//
//   battle::testkit::WholeBattleScript script;
//   script.seed = 7;
//   battle::testkit::WholeBattleRun run = battle::testkit::RunWholeBattle(script);
//   EXPECT_EQ(run.result, 1);
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pbproto {
class Message;
}

namespace battle::testkit {

struct WholeBattleScript {
  std::int32_t seed = 1;
  // The map's duration; the battle times out after it.
  float seconds = 180;
  float frameDelta = 1.0f / 30;
  // Every this many frames the oldest enemy takes `hit` damage (reported as skill 1001).
  std::int32_t hitEveryFrames = 6;
  double hit = 60;
  // Extra frames stepped after the decision (the screens' time), still paused.
  std::int32_t framesAfterEnd = 30;
  // Sends each report and the end request to the game server as the session
  // would (the main connection); empty: they are only kept.
  std::function<void(const pbproto::Message&)> send;
};

struct WholeBattleRun {
  // The world's digest after every frame.
  std::vector<std::uint64_t> digests;
  // Every BattleReportRequest and BattleEndRequest sent, encoded.
  std::vector<std::vector<std::uint8_t>> reports;
  std::vector<std::vector<std::uint8_t>> endRequests;
  std::int32_t result = 0;
  float time = 0;
  std::int32_t frames = 0;
  std::int32_t droppedProduceIds = 0;
  std::int32_t picked = 0;
  std::int32_t wallGold = 0;
};

WholeBattleRun RunWholeBattle(const WholeBattleScript& script);

}  // namespace battle::testkit
