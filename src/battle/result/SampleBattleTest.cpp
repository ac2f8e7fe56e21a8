// The sample battle of the packed test data, played by the battle's own rules: the demo
// account's section start data, the packed tables and the packed graph bundles.
#include "battle/testing/SampleBattle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/core/BattleEnums.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/graph/BattleGraphEvents.h"
#include "battle/graph/TaskRegistry.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "core/Log.h"
#include "core/testing/LogCapture.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/testing/TestPlayer.h"

namespace battle {
namespace {

std::string SourceDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return dir != nullptr ? dir : ".";
}

std::string Figures(const testkit::SampleBattleRun& r) {
  std::string casts;
  for (const auto& [id, n] : r.casts) casts += " " + std::to_string(id) + ":" + std::to_string(n);
  std::string buffs;
  for (const auto& [id, n] : r.buffFrames) buffs += " " + std::to_string(id) + ":" + std::to_string(n);
  return "result " + std::to_string(r.result) + " at " + std::to_string(r.time) + " s; waves " + std::to_string(r.waves) +
         ", enemies " + std::to_string(r.enemiesSpawned) + " spawned, " + std::to_string(r.enemiesKilled) + " killed, " +
         std::to_string(r.enemiesExpired) + " expired, " + std::to_string(r.enemiesAtWall) + " at the wall; shots " +
         std::to_string(r.shots) + "; casts" + casts + "; buff frames" + buffs + "; damage dealt " +
         std::to_string(r.damageDealt) + ", taken " + std::to_string(r.damageTaken) + "; wall " + std::to_string(r.wallHP) + "/" +
         std::to_string(r.wallHPMax);
}

template <class Counts, class Key>
std::int64_t Of(const Counts& counts, const Key& id) {
  const auto it = counts.find(id);
  return it == counts.end() ? 0 : it->second;
}

// The graphs' warnings: a graph cut after too many passes of one update (a state that never
// ends in an instant graph) says so there.
std::string GraphWarnings(const core::LogCapture& log) {
  std::string out;
  for (const core::LogCapture::Line& line : log.Lines())
    if (line.level == core::LogLevel::Warn && line.text.rfind("[Graph]", 0) == 0) out += line.text + "\n";
  return out;
}

std::string ErrorLines(const core::LogCapture& log) {
  std::string out;
  for (const core::LogCapture::Line& line : log.Lines())
    if (line.level == core::LogLevel::Error) out += line.text + "\n";
  return out;
}

struct SampleBattleTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(data.error().empty()) << data.error();
    // The death sound the drill graph preloads, as the client registers it.
    platform::AssetManager::Current().RegisterAsset("die1", std::make_shared<platform::AudioClip>("die1", 1.0f));
  }
  // Map 101 from the demo's section start, seed 11, with the graphs' engine stepped beside it.
  testkit::SampleBattleRun RunForest() {
    testkit::SampleBattleOptions options;
    options.seed = 11;
    options.player = &player;
    return testkit::RunSampleBattle(data, testkit::SampleSectionStartData(SourceDir(), 101), options);
  }
  // The engine the graphs' platform tasks (preloads, UI animations) are started on.
  platform::TestPlayer player;
  core::LogCapture log;
  testkit::SampleData data;
};

