// The buff rules: lookups on a unit's buff list, adding with owner
// redirection and stacking, chance rolls, the caster snapshot, removal by id
// and at death, the per-frame update with its start, tick and end, the event
// hooks, the battle's cached buff rows with their mods, and the status and
// attribute arithmetic of the attribute buffs. Stateless; every record is
// changed in place in its owner's list.
//
//   battle::BuffHelper::AddBuff(world, casterUid, casterAttr, target, 3005, -1);
//   battle::BuffHelper::ProcessBuffUpdate(world, enemy, dt, timeStop, hideVfx);
//   battle::BuffHelper::ProcessBuffHurt(target, atkType, damage);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/core/Attribute.h"
#include "battle/core/BattleEnums.h"
#include "battle/core/BuffData.h"

namespace config {
class Buff;
}  // namespace config

namespace battle {

class BattleWorld;
struct Actor;

class BuffHelper {
 public:
  // ---- lookups (a unit without a list has no buffs) ----------------------------
  // The first record of that id, or the shared empty record (id 0).
  static BuffData& GetBuff(Actor& owner, std::int32_t buffId);
  static bool HasBuff(const Actor& owner, std::int32_t buffId, bool delayAsNull);
  static bool HasBuffs(const Actor& owner, const std::vector<std::int32_t>& buffIds, bool delayAsNull);
  // Every bit of `tag` (0 matches any record).
  static bool HasTagBuff(const Actor& owner, std::int32_t tag, bool delayAsNull);
  static BuffData& DummyBuff();

  // ---- adding ----------------------------------------------------------------
  // By id from the battle's cached row, with owner redirection by the row's
  // tags. A duration of 0 or less means the row's.
  static bool AddBuff(BattleWorld& world, std::int32_t casterUID, const std::shared_ptr<Attribute>& casterAttribute, Actor& owner,
                      std::int32_t buffId, float duration);
  static void AddBuff(BattleWorld& world, Actor& owner, const std::vector<std::int32_t>* buffList, std::int32_t casterUID,
                      const std::shared_ptr<Attribute>& casterAttribute, float duration);
  static bool AddBuffImpl(BattleWorld& world, std::int32_t casterUID, const std::shared_ptr<Attribute>& casterAttribute,
                          Actor& owner, const config::Buff& config, float duration);
  static bool AddHeroBuff(BattleWorld& world, std::int32_t casterUID, config::BuffTag raceTag, std::int32_t raceType,
                          const config::Buff& config, const std::shared_ptr<Attribute>& casterAttribute, float duration);
  // The stacking rule on the given row; false only when the layer limit stopped a repeated add.
  static bool AddBuffX(BattleWorld& world, std::int32_t casterUID, const std::shared_ptr<Attribute>& casterAttribute,
                       Actor& owner, const config::Buff& config, float duration, float delay, std::int32_t inMidCaster);
  // True only when a Control or Negative roll landed the buff; a plain buff is added and gives false.
  static bool CastBuffX(BattleWorld& world, std::int32_t casterUID, const std::shared_ptr<Attribute>& casterAttribute,
                        Actor& owner, const config::Buff* config, float duration, float delay, std::int32_t inMidCaster);
  static bool CastDeBuff(BattleWorld& world, Actor& caster, Actor& target, std::int32_t buffId, float baseRate);
  // The landing roll of Control (or else Negative) buffs, times baseRate.
  static bool RollLanding(BattleWorld& world, std::int32_t tags, const Attribute* caster, const Attribute* receiver,
                          double baseRate);
  static void SetBuffAttr(BuffData& newBuff, const config::Buff& config, const std::shared_ptr<Attribute>& casterAttribute);

  // ---- removal -----------------------------------------------------------------
  // The first record of that id: end effect, OnDestroy, removal.
  static void RemoveBuff(BattleWorld& world, Actor& owner, std::int32_t buffId);
  // Every record without keepOnDead, once the owner's Dead counter is set.
  static void RemoveBuffOnDead(BattleWorld& world, Actor& owner);
  static void PlayEndVfx(BattleWorld& world, BuffData& buff, Actor& owner);

  // ---- update and events -------------------------------------------------------
  // Starts, updates, ticks and ends the owner's buffs (first to last). With
  // timeLord only RealTime buffs run; vfxLord hides the looping effects.
  static void ProcessBuffUpdate(BattleWorld& world, Actor& owner, float deltaTime, bool timeLord, bool vfxLord);
  // `other`, the unit killed or collected, is looked up again for every hook: a hook that
  // adds units moves the list its record lies in.
  static void ProcessBuffKill(BattleWorld& world, Actor& owner, UID other);
  static void ProcessBuffHurt(Actor& owner, std::int32_t atkType, double damage);
  static void ProcessBuffPush(Actor& owner);
  static void ProcessBuffRevive(Actor& owner);
  static void ProcessOnShield(Actor& owner);
  static void ProcessBuffCollect(BattleWorld& world, Actor& owner, UID other);
  static void ProcessBuffOnCasterAtk(BattleWorld& world, UID uid, Actor& target);
  // Starts every buff's graph (last to first) at the event.
  static void PostEvent(BattleWorld& world, Actor& owner, GameBuffEvent event);

  // ---- the battle's rows and mods ------------------------------------------------
  // The battle's copy of the row (made on first use); none for ids below 1 and missing rows.
  static config::Buff* GetCachedConfig(BattleWorld& world, std::int32_t buffId);
  static void ApplyMod(BattleWorld& world, std::int32_t buffId);
  static void ApplyMod(BattleWorld& world, const config::Buff* modConfig);
  static void ApplyMod(config::Buff* baseConfig, const config::Buff* modConfig);

  // ---- status and attribute arithmetic ------------------------------------------
  static void AddStatus(BattleWorld& world, Actor& owner, std::int32_t buffId, std::int32_t count);
  static void RemoveStatus(BattleWorld& world, Actor& owner, std::int32_t buffId, std::int32_t count);
  static void AddAttributes(BattleWorld& world, Actor& owner, std::int32_t buffId, std::int32_t count);
  static void RemoveAttributes(BattleWorld& world, Actor& owner, std::int32_t buffId, std::int32_t count);
};

}  // namespace battle
