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

#include "battle/core/UID.h"

namespace battle {

class SkillProcess;
class GraphOwner;
class BatFSMMapping;
class IProcessConfig;
class IProcessBlackboard;
class StateDigest;
class SkillStats;

struct SkillData {
  UID uid;
  // The skill row's id; 0 for an empty record.
  std::int32_t id = 0;
  // SkillTag bits.
  std::int32_t tags = 0;
  // Seconds of cooldown left; casts so far; a disabled skill may not cast.
  float cdRemain = 0;
  std::int32_t castCount = 0;
  bool disable = false;
  SkillProcess* process = nullptr;
  std::shared_ptr<const IProcessConfig> processConfig;
  std::shared_ptr<IProcessBlackboard> processBlackboard;
  // The behaviour graph of a graph-driven skill, and the skill's value store
  // (made on first use) that the shared graph binds to.
  std::shared_ptr<GraphOwner> graphOwner;
  std::shared_ptr<BatFSMMapping> mapping;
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
