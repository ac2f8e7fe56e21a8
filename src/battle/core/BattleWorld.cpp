/*
 * Builds a battle from its init data and table rows, then serves lookups by uid, pause requests,
 * time queries and a digest of its state. Init runs once in a fixed order (sources, map,
 * processes, wall, heroes, skill cards, final hooks), because later steps read what earlier ones
 * stored, chiefly in the map data. Hooks do much of the creating of units and skills, and a step
 * whose hook is unset is skipped or given a default. Uid lookups search typed entity lists and, on
 * a miss, return a freshly reset empty record that is shared, so a caller should not keep that
 * reference across further lookups.
 */
#include "battle/core/BattleWorld.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "battle/core/ActorHelper.h"
#include "battle/core/BattleDisplay.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleTables.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/core/StateDigest.h"
#include "battle/core/StatsData.h"
#include "battle/core/TimeHelper.h"
#include "battle/modes/BattleSetting.h"
#include "battle/skill/DamageHelper.h"
#include "core/Log.h"
#include "net/messages/battle.pb.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace battle {

namespace detail_BattleWorld {
// A non-owning handle on a process-wide object that outlives every world.
template <class T>
std::shared_ptr<const T> Borrow(T& object) {
  // The aliasing constructor with an empty owner yields a pointer that holds the address but no
  // control block, so dropping the last copy deletes nothing. The object must therefore outlive
  // every copy.
  return std::shared_ptr<const T>(std::shared_ptr<const T>(), &object);
}

const platform::DeviceClock& MachineClock() {
  static const platform::SystemDeviceClock clock;
  return clock;
}

void DigestVector2(StateDigest& d, platform::Vector2 v) { d.Add(v.x).Add(v.y); }
}  // namespace detail_BattleWorld

BattleWorld::BattleWorld(BattleServices services)
    : playerList(1, &PlayerEntity::Reset),
      heroList(8, &HeroEntity::Reset, &HeroEntity::Reindex),
      enemyList(512, &NpcEntity::Reset, &NpcEntity::Reindex, &NpcEntity::Recycle),
      collectionList(256, &NpcEntity::Reset, &NpcEntity::Reindex, &NpcEntity::Recycle),
      petList(32, &NpcEntity::Reset, &NpcEntity::Reindex, &NpcEntity::Recycle),
      heroBulletList(64, &BulletEntity::Reset, &BulletEntity::Reindex, &BulletEntity::Recycle),
      enemyBulletList(128, &BulletEntity::Reset, &BulletEntity::Reindex, &BulletEntity::Recycle),
      itemDropList(64),
      tables_(std::move(services.tables)),
      display_(std::move(services.display)),
      audio_(std::move(services.audio)),
      parameters_(std::move(services.parameters)),
      hooks_(std::move(services.hooks)),
      processes_(std::move(services.processes)) {
  using detail_BattleWorld::Borrow;
  if (!tables_) tables_ = std::make_shared<EmptyBattleTables>();
  // The world gets its own parameter object built from the current values, instead of sharing the
  // current one.
  if (!parameters_) parameters_ = std::make_shared<BattleClientParameters>(BattleClientParameters::Current());
  if (!hooks_) hooks_ = Borrow(BattleHooks::Installed());
  if (!processes_) processes_ = Borrow(ProcessRegistry::Installed());
  // Defaults only: InitSources replaces either source when the init data brings its own.
  engineRandom_ = EngineRandom::Shared();
  globalRandom_ = PlatformRandom::Global();
  // Seed 0 merely keeps the pointer non-null until InitSources installs the battle's real source.
  random = std::make_shared<PlatformRandom>(0);
  globalProcessList.reserve(128);
  petBuffList.reserve(16);
  stats = std::make_shared<StatsData>();
}

BattleWorld::~BattleWorld() {
  // Readers that outlive the world see it gone before any of its parts is torn down.
  ExpireWeakReferences();
}

// ---- set-up ---------------------------------------------------------------

void BattleWorld::InitSources(const BattleInitData& initData) {
  // The clock goes in first because the fallback seed further down is read through it.
  const BattleSources& s = initData.sources;
  clock_ = s.deviceClock;
  if (s.engineRandom) engineRandom_ = s.engineRandom;
  if (s.globalRandom) globalRandom_ = s.globalRandom;
  newRandom_ = s.newRandom;
  if (s.random) {
    random = s.random;
  } else {
    // Without a given seed the clock supplies one: the cast through uint32 keeps the low 32 bits
    // of the millisecond count, so 4294967301 ms (2^32 + 5) gives seed 5. Such a battle draws
    // differently on each start; a repeatable one must pass randomSeed or its own random source.
    const std::int32_t seed = s.randomSeed ? *s.randomSeed : static_cast<std::int32_t>(static_cast<std::uint32_t>(UnixTimeMS()));
    random = std::make_shared<PlatformRandom>(seed);
  }
  // Both drop generators start from the same seed, apart from the battle's main random source.
  tsRandom.Initialize(initData.dropRandSeed);
  tsRandomFake.Initialize(initData.dropRandSeed);
}

