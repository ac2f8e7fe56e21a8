// One skill of a unit, a value record in the owner's skill list. Its uid is the
// owner's with Sub = the skill's position in that list, so every actor lookup
// of a skill uid finds the owner. The cast cycle's fields come with the skill
// rules; the core knows the identity and process fields.
//
//   battle::SkillData& s = world.GetSkill(skillUid);
//   if (s.id == 0) return;   // the empty skill
#pragma once

#include <cstdint>
#include <memory>

#include <vector>

#include "battle/core/UID.h"
#include "platform/engine/Vector.h"

namespace battle {

class SkillProcess;
class IProcessConfig;
class IProcessBlackboard;
class StateDigest;
class SkillStats;
struct BulletRow;

struct SkillData {
  UID uid;
  // The skill row's id; 0 for an empty record.
  std::int32_t id = 0;
  // SkillTag bits.
  std::int32_t tags = 0;
  SkillProcess* process = nullptr;
  // The bullets a shot fires: the battle's cached rows, so mods reach every later shot.
  std::vector<std::shared_ptr<BulletRow>> bulletList;
  // Shot side (0: not chosen yet), muzzle offset, aim direction, start delay of its bullets.
  float flipX = 0;
  platform::Vector2 shootPoint;
  platform::Vector3 aimDir;
  float precast = 0;
  // Shots fired in the current burst.
  std::int32_t charge = 0;
  std::shared_ptr<const IProcessConfig> processConfig;
  std::shared_ptr<IProcessBlackboard> processBlackboard;
  // What the skill has done (casts, kills, buffs given ...); made on first use by Stats().
  std::shared_ptr<SkillStats> stats;

  SkillStats& Stats();

  // The list's callbacks: Reset empties the record; Reindex gives the skill its
  // new position as Sub.
  static void Reset(SkillData& skill) { skill = SkillData(); }
  static void Reindex(SkillData& skill, int index) { skill.uid = skill.uid.WithSub(index); }

  void Digest(StateDigest& digest) const;
};

}  // namespace battle
