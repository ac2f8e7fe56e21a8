// The state of one real-time battle: every unit list, the battle clock and
// speed, pause, the map, the random sources and device clock, the process
// registry and the per-battle bookkeeping the rules read and write. Built
// from BattleInitData by Init; the ordered BattleSystems drive it frame by
// frame. Units are addressed by UID; a lookup that finds nothing gives the
// world's empty record of the kind (uid 0), never an absent one.
//
//   battle::BattleWorld world(services);
//   world.Init(initData);
//   battle::Actor& a = world.GetActor(uid);
//   std::uint64_t d = world.ComputeDigest();   // equal for equal runs
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/core/Actor.h"
#include "battle/core/BattleClientParameters.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/INSGenerator.h"
#include "battle/core/ItemLootInfo.h"
#include "battle/core/MapData.h"
#include "battle/core/NpcEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/SkillData.h"
#include "battle/core/TSRandom.h"
#include "core/RefStructList.h"
#include "core/WeakRef.h"

namespace pbproto {
enum class BattleType : std::int32_t;
}

namespace platform {
class DeviceClock;
}

namespace config {
class Buff;
class Skill;
}  // namespace config

namespace battle {

class IBattleTables;
class IModelObjectFactory;
class IBattleAudio;
class ProcessBase;
class ProcessManager;
class ProcessRegistry;
struct BattleInitData;
struct BattleHooks;

// Graph manager, verifier and the other objects of later parts, held by the world.
class FSMManager;
class BattleVerifier;
class NpcSpawnBuildData;
class DamageData;
class StatsData;
class MemeData;
class CameraEntity;
class GuideHeroAppearMsg;
class BattleLootData;
class SkillLuckyResult;
class SkillCardResult;
struct SkillCard;

// What a world is built with besides its start data. Empty slots: no rows, no
// display or audio, the process's parameters, hooks and process classes.
struct BattleServices {
  std::shared_ptr<const IBattleTables> tables;
  std::shared_ptr<IModelObjectFactory> display;
  std::shared_ptr<IBattleAudio> audio;
  std::shared_ptr<const BattleClientParameters> parameters;
  std::shared_ptr<const BattleHooks> hooks;
  std::shared_ptr<const ProcessRegistry> processes;
};

class BattleWorld : public core::WeakReferenceable {
 public:
  explicit BattleWorld(BattleServices services = {});
  ~BattleWorld();
  BattleWorld(const BattleWorld&) = delete;
  BattleWorld& operator=(const BattleWorld&) = delete;

  // ---- start data --------------------------------------------------------
  pbproto::BattleType battleType{};
  std::string battleUid;
  std::int32_t battleParam1 = 0;
  std::int32_t battleParam2 = 0;
  bool limitDrop = false;
  float ratio = 0;
  bool simulate = false;
  std::int32_t battleIndex = 0;
  bool isIniting = false;
  std::int32_t miniGameLevel = 0;
  std::map<std::int32_t, std::int32_t> StaticAwards;

  // ---- clock, result and flags -------------------------------------------
  // This frame's delta, for graphs.
  float fsmDeltaTime = 0;
  // Battle seconds since the systems started (scaled engine time).
  float time = 0;
  // Update frames since the systems started.
  std::int32_t frame = 0;
  float timeMax = 0;
  // Game speed (the engine's time scale).
  float speed = 0;
  // 0 undecided, 1 won, -1 lost.
  std::int32_t result = 0;
  bool enemyAllDie = false;
  bool abandon = false;
  // Nested pause requests; never below 0.
  std::int32_t pauseCount = 0;
  bool pauseForce = false;
  std::int32_t reviveAdTotal = 0;
  std::int32_t reviveItemTotal = 0;
  std::int32_t alertEnemy = 0;
  std::int32_t alertBoss = 0;
  std::int32_t itemCollect = 0;
  bool bombFlash = false;
  float bossHpPct = 0;
  std::string bossName;
  bool showDamageHud = false;
  std::int32_t showRangeUID = 0;
  bool getReviveResult = false;
  bool reviveUIShow = false;
  bool DelayDestroyMap = false;
  std::int32_t currentMaxWave = 0;
  float nextWaveStartTime = 0;
  std::int32_t maxWave = 0;
  std::int32_t ADRefreshCardCount = 0;
  float cfgCollectDropInterval = 0;
  battle::ModelInitFlag ModelInitFlag = battle::ModelInitFlag::None;

