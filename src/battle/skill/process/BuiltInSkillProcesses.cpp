#include "battle/skill/process/BuiltInSkillProcesses.h"

#include "battle/core/ProcessRegistry.h"
#include "battle/skill/process/SkillShootProcesses.h"

namespace battle {

void InstallSkillProcesses(ProcessRegistry& registry) {
  registry.Set<SkillShootProcess>("SkillShootProcess");
  registry.Set<SkillShootAtProcess>("SkillShootAtProcess");
  registry.Set<SkillShootAt2>("SkillShootAt2");
  registry.Set<SkillShootAtWithLimitCount>("SkillShootAtWithLimitCount");
  registry.Set<SkillShootAround>("SkillShootAround");
  registry.Set<SkillShootAirDrop>("SkillShootAirDrop");
  registry.Set<SkillShootBottomUpProcess>("SkillShootBottomUpProcess");
  registry.Set<SkillShootBottomUp6008>("SkillShootBottomUp6008");
  registry.Set<SkillShootDirectionProcess>("SkillShootDirectionProcess");
  registry.Set<SkillShootHorizontal>("SkillShootHorizontal");
}

void InstallProcessServices() {}

}  // namespace battle
