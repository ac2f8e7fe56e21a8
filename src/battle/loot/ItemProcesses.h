// The processes of collectable drops and of NPCs that set themselves up over
// time: at pick-up a drop's loot is drawn again with the second drop-seed
// generator and credited to the view collection, the wall's experience or its
// gold; a map drop grants its own item; an NPC gains its skills on a timetable
// or summons one NPC.
//
//   registry.Set<battle::ItemCollectProcess>("ItemCollectProcess");
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/core/ProcessOf.h"
#include "battle/core/Processes.h"
#include "battle/loot/ItemCollectData.h"

namespace battle {

class ProcessRegistry;

class ItemCollectProcess final : public NpcProcess {
 public:
  using NpcProcess::NpcProcess;
  void OnDestroy(NpcEntity& npc) override;
};

class ItemExpProcess final : public NpcProcess {
 public:
  using NpcProcess::NpcProcess;
  void OnDestroy(NpcEntity& npc) override;
};

class ItemGoldProcess final : public NpcProcess {
 public:
  using NpcProcess::NpcProcess;
  void OnDestroy(NpcEntity& npc) override;
};

// The unit of a map drop: shows and grants the item its config names, without a draw.
class ItemCollect2Process final : public NpcProcessOf<ItemCollectData> {
 public:
  using NpcProcessOf::NpcProcessOf;
  // Shows the item of the config given by SetConfig (its Item row's model).
  void OnStart(NpcEntity& npc) override;
  void OnDestroy(NpcEntity& npc) override;
};

struct NpcSetupSkillData final : IProcessConfig {
  struct Cell {
    float delay = 0;
    std::int32_t skillID = 0;
  };
  std::vector<Cell> skills;
};
void from_json(const nlohmann::json& j, NpcSetupSkillData& d);

struct NpcSetupSkillBlackBoard final : IProcessBlackboard {
  bool allFinish = false;
  std::vector<std::int32_t> setuped;
};

// Adds each listed skill at level 1 once the unit has run longer than its delay.
class NpcSetupSkillProcess final : public NpcProcessOf<NpcSetupSkillData, NpcSetupSkillBlackBoard> {
 public:
  using NpcProcessOf::NpcProcessOf;
  void OnUpdate(NpcEntity& npc, float deltaTime) override;
};

struct NpcSummonOneNpcData final : IProcessConfig {
  float delay = 0;
  std::int32_t id = 0;
};
void from_json(const nlohmann::json& j, NpcSummonOneNpcData& d);

struct NpcSummonOneNpcBlackBoard final : IProcessBlackboard {
  bool finished = false;
};

// Summons one NPC where the unit stands, on its first update.
class NpcSummonOneNpcProcess final : public NpcProcessOf<NpcSummonOneNpcData, NpcSummonOneNpcBlackBoard> {
 public:
  using NpcProcessOf::NpcProcessOf;
  void OnUpdate(NpcEntity& npc, float deltaTime) override;
};

void InstallItemProcesses(ProcessRegistry& registry);

}  // namespace battle
