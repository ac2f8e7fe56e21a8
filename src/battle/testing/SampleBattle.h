// The sample battle as the build packed it: the sample tables of testdata/tables (the data
// bundle "testdata/data_data" of the build tree, CLIENT_BINARY_DIR or the working folder) in
// the table registry with every map's nested tables, the client parameters from their rows,
// and the behaviour-graph bundles ("testdata/data_Common", "data_Wall1", "data_Hero07", ...)
// loaded through FSMBundleHelper::LoadFSMs as the battle scene loads them from the asset
// package. A run builds the world from the given start data on the installed hooks and process
// classes and steps its systems frame by frame until the result check ends the battle.
//
//   battle::testkit::SampleData data;                   // error() says what is missing
//   battle::BattleInitData init = battle::testkit::SampleSectionStartData(data, 101);
//   battle::testkit::SampleBattleRun run = battle::testkit::RunSampleBattle(data, init, {});
//   EXPECT_EQ(run.result, 1);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleClientParameters.h"
#include "battle/core/BattleInitData.h"

namespace data {
class BinaryBundle;
class BundleFilesManager;
class TableManager;
}  // namespace data

namespace platform {
class Player;
}  // namespace platform

namespace battle::testkit {

class SampleData {
 public:
  // Unloads every registered table first and loads the packed ones; each graph bundle is
  // loaded by the run that needs it.
  SampleData();
  ~SampleData();
  SampleData(const SampleData&) = delete;
  SampleData& operator=(const SampleData&) = delete;

  // Empty when everything loaded.
  const std::string& error() const { return error_; }
  // The battle parameters from the packed ClientParameter rows.
  const BattleClientParameters& Parameters() const { return parameters_; }
  // The build tree's "testdata" folder.
  const std::string& Folder() const { return folder_; }
  data::BundleFilesManager& Files() { return *files_; }
  // Loads the nested tables of the Map row `mapId` (as the scene start does); false, with
  // error() set, when there is no such row or they do not load.
  bool LoadMap(std::int32_t mapId);

 private:
  std::string folder_;
  std::string error_;
  BattleClientParameters parameters_;
  std::unique_ptr<data::BinaryBundle> bundle_;
  std::unique_ptr<data::BundleFilesManager> files_;
  std::unique_ptr<data::TableManager> manager_;
};

// The start data of the demo account's section battle on `mapId` as the battle data node makes
// it from the local server's scripts (testdata/server/session.json under `sourceDir`): the seated
// heroes in seat order with their attributes, the wall's HP (DefaultPlayerHPMax plus the heroes'
// HPMax), the start push's skills and buffs. Empty hero list (and the reason logged) when the
// script does not read.
BattleInitData SampleSectionStartData(const std::string& sourceDir, std::int32_t mapId);

struct SampleBattleOptions {
  std::int32_t seed = 1;
  float frameDelta = 1.0f / 30;
  // Battle seconds at most (the map's own duration ends it before).
  float maxSeconds = 200;
  // No display factory and no audio.
  bool headless = false;
  // Per-frame bookkeeping of units and buffs (a benchmark turns it off).
  bool count = true;
  // An engine stepped beside the battle by each frame's delta, for what the battle starts on the
  // frame loop (delayed calls, platform tasks); none by default.
  platform::Player* player = nullptr;
  // A pause taken once battle time reaches `pauseAt` and held for `pauseFrames` frames, as the
  // battle screen's pause panel holds it: the device clock and the engine step on meanwhile (none
  // when `pauseFrames` is 0). The held frames are not counted in the run's frames.
  float pauseAt = 0;
  std::int32_t pauseFrames = 0;
};

struct SampleBattleRun {
  std::int32_t result = 0;
  float time = 0;
  std::int32_t frames = 0;
  // The graph bundles the start loaded, in load order.
  std::vector<std::string> bundles;
  std::int32_t waves = 0;
  std::int32_t enemiesSpawned = 0;
  // Enemies that left the list when their life time (the Npc row's Duration) ran out: the battle
  // counts no kill for them and nothing drops.
  std::int32_t enemiesExpired = 0;
  // Enemies that left the list otherwise (their HP ran out).
  std::int32_t enemiesKilled = 0;
  // Enemies that stood at the wall's line.
  std::int32_t enemiesAtWall = 0;
  // Bullets of the player's side seen in flight.
  std::int32_t shots = 0;
  // Shots (cast counts) by skill id, of the heroes and of the wall.
  std::map<std::int32_t, std::int64_t> casts;
  // Unit-frames under a buff, by buff id (heroes, the wall and enemies).
  std::map<std::int32_t, std::int64_t> buffFrames;
  // The longest lifetime a record of each buff was given, by buff id.
  std::map<std::int32_t, float> buffDuration;
  // The most layers a record of each buff held at once, by buff id (its stack rule at work).
  std::map<std::int32_t, std::int32_t> buffLayers;
  // Bullets of the player's side in flight that enemies walk around (Obstacle) or cannot leave
  // (ObstacleCircle).
  std::int32_t obstacles = 0;
  // Interval events counted by graph buffs ("ticks" in their value store), by buff id.
  std::map<std::int32_t, std::int64_t> graphTicks;
  double damageDealt = 0;
  // The most warning markers up at once (the world's `alertBoss` and `alertEnemy`), and the counts
  // the battle ended with.
  std::int32_t mostBossAlerts = 0;
  std::int32_t mostEnemyAlerts = 0;
  std::int32_t bossAlertsAtEnd = 0;
  std::int32_t enemyAlertsAtEnd = 0;
  // HP the wall lost.
  double damageTaken = 0;
  double wallHPMax = 0;
  double wallHP = 0;
  // The map decorations whose graph ran its start ("raised" set in their value store).
  std::int32_t raisedDecorations = 0;
  // The world's figures of the process classes its records took and the graph task classes that
  // ran (StatsData::processes, StatsData::tasks).
  std::map<std::string, std::int32_t, std::less<>> processes;
  std::map<std::string, std::int32_t, std::less<>> tasks;
  // Graph starts that ran, by event value (StatsData::graphStarts).
  std::map<std::int32_t, std::int32_t> graphStarts;
  // The kills the battle counted itself (StatsData::enemiesKilled).
  std::int32_t battleKills = 0;
  // Heroes made, and those holding at least one skill with a process.
  std::int32_t heroes = 0;
  std::int32_t heroesWithSkills = 0;
  // Enemies seen under a push (a bullet's push or pull, a graph's push task).
  std::int32_t pushedEnemies = 0;
  // Bullets of the enemies' side seen in flight.
  std::int32_t enemyShots = 0;
  // Player bullets seen steered by each of their movement records: "trace", "followStatus",
  // "follow", "redirect", "moveAround", "moveTo".
  std::map<std::string, std::int32_t, std::less<>> steeredBullets;
  // Collections (drops, chests, skill cards) seen, and those that left the field (picked up or
  // gone), by Npc id.
  std::map<std::int32_t, std::int32_t> collections;
  std::map<std::int32_t, std::int32_t> collectionsGone;
};

SampleBattleRun RunSampleBattle(SampleData& data, const BattleInitData& init, const SampleBattleOptions& options);

}  // namespace battle::testkit
