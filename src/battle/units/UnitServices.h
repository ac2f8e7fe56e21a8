// What the unit systems need of the rules that other parts of the battle build
// (buff timing, drops, the verifier's reports, behaviour graphs, bullet paths,
// the revive and card-offer screens, hero models). Each part fills its slots in
// `Installed()` at start-up; an empty slot is skipped and gives the neutral
// answer written beside it. Tests fill their own and put the old back with
// ScopedUnitServices.
//
//   battle::UnitServices::Installed().RemoveBuffOnDead = &BuffHelper::RemoveBuffOnDeadOf;
//   battle::ScopedUnitServices scoped;        // in a test: restored at scope exit
//   scoped->MakeLoot = [&](auto&, auto& npc) { ++drops; };
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleEnums.h"
#include "battle/units/HUDHelper.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
struct Actor;
struct BuffData;
struct BulletEntity;
struct NpcEntity;
struct SkillData;
struct BattleHeroInfo;

// The tiled background of the battlefield, drawn through the battle camera.
class IBackgroundMap {
 public:
  virtual ~IBackgroundMap() = default;
  // Releases its command buffer and texture.
  virtual void Dispose() = 0;
};

// One enemy a wave made, as the verifier reports it.
struct WaveNpcReport {
  std::int32_t npcID = 0;
  std::int32_t waveID = 0;
  float x = 0;
  float y = 0;
  // The enemy's uid without its slot (UID::RealUid).
  std::int32_t npcUid = 0;
};

// One entry of the battle's per-skill damage totals.
struct SkillDamageItem {
  std::int32_t skillId = 0;
  // config::UnitTag bits of the units the damage went to.
  std::int32_t TargetTag = 0;
  double damage = 0;
};

struct UnitServices {
  // ---- buffs ----
  // The buff rules' pass over the owner's buffs for one frame (start, update,
  // ticks, end): with timeLord only RealTime buffs run, with vfxLord their
  // effects are hidden. Filled with the buff rules; when empty, the walk steps
  // each buff through StepBuff instead.
  std::function<void(BattleWorld&, Actor& owner, float deltaTime, bool timeLord, bool vfxLord)> UpdateBuffs;
  // One step of the buff at `index` of the owner's buff list (delay, update,
  // intervals, end). Answers true when the buff ended and was removed, so that
  // the caller visits the same index again. Empty: buffs do not tick.
  std::function<bool(BattleWorld&, Actor& owner, int index, float deltaTime)> StepBuff;
  // Shows or hides a buff's effect object. Empty: nothing.
  std::function<void(BuffData&, bool visible)> SetBuffVfxVisible;
  // Removes the buffs that do not survive death. Empty: nothing.
  std::function<void(BattleWorld&, Actor&)> RemoveBuffOnDead;
  // Adds buffs by id (caster 0, no caster attribute, the given duration). Empty: nothing.
  std::function<void(BattleWorld&, Actor&, const std::vector<std::int32_t>& ids, float duration)> AddBuffs;

  // ---- skill statistics ----
  // Counts one NPC made by the caster's skill (SkillStatsHelper.AddValue with Npcs). Empty: nothing.
  std::function<void(BattleWorld&, std::int32_t casterUID, std::int32_t npcId)> CountNpcCreated;

  // ---- damage ----
  // The battle's per-skill damage totals in ascending skill id (the damage record's skillDamages). Empty: none.
  std::function<std::vector<SkillDamageItem>(BattleWorld&)> SkillDamages;
  // Adds to the damage record's overflowDamage (the part of a killing blow past 0 HP). Empty: nothing.
  std::function<void(BattleWorld&, double)> AddOverflowDamage;

  // ---- drops ----
  // Makes the drops of a killed enemy. Empty: nothing drops.
  std::function<void(BattleWorld&, NpcEntity&)> MakeLoot;
  // Sets up a drop's second jump from `from` to `to` with drop style `style`. Empty: the drop comes to rest.
  std::function<void(BattleWorld&, NpcEntity&, platform::Vector3 from, platform::Vector3 to, std::int32_t style)>
      SetJumpStyle2Param;
  // Tells a chest drop's blackboard that it is on the ground. Empty: nothing.
  std::function<void(BattleWorld&, NpcEntity&)> SetChestOnGround;

  // ---- the verifier (the world has one while these are set) ----
  std::function<void(BattleWorld&, const std::vector<WaveNpcReport>&)> ReportWave;
  std::function<void(BattleWorld&, std::int32_t wave)> ReportWaveID;
  std::function<void(BattleWorld&, NpcEntity&)> ReportEnemyKill;

  // ---- behaviour graphs ----
  // Starts the skill's graph at `event` when its process is the graph-driven
  // shooting process. Empty: nothing.
  std::function<void(BattleWorld&, SkillData&, Actor& owner, GameSkillEvent)> StartSkillGraph;
  std::function<void(BattleWorld&, BuffData&, Actor& owner, GameBuffEvent)> StartBuffGraph;

  // ---- bullets ----
  // Advances a bullet's arc and boomerang flight. Empty: straight flight only.
  std::function<void(BattleWorld&, BulletEntity&, float time, float deltaTime)> UpdateBulletPath;

  // ---- the wall's screens ----
  // The server refused a revive (the battle data node's flag). Empty: false.
  std::function<bool(BattleWorld&)> NeadDead;
  // A revive may still be offered with these allowances. Empty: yes when either is above 0.
  std::function<bool(BattleWorld&, std::int32_t reviveAdNum, std::int32_t reviveItemNum)> CanRevive;
  // The battle screen exists and is visible. Empty: false.
  std::function<bool(BattleWorld&)> IsBattleDialogVisible;
  // Restyles the HP bars the unit layer shows over enemy `uid`. Empty: nothing.
  std::function<void(std::int64_t uid, std::int32_t hpStyle)> SetEnemyHpStyle;
  // Builds and shows one card offer. Empty: nothing.
  std::function<void(BattleWorld&, bool isAd)> BuildSkillCards;

  // ---- HUD numbers ----
  // The scene's floating-number renderer ("HudNumberRenderer"), or none.
  std::function<IHudNumberRenderer*(BattleWorld&)> FindHudNumberRenderer;
  // The frame's damage and heal records. Empty: none.
  std::function<HudFrame(BattleWorld&)> HudFrameOf;

  // ---- the battlefield floor ----
  // Makes the tiled background (tile size, vertical offset, texture) and starts it. Empty: none.
  std::function<std::shared_ptr<IBackgroundMap>(BattleWorld&, platform::Vector2 tileSize, platform::Vector2 offset,
                                                const std::string& tileRes)>
      CreateBackgroundMap;

  // ---- heroes ----
  // The hero's model resource from the hero data. Empty: none.
  std::function<std::string(BattleWorld&, const BattleHeroInfo&)> HeroModelRes;
  // Puts the hero's skin rewrites of its effects in place before its model is made (or
  // takes them away for a hero without a skin). Empty: none.
  std::function<void(BattleWorld&, const BattleHeroInfo&)> ApplyHeroSkinPattern;

  static UnitServices& Installed();
};

// Swaps in a copy of the installed services for a scope and puts the old ones back.
class ScopedUnitServices {
 public:
  ScopedUnitServices() : saved_(UnitServices::Installed()) {}
  ~ScopedUnitServices() { UnitServices::Installed() = saved_; }
  ScopedUnitServices(const ScopedUnitServices&) = delete;
  ScopedUnitServices& operator=(const ScopedUnitServices&) = delete;
  UnitServices* operator->() { return &UnitServices::Installed(); }

 private:
  UnitServices saved_;
};

}  // namespace battle
