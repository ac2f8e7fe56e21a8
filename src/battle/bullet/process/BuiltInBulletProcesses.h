// Attaches the factories of the named, numbered and summoning bullet process classes.
//
//   battle::InstallBulletProcesses(registry);   // from InstallBuiltInProcesses
#pragma once

namespace battle {

class ProcessRegistry;

void InstallBulletProcesses(ProcessRegistry& registry);

}  // namespace battle