  // ---- random sources ----------------------------------------------------
  // The general generator: hit and critical rolls, card offers, aiming, sampling.
  std::shared_ptr<IRandomSource> random;
  // Seeded with the drop seed: loot of killed enemies, and of collected items.
  TSRandom tsRandom{0};
  TSRandom tsRandomFake{0};
  INSGenerator insGenerator;

  // ---- managers ----------------------------------------------------------
  std::unique_ptr<ProcessManager> processManager;
  std::shared_ptr<FSMManager> fsmManager;
  // World-wide hook processes (capacity 128).
  std::vector<ProcessBase*> globalProcessList;
  std::shared_ptr<BattleVerifier> verifier;

  // ---- units -------------------------------------------------------------
  // Returned by failed lookups; cleared every time it is handed out.
  Actor emptyActor;
  // Carrier of the buffs that belong to no unit.
  Actor dummyActor;
  // The collection point.
  Actor collectActor;
  // The snake body's shared push state.
  Actor snakeActor;
  SkillData emptySkillData;
  core::RefStructList<PlayerEntity> playerList;
  core::RefStructList<HeroEntity> heroList;
  core::RefStructList<NpcEntity> enemyList;
  core::RefStructList<NpcEntity> collectionList;
  core::RefStructList<NpcEntity> petList;
  core::RefStructList<BulletEntity> heroBulletList;
  core::RefStructList<BulletEntity> enemyBulletList;
  core::RefStructList<ItemLootInfo> itemDropList;
  // Map decoration units made by ApplyMapStyle.
  std::vector<UID> mapNpcUIDs;
  std::vector<std::int32_t> petBuffList;
  // Hero id → the hero's persistent uid.
  std::map<std::int32_t, std::string> heroDict;

  // ---- per-battle working copies of rows (the skill and buff rules fill them)
  std::map<std::int32_t, std::shared_ptr<config::Skill>> skillConfigCache;
  std::map<std::int32_t, std::shared_ptr<config::Buff>> buffConfigCache;
  std::map<std::int32_t, std::shared_ptr<config::Bullet>> bulletConfigCache;
  // Resource strings whose declared pool size was handed to the display factory (once each, so a
  // capacity a caller sets later stays).
  std::set<std::string> poolSizedResources;

  // ---- state of later parts ----------------------------------------------
  EnemySpawnEntity enemySpawn;
  std::shared_ptr<SkillBuildDataBase> skillBuildData;
  // The lucky chest's chosen cards (made on first use by SkillLuckyHelper) and
  // the cards waiting to be applied.
  std::shared_ptr<SkillLuckyResult> skillLuckyResult;
  std::shared_ptr<std::vector<SkillCard>> cacheCards;
  // The card offer on show (made with the build data by the card rules).
  std::shared_ptr<SkillCardResult> skillCardResult;
  std::shared_ptr<NpcSpawnBuildData> npcSpawnBuildData;
  std::shared_ptr<ClanBossBuildData> clanBossBuildData;
  std::shared_ptr<AutoBattleData> autoBattleData;
  std::shared_ptr<DamageData> damage;
  std::shared_ptr<StatsData> stats;
  std::shared_ptr<MemeData> meme;
  std::shared_ptr<CameraEntity> camera;
  std::shared_ptr<GuideHeroAppearMsg> guideMsg;
  // The battle's synthetic loot groups and pending drops (made on first use).
  std::shared_ptr<BattleLootData> loot;

  MapData map;
  TimeLord timeLord;
  VfxLord vfxLord;

