// One buff on a unit, a value record in the owner's buff list, changed in
// place by the buff rules (battle/buff/BuffHelper.h) and its process. A buff
// with `delay` above 0 waits to start; a started buff has `delay` 0 or less.
//
//   battle::BuffData& b = owner.buffList->Ref(i);
//   if (b.process) b.process->OnInterval(b, owner);
//   b.SetDead();   // ends at the owner's next buff update
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/Attribute.h"
#include "battle/core/UID.h"

namespace battle {

class BuffProcess;
class IProcessConfig;
class IProcessBlackboard;
class IModelObject;
class GraphOwner;
class BatFSMMapping;
class StateDigest;

struct BuffData {
  // The owner's uid; graph variable "self".
  UID uid;
  // Who gave the buff (a unit or a skill); every later layer overwrites it.
  std::int32_t casterUID = 0;
  std::int32_t midCaster = 0;
  // The buff row's id; 0 for an empty record.
  std::int32_t id = 0;
  // The skill that bullets made by the buff count for; no buff rule sets it.
  std::int32_t skillId = 0;
  // Above 0: waiting to start. Negated when the buff starts.
  float delay = 0;
  // Below 0: unlimited; 0: ends at the next update pass.
  float duration = 0;
  // 0 or less: no interval hook.
  float interval = 0;
  bool keepOnDead = false;
  std::int32_t count = 0;
  std::int32_t maxCount = 0;
  // While waiting: the time waited; after the start: the time lived.
  float time = 0;
  float timeInterval = 0;
  // config::BuffTag bits.
  std::int32_t tags = 0;
  // The ExtendId list of the row the buff was made from. Made from the battle's cached copy of
  // the row, it is that copy's own list (shared with it, so that a later mod of the row shows
  // in the records made before); made from a table record, it is a copy of the record's list,
  // since a load of the Buff table replaces the record while the buff lives.
  std::shared_ptr<const std::vector<std::int32_t>> extendId;
  BuffProcess* process = nullptr;
  std::shared_ptr<const IProcessConfig> processConfig;
  std::shared_ptr<IProcessBlackboard> processBlackboard;
  // The buff's behaviour graph (set by the graph-driven process).
  std::shared_ptr<GraphOwner> graphOwner;
  // Named per-buff graph values, made on first use by the graph runtime.
  std::shared_ptr<BatFSMMapping> mapping;
  // AttackType bits of the buff's damage (CasterAttr buffs).
  std::int32_t atkType = 0;
  // The caster's attack-side attributes (CasterAttr buffs), from AttributeHelper's pool.
  std::shared_ptr<Attribute> attribute;
  // What the attribute buffs have added to the owner so far (from the pool),
  // so that the end takes back exactly that.
  std::shared_ptr<Attribute> appliedAttribute;
  // Layers whose status counters the attribute buffs have raised so far.
  std::int32_t appliedCount = 0;
  std::int32_t damageDisplay = 0;
  // The looping effect attached to the owner while the buff lives.
  std::shared_ptr<IModelObject> vfx;
  // The one-shot effect shown where the owner stands when the buff ends.
  std::string vfxEnd;
  std::int32_t bbValue0 = 0;
  float bbValue1 = 0;
  double bbValue2 = 0;

  bool IsPending() const { return delay > 0; }
  // Ends the buff at the owner's next update pass, with the normal end.
  void SetDead() {
    delay = 0;
    duration = 0;
  }

  // The list's callbacks: Reset gives the attribute blocks back to their pool,
  // destroys the attached effect and zeroes the record; Reindex does nothing.
  static void Reset(BuffData& buff);
  static void Reindex(BuffData&, int) {}

  void Digest(StateDigest& digest) const;
};

}  // namespace battle