// Starts the battle. The numbered steps depend on one another: the map needs the battle type and
// param1, the wall needs the map's position, skills and buffs, and the skill cards come after the
// heroes. Move a step only after checking what it reads.
void BattleWorld::Init(const BattleInitData& initData) {
  if (initialised_) {
    core::Log::Error("[Battle] Init called twice; the world keeps its first start");
    return;
  }
  // Set before the work begins, so a hook that calls Init again during set-up is turned away as
  // well.
  initialised_ = true;
  const BattleHooks& hooks = Hooks();

  // 1.
  isIniting = true;
  showDamageHud = initData.showDamageHUD;
  if (hooks.ClearSkinChannel) hooks.ClearSkinChannel(*this);
  // A hook may be absent or return null; the plain AutoBattleData covers both cases, since Start
  // is called on it further down without a check.
  autoBattleData = hooks.CreateAutoBattleData ? hooks.CreateAutoBattleData(*this) : nullptr;
  if (!autoBattleData) autoBattleData = std::make_shared<AutoBattleData>();
  TimeHelper::SetGameSpeed(this, 1);
  // 5 (the verifier and the set-up below read the type, so it is copied first).
  battleType = initData.battleType;
  // 2.
  if (battleType != pbproto::BattleType::BattleIdle && hooks.CreateVerifier) hooks.CreateVerifier(*this);
  // 3.
  InitSources(initData);
  // 4. The lists were made with the world.
  battleIndex = initData.battleIndex;
  // 5.
  battleUid = initData.battleUid;
  battleParam1 = initData.param1;
  battleParam2 = initData.param2;
  limitDrop = initData.limitDrop;
  ratio = initData.ratio;
  simulate = initData.simulate;
  StaticAwards = initData.Awards;
  miniGameLevel = initData.miniGameLevel;
  // 6.
  BattleSetting& setting = BattleSetting::GetSetting(battleType);
  // Read once and used twice: InitPlayer adds it to the wall's skillBuildCount, and the skill
  // build data keeps it for IsInitBuild.
  const std::int32_t initBuildCount = setting.GetInitBuildCount(*this);
  // 7.
  cfgCollectDropInterval =
      battleType == pbproto::BattleType::BattleIdle ? Params().CollectionIntervalIdle : Params().CollectionInterval;
  // 8.
  InitMap(initData);
  // The auto-battle state checks its unlock and reports how the battle starts
  // once the battle's uid, type, map and simulate flag are known.
  autoBattleData->Start();
  // 9.
  processManager = std::make_unique<ProcessManager>(*this, Processes());
  if (hooks.CreateFSMManager) hooks.CreateFSMManager(*this);
  // 10.
  reviveAdTotal = initData.reviveAdNum + map.reviveCountAd;
  // Both revive totals join the init data's share with the map's and must be known before
  // InitPlayer, which copies them to the wall.
  reviveItemTotal = initData.reviveCoinNum + map.reviveCountMoney;
  // 11.
  InitPlayer(initData, initBuildCount);
  // Heroes come after the wall, so their creation hooks can already reach the player record.
  InitHero(initData);
  if (hooks.UpdatePlayerAttack) hooks.UpdatePlayerAttack(*this);
  if (hooks.InitPlayerEnergy) hooks.InitPlayerEnergy(*this);
  // 12.
  for (Actor* a : {&dummyActor, &collectActor}) {
    a->body.scale = 1;
    a->body.scaleX = 1;
    a->body.scaleY = 1;
  }
  // The collect actor stands at the box position of the map style, which InitMap has already read.
  collectActor.body.pos = platform::Vector3(map.collectPos.x, map.collectPos.y, 0);
  if (hooks.CreateModel) {
    hooks.CreateModel(*this, dummyActor, Params().DummyActorModel);
    hooks.CreateModel(*this, collectActor, map.chestModel);
  }
  // 13.
  if (hooks.GenerateSkillBuildData) skillBuildData = hooks.GenerateSkillBuildData(*this, InitSkillCards(initData));
  // The hook may be unset or return null, so the count is stored only when build data exists.
  if (skillBuildData) skillBuildData->initBuildCount = initBuildCount;
  // 14.
  speed = hooks.GetSpeedValue ? hooks.GetSpeedValue(*this) : 1.0f;
  // 15.
  setting.InitWorld(*this, initData);
  ShowRangeHelper::Clear(this);
  // 16.
  isIniting = false;
  // Hero skills start only once isIniting is false, so code they trigger sees a world whose set-up
  // phase is over.
  if (hooks.StartHeroSkills) hooks.StartHeroSkills(*this);
  // 17.
  if (hooks.PresetEnemyNpcs) hooks.PresetEnemyNpcs(*this);
}