// Map 101 with the demo's line-up: waves of slimes and spitters walk to the wall, the archer's
// arrows (built-in shooter, graph hit) set them burning (graph tick), the mage's frost bolts
// (graph shooter) chill them, the wall's cannon (graph shooter) fires, the spitters' acid
// (graph enemy skill) eats at the wall, every enemy enters in a frenzy (its own graph), and the
// result check ends the battle with a win once every wave is dead.
TEST_F(SampleBattleTest, TheForestIsWonByTheDemoLineUp) {
  const BattleInitData init = testkit::SampleSectionStartData(SourceDir(), 101);
  ASSERT_EQ(init.heroList.size(), 2u);
  EXPECT_NE(init.heroList[0].heroId, init.heroList[1].heroId) << "two different heroes";
  EXPECT_GT(init.playerHPMax, 0) << "the wall's HP comes from the parameters and the heroes";
  testkit::SampleBattleOptions options;
  options.seed = 11;
  options.player = &player;
  const testkit::SampleBattleRun run = testkit::RunSampleBattle(data, init, options);
  ASSERT_TRUE(data.error().empty()) << data.error();
  SCOPED_TRACE(Figures(run));

  EXPECT_EQ(run.bundles, (std::vector<std::string>{"Common", "Wall1", "Hero07", "Hero08"}));
  EXPECT_EQ(run.result, 1);
  EXPECT_LT(run.time, 120.0f) << "won by clearing the waves, not by the clock";
  EXPECT_EQ(run.waves, 2);
  EXPECT_GT(run.enemiesSpawned, 10);
  // Every enemy leaves by dying: killed, or of old age when its life time runs out (a brood
  // spawn's), which the battle counts as no kill.
  EXPECT_EQ(run.enemiesKilled + run.enemiesExpired, run.enemiesSpawned);
  // Each enemy counted once, however often a removal before it moved it up the list.
  EXPECT_EQ(run.enemiesKilled, run.battleKills);
  EXPECT_GT(run.enemiesAtWall, 0) << "some enemies walked to the wall";
  EXPECT_EQ(run.heroes, 2);
  EXPECT_EQ(run.heroesWithSkills, 2);
  EXPECT_GT(Of(run.casts, 1001), 0) << "the archer's built-in shooter";
  EXPECT_GT(Of(run.casts, 1101), 0) << "the mage's graph shooter";
  EXPECT_GT(Of(run.casts, 9001), 0) << "the wall's graph cannon";
  EXPECT_GT(run.shots, 0);
  EXPECT_GT(run.damageDealt, 0);
  EXPECT_GT(Of(run.buffFrames, 3001), 0) << "burning enemies (the arrow's hit graph)";
  EXPECT_GT(Of(run.graphTicks, 3001), 0) << "the burn's tick graph ran";
  EXPECT_GT(Of(run.buffFrames, 3004), 0) << "chilled enemies (the frost bolt's hit debuff)";
  // The archer's star-1 card carries a mod row of the chill: the battle's copy of the chill
  // row lasts 1.5 s + 0.5 s, and the frost bolt's debuff lands with the copy's lifetime.
  const auto chill = run.buffDuration.find(3004);
  ASSERT_NE(chill, run.buffDuration.end());
  EXPECT_FLOAT_EQ(chill->second, 2.0f) << "the card's mod of the chill reached the landed buffs";
  EXPECT_GT(Of(run.buffFrames, 3006), 0) << "enemies in their frenzy (the enemy's own graph)";
  EXPECT_GT(Of(run.buffFrames, 501), 0) << "heroes under the start push's rally";
  EXPECT_GT(Of(run.buffFrames, 3005), 0) << "the wall in the spitters' acid (the enemy skill's graph)";
  EXPECT_GT(run.damageTaken, 0) << "enemies hit the wall";
  EXPECT_GT(run.wallHP, 0);
  EXPECT_EQ(run.raisedDecorations, 1) << "the map's banner ran its graph";
  EXPECT_EQ(log.ErrorCount(), 0u) << ErrorLines(log);
}

// The battle screen's pause panel held a few frames longer changes nothing of the fight: the device
// clock goes on through the pause, and the verifier's damage report it sends (and the samples the
// send empties) draws nothing from the fight's generators.
TEST_F(SampleBattleTest, TheForestPlaysTheSameHoweverLongItsPauseIsHeld) {
  std::vector<testkit::SampleBattleRun> runs;
  for (const std::int32_t frames : {1, 40, 400}) {
    testkit::SampleBattleOptions options;
    options.seed = 11;
    options.player = &player;
    options.pauseAt = 8;
    options.pauseFrames = frames;
    runs.push_back(testkit::RunSampleBattle(data, testkit::SampleSectionStartData(SourceDir(), 101), options));
    ASSERT_TRUE(data.error().empty()) << data.error();
  }
  for (std::size_t i = 1; i < runs.size(); ++i) {
    SCOPED_TRACE(Figures(runs[0]) + "\nagainst\n" + Figures(runs[i]));
    EXPECT_EQ(runs[i].result, runs[0].result);
    EXPECT_EQ(runs[i].frames, runs[0].frames);
    EXPECT_EQ(runs[i].time, runs[0].time);
    EXPECT_EQ(runs[i].shots, runs[0].shots);
    EXPECT_EQ(runs[i].enemiesKilled, runs[0].enemiesKilled);
    EXPECT_EQ(runs[i].damageDealt, runs[0].damageDealt);
    EXPECT_EQ(runs[i].damageTaken, runs[0].damageTaken);
  }
  EXPECT_EQ(log.ErrorCount(), 0u) << ErrorLines(log);
}

