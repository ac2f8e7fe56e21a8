// The hooks through which world-wide processes and skill processes hear of
// the attribute buffs of the whole battle: a world-wide process (an entry of
// the world's globalProcessList) that implements IGlobalBuffProcess, and a
// skill process that implements ISkillHandleBuffChange.
//
//   class Global3013 : public battle::ProcessBase, public battle::IGlobalBuffProcess { ... };
//   class Skill12004 : public battle::SkillProcess, public battle::ISkillHandleBuffChange { ... };
#pragma once

#include <cstdint>

namespace battle {

struct Actor;
struct BuffData;
struct SkillData;

class IGlobalBuffProcess {
 public:
  virtual ~IGlobalBuffProcess() = default;
  virtual void OnBuffStart(BuffData& buff, Actor& owner) = 0;
  virtual void OnBuffAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) = 0;
  virtual void OnBuffDestroy(BuffData& buff, Actor& owner) = 0;
};

class ISkillHandleBuffChange {
 public:
  virtual ~ISkillHandleBuffChange() = default;
  virtual void OnBuffStart(SkillData& skill, Actor& owner, Actor& target, BuffData& buff) = 0;
  virtual void OnBuffAddCount(SkillData& skill, Actor& owner, Actor& target, BuffData& buff, std::int32_t addCount) = 0;
  virtual void OnBuffDestroy(SkillData& skill, Actor& owner, Actor& target, BuffData& buff) = 0;
};

}  // namespace battle