// Fills the map data in layers: defaults, then the map row and its style, then the buffs and
// skills of the init data. A missing row or style is logged and not fatal; the defaults stay and
// the init data's lists are still added.
void BattleWorld::InitMap(const BattleInitData& initData) {
  const BattleHooks& hooks = Hooks();
  // 1.
  map.mapId = initData.param1;
  map.heroBuffList.clear();
  map.enemyBuffList.clear();
  map.battlePos.clear();
  // A size of (-1, -1) means no style supplied one, and the largest float as duration works as no
  // time limit until a map row sets it.
  map.mapSize = platform::Vector2(-1, -1);
  map.duration = std::numeric_limits<float>::max();
  map.wallPos = platform::Vector2(0, 0);
  // 2.
  const config::Map* row = Tables().GetMap(map.mapId);
  if (!row) {
    core::Log::Error("[Battle] InitMap(" + std::to_string(map.mapId) + ") not found");
  } else {
    // 3.
    const config::MapStyle* style = Tables().GetMapStyle(row->MapStyle);
    if (!style) {
      core::Log::Error("[Battle] InitMap(" + std::to_string(map.mapId) + ") map style " + std::to_string(row->MapStyle) +
                       " not found");
    } else {
      // Coordinates arrive as flat number lists; one with fewer than two values is ignored and the
      // default kept.
      if (style->MapSize.size() >= 2) map.mapSize = platform::Vector2(style->MapSize[0], style->MapSize[1]);
      if (style->WallPos.size() >= 2) map.wallPos = platform::Vector2(style->WallPos[0], style->WallPos[1]);
    }
    map.duration = row->Duration;
    map.mapStyle = row->MapStyle;
    map.heroBuffList.insert(map.heroBuffList.end(), row->PlayerBuffList.begin(), row->PlayerBuffList.end());
    map.enemyBuffList.insert(map.enemyBuffList.end(), row->EnemyBuffList.begin(), row->EnemyBuffList.end());
    map.enemyList = row->EnemyList;
    map.enemyAttack = row->EnemyAttack;
    map.enemyHPMax = row->EnemyHPMax;
    // Without this hook the drop ids are left as they were, since the strings in the init data are
    // not parsed here.
    if (hooks.ParseMapDropStr) {
      map.enemyDropIDs = hooks.ParseMapDropStr(*this, initData.enemyDrop, map.mapId, 1);
      map.bossDropIDs = hooks.ParseMapDropStr(*this, initData.bossDrop, map.mapId, 2);
    }
    if (style) {
      map.cameraOffset = style->CameraOffset;
      map.cameraDist = style->CameraDist;
      // The flat list is read in x, y pairs and an odd last value is dropped: five values give the
      // points (0, 1) and (2, 3) by index, because at i = 4 the test 5 < 5 fails.
      for (std::size_t i = 0; i + 1 < style->BattlePos.size(); i += 2) {
        map.battlePos.emplace_back(style->BattlePos[i], style->BattlePos[i + 1]);
      }
      if (style->BoxPos.size() >= 2) map.collectPos = platform::Vector2(style->BoxPos[0], style->BoxPos[1]);
    }
    map.mapParameter = row->LoadedParameterTable();
    // A ratio of 0 from the init data stays 0; any other value gives way to the map row's.
    if (ratio != 0) ratio = row->Ratio;
  }
  // 4.
  map.heroBuffList.insert(map.heroBuffList.end(), initData.buffList.begin(), initData.buffList.end());
  map.enemyBuffList.insert(map.enemyBuffList.end(), initData.enemyBuffList.begin(), initData.enemyBuffList.end());
  // Unlike the two lists above, these ids come without a side. The row's Enemy tag decides it:
  // tagged buffs go to the enemies, others to the heroes, and ids without a row are dropped.
  for (std::int32_t id : initData.msgBuffList) {
    const config::Buff* buff = Tables().GetBuff(id);
    if (!buff) continue;
    if (HasFlag(buff->Tags(), config::BuffTag::Enemy)) {
      map.enemyBuffList.push_back(id);
    } else {
      map.heroBuffList.push_back(id);
    }
  }
  // 5.
  if (hooks.GenerateSpawnPlan) hooks.GenerateSpawnPlan(*this);
  // 6.
  map.skillList = initData.skillList;
  // Needed before InitPlayer runs, since it sets the wallRes that GetWallRes falls back on.
  RefreshMapStyle(initData);
}

// Creates the wall as the only player record and gives it its skills and buffs. Needs InitMap
// first for the wall's position, model and lists, and the revive totals already summed.
void BattleWorld::InitPlayer(const BattleInitData& initData, std::int32_t initBuildCount) {
  playerList.Clear();
  PlayerEntity& wall = playerList.AddRef();
  wall.uid = UID(IDType::Player, 0, 0, 0);
  // Record and actor must carry the same uid, because lookups check the one on the record in some
  // places and the one on the actor in others.
  wall.actor.uid = wall.uid;
  // Starting health is a share of the maximum, never below zero: 2000 at 0.5 gives 1000, and a
  // negative percentage gives 0.
  const double hp = std::max(0.0, initData.playerHPMax * initData.playerHPPercent);
  if (Hooks().CreatePlayer) {
    Hooks().CreatePlayer(*this, wall, platform::Vector3(map.wallPos.x, map.wallPos.y, 0), initData.playerHPMax, hp,
                         GetWallRes(initData.wallSkinID));
  }
  PlayerEntity& p = player();
  p.wallSkinID = initData.wallSkinID;
  p.hpPct = initData.playerHPPercent;
  p.skillBuildCount += initBuildCount;
  p.reviveAdNum = reviveAdTotal;
  p.reviveItemNum = reviveItemTotal;
  InitPlayerSkills(map.skillList);
  InitPlayerBuffs(map.heroBuffList);
}

