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

#include <string>
#include <vector>

#include "battle/core/UID.h"
#include "platform/engine/Vector.h"

namespace config {
class Buff;
class Bullet;
}  // namespace config

namespace battle {

class SkillProcess;
class GraphOwner;
class BatFSMMapping;
class IProcessConfig;
class IProcessBlackboard;
class StateDigest;
class SkillStats;

// How a skill waits for a manual trigger: automatic, held until triggered, triggered.
enum class ManualFlag : std::int32_t { None = 0, Wait = 1, Run = 2 };

struct SkillData {
  UID uid;
  // The skill row's id; 0 for an empty record.
  std::int32_t id = 0;
  // config::SkillTag bits.
  std::int32_t tags = 0;
  // Seconds of cooldown left; casts so far; a disabled skill may not cast.
  float cdRemain = 0;
  std::int32_t castCount = 0;
  bool disable = false;
  SkillProcess* process = nullptr;
  // The bullets a shot fires: the battle's cached rows, so mods reach every later shot.
  std::vector<std::shared_ptr<config::Bullet>> bulletList;
  // Shot side (0: not chosen yet), muzzle offset, aim direction, start delay of its bullets.
  float flipX = 0;
  platform::Vector2 shootPoint;
  platform::Vector3 aimDir;
  float precast = 0;
  // Shots fired in the current burst.
  std::int32_t charge = 0;
  std::int32_t level = 0;
  // RockState: None 0, Rocking 1, Casting 2, Uncasting 3, Finish 4.
  std::int32_t rockState = 0;
  // Seconds: wind-up, casting, time in the current wind-up or cast.
  float rock = 0;
  float castTime = 0;
  float cdRunTime = 0;
  // Cooldown: base seconds, share added to 1, flat seconds after scaling, seconds left, burst interval.
  float cd = 0;
  float cdPct = 0;
  float cdFinal = 0;
  float interval = 0;
  bool cdStop = false;
  std::int32_t chargeMax = 0;
  float chargePct = 0;
  float costEnergy = 0;
  // AimMode of the target search and its range.
  std::int32_t aim = 0;
  float atkRange = 0;
  // AimMode of the later shots of a series and of the side-by-side shots.
  std::int32_t aimCharge = 0;
  std::int32_t aimParallel = 0;
  // Side-by-side shots per shot (drawn up to parallelMax when above), the chances
  // of each later and each further side-by-side shot (0: always).
  std::int32_t parallel = 0;
  std::int32_t parallelMax = 0;
  float chargeRate = 0;
  float parallelRate = 0;
  float extraParam = 0;
  // AttackType of the skill's direct hits.
  std::int32_t atkType = 0;
  // ManualFlag: None 0, Wait 1, Run 2.
  std::int32_t manualFlag = 0;
  // The last search: found, where it aimed, the id value of the unit aimed at.
  bool aimed = false;
  platform::Vector3 aimPos;
  std::int32_t aimTarget = 0;
  std::string weaponModel;
  // Scratch values of the skill's process.
  std::int32_t bbValue1 = 0;
  float bbValue2 = 0;
  float bbValue3 = 0;
  std::vector<std::int32_t> bbList;
  std::string action;
  std::string action2;
  std::string vfx;
  std::string sfx;
  std::int32_t shakeID = 0;
  std::vector<std::int32_t> buffList;
  std::shared_ptr<const IProcessConfig> processConfig;
  std::shared_ptr<IProcessBlackboard> processBlackboard;
  // The behaviour graph of a graph-driven skill, and the skill's value store
  // (made on first use) that the shared graph binds to.
  std::shared_ptr<GraphOwner> graphOwner;
  std::shared_ptr<BatFSMMapping> mapping;
  // What the skill has done (casts, kills, buffs given ...); made on first use by Stats().
  std::shared_ptr<SkillStats> stats;

  SkillStats& Stats();

  bool IsPassive() const { return (tags & 2) != 0; }
  bool IsUltimate() const { return (tags & 4) != 0; }
  bool IsExtra() const { return (tags & 16) != 0; }
  bool IsBasicAttack() const { return (tags & 67108864) != 0; }
  // Active or Extra, and not NoFace.
  bool ShouldFace() const { return (tags & (1 | 16)) != 0 && (tags & 1024) == 0; }
  // No aim: not aimed, zero directions and position, no target, no side.
  void ResetAim() {
    aimed = false;
    aimDir = platform::Vector3();
    aimPos = platform::Vector3();
    aimTarget = 0;
    flipX = 0;
  }

  // The list's callbacks: Reset empties the record; Reindex gives the skill its
  // new position as Sub.
  static void Reset(SkillData& skill) { skill = SkillData(); }
  static void Reindex(SkillData& skill, int index) { skill.uid = skill.uid.WithSub(index); }

  void Digest(StateDigest& digest) const;
};

}  // namespace battle
