// A stage battle from its start data to its result and end request, headless,
// on the real battle rules: two heroes with shooting, graph-driven and aura
// skills, cards offered at each wall level and picked, the wall's own skill, a
// pet, buffs and bullets with their graphs, two waves of enemies that shoot
// back at the wall, loot, map drops and pick-ups, and the verifier's reports.
// Every clock and generator comes from the seed and the stepped device clock,
// so two runs of one script give the same frames and bytes.
//
//   battle::testkit::WholeBattleScript script;
//   script.seed = 7;
//   battle::testkit::WholeBattleRun run = battle::testkit::RunWholeBattle(script);
//   EXPECT_EQ(run.result, 1);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/core/StatsData.h"

namespace pbproto {
class Message;
}

namespace battle::testkit {

struct WholeBattleScript {
  std::int32_t seed = 1;
  // The map's duration; the battle times out after it.
  float seconds = 180;
  float frameDelta = 1.0f / 30;
  // Extra frames stepped after the decision (the screens' time), still paused.
  std::int32_t framesAfterEnd = 30;
  // Which card of each offer the player takes (its place, wrapped to the offer's size).
  std::int32_t cardPick = 0;
  // Per-frame digests cost a walk of the world; a benchmark turns them off.
  bool digests = true;
  // No display factory and no audio (nothing is made for the view layer).
  bool headless = false;
  // Sends each report and the end request to the game server as the session
  // would (the main connection); empty: they are only kept.
  std::function<void(const pbproto::Message&)> send;
};

struct WholeBattleRun {
  // The world's digest after every frame (empty when the script turned them off).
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
  // What the rules did over the battle.
  std::int32_t wallLevel = 0;
  std::int32_t cardsOffered = 0;
  std::int32_t cardsTaken = 0;
  // Skill ids each hero held at the end, in slot order, heroes in seat order.
  std::vector<std::vector<std::int32_t>> heroSkills;
  // Shots of the heroes' skills (the aura's included), of the aura alone, of the wall's skill.
  std::int64_t heroCasts = 0;
  std::int64_t auraCasts = 0;
  std::int64_t wallSkillCasts = 0;
  // Damage dealt to enemies through the damage rules.
  double totalDamage = 0;
  std::int32_t petsSummoned = 0;
  std::int64_t petCasts = 0;
  // Unit-frames spent under a buff: enemies burning, the wall under the enemies' fire,
  // heroes in the aura's attack bonus.
  std::int64_t enemyBurnFrames = 0;
  std::int64_t wallBurnFrames = 0;
  std::int64_t auraFrames = 0;
  double wallHPMax = 0;
  double wallHP = 0;
  // The battle's own figures at the end, and their line.
  StatsData stats;
  std::string statsLine;
};

WholeBattleRun RunWholeBattle(const WholeBattleScript& script);

}  // namespace battle::testkit
