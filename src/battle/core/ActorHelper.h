// The rules every unit obeys through its Actor: identity tests, how attribute
// values become body size, speed and maximum HP, the HP change collected in a
// frame (lethality through shields), and HP locks. Stateless; systems and graph
// tasks call them on records held by reference.
//
//   if (!battle::ActorHelper::CheckValid(world.GetActor(uid), uid)) return;
//   bool lethal = battle::ActorHelper::AddHPChange(target, -damage, false);
//   battle::ActorHelper::SetAttr(world, actor, battle::AttributeType::SpeedPct, 0.2, false, true);
#pragma once

#include <cstdint>

#include "battle/core/Actor.h"
#include "battle/core/Attribute.h"
#include "battle/core/UID.h"

namespace battle {

class BattleWorld;
struct HeroEntity;
struct NpcEntity;
struct BulletEntity;
struct SkillData;

class ActorHelper {
 public:
  // The record is live (uid not 0) and has the instance number of `uid`; kind,
  // sub and slot are not compared.
  static bool CheckValid(const Actor& record, UID uid) { return Same(record.uid, uid); }
  static bool CheckValid(const HeroEntity& record, UID uid);
  static bool CheckValid(const NpcEntity& record, UID uid);
  static bool CheckValid(const BulletEntity& record, UID uid);
  static bool CheckValid(const SkillData& record, UID uid);
  static bool IsNull(const Actor& actor) { return actor.uid == 0; }
  // Same kind and instance, any sub and slot: a skill's uid equals its owner's.
  static bool IsActorEqual(UID uid1, UID uid2) { return ((uid1.value ^ uid2.value) & 0x707FF800) == 0; }

  // Body, speed and HP from the attribute values, in that order; nothing
  // without an attribute object. The world gives ActorMinSpeedPct.
  static void ApplyAttributes(const BattleWorld& world, Actor& actor);
  // The one derived value that an attribute among 0-10 feeds; nothing for others.
  static void RefreshAttributes(const BattleWorld& world, Actor& actor, std::int32_t attrType);
  // Sets (isAbs) or adds the value of slot 0-63 (others ignored), then with
  // `apply` the same refresh as RefreshAttributes. The actor has its attributes.
  static void SetAttr(const BattleWorld& world, Actor& actor, std::int32_t attrType, double value, bool isAbs, bool apply);
  static void SetAttr(const BattleWorld& world, Actor& actor, AttributeType attrType, double value, bool isAbs, bool apply) {
    SetAttr(world, actor, static_cast<std::int32_t>(attrType), value, isAbs, apply);
  }

  // Adds an HP change (at once when isTrue, else to the frame's change) and
  // answers whether the unit is now dead for good: its pending HP stays below 0
  // after every shield (hidden ones too). A loss on an unbeatable unit changes
  // nothing and answers false; once killed, every later call answers true.
  static bool AddHPChange(Actor& actor, double value, bool isTrue);
  static void SetHPChange(Actor& actor, double value) { actor.hp.change = value; }
  // Empties the shield list at once, without an announcement.
  static void ClearHPAllShields(Actor& actor) { actor.hp.shields.clear(); }
  // Fires the first HP lock the unit's HP has reached: the next apply sets HP
  // to its floor, every buff of the unit (last first) gets the HPLock graph
  // event, and the lock is removed. Answers whether one fired.
  static bool SetHPLockPost(BattleWorld& world, Actor& actor);

  // The body position of the NPC in that slot (no checks).
  static platform::Vector3 GetActorPos(core::RefStructList<NpcEntity>& list, int index);

 private:
  static bool Same(UID recordUid, UID uid) { return recordUid != 0 && ((recordUid.value ^ uid.value) & UID::INS_MASK) == 0; }
};

}  // namespace battle