// Map 101's summoner lays brood spawns that live three seconds: on about half the seeds one or two
// of them outlive their life time and leave the field of old age, which the battle counts as no
// kill; the figures tell them from the kills, and every other enemy that left the list is one of the
// battle's kills. Which seed has an expiry follows the sample rows, so the seeds are tried in turn
// until one has, each checked on the way.
TEST_F(SampleBattleTest, TheForestsBroodSpawnsThatDieOfOldAgeAreNoKills) {
  bool expired = false;
  for (std::int32_t seed = 12; seed < 40 && !expired; ++seed) {
    testkit::SampleBattleOptions options;
    options.seed = seed;
    options.player = &player;
    const testkit::SampleBattleRun run = testkit::RunSampleBattle(data, testkit::SampleSectionStartData(SourceDir(), 101), options);
    ASSERT_TRUE(data.error().empty()) << data.error();
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + Figures(run));

    EXPECT_EQ(run.result, 1) << "still won";
    EXPECT_EQ(run.enemiesKilled + run.enemiesExpired, run.enemiesSpawned);
    EXPECT_EQ(run.enemiesKilled, run.battleKills) << "an enemy left the list without the battle's kill";
    expired = run.enemiesExpired > 0;
  }
  EXPECT_TRUE(expired) << "no brood spawn outlived its life time on any seed tried";
  EXPECT_EQ(log.ErrorCount(), 0u) << ErrorLines(log);
}

// Map 101's drill volley lands its hit debuffs on the enemies again while the last ones last:
// each stacking debuff gains layers up to its row's most (3) and no further, and the drill's
// rising and ringing shells stand in the enemies' way while they fly.
TEST_F(SampleBattleTest, TheForestsDebuffsStackToTheirMostAndItsShellsStandInTheEnemiesWay) {
  const testkit::SampleBattleRun run = RunForest();
  ASSERT_TRUE(data.error().empty()) << data.error();
  std::string layers;
  for (const auto& [id, n] : run.buffLayers) layers += " " + std::to_string(id) + ":" + std::to_string(n);
  SCOPED_TRACE("layers" + layers);

  EXPECT_EQ(run.result, 1) << "still won";
  const struct {
    std::int32_t buff;
    const char* what;
  } stacking[] = {{3102, "the shield"},
                  {3104, "the delayed mire"},
                  {3108, "the bullet mark"},
                  {3109, "the brand"},
                  {3118, "the borrowed attack"}};
  for (const auto& c : stacking) {
    const auto it = run.buffLayers.find(c.buff);
    ASSERT_NE(it, run.buffLayers.end()) << c.what << " never landed";
    EXPECT_GT(it->second, 1) << c.what << " gained no second layer";
    EXPECT_LE(it->second, 3) << c.what << " went past its row's most layers";
  }
  EXPECT_GT(run.obstacles, 0) << "no shell stood in the enemies' way";
  EXPECT_EQ(log.ErrorCount(), 0u) << ErrorLines(log);
}

// Map 101's chest bearer (a boss) drops a gold drop and a lucky chest round it; the chest opens
// where it lands and throws its two lucky cards, which fly to their heroes, while the resting
// drops fly to the wall. The drill's line pushes and its scatter pulls enemies, the volley's
// orbit and tether shots steer by their graphs, and the spitters shoot at the wall.
TEST_F(SampleBattleTest, TheForestsChestThrowsItsCardsToTheHeroesAndItsShotsSteerPushAndPull) {
  const testkit::SampleBattleRun run = RunForest();
  ASSERT_TRUE(data.error().empty()) << data.error();
  SCOPED_TRACE(Figures(run));

  EXPECT_EQ(run.result, 1) << "still won";
  EXPECT_EQ(Of(run.collections, 1105), 2) << "the bearer's chest and the drill's";
  EXPECT_GE(Of(run.collectionsGone, 1105), 1) << "no chest closed after it opened";
  // The drill drops one skill card of its own; each chest that opened threw two (its mass).
  EXPECT_GE(Of(run.collections, 1106), 1 + 2 * Of(run.collectionsGone, 1105));
  EXPECT_GE(Of(run.collectionsGone, 1106), 2) << "the bearer's chest's cards did not reach their heroes";
  EXPECT_GT(Of(run.collectionsGone, 1101), 0) << "the bearer's gold drop flew to the wall";
  EXPECT_GT(run.pushedEnemies, 0) << "no enemy was pushed or pulled";
  for (const char* kind : {"trace", "followStatus", "follow", "redirect", "moveAround", "moveTo"}) {
    EXPECT_GT(Of(run.steeredBullets, std::string(kind)), 0) << "no shot steered by its " << kind << " record";
  }
  EXPECT_GT(run.enemyShots, 0) << "the spitters shot nothing";
  EXPECT_EQ(log.ErrorCount(), 0u) << ErrorLines(log);
}

