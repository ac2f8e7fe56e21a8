/*
 * Loads packed tables, reads start data from a JSON script, and plays one battle frame by frame
 * while counting what happens in it. SampleData fills the shared table registry and graph loading
 * state when constructed and clears them when destroyed, so it has to stay alive around the other
 * two steps. SampleSectionStartData turns script pushes into BattleInitData, and RunSampleBattle
 * combines both: it loads the map and graph bundles, builds the world and steps it. Sets and maps
 * keyed by RealUid collect units during the loop; their sizes and the world's closing figures fill
 * the SampleBattleRun before the harness is destroyed.
 */
#include "battle/testing/SampleBattle.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

#include "battle/core/Attribute.h"
#include "battle/core/BattleEnums.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleParameterCopy.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/core/RegistryBattleTables.h"
#include "battle/core/SkillData.h"
#include "battle/core/StatsData.h"
#include "battle/graph/BatFSMMapping.h"
#include "battle/graph/FSMBundleHelper.h"
#include "battle/graph/FSMHelper.h"
#include "battle/graph/GraphLoader.h"
#include "battle/skill/DamageHelper.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "config/ClientParameterRows.h"
#include "config/MapTable.h"
#include "config/Tables.h"
#include "core/Log.h"
#include "data/BinaryBundle.h"
#include "data/BundleFilesManager.h"
#include "data/Table.h"
#include "data/TableManager.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "net/messages/battle.pb.h"
#include "platform/engine/Player.h"
#include "platform/tasks/Task.h"

namespace battle::testkit {

namespace detail_SampleBattle {

// A file that cannot be opened gives an empty vector, just as an empty file does. The callers that
// need content detect this through `raw.empty()` or a failed JSON parse.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An enemy as a frame left it: dead or not, with HP left or not, whether it had a life time, and
// what was left of that (the record's `duration`, counted down to 0 or below by its old age).
struct EnemySeen {
  bool dead = false;
  bool hpLeft = true;
  bool lifeTime = false;
  float duration = 0;
};

// An unset variable means the working folder. One that is set but empty comes back empty, which
// also leaves the paths built on it relative.
std::string EnvDir(const char* name) {
  const char* dir = std::getenv(name);
  return dir != nullptr ? dir : ".";
}

// The graph bundles as the demo's asset package publishes them: the packer's "data_<name>"
// files of the build tree's testdata folder.
class FolderGraphBundles final : public IGraphBundleSource {
 public:
  explicit FolderGraphBundles(std::filesystem::path folder) : folder_(std::move(folder)) {}
  bool HasAsset(std::string_view assetName) override {
    // "data_data" holds the tables, not a graph, so it is refused although it has the prefix.
    // Names shorter than five characters are fine here: substr clips its length and the comparison
    // fails.
    return assetName.substr(0, 5) == "data_" && assetName != "data_data" &&
           std::filesystem::is_regular_file(folder_ / std::string(assetName));
  }
  std::optional<std::vector<std::uint8_t>> LoadAsset(std::string_view assetName) override {
    if (!HasAsset(assetName)) return std::nullopt;
    return ReadFile(folder_ / std::string(assetName));
  }

