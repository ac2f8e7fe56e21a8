// Two wall skills that act once, when they are added: one adds gold to the
// wall, one heals its owner by a share of its HP maximum (the wall shows the
// heal number).
//
//   registry.Set<battle::SkillAddGoldProcess>("SkillAddGoldProcess");
#pragma once

#include "battle/core/Processes.h"

namespace battle {

// The wall's gold grows by the skill's extraParam.
class SkillAddGoldProcess final : public SkillProcess {
 public:
  using SkillProcess::SkillProcess;
  void OnStart(SkillData& skill, Actor& owner) override;
};

// The owner gains its HP maximum times the skill's extraParam.
class SkillAddHpPctProcess final : public SkillProcess {
 public:
  using SkillProcess::SkillProcess;
  void OnStart(SkillData& skill, Actor& owner) override;
};

}  // namespace battle