// Gives the wall those skills of the list whose row is tagged Player or Wall. Ids of 0 or less,
// ids without a row and other skills are passed over; InitHero hands the same full list to the
// heroes' hook.
void BattleWorld::InitPlayerSkills(const std::vector<std::int32_t>& ids) {
  const BattleHooks& hooks = Hooks();
  for (std::int32_t id : ids) {
    if (id <= 0) continue;
    const config::Skill* row = Tables().GetSkill(id);
    if (!row) continue;
    const std::int32_t tags = FlagValue(row->Tags());
    if (!HasFlag(tags, config::SkillTag::Player) && !HasFlag(tags, config::SkillTag::Wall)) continue;
    if (hooks.AddOrUpgradeSkill) hooks.AddOrUpgradeSkill(*this, player().actor, id, 1, false);
  }
  // Runs even when no listed skill qualified, so wall skills do not depend on the list.
  if (hooks.InitWallSkill) hooks.InitWallSkill(*this, player());
}

// Applies only buffs tagged PlayerOnly, with the wall as both source and target. Other ids in the
// hero buff list are left alone here.
void BattleWorld::InitPlayerBuffs(const std::vector<std::int32_t>& ids) {
  const BattleHooks& hooks = Hooks();
  if (!hooks.AddBuffX) return;
  for (std::int32_t id : ids) {
    if (id <= 0) continue;
    const config::Buff* row = Tables().GetBuff(id);
    if (!row || !HasFlag(row->Tags(), config::BuffTag::PlayerOnly)) continue;
    PlayerEntity& wall = player();
    hooks.AddBuffX(*this, wall.uid, wall.actor.attribute, wall.actor, *row, 0, 0, 0);
  }
}

// Works in two passes: all heroes are created first and get their skills afterwards, so the skill
// hook finds the whole team in place.
void BattleWorld::InitHero(const BattleInitData& initData) {
  const BattleHooks& hooks = Hooks();
  for (std::size_t i = 0; i < initData.heroList.size(); ++i) {
    const BattleHeroInfo& info = initData.heroList[i];
    // An empty place is skipped but still counts: with ids 0 and 7 in the list, hero 7 is created
    // with index 1, not 0.
    if (info.heroId <= 0) continue;
    // On a repeated hero id the first uid is kept, though the creation hook still runs for the
    // repeat.
    heroDict.try_emplace(info.heroId, info.uid);
    if (hooks.CreateHero) hooks.CreateHero(*this, static_cast<std::int32_t>(i), info);
  }
  if (!hooks.InitHeroSkills) return;
  for (int i = 0; i < heroList.Count(); ++i) {
    const std::int32_t heroId = heroList.Ref(i).heroId;
    hooks.InitHeroSkills(*this, heroId, map.skillList);
  }
}

// Collects the skill ids that may be offered as cards, hero by hero in list order and within a
// hero in table order. Repeated ids are not removed.
std::vector<std::int32_t> BattleWorld::InitSkillCards(const BattleInitData& initData) const {
  std::vector<std::int32_t> ids;
  for (const BattleHeroInfo& hero : initData.heroList) {
    for (const config::Skill* skill : Tables().GetHeroSkills(hero.heroId)) {
      // A skill counts once the hero's grade reaches UnlockGrade, so a grade 2 hero lacks a skill
      // of UnlockGrade 3 and a grade 3 hero has it. Skills with a star condition other than 0 are
      // left out whatever the grade.
      if (!skill || skill->UnlockGrade > hero.grade || skill->UnlockStar != 0) continue;
      // A card needs a SkillBuild row under the same id as the skill.
      if (!Tables().GetSkillBuild(skill->ID)) continue;
      ids.push_back(skill->ID);
    }
  }
  return ids;
}

// The wall skin's model wins when the skin exists and names one; otherwise the map's own wall
// model is used, which is filled only after RefreshMapStyle.
std::string BattleWorld::GetWallRes(std::int32_t wallSkinID) const {
  const config::WallSkin* skin = Tables().GetWallSkin(wallSkinID);
  if (skin && !skin->Model.empty()) return skin->Model;
  return map.wallRes;
}

// Derives the map's looks from the row of battleParam1, which Init must have set by then. Without
// a map row nothing changes, and the wall skin is not applied either.
void BattleWorld::RefreshMapStyle(const BattleInitData& initData) {
  const config::Map* row = Tables().GetMap(battleParam1);
  if (!row) return;
  const config::MapStyle* style = Tables().GetMapStyle(row->MapStyle);
  map.wallRes = row->WallRes;
  if (style) {
    map.chestModel = style->ChestModel;
    map.mapNpcs = style->MapNpc;
    // The style's background replaces the row's tiles only if it is set; a wall skin may still
    // override the result at the end of this method.
    map.TileRes = !style->ReplaceBG.empty() ? style->ReplaceBG : row->TileRes;
    const bool inBattleScene =
        Hooks().InBattleScene ? Hooks().InBattleScene(*this) : battleType != pbproto::BattleType::BattleIdle;
    // An empty name marks that no battle music is wanted, and ApplyMapStyle then leaves the
    // current music playing.
    map.bgm = inBattleScene ? style->BGM : std::string();
  } else {
    map.TileRes = row->TileRes;
  }
  MapReAssignFromWallSkin(initData.wallSkinID);
}

// Lets the wall skin's own style override the map's NPCs and, if it has one, the background. It
// must run after the map's style is applied, or that would overwrite it. Id 0 means no skin, and
// an unknown skin or style leaves the map as it is.
void BattleWorld::MapReAssignFromWallSkin(std::int32_t wallSkinID) {
  if (wallSkinID == 0) return;
  const config::WallSkin* skin = Tables().GetWallSkin(wallSkinID);
  if (!skin) return;
  const config::MapStyle* style = Tables().GetMapStyle(skin->MapStyle);
  if (!style) return;
  // Taken over even when empty, so a skin whose style lists no NPCs clears the map's.
  map.mapNpcs = style->MapNpc;
  if (!style->ReplaceBG.empty()) map.TileRes = style->ReplaceBG;
}