// Map 104, the siege: brutes that the line-up cannot stop break the wall, and the result
// check ends the battle with a loss. Its two warning markers raise the boss warning and the enemy
// alert while they stand (their death time) and take them back when they go, before the wall falls.
TEST_F(SampleBattleTest, TheSiegeIsLostWhenTheWallFalls) {
  const BattleInitData init = testkit::SampleSectionStartData(SourceDir(), 104);
  ASSERT_EQ(init.heroList.size(), 2u);
  testkit::SampleBattleOptions options;
  options.seed = 13;
  options.player = &player;
  const testkit::SampleBattleRun run = testkit::RunSampleBattle(data, init, options);
  ASSERT_TRUE(data.error().empty()) << data.error();
  SCOPED_TRACE(Figures(run));

  EXPECT_EQ(run.result, -1);
  EXPECT_LT(run.time, 90.0f) << "lost before the clock ran out";
  EXPECT_LE(run.wallHP, 0);
  EXPECT_GT(run.enemiesAtWall, 0);
  EXPECT_GT(run.damageDealt, 0) << "the heroes fought";
  EXPECT_EQ(run.mostBossAlerts, 1) << "the boss warning marker stood";
  EXPECT_EQ(run.mostEnemyAlerts, 1) << "the enemy alert marker stood";
  EXPECT_EQ(run.bossAlertsAtEnd, 0) << "the boss warning was taken back";
  EXPECT_EQ(run.enemyAlertsAtEnd, 0) << "the enemy alert was taken back";
  EXPECT_EQ(log.ErrorCount(), 0u) << ErrorLines(log);
}

// The tour's two maps together run every process class that has a factory and every graph task
// class (the battle's own, the list tasks and the general-purpose ones), through the sample rows
// and graphs alone: the figures of both battles name each of them.
TEST_F(SampleBattleTest, TheTwoMapsRunEveryProcessClassAndEveryGraphTask) {
  std::map<std::string, std::int64_t, std::less<>> processes;
  std::map<std::string, std::int64_t, std::less<>> tasks;
  std::map<std::int32_t, std::int64_t> starts;
  const struct {
    std::int32_t map;
    std::int32_t seed;
  } battles[] = {{101, 12}, {104, 13}};
  for (const auto& b : battles) {
    const BattleInitData init = testkit::SampleSectionStartData(SourceDir(), b.map);
    ASSERT_EQ(init.heroList.size(), 2u);
    testkit::SampleBattleOptions options;
    options.seed = b.seed;
    options.player = &player;
    const testkit::SampleBattleRun run = testkit::RunSampleBattle(data, init, options);
    ASSERT_TRUE(data.error().empty()) << data.error();
    for (const auto& [name, n] : run.processes) processes[name] += n;
    for (const auto& [name, n] : run.tasks) tasks[name] += n;
    for (const auto& [event, n] : run.graphStarts) starts[event] += n;
  }
  std::string missingProcesses;
  for (const ProcessClass& c : ProcessRegistry::Installed().Classes()) {
    if (c.make && processes.count(c.name) == 0) missingProcesses += " " + c.name;
  }
  // The map's parameter table has float members only, so these readers find no member by any name.
  const std::set<std::string> noMember = {tasks::kGraphTaskPrefix + "GetMapParameter<bool>",
                                          tasks::kGraphTaskPrefix + "GetMapParameter<int>",
                                          tasks::kGraphTaskPrefix + "GetMapParameter<string>"};
  std::string missingTasks;
  for (const std::string& name : graph::TaskRegistry::Installed().TypeNames()) {
    if (tasks.count(name) == 0 && noMember.count(name) == 0) missingTasks += " " + name;
  }
  EXPECT_EQ(missingProcesses, "") << "process classes that no record of the two battles took";
  EXPECT_EQ(missingTasks, "") << "graph tasks that no graph of the two battles ran";
  // The drillmaster's ward (a graph buff it casts on itself) answers the hits and the push it takes.
  for (const GameBuffEvent event : {GameBuffEvent::PostHurt, GameBuffEvent::PostPush}) {
    const std::int32_t value = static_cast<std::int32_t>(event);
    EXPECT_GT(Of(starts, value), 0) << "no graph start on " << GraphEventName(value);
  }
  EXPECT_EQ(GraphWarnings(log), "") << "every state of the graphs comes to an end";
  EXPECT_EQ(log.ErrorCount(), 0u) << ErrorLines(log);
}

}  // namespace
}  // namespace battle
