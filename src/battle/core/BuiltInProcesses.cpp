// The factories of the process classes built so far. Each part of the battle
// that builds process classes attaches them here, one line per class:
//   registry.Set<BuffBurning>("BuffBurning");
#include "battle/buff/BuiltInBuffProcesses.h"
#include "battle/bullet/process/BuiltInBulletProcesses.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/graph/FSMProcesses.h"
#include "battle/loot/ItemProcesses.h"
#include "battle/skill/process/BuiltInSkillProcesses.h"

namespace battle {

void InstallBuiltInProcesses(ProcessRegistry& registry) {
  InstallBuffProcesses(registry);
  InstallGraphProcesses(registry);
  InstallItemProcesses(registry);
  InstallSkillProcesses(registry);
  InstallBulletProcesses(registry);
}

}  // namespace battle