// Puts the stored style into the world. The old map NPCs are retired first, so a repeated call
// replaces them instead of adding a second set.
void BattleWorld::ApplyMapStyle() {
  ResetMapNpcs();
  for (std::int32_t id : map.mapNpcs) {
    if (id <= 0 || !Hooks().CreateMapNpc) continue;
    mapNpcUIDs.push_back(Hooks().CreateMapNpc(*this, id));
  }
  if (!map.bgm.empty() && audio_) audio_->SwitchBGM(map.bgm, "");
}

// Marks the units dead instead of removing their records here, then forgets their uids so that a
// second call does not mark them again.
void BattleWorld::ResetMapNpcs() {
  for (UID uid : mapNpcUIDs) {
    Actor& actor = GetActor(uid);
    // A unit already gone resolves to the empty actor, which must stay empty.
    if (!ActorHelper::IsNull(actor)) actor.status.Add(config::StatusTag::Dead, 1);
  }
  mapNpcUIDs.clear();
}

// ---- pause and time ---------------------------------------------------------

void BattleWorld::Pause() {
  // Pauses nest: after two calls one Resume leaves the count at 1 and the battle still frozen.
  pauseCount += 1;
  SyncTimeScale();
}

void BattleWorld::Resume() {
  if (pauseCount <= 0) {
    // Going below 0 would make the next Pause do nothing.
    core::Log::Warn("[Battle] Resume without a matching Pause ignored");
    pauseCount = 0;
  } else {
    pauseCount -= 1;
  }
  SyncTimeScale();
}

void BattleWorld::SetGamePause(bool pause) {
  // A switch separate from the count: clearing it does not resume a battle that Pause still holds,
  // and Resume does not lift it.
  pauseForce = pause;
  SyncTimeScale();
}

// Works out the display's time scale afresh from the count, the switch and the battle time, so
// calling it again is harmless. Without a display the pause state is kept but nothing is scaled.
void BattleWorld::SyncTimeScale() {
  if (!display_) return;
  // A map without parameter rows has no opening act.
  const float actTime = map.mapParameter ? map.mapParameter->BattleStartActTime : 0.0f;
  // A pause does not freeze the opening act. With an act time of 2, a Pause at time 1.5 leaves the
  // scale at 1, and one at 2.5 sets it to 0.
  const bool frozen = (pauseCount > 0 || pauseForce) && time > actTime;
  display_->SetTimeScale(frozen ? 0.0f : 1.0f);
}

bool BattleWorld::IsInitBuild() const {
  if (!skillBuildData || playerList.Count() == 0) return false;
  // True while the builds so far are within the initial allowance: with 3 initial builds, sums 0
  // to 3 give true and 4 gives false.
  return skillBuildData->initBuildCount >= playerList.Ref(0).skillBuildSum;
}

// ---- lookups ------------------------------------------------------------------

template <class T>
T& BattleWorld::EmptyRecord() {
  // Each miss assigns a new default record to the one shared per type. Whatever a caller wrote
  // into it is wiped by the next miss, and a reference kept from an earlier miss sees that reset.
  if constexpr (std::is_same_v<T, HeroEntity>) {
    return emptyHero_ = HeroEntity();
  } else if constexpr (std::is_same_v<T, NpcEntity>) {
    return emptyNpc_ = NpcEntity();
  } else if constexpr (std::is_same_v<T, BulletEntity>) {
    return emptyBullet_ = BulletEntity();
  } else {
    static_assert(std::is_same_v<T, PlayerEntity>);
    return emptyPlayer_ = PlayerEntity();
  }
}

// Maps an id type to the list that holds it, for the requested record type. A mismatch, such as
// asking for heroes with an Enemy id, throws, so callers must choose T to fit the uid.
template <class T>
core::RefStructList<T>& BattleWorld::GetEntityList(IDType idType) {
  if constexpr (std::is_same_v<T, HeroEntity>) {
    if (idType == IDType::Hero) return heroList;
  } else if constexpr (std::is_same_v<T, NpcEntity>) {
    if (idType == IDType::Enemy) return enemyList;
    if (idType == IDType::Collection) return collectionList;
    if (idType == IDType::Pet) return petList;
  } else if constexpr (std::is_same_v<T, BulletEntity>) {
    if (idType == IDType::HeroBullet) return heroBulletList;
    if (idType == IDType::EnemyBullet) return enemyBulletList;
  } else {
    static_assert(std::is_same_v<T, PlayerEntity>);
    if (idType == IDType::Player) return playerList;
  }
  throw std::logic_error("Unknow ID~!" + IDTypeName(idType));
}

