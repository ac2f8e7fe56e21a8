// Questions about the home buildings: records, levels, unlocking, level-up conditions and
// prices, the condition texts, and the building requests. Every query reads the
// BuildingData of the agent passed in and tolerates a missing record or table row
// (levels 0, flags false, names empty, lists none).
//
//   if (!home::BuildingHelper::IsUnlock(agent, 1)) home::BuildingHelper::ReqUnlock(agent, 1);
//   home::BuildingCond cond;
//   if (!home::BuildingHelper::CheckCanLevelUp(agent, 12, cond)) home::BuildingHelper::ShowCondTip(12, cond);
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/messages/building.pb.h"

namespace core {
class GameAgentBase;
}
namespace config {
struct BuildingLevel;
}

namespace home {

class BuildingData;

// The first unmet (or the last) condition of a level-up.
struct BuildingCond {
  std::int32_t id = 0;
  std::int32_t lv = 0;
  std::int32_t needLv = 0;
};

// Every condition of a level-up counted: total pairs, how many are met, and the last pair.
struct BuildingSumCond {
  std::int32_t needLv = 0;
  std::int32_t total = 0;
  std::int32_t success = 0;
  std::int32_t id = 0;
  std::int32_t lv = 0;
};

class BuildingHelper {
 public:
  using Agent = core::GameAgentBase;

  static const pbproto::BuildingInfo* GetBuildingInfo(Agent& agent, std::int32_t buildingId);
  static bool IsUnlock(Agent& agent, std::int32_t buildingId);
  static std::int32_t GetLevel(Agent& agent, std::int32_t buildingId);
  // The sum of every Building row's level, in table order.
  static std::int32_t GetAllLevel(Agent& agent);
  static std::string GetBuildingName(std::int32_t buildID);
  static bool IsInfoDirty(const BuildingData& data, std::int32_t buildID);
  static std::optional<std::vector<const config::BuildingLevel*>> GetLevelListById(std::int32_t id);

  static bool CanUnlock(Agent& agent, std::int32_t buildingId);
  // Every (building, level) pair met, on the default agent; an odd last element is ignored.
  static bool CheckPreLevel(std::span<const std::int32_t> prelevels);
  static bool CheckPreLevel(std::int32_t buildID, std::int32_t level);
  static bool CheckCanLevelUp(Agent& agent, std::int32_t buildingId, BuildingCond& cond);
  static bool CheckCanLevelUpSum(Agent& agent, std::int32_t buildingId, BuildingSumCond& cond);
  // The conditions met and the level-up price affordable.
  static bool CheckCanLevelUp(Agent& agent, std::int32_t buildID);
  static std::string GetCondText(const BuildingSumCond& cond);
  static void ShowCondTip(std::int32_t buildID, const BuildingCond& cond);
  static std::vector<std::int32_t> GetDetailMoneyList(Agent& agent, std::int32_t buildID);

  static void ReqBuildingOp(Agent& agent, pbproto::BuildingRequestType reqType, std::int32_t buildingId,
                            std::int32_t num);
  static void ReqUnlock(Agent& agent, std::int32_t buildingId);
  static void ReqUpgrade(Agent& agent, std::int32_t buildingId);

  // The next-level row of a building (current level + 1), null at the highest level.
  static const config::BuildingLevel* NextLevelRow(Agent& agent, std::int32_t buildingId);
};

class TalentHelper {
 public:
  // The level-up price after the whole parts of the building cost reductions (id 0 and the building's).
  static std::int64_t GetUpgradeCost(core::GameAgentBase& agent, std::int64_t total, std::int32_t building);
};

}  // namespace home
