// The cast skill processes: channels keep beam bullets attached to enemies
// (refreshed, re-aimed or ended each time the skill fires), and instant casts
// apply a bullet's hits at once without letting it fly.
//
//   skill.process = world.processManager->Get<battle::SkillProcess>("SkillCastChannel");
//   skill.process->OnUpdate(skill, hero.actor, dt);
#pragma once

#include <cstdint>
#include <vector>

#include "battle/buff/BuffProcessInterfaces.h"
#include "battle/skill/SkillShootBase.h"

namespace battle {

class SkillCastChannel : public SkillShootBase {
 public:
  using SkillShootBase::SkillShootBase;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;
  // Keeps up to `count` beams within `range`; with aimDuplicate no NoAimed marks are placed.
  bool DoShootImpl(SkillData& skill, Actor& owner, float range, std::int32_t count, bool aimDuplicate);

 private:
  std::vector<std::int32_t> _targetList;
};

// Beam count and range chosen by how far the lowest enemies are.
class SkillCastChannel6000 : public SkillCastChannel {
 public:
  using SkillCastChannel::SkillCastChannel;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;
};

// Every enemy below the reach line takes the first row's hits at once.
class SkillCastInstant : public SkillShootBase {
 public:
  explicit SkillCastInstant(BattleWorld& world) : SkillShootBase(world) { _cacheList.reserve(512); }
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;

 private:
  std::vector<std::int32_t> _cacheList;
};

// A unit on which the buff extraParam ends takes the first row's hits several times.
class SkillCastInstantOnBuffDestroy : public SkillProcess, public ISkillHandleBuffChange {
 public:
  using SkillProcess::SkillProcess;
  void OnBuffStart(SkillData&, Actor&, Actor&, BuffData&) override {}
  void OnBuffAddCount(SkillData&, Actor&, Actor&, BuffData&, std::int32_t) override {}
  void OnBuffDestroy(SkillData& skill, Actor& owner, Actor& target, BuffData& buff) override;
};

}  // namespace battle
