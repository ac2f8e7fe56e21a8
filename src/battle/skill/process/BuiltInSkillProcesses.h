// Attaches the factories of the skill and world-wide process classes, and
// fills the process slots of the bullet hit rules with the world-wide relays.
//
//   battle::InstallSkillProcesses(registry);   // from InstallBuiltInProcesses
#pragma once

namespace battle {

class ProcessRegistry;

void InstallSkillProcesses(ProcessRegistry& registry);
// The bullet rules' world-wide hooks relay to GlobalProcessHelper (called with the battle's hooks).
void InstallProcessServices();

}  // namespace battle
