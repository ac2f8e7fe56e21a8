// The skill rules that reach every skill of a unit: the per-frame update and
// the unit events dispatched to each skill's process, the timing and energy
// figures the battle screens show, lookups and tests over a unit's skills, and
// removal. A lookup that finds nothing returns a reference to a blank skill
// (id 0) that is cleared every time it is handed out.
//
//   battle::SkillHelper::ProcessUpdateDescend(hero.actor.skilList.get(), hero.actor, dt);
//   float cd = battle::SkillHelper::GetCDTotal(skill, owner);
//   if (battle::SkillHelper::HasSkillX(world, uid, 1201, -1)) ...
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/core/BattleEnums.h"
#include "battle/core/UID.h"
#include "core/RefStructList.h"
#include "platform/engine/Vector.h"

namespace config {
class Buff;
class Bullet;
class Skill;
}  // namespace config

namespace battle {

class BattleWorld;
struct Actor;
struct BulletEntity;
struct SkillData;
struct HeroEntity;

// A skill process that hears of every bullet hit of the battle.
class ISkillHandleBulletHit {
 public:
  virtual ~ISkillHandleBulletHit() = default;
  virtual void OnHit(SkillData& skill, Actor& owner, BulletEntity& bullet, Actor& target) = 0;
};

class SkillHelper {
 public:
  using SkillList = core::RefStructList<SkillData>;

  // ---- dispatch: first to last, re-reading the count (a skill appended is reached) --
  static void ProcessUpdate(SkillList* list, Actor& owner, float deltaTime);
  // Last to first over the count taken once: a skill may remove itself or a later one.
  static void ProcessUpdateDescend(SkillList* list, Actor& owner, float deltaTime);
  static void ProcessOnDead(SkillList* list, Actor& owner);
  static void ProcessOnHurt(SkillList* list, Actor& owner);
  static void ProcessOnRevive(SkillList* list, Actor& owner);
  // Only skills tagged PostShield.
  static void ProcessOnShield(SkillList* list, Actor& owner);
  static void ProcessOnKill(SkillList* list, Actor& owner, Actor& target);
  static void ProcessOnBulletHit(SkillList* list, Actor& owner, BulletEntity& bullet, Actor& target);
  // Starts the graph of every graph-driven shooting skill of the list on `event`
  // (a skill without a graph, or whose graph has no entry for it, is skipped).
  static void PostEvent(SkillList* list, Actor& owner, GameSkillEvent event);
  // One skill's graph on `event`, when its process is graph-driven.
  static void PostEvent(SkillData& skill, GameSkillEvent event);
  // Puts one instance of each graph the skill's linked buffs and bullets run
  // into the graph pool (buffs first, then bullets), unless the pool has one.
  static void PreloadBulletAndBuffBySkillGraphToPool(BattleWorld& world, const config::Skill* skillConfig);
  // Every hero in list order, with its own skills.
  static void HeroesOnBulletHit(BattleWorld& world, BulletEntity& bullet, Actor& target);

  // ---- figures -------------------------------------------------------------
  static float GetCDTotal(const SkillData& skill, const Actor& owner);
  static float GetCDTiming(const SkillData& skill, const Actor& owner);
  static float GetCastingTotal(const SkillData& skill, const Actor& owner);
  // 0 when no ultimate is casting or its casting total is 0 or less.
  static float GetCastingTimingPct(const Actor& owner);
  static float GetCostEnergyTotal(const SkillData& skill, const Actor& owner);
  static std::int32_t GetChargeTotal(const SkillData& skill);
  static bool GetEnergyPct(const Actor& owner, float& pct);

