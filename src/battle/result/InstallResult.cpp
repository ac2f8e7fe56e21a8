/*
 * Connects the result rules to the battle through its registry, hooks and unit services. The
 * CreateVerifier hook stores the verifier in the world, and the report services look it up there
 * on each call, so in a world without one they do nothing. This lets the services be installed
 * before any verifier exists.
 */
#include "battle/result/InstallResult.h"

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleSystemRegistry.h"
#include "battle/core/BattleWorld.h"
#include "battle/result/BattleVerifier.h"
#include "battle/result/CheckGameResultSystem.h"
#include "battle/result/PlayerCheatHelper.h"
#include "battle/units/UnitServices.h"

namespace battle {

void InstallResultSystems(BattleSystemRegistry& registry) {
  registry.Register<CheckGameResultSystem>("CheckGameResultSystem");
  registry.Register<ReportSystem>("ReportSystem");
  registry.Register<PlayerCheatSystem>("PlayerCheatSystem");
}

void InstallResultHooks(BattleHooks& hooks) {
  hooks.CreateVerifier = [](BattleWorld& world) { world.verifier = std::make_shared<BattleVerifier>(world); };
  hooks.CreateAutoBattleData = [](BattleWorld& world) { return std::make_shared<AutoBattleData>(world); };
}

void InstallResultServices(UnitServices& services) {
  services.ReportWave = [](BattleWorld& world, const std::vector<WaveNpcReport>& npcs) {
    if (!world.verifier) return;
    // A reference to the verifier's own buffer, reused for each wave; without the clear, the
    // previous wave's units would be reported again.
    std::vector<pbproto::ReportWaveNpc>& list = world.verifier->tempWaveNpcList;
    list.clear();
    for (const WaveNpcReport& n : npcs) {
      pbproto::ReportWaveNpc& r = list.emplace_back();
      r.waveID = n.waveID;
      r.loopNum = 0;
      r.npcID = n.npcID;
      r.npcUid = n.npcUid;
      r.x = n.x;
      r.y = n.y;
    }
    world.verifier->ReportWave(list);
  };
  services.ReportWaveID = [](BattleWorld& world, std::int32_t) {
    if (world.verifier) world.verifier->ReportWaveID();
  };
  services.ReportEnemyKill = [](BattleWorld& world, NpcEntity& npc) {
    // Hands the verifier its own tempDropItemList as the drop list of the kill.
    if (world.verifier) world.verifier->ReportEnemyKill(npc, world.verifier->tempDropItemList);
  };
}

}  // namespace battle