  // ---- set-up ------------------------------------------------------------
  // Builds the battle from its start data (once).
  void Init(const BattleInitData& initData);
  // The map's description from its Map and MapStyle rows and the start data.
  void RefreshMapStyle(const BattleInitData& initData);
  void MapReAssignFromWallSkin(std::int32_t wallSkinID);
  // Makes the map's decoration units and switches to the map's music.
  void ApplyMapStyle();
  // Kills the map's decoration units and forgets them.
  void ResetMapNpcs();

  // ---- pause, time and speed ---------------------------------------------
  // A pause takes effect from the next frame (BattleSystems reads IsPause at
  // the end of each frame). Pauses nest; a Resume without a Pause is ignored.
  void Pause();
  void Resume();
  void SetGamePause(bool pause);
  bool IsPause() const { return pauseCount >= 1 || pauseForce; }
  // LifeToken() (from core::WeakReferenceable) expires as the world's
  // destruction begins: work that outlives a frame (a UI stop, a tween, a
  // screen's WorldRef) holds it and leaves the world alone once it has expired.
  // Models freeze under a pause, except during the map's opening act.
  void SyncTimeScale();
  // The opening card offers are not used up yet.
  bool IsInitBuild() const;

  // ---- units -------------------------------------------------------------
  // The wall (slot 0 of the player list; the empty record before Init).
  // Inline: the enemies' walk reads it for every enemy of every step.
  PlayerEntity& player() { return playerList.Count() > 0 ? playerList.GetRawBuffer()[0] : EmptyRecord<PlayerEntity>(); }
  std::int32_t GetIns(IDType idType) { return insGenerator.GetIns(idType); }

  // The list of a kind: Hero → heroList; Enemy, Collection, Pet → the NPC
  // lists; HeroBullet, EnemyBullet → the bullet lists; Player → playerList.
  // A kind whose records are not T throws std::logic_error "Unknow ID~!<kind>".
  template <class T>
  core::RefStructList<T>& GetEntityList(IDType idType);
  // The record of `uid`: its slot when that holds the same instance, else the
  // first record of the kind's list with the instance number, else the empty
  // record. (Past 2,048 live units of a kind the 11-bit slot aliases another
  // unit, so the slot's instance is always checked.) Player: the wall.
  template <class T>
  T& GetEntity(UID uid);
  Actor& GetActor(UID uid) {
    Actor* fast = ActorAtSlot(uid);
    return fast ? *fast : GetActorSlow(uid);
  }
  Actor& GetActorByIns(UID uid);
  SkillData& GetSkill(UID uid);
  core::RefStructList<BulletEntity>& GetBullets(UID uid);
  BulletEntity& GetBullet(UID uid);
  // The unit that made a pet or bullet; the uid itself for other kinds.
  UID GetParent(UID uid);
  // The hero, enemy or wall (or its skill) that a pet or bullet traces back
  // to through its makers, at most 10 steps; UID::NULL_UID for other kinds.
  UID GetBelongSkill(UID uid, int depth = 0);
  std::int32_t GetBelongSkillID(UID uid);

  // The empty record of a kind, cleared.
  template <class T>
  T& EmptyRecord();

  // ---- services ----------------------------------------------------------
  const IBattleTables& Tables() const { return *tables_; }
  // None when no display factory is installed.
  IModelObjectFactory* Display() const { return display_.get(); }
  IBattleAudio* Audio() const { return audio_.get(); }
  const BattleClientParameters& Params() const { return *parameters_; }
  const BattleHooks& Hooks() const { return *hooks_; }
  const ProcessRegistry& Processes() const { return *processes_; }

  // The engine's shared generator, the platform's global one, and a new one for a single call.
  IRandomSource& EngineRandom() { return *engineRandom_; }
  IRandomSource& GlobalRandom() { return *globalRandom_; }
  std::unique_ptr<IRandomSource> NewRandom();
  // The device clock as the rules read it.
  std::int64_t UnixTime() const;
  std::int64_t UnixTimeMS() const;
  // Seconds since 0001-01-01 UTC.
  double RealTimeNow() const;

