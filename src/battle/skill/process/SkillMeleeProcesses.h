// The contact attack an enemy strikes the wall with when it reaches it (and
// its three variants), the process that holds a passive skill's buffs on its
// owner, and the process that summons NPC units from a configuration of cells.
//
//   skill.process = world.processManager->Get<battle::SkillProcess>("SkillCollisionProcess");
//   skill.process->OnUpdate(skill, enemy.actor, dt);   // strikes when in reach and ready
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/core/Attribute.h"
#include "battle/skill/SkillShootBase.h"

namespace battle {

class SkillTopDownMeleeEnemyProcess : public SkillProcess {
 public:
  explicit SkillTopDownMeleeEnemyProcess(BattleWorld& world);
  void OnUpdate(SkillData& skill, Actor& owner, float deltaTime) override;
  // The strike's damage against the wall; resultType 0 miss, 1 hit, 2 critical.
  virtual double CalcDamage(SkillData& skill, Actor& target, std::int32_t damageType, std::int32_t& resultType);
  // True while a wind-up holds the strike back.
  virtual bool isRocking(SkillData& skill, Actor& owner, float deltaTime);

 protected:
  float maxX = 0;
  float minX = 0;
  Attribute _cacheAttribute;
};

class SkillCollisionProcess : public SkillTopDownMeleeEnemyProcess {
 public:
  using SkillTopDownMeleeEnemyProcess::SkillTopDownMeleeEnemyProcess;
};

// The strike takes a share (extraParam) of the wall's HPMax: no roll, no cap.
class SkillPercentageDamageCollisionProcess : public SkillTopDownMeleeEnemyProcess {
 public:
  using SkillTopDownMeleeEnemyProcess::SkillTopDownMeleeEnemyProcess;
  double CalcDamage(SkillData& skill, Actor& target, std::int32_t damageType, std::int32_t& resultType) override;
};

// The strike waits for the skill's wind-up (rock) each cycle.
class SkillCollisionHasRockProcess : public SkillTopDownMeleeEnemyProcess {
 public:
  using SkillTopDownMeleeEnemyProcess::SkillTopDownMeleeEnemyProcess;
  bool isRocking(SkillData& skill, Actor& owner, float deltaTime) override;
};

// Holds the skill's buffs on the owner while the skill is there.
class SkillPassiveProcess : public SkillProcess {
 public:
  using SkillProcess::SkillProcess;
  void OnStart(SkillData& skill, Actor& owner) override;
  void OnDestroy(SkillData& skill, Actor& owner) override;
};

// {"array": [{"id": 9001, "count": 2}, ...]}
struct SkillSummonNpcData : IProcessConfig {
  struct Cell {
    std::int32_t id = 0;
    std::int32_t count = 0;
  };
  std::vector<Cell> array;
};
void from_json(const nlohmann::json& j, SkillSummonNpcData::Cell& cell);
void from_json(const nlohmann::json& j, SkillSummonNpcData& data);

class SkillSummonNpcProcess : public SkillShootBaseOf<SkillSummonNpcData> {
 public:
  using SkillShootBaseOf::SkillShootBaseOf;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;
};

}  // namespace battle