// Finds the record of a uid: first in the slot the uid names, then by scanning the list. Returns
// the shared empty record if neither matches, and throws through GetEntityList if the uid's type
// does not fit T.
template <class T>
T& BattleWorld::GetEntity(UID uid) {
  core::RefStructList<T>& list = GetEntityList<T>(uid.GetIDType());
  if constexpr (std::is_same_v<T, PlayerEntity>) {
    // There is one wall, so the rest of the uid is not compared.
    return list.Count() > 0 ? list.Ref(0) : EmptyRecord<T>();
  } else {
    const int count = list.Count();
    const int slot = uid.Index();
    if (slot >= 0 && slot < count) {
      T& record = list.Ref(slot);
      // The slot alone proves nothing, as another unit may sit there by now; the record must also
      // match the uid.
      if (ActorHelper::CheckValid(record, uid)) return record;
    }
    // Slow path for a record that no longer sits in the slot its uid names. Its cost grows with
    // the list, and a uid whose unit is gone pays it in full.
    for (int i = 0; i < count; ++i) {
      T& record = list.Ref(i);
      if (ActorHelper::CheckValid(record, uid)) return record;
    }
    return EmptyRecord<T>();
  }
}

// The template bodies live in this source file, so each record type used elsewhere must be
// instantiated here; a new type without these lines fails at link time.
template core::RefStructList<HeroEntity>& BattleWorld::GetEntityList<HeroEntity>(IDType);
template core::RefStructList<NpcEntity>& BattleWorld::GetEntityList<NpcEntity>(IDType);
template core::RefStructList<BulletEntity>& BattleWorld::GetEntityList<BulletEntity>(IDType);
template core::RefStructList<PlayerEntity>& BattleWorld::GetEntityList<PlayerEntity>(IDType);
template HeroEntity& BattleWorld::GetEntity<HeroEntity>(UID);
template NpcEntity& BattleWorld::GetEntity<NpcEntity>(UID);
template BulletEntity& BattleWorld::GetEntity<BulletEntity>(UID);
template PlayerEntity& BattleWorld::GetEntity<PlayerEntity>(UID);
template HeroEntity& BattleWorld::EmptyRecord<HeroEntity>();
template NpcEntity& BattleWorld::EmptyRecord<NpcEntity>();
template BulletEntity& BattleWorld::EmptyRecord<BulletEntity>();
template PlayerEntity& BattleWorld::EmptyRecord<PlayerEntity>();

namespace detail_BattleWorld {
// Turns a lookup into a pointer that is null on a miss: the shared empty record also comes back
// from GetEntity, and the check of the actor's own uid sorts it out.
template <class T>
Actor* ActorOf(BattleWorld& world, UID uid) {
  T& record = world.GetEntity<T>(uid);
  return ActorHelper::CheckValid(record.actor, uid) ? &record.actor : nullptr;
}
}  // namespace detail_BattleWorld

// Resolves a uid of any kind to its actor. The switch pairs each id type with its record type, so
// GetEntityList does not throw here; null, unknown and outdated uids give the reset empty actor.
Actor& BattleWorld::GetActorSlow(UID uid) {
  using detail_BattleWorld::ActorOf;
  if (uid.IsNull()) return emptyActor = Actor();
  Actor* found = nullptr;
  switch (uid.GetIDType()) {
    case IDType::Hero:
      found = ActorOf<HeroEntity>(*this, uid);
      break;
    case IDType::Enemy:
    case IDType::Collection:
    case IDType::Pet:
      found = ActorOf<NpcEntity>(*this, uid);
      break;
    case IDType::HeroBullet:
    case IDType::EnemyBullet:
      found = ActorOf<BulletEntity>(*this, uid);
      break;
    case IDType::Player: {
      // The wall, without a check.
      const int count = playerList.Count();
      if (count == 0) break;
      const int slot = uid.Index();
      // An out-of-range slot falls back to the first player record, so any Player uid reaches the
      // wall while it exists.
      return playerList.Ref(slot >= 0 && slot < count ? slot : 0).actor;
    }
    default:
      break;
  }
  return found ? *found : (emptyActor = Actor());
}

// Finds an actor by kind and instance number alone, ignoring the slot and other parts of the uid.
// It scans the list from the start and returns the first match.
Actor& BattleWorld::GetActorByIns(UID uid) {
  if (uid.IsNull()) return emptyActor = Actor();
  const IDType kind = uid.GetIDType();
  const std::int32_t ins = uid.Ins();
  auto scan = [&](auto& list) -> Actor* {
    for (int i = 0; i < list.Count(); ++i) {
      auto& record = list.Ref(i);
      // The second test keeps a record without a uid from matching when the number sought is 0.
      if (record.uid.Ins() == ins && record.uid != 0) return &record.actor;
    }
    return nullptr;
  };
  Actor* found = nullptr;
  switch (kind) {
    case IDType::Player:
      if (playerList.Count() > 0) return playerList.Ref(0).actor;
      break;
    case IDType::Hero:
      found = scan(heroList);
      break;
    case IDType::Enemy:
    case IDType::Collection:
    case IDType::Pet:
      found = scan(GetEntityList<NpcEntity>(kind));
      break;
    case IDType::HeroBullet:
    case IDType::EnemyBullet:
      found = scan(GetEntityList<BulletEntity>(kind));
      break;
    default:
      break;
  }
  return found ? *found : (emptyActor = Actor());
}

// The uid names the owner, and its Sub part is the index into the owner's skill list. A missing
// owner, no list or an index past the end gives the shared empty skill, reset on each such call.
SkillData& BattleWorld::GetSkill(UID uid) {
  if (!uid.IsNull()) {
    Actor& owner = GetActor(uid);
    if (!ActorHelper::IsNull(owner) && owner.skilList && uid.Sub() < owner.skilList->Count()) {
      return owner.skilList->Ref(uid.Sub());
    }
  }
  return emptySkillData = SkillData();
}