  // ---- determinism -------------------------------------------------------
  // A digest of the world's state, walked in a fixed order: scalars, random
  // states, instance counters, every unit list in slot order, the map.
  std::uint64_t ComputeDigest() const;

 private:
  void InitMap(const BattleInitData& initData);
  void InitPlayer(const BattleInitData& initData, std::int32_t initBuildCount);
  void InitPlayerSkills(const std::vector<std::int32_t>& ids);
  void InitPlayerBuffs(const std::vector<std::int32_t>& ids);
  void InitHero(const BattleInitData& initData);
  std::vector<std::int32_t> InitSkillCards(const BattleInitData& initData) const;
  std::string GetWallRes(std::int32_t wallSkinID) const;
  void InitSources(const BattleInitData& initData);
  // The actor in the uid's own slot when that slot holds the same instance
  // (the common case, inline); null otherwise.
  Actor* ActorAtSlot(UID uid) {
    const int slot = uid.Index();
    switch (uid.GetIDType()) {
      case IDType::Hero:
        return SlotActor(heroList, slot, uid);
      case IDType::Enemy:
        return SlotActor(enemyList, slot, uid);
      case IDType::Collection:
        return SlotActor(collectionList, slot, uid);
      case IDType::Pet:
        return SlotActor(petList, slot, uid);
      case IDType::HeroBullet:
        return SlotActor(heroBulletList, slot, uid);
      case IDType::EnemyBullet:
        return SlotActor(enemyBulletList, slot, uid);
      default:
        return nullptr;
    }
  }
  template <class T>
  static Actor* SlotActor(core::RefStructList<T>& list, int slot, UID uid) {
    if (slot < 0 || slot >= list.Count()) return nullptr;
    Actor& actor = list.GetRawBuffer()[slot].actor;
    const std::int32_t own = actor.uid.value;
    return own != 0 && ((own ^ uid.value) & UID::INS_MASK) == 0 ? &actor : nullptr;
  }
  Actor& GetActorSlow(UID uid);
  const platform::DeviceClock& Clock() const;

  std::shared_ptr<const IBattleTables> tables_;
  std::shared_ptr<IModelObjectFactory> display_;
  std::shared_ptr<IBattleAudio> audio_;
  std::shared_ptr<const BattleClientParameters> parameters_;
  std::shared_ptr<const BattleHooks> hooks_;
  std::shared_ptr<const ProcessRegistry> processes_;
  std::shared_ptr<IRandomSource> engineRandom_;
  std::shared_ptr<IRandomSource> globalRandom_;
  std::function<std::unique_ptr<IRandomSource>()> newRandom_;
  std::shared_ptr<const platform::DeviceClock> clock_;
  HeroEntity emptyHero_;
  NpcEntity emptyNpc_;
  BulletEntity emptyBullet_;
  PlayerEntity emptyPlayer_;
  bool initialised_ = false;
};

extern template core::RefStructList<HeroEntity>& BattleWorld::GetEntityList<HeroEntity>(IDType);
extern template core::RefStructList<NpcEntity>& BattleWorld::GetEntityList<NpcEntity>(IDType);
extern template core::RefStructList<BulletEntity>& BattleWorld::GetEntityList<BulletEntity>(IDType);
extern template core::RefStructList<PlayerEntity>& BattleWorld::GetEntityList<PlayerEntity>(IDType);
extern template HeroEntity& BattleWorld::GetEntity<HeroEntity>(UID);
extern template NpcEntity& BattleWorld::GetEntity<NpcEntity>(UID);
extern template BulletEntity& BattleWorld::GetEntity<BulletEntity>(UID);
extern template PlayerEntity& BattleWorld::GetEntity<PlayerEntity>(UID);
extern template HeroEntity& BattleWorld::EmptyRecord<HeroEntity>();
extern template NpcEntity& BattleWorld::EmptyRecord<NpcEntity>();
extern template BulletEntity& BattleWorld::EmptyRecord<BulletEntity>();
extern template PlayerEntity& BattleWorld::EmptyRecord<PlayerEntity>();

}  // namespace battle