  // ---- lookups -------------------------------------------------------------
  static SkillData& GetSkill(SkillList* list, std::int32_t skillId);
  static SkillData& GetSkill(BattleWorld& world, std::int32_t heroID, std::int32_t skillId);
  static SkillList* GetSkills(BattleWorld& world, std::int32_t heroID);
  static bool HasSkill(SkillList* list, std::int32_t skillId, std::int32_t minLevel);
  static std::int32_t GetSkillLevel(SkillList* list, std::int32_t skillId);
  static std::int32_t GetSkillTags(SkillList* list, std::int32_t skillId);
  static bool HasSkillInHero(BattleWorld& world, std::int32_t skillId);
  static bool HasTagSkill(BattleWorld& world, Actor& actor, config::SkillTag skillTag);
  // The skill is in force for that unit; false (logged) for a skill without a row.
  static bool HasSkillX(BattleWorld& world, UID uid, std::int32_t skillID, std::int32_t level);
  static void RemoveSkill(SkillList* list, Actor& owner, std::int32_t skillId);
  // Merges each passive co-skill (in list order) into the cached row of its base and
  // applies its bullets as modifiers of their bases; ids below 1, missing rows and
  // co-skills that are not passive are passed over.
  static void ApplyCoSkills(BattleWorld& world, const std::vector<std::int32_t>& coSkillIds);

  // The battle's copy of the skill row, made on first use; none for id <= 0 or a missing row.
  static config::Skill* GetCachedConfig(BattleWorld& world, std::int32_t skillId);
  static bool HasCachedConfig(const BattleWorld& world, std::int32_t skillId);

  // ---- cooldown (SkillAssembly.cpp) -------------------------------------------
  // Whether the skill is ready this frame; counts its cooldown down.
  static bool ProcessCD(SkillData& skill, Actor& owner, float deltaTime);
  // After a shot: the next shot of the series, or the cooldown of a complete one.
  static void ProcessPostFire(SkillData& skill, Actor& owner, std::int32_t count);

  // ---- assembly and modifiers (SkillAssembly.cpp) -----------------------------
  // Adds skill `skillId` to the owner's list or upgrades it; with `init` the
  // caller starts the processes itself (no OnStart, no effect, no card notice).
  static void AddOrUpgradeSkill(SkillList* list, BattleWorld& world, Actor& owner, std::int32_t skillId, std::int32_t level,
                                bool init);
  // The hook form: the owner's own list, made (32 records) when it has none.
  static void AddOrUpgradeSkillOf(BattleWorld& world, Actor& owner, std::int32_t skillId, std::int32_t level, bool init);
  static void ApplyPassive(SkillList* list, BattleWorld& world, const config::Skill* skillConfig, std::int32_t level);
  static bool AddToExistSkill(SkillList* list, BattleWorld& world, const config::Skill* skillConfig, std::int32_t level);
  // Merges a modifier row into the working copy of its BaseID (first form) or into `baseConfig`.
  static void ApplyMod(BattleWorld& world, const config::Skill* modConfig, bool mergeBulletList);
  static void ApplyMod(config::Skill* baseConfig, const config::Skill* modConfig, bool mergeBulletList);
  static void InitBulletList(SkillData& skill, BattleWorld& world, const config::Skill* skillConfig);
  static void InitBuffList(SkillData& skill, BattleWorld& world);
  static void AddBullet(SkillData& skill, const std::shared_ptr<config::Bullet>& cachedBulletConfig);
  static void RemoveBullet(SkillData& skill, std::int32_t bulletId);
  // The row's parameters into the record (not its uid, process or graph).
  static void Assign(BattleWorld& world, SkillData& skill, const config::Skill& skillConfig, const HeroEntity* heroEntity);
  static platform::Vector2 GetSkinShootPoint(BattleWorld& world, const config::Skill& skillConfig, const HeroEntity* heroEntity);
  // Whether `baseId` is on the BaseID chain of `skillId` (table rows); false for a
  // missing row or a chain that loops.
  static bool BelongBaseID(BattleWorld& world, std::int32_t skillId, std::int32_t baseId);
  // OnCardChange on every non-passive skill with a process, in list order.
  static void NotifySkillCardChange(Actor& owner);
  // Every hero's skill processes start (OnStart), then each hero's cards are announced.
  static void StartHeroSkills(BattleWorld& world);
};

}  // namespace battle