// Picks the bullet list by side: heroes, their bullets, pets and the wall share one, and any other
// kind gets the enemy list, so this does not throw.
core::RefStructList<BulletEntity>& BattleWorld::GetBullets(UID uid) {
  switch (uid.GetIDType()) {
    case IDType::Hero:
    case IDType::HeroBullet:
    case IDType::Pet:
    case IDType::Player:
      return heroBulletList;
    default:
      return enemyBulletList;
  }
}

BulletEntity& BattleWorld::GetBullet(UID uid) {
  // A negative index is answered before the typed lookup, which would throw for a uid that is not
  // a bullet's.
  if (uid.Index() < 0) return EmptyRecord<BulletEntity>();
  return GetEntity<BulletEntity>(uid);
}

// One step up the chain of casters. Pets and bullets give their caster; other kinds are their own
// parent. If the pet or bullet is gone, the result is the caster of an empty record.
UID BattleWorld::GetParent(UID uid) {
  switch (uid.GetIDType()) {
    case IDType::Pet:
      return GetEntity<NpcEntity>(uid).caster;
    case IDType::HeroBullet:
    case IDType::EnemyBullet:
      return GetBullet(uid).caster;
    default:
      return uid;
  }
}

// Climbs from a pet or bullet through its casters to the hero, enemy or wall behind it. Other
// kinds, collections among them, give the null uid.
UID BattleWorld::GetBelongSkill(UID uid, int depth) {
  // Walked as a loop: the chain is at most 11 identifiers long.
  for (;;) {
    switch (uid.GetIDType()) {
      case IDType::Hero:
      case IDType::Enemy:
      case IDType::Player:
        return uid;
      case IDType::Pet:
      case IDType::HeroBullet:
      case IDType::EnemyBullet:
        // Stops chains that are too long or circular: starting at depth 0 it climbs ten times, and
        // at depth 10 the test 11 > 10 returns the uid reached, even if that is still a pet or
        // bullet.
        if (depth + 1 > 10) return uid;
        uid = GetParent(uid);
        ++depth;
        break;
      default:
        return UID::NULL_UID;
    }
  }
}

// Relies on the uid found at the top still carrying the skill's index in its Sub part, which
// GetSkill reads.
std::int32_t BattleWorld::GetBelongSkillID(UID uid) { return GetSkill(GetBelongSkill(uid, 0)).id; }

// ---- sources --------------------------------------------------------------------

std::unique_ptr<IRandomSource> BattleWorld::NewRandom() {
  // A factory may be unset or return null; both fall through to the default below.
  if (newRandom_) {
    if (auto r = newRandom_()) return r;
  }
  // The seed is drawn from the global random source, which moves it on. Extra or reordered calls
  // therefore change later draws and the digest.
  return std::make_unique<PlatformRandom>(GlobalRandom().Next(0, std::numeric_limits<std::int32_t>::max()));
}

// The battle's own clock comes first, then the running engine's, and the machine's clock when no
// engine exists.
const platform::DeviceClock& BattleWorld::Clock() const {
  if (clock_) return *clock_;
  if (platform::Engine::CurrentOrNull()) return platform::Time::Clock();
  return detail_BattleWorld::MachineClock();
}

// Integer division drops the remainder: 1999999999 ns is 1999 ms here and 1 s in UnixTime.
std::int64_t BattleWorld::UnixTimeMS() const { return Clock().UnixTimeNs() / 1000000; }
std::int64_t BattleWorld::UnixTime() const { return Clock().UnixTimeNs() / 1000000000; }
double BattleWorld::RealTimeNow() const {
  // Seconds from 0001-01-01 to 1970-01-01.
  constexpr double kEpochSeconds = 62135596800.0;
  // At this size a double resolves only about 8 microseconds, so the result should not be used to
  // measure shorter spans.
  return kEpochSeconds + static_cast<double>(Clock().UnixTimeNs()) / 1e9;
}

// ---- digest ---------------------------------------------------------------------

void MapData::Digest(StateDigest& d) const {
  using detail_BattleWorld::DigestVector2;
  // The order of the fields is part of the result: moving, adding or dropping one changes the
  // digest, so only values made by the same code can be compared.
  d.Add(mapId).Add(mapStyle);
  DigestVector2(d, mapSize);
  for (const auto* list : {&cameraOffset, &cameraDist}) {
    // Each list is preceded by its length, so that neighbours cannot run together: {1}, {2, 3} and
    // {1, 2}, {3} would otherwise feed the same numbers.
    d.Add(static_cast<std::uint64_t>(list->size()));
    for (float v : *list) d.Add(v);
  }
  d.Add(static_cast<std::uint64_t>(battlePos.size()));
  for (platform::Vector2 p : battlePos) DigestVector2(d, p);
  DigestVector2(d, wallPos);
  DigestVector2(d, collectPos);
  d.Add(duration);
  for (const auto* list : {&skillList, &heroBuffList, &enemyBuffList, &enemyList, &mapNpcs}) {
    d.Add(static_cast<std::uint64_t>(list->size()));
    for (std::int32_t v : *list) d.Add(v);
  }
  d.Add(enemyAttack).Add(enemyHPMax).Add(enemyAttackPct).Add(enemyHPMaxPct).Add(enemyAntiCrit).Add(enemyDefense);
  d.Add(enemyCritEffect);
  for (const auto* list : {&enemyDropIDs, &bossDropIDs}) {
    d.Add(static_cast<std::uint64_t>(list->size()));
    for (std::int64_t v : *list) d.Add(v);
  }
  d.Add(initBuildCount).Add(reviveCountAd).Add(reviveCountMoney).Add(wallRes).Add(TileRes).Add(chestModel).Add(bgm);
}

