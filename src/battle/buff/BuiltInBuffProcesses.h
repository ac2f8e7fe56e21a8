// Start-up of the buff part: the factories of the buff process classes and
// the world set-up hook through which the wall gets its starting buffs.
//
//   battle::InstallBuffProcesses(registry);   // from InstallBuiltInProcesses
//   battle::InstallBuffHooks(hooks);          // from BattleHooks::Installed
#pragma once

namespace battle {

class ProcessRegistry;
struct BattleHooks;

void InstallBuffProcesses(ProcessRegistry& registry);
void InstallBuffHooks(BattleHooks& hooks);

}  // namespace battle