 private:
  std::filesystem::path folder_;
};

// Counts the frame for each buff the unit holds, keeps the longest lifetime of its records, and
// keeps the most ticks each of its graph buffs counted so far ("ticks" in the buff's value
// store), by owner and buff.
void CountBuffs(const Actor& actor, SampleBattleRun& run, std::map<std::pair<std::int32_t, std::int32_t>, int>& ticks) {
  if (!actor.buffList) return;
  // A unit can hold several records with the same buff id. The set makes them count as one
  // unit-frame, while duration, layers and ticks are still compared record by record.
  std::set<std::int32_t> seen;
  for (int i = 0; i < actor.buffList->Count(); ++i) {
    const BuffData& buff = actor.buffList->GetRawBuffer()[i];
    seen.insert(buff.id);
    // emplace leaves an existing entry alone, so a later record can only raise it: durations 5, 3
    // and 8 leave 8.
    const auto [it, added] = run.buffDuration.emplace(buff.id, buff.duration);
    if (!added) it->second = std::max(it->second, buff.duration);
    std::int32_t& layers = run.buffLayers[buff.id];
    layers = std::max(layers, buff.count);
    if (buff.mapping) {
      // The highest value is kept, not a sum, because the same counter is read again on every
      // frame. It also survives the buff's removal, so the total can be formed after the loop.
      int& most = ticks[{actor.uid.RealUid(), buff.id}];
      most = std::max(most, buff.mapping->GetValue<int>("ticks"));
    }
  }
  for (std::int32_t id : seen) ++run.buffFrames[id];
}

// Adds to the totals, so units sharing a skill id are summed. Call it once per unit and run;
// calling it per frame would add the same castCount again and again.
void AddCasts(const Actor& actor, std::map<std::int32_t, std::int64_t>& casts) {
  if (!actor.skilList) return;
  for (int i = 0; i < actor.skilList->Count(); ++i) {
    const SkillData& s = actor.skilList->GetRawBuffer()[i];
    casts[s.id] += s.castCount;
  }
}

}  // namespace detail_SampleBattle

// The members are built on one another: the files manager takes the bundle, the table manager
// takes the files. Their declaration order in the class makes them go away in reverse, users
// first.
SampleData::SampleData()
    : folder_((std::filesystem::path(detail_SampleBattle::EnvDir("CLIENT_BINARY_DIR")) / "testdata").string()),
      bundle_(std::make_unique<data::BinaryBundle>("Default", true)) {
  // The registry is shared by the process, so rows loaded earlier would otherwise mix with the
  // packed ones.
  for (data::Table<>* t : config::Tables::Get().AllTables) t->Unload();
  const std::vector<std::uint8_t> raw = detail_SampleBattle::ReadFile(std::filesystem::path(folder_) / "data_data");
  // On this early return `files_` and `manager_` stay null. Check error() before calling Files(),
  // which dereferences its pointer; LoadMap tests for the null itself.
  if (raw.empty()) {
    error_ = "no packed data bundle " + folder_ + "/data_data (set CLIENT_BINARY_DIR to the build folder)";
    return;
  }
  bundle_->LoadBin("data_data", raw, true);
  files_ = std::make_unique<data::BundleFilesManager>(*bundle_);
  files_->Init("unused", true);
  manager_ = std::make_unique<data::TableManager>(*files_);
  manager_->Init(config::Tables::Get().AllTables);
  // The battle's tables, and the client parameters, whose rows fill the parameter fields.
  for (const data::Table<>* t : RegistryBattleTables::SourceTables()) manager_->TryLoadTable(typeid(*t));
  manager_->TryLoadTable(typeid(config::ClientParameterRows));
  // Has to follow the ClientParameterRows load above, since it copies the values those rows
  // supply.
  CopyBattleParameters(parameters_);
  // Graph files are read through this manager's named bundles, in the form the parameters say.
  FSMHelper::ResetProcessState();
  graph::JSONSerializer::FlushMem();
  // Comes after the two resets, so that the environment set up for these files is not cleared
  // again.
  FSMHelper::InitEnv(*files_);
}

bool SampleData::LoadMap(std::int32_t mapId) {
  // Without a manager the constructor has failed, and its message in `error_` is kept as the
  // reason.
  if (!manager_) return false;
  const config::Map* row = config::MapTable::Instance().IsLoaded() ? config::MapTable::Instance().Get(mapId) : nullptr;
  if (!row) {
    error_ = "no packed Map row " + std::to_string(mapId);
    return false;
  }
  // The bundle is in memory: the load completes without a frame.
  platform::Task<> load = manager_->LoadNests(const_cast<config::Map*>(row), false);
  // A finished task alone is not enough: the wave table must also be present on the row before the
  // map counts as loaded.
  if (!load.IsCompleted() || !row->LoadedWaveTable()) {
    error_ = "the nested tables of map " + std::to_string(mapId) + " did not load";
    return false;
  }
  return true;
}

// The shared graph state and tables are cleared in the body, while the bundle and both managers
// still exist; members are destroyed only after it. The provider is set to null so the loader
// keeps none beyond this object's life.
SampleData::~SampleData() {
  FSMHelper::ResetProcessState();
  graph::JSONSerializer::FlushMem();
  graph::GraphLoader::SetProvider(nullptr);
  for (data::Table<>* t : config::Tables::Get().AllTables) t->Unload();
}

BattleInitData SampleSectionStartData(const std::string& sourceDir, std::int32_t mapId) {
  using nlohmann::json;
  BattleInitData init;
  init.battleType = pbproto::BattleType::BattleSection;
  init.param1 = mapId;
  init.playerHPPercent = 1.0;
  // This parameter field is filled from the packed rows, so a SampleData must have been
  // constructed before this function is called.
  init.playerHPMax = config::ClientParameterTable::DefaultPlayerHPMax;
  const std::filesystem::path path = std::filesystem::path(sourceDir) / "testdata" / "server" / "session.json";
  const std::vector<std::uint8_t> text = detail_SampleBattle::ReadFile(path);
  // With the last argument false, a syntax error yields a discarded value instead of an exception.
  // Empty text from a missing file ends up in the same branch.
  const json script = json::parse(text.begin(), text.end(), nullptr, false);
  if (script.is_discarded() || !script.contains("answers")) {
    core::Log::Error("[SampleBattle] " + path.string() + " is no server script");
    return init;
  }
  std::vector<json> seated;
  for (const json& answer : script["answers"]) {
    for (const json& push : answer.value("pushes", json::array())) {
      const std::string message = push.value("message", std::string());
      const json& fields = push.contains("fields") ? push["fields"] : json::object();
      // Only initial hero lists count, and seat 0 means not seated. Heroes are gathered from every
      // matching push, so a hero listed in two of them would appear twice.
      if (message == "HeroNotify" && fields.value("isInit", false)) {
        for (const json& hero : fields.value("infoList", json::array()))
          if (hero.value("Seat", 0) != 0) seated.push_back(hero);
      } else if (message == "BattleStartNotify" && fields.value("battleType", std::string()) == "BattleSection" &&
                 fields.value("param1", 0) == mapId && answer.value("request", std::string()) == "BattleStartRequest") {
        // The push must match the battle type, the map and the request it answers. If several do,
        // the last one wins, because each assignment replaces the earlier values.
        init.battleUid = fields.value("battleUid", std::string());
        init.dropRandSeed = fields.value("dropRandSeed", 0);
        init.skillList = fields.value("skillList", std::vector<std::int32_t>{});
        init.msgBuffList = fields.value("buffList", std::vector<std::int32_t>{});
      }
    }
  }
  // Seats 3, 1, 2 become 1, 2, 3. Heroes with equal seats keep their script order, so the hero
  // list is the same on each read.
  std::stable_sort(seated.begin(), seated.end(),
                   [](const json& a, const json& b) { return a.value("Seat", 0) < b.value("Seat", 0); });
  for (const json& hero : seated) {
    BattleHeroInfo entry;
    entry.heroId = hero.value("HeroID", 0);
    entry.star = hero.value("Star", 0);
    entry.grade = hero.value("Grade", 0);
    entry.level = hero.value("Level", 0);
    entry.force = hero.value("Force", 0);
    entry.uid = hero.value("HeroUid", std::string());
    entry.attribute = std::make_shared<Attribute>();
    for (const json& a : hero.value("Attributes", json::array())) {
      const std::int32_t type = a.value("Type", -1);
      // The type is used as an array index, so HasSlot filters it first. An entry without a Type
      // reads as -1.
      if (Attribute::HasSlot(type)) entry.attribute->values[static_cast<std::size_t>(type)] = a.value("Value", 0.0);
    }
    // Must run after the attributes are filled and before `entry` is moved away. A default of 1000
    // and heroes with 200 and 300 HPMax give the wall 1500.
    init.playerHPMax += (*entry.attribute)[AttributeType::HPMax];
    init.heroList.push_back(std::move(entry));
  }
  return init;
}

SampleBattleRun RunSampleBattle(SampleData& data, const BattleInitData& init, const SampleBattleOptions& options) {
  using namespace detail_SampleBattle;
  SampleBattleRun run;
  // A map that does not load gives a default run, with result 0 and no frames; the reason is in
  // data.error().
  if (!data.LoadMap(init.param1)) return run;
  const std::shared_ptr<const IBattleTables> tables = RegistryBattleTables::Current();

  // The scene start: the graph bundles from the package, then the world.
  FolderGraphBundles package(data.Folder());
  // The folder answers each load at once, so the task has ended when it returns.
  platform::Task<std::vector<std::string>> bundles = FSMBundleHelper::LoadFSMs(init, *tables, data.Files(), package);
  if (bundles.IsCompleted()) run.bundles = bundles.Result();

  const BattleHooks& hooks = BattleHooks::Installed();
  const ProcessRegistry& processes = ProcessRegistry::Installed();
  BattleWorldBuilder builder;
  builder.Seed(options.seed);
  if (options.headless) builder.Headless();
  builder.ReadTables(tables);
  // The installed hooks are copied into the builder's, replacing what it had set up itself.
  builder.Hooks([&hooks](BattleHooks& h) { h = hooks; });
  builder.Processes(processes);
  const BattleClientParameters parameters = data.Parameters();
  builder.Parameters([&parameters](BattleClientParameters& p) { p = parameters; });
  builder.Init([&init](BattleInitData& d) {
    // The start data replaces the whole struct, so the builder's own sources are saved first and
    // put back afterwards.
    BattleSources sources = d.sources;
    d = init;
    d.sources = sources;
  });
  BattleHarness h = builder.Build();
  BattleWorld& w = *h.world;
  // Systems are started before the first Step, and the wall HP used as the baseline below is read
  // after that start.
  h.StartSystems();

  // Sets, not counters, because a unit is met again on each frame it spends on a list.
  std::set<std::int32_t> enemies, atWall, bullets, obstacles, pushed, enemyShots;
  // The enemies on the list after the last frame, as they stood then.
  std::map<std::int32_t, EnemySeen> alive;
  std::map<std::string, std::set<std::int32_t>, std::less<>> steered;
  // Units are told apart by their uid without its slot (RealUid): a removal moves the list's last
  // record into the freed slot and changes its uid's slot, and the same unit must not count twice.
  // Collections on the field by uid, with their Npc id.
  std::map<std::int32_t, std::int32_t> collections, collectionsBefore;
  std::map<std::pair<std::int32_t, std::int32_t>, int> ticks;
  // The division is cut to whole frames: 10 seconds at 0.3 give 33. If this limit ends the loop,
  // `result` is still 0.
  const std::int32_t maxFrames = static_cast<std::int32_t>(options.maxSeconds / options.frameDelta);
  double lastWallHP = w.player().actor.hp.val;
  bool paused = false;
  for (std::int32_t frame = 0; frame < maxFrames && w.result == 0; ++frame) {
    // `paused` stays true after the pause, so it is taken once even though the battle time remains
    // past `pauseAt`.
    if (options.pauseFrames > 0 && !paused && w.time >= options.pauseAt) {
      paused = true;
      w.Pause();
      // These steps advance neither `frame` nor `run.frames`, so a pause does not use up the frame
      // limit.
      for (std::int32_t held = 0; held < options.pauseFrames; ++held) {
        h.Step(options.frameDelta);
        if (options.player) options.player->Step(options.frameDelta);
      }
      w.Resume();
    }
    h.Step(options.frameDelta);
    if (options.player) options.player->Step(options.frameDelta);
    ++run.frames;
    const Actor& wall = w.player().actor;
    // Only drops are added and healing is not subtracted: 100, 80, 90, 70 counts as 40 lost. A
    // drop and a heal within one frame show up only as their net change.
    if (wall.hp.val < lastWallHP) run.damageTaken += lastWallHP - wall.hp.val;
    lastWallHP = wall.hp.val;
    run.mostBossAlerts = std::max(run.mostBossAlerts, w.alertBoss);
    run.mostEnemyAlerts = std::max(run.mostEnemyAlerts, w.alertEnemy);
    run.bossAlertsAtEnd = w.alertBoss;
    run.enemyAlertsAtEnd = w.alertEnemy;
    // With counting off, the unit and buff figures gathered below stay empty, while frames, wall
    // damage and alerts above are still kept.
    if (!options.count) continue;
    std::map<std::int32_t, EnemySeen> now;
    for (int i = 0; i < w.enemyList.Count(); ++i) {
      const NpcEntity& enemy = w.enemyList.GetRawBuffer()[i];
      const auto before = alive.find(enemy.uid.RealUid());
      // The flag is carried over from the previous frame, because a duration that has counted down
      // to 0 would otherwise look like an enemy that never had a life time.
      const bool lifeTime = enemy.duration > 0 || (before != alive.end() && before->second.lifeTime);
      now[enemy.uid.RealUid()] = EnemySeen{enemy.actor.status.IsDead(), enemy.actor.hp.val > 0, lifeTime, enemy.duration};
      enemies.insert(enemy.uid.RealUid());
      // The small margin absorbs float error in the stopping position. With the wall at y = 1 and
      // a half height of 0.5, an enemy at 1.505 counts as having reached it.
      if (enemy.actor.body.pos.y <= wall.body.pos.y + parameters.DefaultPlayerHalfHeight + 0.01f)
        atWall.insert(enemy.uid.RealUid());
      CountBuffs(enemy.actor, run, ticks);
    }
    // An enemy gone from the list died: of old age when its life time ran out with HP left (one
    // left alive with less than a frame of it expired in this frame, before any hit could count),
    // else killed. Such an enemy without a death time leaves in the frame it dies in, unseen dead.
    for (const auto& [uid, seen] : alive) {
      if (now.count(uid) != 0) continue;
      // With a delta of 0.033, an enemy last seen alive with 0.02 left gives -0.013 and counts as
      // expired. One seen dead with 0.5 left counts as killed.
      const float lifeLeft = seen.dead ? seen.duration : seen.duration - options.frameDelta;
      if (seen.hpLeft && seen.lifeTime && lifeLeft <= 0) {
        ++run.enemiesExpired;
      } else {
        ++run.enemiesKilled;
      }
    }
    // Replaced only after the comparison above, which needs the previous frame. Enemies still
    // listed when the loop ends count neither as killed nor as expired.
    alive = std::move(now);
    for (int i = 0; i < w.heroBulletList.Count(); ++i) {
      const BulletEntity& b = w.heroBulletList.GetRawBuffer()[i];
      bullets.insert(b.uid.RealUid());
      if (HasFlag(b.tags, config::BulletTag::Obstacle) || HasFlag(b.tags, config::BulletTag::ObstacleCircle))
        obstacles.insert(b.uid.RealUid());
    }
    for (int i = 0; i < w.enemyList.Count(); ++i) {
      const NpcEntity& enemy = w.enemyList.GetRawBuffer()[i];
      if (enemy.actor.push.speed > 0) pushed.insert(enemy.uid.RealUid());
    }
    for (int i = 0; i < w.heroBulletList.Count(); ++i) {
      const BulletEntity& b = w.heroBulletList.GetRawBuffer()[i];
      const Actor& a = b.actor;
      // The tests are independent, so a bullet under two kinds of movement is entered in both, but
      // once in each.
      if (b.trace.target > 0) steered["trace"].insert(b.uid.RealUid());
      if (a.followStatus.targetUID > 0) steered["followStatus"].insert(b.uid.RealUid());
      if (a.follow.targetUID > 0) steered["follow"].insert(b.uid.RealUid());
      if (a.redirect.targetUID > 0) steered["redirect"].insert(b.uid.RealUid());
      if (a.moveAround.enable) steered["moveAround"].insert(b.uid.RealUid());
      if (a.moveTo.method != MoveToMethod::None) steered["moveTo"].insert(b.uid.RealUid());
    }
    for (int i = 0; i < w.enemyBulletList.Count(); ++i) enemyShots.insert(w.enemyBulletList.GetRawBuffer()[i].uid.RealUid());
    // The swap turns the last frame's map into the "before" side, and the clear empties the older
    // one for refilling.
    collectionsBefore.swap(collections);
    collections.clear();
    for (int i = 0; i < w.collectionList.Count(); ++i) {
      const NpcEntity& c = w.collectionList.GetRawBuffer()[i];
      collections[c.uid.RealUid()] = c.npcId;
      if (collectionsBefore.count(c.uid.RealUid()) == 0) ++run.collections[c.npcId];
    }
    // The record has already left the list here, so its Npc id comes from the map kept from the
    // frame before.
    for (const auto& [uid, npcId] : collectionsBefore)
      if (collections.count(uid) == 0) ++run.collectionsGone[npcId];
    for (int i = 0; i < w.heroList.Count(); ++i) CountBuffs(w.heroList.Ref(i).actor, run, ticks);
    CountBuffs(wall, run, ticks);
  }
  run.pushedEnemies = static_cast<std::int32_t>(pushed.size());
  run.enemyShots = static_cast<std::int32_t>(enemyShots.size());
  for (const auto& [kind, uids] : steered) run.steeredBullets[kind] = static_cast<std::int32_t>(uids.size());
  // Sums the per-unit maxima by buff id: two units that reached 4 and 6 ticks of the same buff
  // give 10.
  for (const auto& [key, n] : ticks) run.graphTicks[key.second] += n;
  run.result = w.result;
  run.time = w.time;
  run.waves = w.currentMaxWave;
  run.enemiesSpawned = static_cast<std::int32_t>(enemies.size());
  run.enemiesAtWall = static_cast<std::int32_t>(atWall.size());
  run.shots = static_cast<std::int32_t>(bullets.size());
  run.obstacles = static_cast<std::int32_t>(obstacles.size());
  for (int i = 0; i < w.heroList.Count(); ++i) {
    const HeroEntity& hero = w.heroList.Ref(i);
    // Entries without a positive hero id are not counted as heroes, and their casts are left out.
    if (hero.heroId <= 0) continue;
    ++run.heroes;
    bool withProcess = false;
    if (hero.actor.skilList) {
      // The flag is or-ed over all skills, so a hero with several processes still adds one to
      // heroesWithSkills.
      for (int k = 0; k < hero.actor.skilList->Count(); ++k) withProcess |= hero.actor.skilList->Ref(k).process != nullptr;
    }
    run.heroesWithSkills += withProcess ? 1 : 0;
    AddCasts(hero.actor, run.casts);
  }
  AddCasts(w.player().actor, run.casts);
  for (int i = 0; i < w.petList.Count(); ++i) {
    const NpcEntity& pet = w.petList.GetRawBuffer()[i];
    if (pet.mapping && pet.mapping->GetValue<int>("raised") == 1) ++run.raisedDecorations;
  }
  // Without a damage record the total is 0; the `stats` figures below likewise keep their defaults
  // when there are none.
  run.damageDealt = w.damage ? w.damage->totalDamage : 0;
  run.wallHPMax = w.player().actor.hp.max;
  run.wallHP = w.player().actor.hp.val;
  if (w.stats) {
    run.processes = w.stats->processes;
    run.tasks = w.stats->tasks;
    run.graphStarts = w.stats->graphStarts;
    run.battleKills = w.stats->enemiesKilled;
  }
  // Comes last because the figures above are read through `w`, which refers to the harness's
  // world.
  h.Destroy();
  return run;
}

}  // namespace battle::testkit