namespace detail_BattleWorld {
template <class T>
void DigestList(StateDigest& d, const core::RefStructList<T>& list) {
  // The count goes in first, for the same reason as the list lengths in MapData, then the records
  // in slot order. Two worlds with the same units in different slots can thus differ.
  d.Add(list.Count());
  for (int i = 0; i < list.Count(); ++i) list.Ref(i).Digest(d);
}
}  // namespace detail_BattleWorld

// Folds the world's state into one number without changing it, so two runs can be compared. It
// covers the random sources too, which reveals a surplus draw even before it affects a unit.
std::uint64_t BattleWorld::ComputeDigest() const {
  using detail_BattleWorld::DigestList;
  StateDigest d;
  d.Add(static_cast<std::int32_t>(battleType)).Add(battleUid).Add(battleParam1).Add(battleParam2).Add(limitDrop);
  d.Add(ratio).Add(simulate).Add(battleIndex).Add(isIniting).Add(miniGameLevel);
  d.Add(static_cast<std::uint64_t>(StaticAwards.size()));
  for (const auto& [k, v] : StaticAwards) d.Add(k).Add(v);
  d.Add(fsmDeltaTime).Add(time).Add(frame).Add(timeMax).Add(speed).Add(result).Add(enemyAllDie).Add(abandon);
  d.Add(pauseCount).Add(pauseForce).Add(reviveAdTotal).Add(reviveItemTotal).Add(alertEnemy).Add(alertBoss);
  d.Add(itemCollect).Add(bombFlash).Add(bossHpPct).Add(bossName).Add(showDamageHud).Add(showRangeUID);
  d.Add(getReviveResult).Add(reviveUIShow).Add(DelayDestroyMap).Add(currentMaxWave).Add(nextWaveStartTime);
  d.Add(maxWave).Add(ADRefreshCardCount).Add(cfgCollectDropInterval).Add(static_cast<std::int32_t>(ModelInitFlag));
  if (random) random->Digest(d);
  tsRandom.Digest(d);
  tsRandomFake.Digest(d);
  engineRandom_->Digest(d);
  globalRandom_->Digest(d);
  insGenerator.Digest(d);
  // Only the number of processes counts, not what they hold.
  d.Add(static_cast<std::uint64_t>(globalProcessList.size()));
  // The shared empty actor is included, so a write that landed on it after a failed lookup can
  // show up in the digest until the next miss resets it.
  emptyActor.Digest(d);
  dummyActor.Digest(d);
  collectActor.Digest(d);
  snakeActor.Digest(d);
  emptySkillData.Digest(d);
  DigestList(d, playerList);
  DigestList(d, heroList);
  DigestList(d, enemyList);
  DigestList(d, collectionList);
  DigestList(d, petList);
  DigestList(d, heroBulletList);
  DigestList(d, enemyBulletList);
  d.Add(itemDropList.Count());
  for (int i = 0; i < itemDropList.Count(); ++i) {
    const ItemLootInfo& item = itemDropList.Ref(i);
    d.Add(item.itemId).Add(item.count).Add(item.worldPos.x).Add(item.worldPos.y).Add(item.worldPos.z);
  }
  d.Add(static_cast<std::uint64_t>(mapNpcUIDs.size()));
  for (UID u : mapNpcUIDs) d.Add(u.value);
  d.Add(static_cast<std::uint64_t>(petBuffList.size()));
  for (std::int32_t b : petBuffList) d.Add(b);
  d.Add(static_cast<std::uint64_t>(heroDict.size()));
  for (const auto& [id, uid] : heroDict) d.Add(id).Add(uid);
  d.Add(enemySpawn.time);
  map.Digest(d);
  d.Add(timeLord.uid.value).Add(timeLord.collectEnemy).Add(timeLord.collectTarget).Add(timeLord.collectSpeed);
  d.Add(vfxLord.uid.value);
  // The damage record's accounts (the number lists are per frame and the HUD's).
  d.Add(damage != nullptr);
  if (damage) {
    // Of the damage record only the totals, the per-skill entries and the number of submitted
    // entries go in.
    d.Add(damage->totalDamage).Add(damage->overflowDamage);
    d.Add(static_cast<std::uint64_t>(damage->skillDamages.size()));
    for (const auto& [id, item] : damage->skillDamages) d.Add(id).Add(item.damage).Add(item.TargetTag);
    d.Add(static_cast<std::uint64_t>(damage->submitDamages.size()));
  }
  if (clanBossBuildData) clanBossBuildData->Digest(d);
  // Whether build data exists is recorded as well, so a world without it differs from one whose
  // obsolete list is empty.
  d.Add(skillBuildData != nullptr);
  if (skillBuildData) {
    d.Add(static_cast<std::uint64_t>(skillBuildData->obsoletes.size()));
    for (std::int32_t id : skillBuildData->obsoletes) d.Add(id);
  }
  return d.Value();
}

}  // namespace battle
