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

#include "home/building/TalentHelper.h"
#include "net/messages/building.pb.h"
#include "net/messages/talent.pb.h"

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

  static void ReqBuildingOp(Agent& agent, pbproto::BuildingRequestType reqType, std::int32_t buildingId, std::int32_t num);
  static void ReqUnlock(Agent& agent, std::int32_t buildingId);
  static void ReqUpgrade(Agent& agent, std::int32_t buildingId);

  // ---- Hero slots, workers and production ----
  // Four uids, slot i's at i (empty for an empty slot); none without a record.
  static std::optional<std::vector<std::string>> GetHeroUidListById(Agent& agent, std::int32_t buildingId);
  static std::string GetHeroUidByIdIndex(Agent& agent, std::int32_t buildingId, std::int32_t index);
  static std::int32_t GetBuildIdByHeroUid(Agent& agent, const std::string& heroUid);
  static std::int32_t GetIndexByHeroUid(Agent& agent, const std::string& heroUid);
  // Candidates for a slot, strongest first; heroUid (when given) leads and is not repeated.
  static std::vector<std::string> GetAllHeroUid(Agent& agent, bool isAll, const std::string& heroUid);
  // Slot `index` open by level, without and with the extra-slot bonus.
  static bool IsUnlock(Agent& agent, std::int32_t buildingId, std::int32_t index);
  static bool UnlockBySlot(Agent& agent, std::int32_t buildingId, std::int32_t index);
  static bool HasEmptySlot(Agent& agent, std::int32_t buildingId);
  // Any of buildings 1 to 5.
  static bool HasEmptySlot(Agent& agent);
  // The first slot IsUnlock reports closed, -1 when all are open or without a record; index is not read.
  static std::int32_t IsFirstLockSlot(Agent& agent, std::int32_t buildingId, std::int32_t index);
  static void ReqChangeHero(Agent& agent, std::int32_t buildingId, std::int32_t slotIndex, const std::string& heroUid);
  static double CalcHeroAddRate(double force);
  static double CalcHeroAddRate(Agent& agent, const std::string& heroUid);
  static double GetBuildingHeroAddRate(Agent& agent, std::int32_t buildingId);
  static double GetBuildingAddRate(Agent& agent, std::int32_t buildingId);
  static double GetBuildingWorkAddRate(Agent& agent, std::int32_t buildingId);
  static double GetResearchAddRate(Agent& agent);
  static float GetTechTotalRate(Agent& agent, std::int32_t buildingId);
  static std::int32_t GetProduceNum(Agent& agent, std::int32_t buildingId);
  static std::int32_t GetProduceNumBase(Agent& agent, std::int32_t buildingId);
  static std::int64_t GetStorageStartTime(Agent& agent, std::int32_t buildingId);
  static std::int32_t GetWorkerNum(Agent& agent, std::int32_t buildingId);
  static void ReqBuyWorker(Agent& agent, std::int32_t buildingId, std::int32_t num);
  // Collects a building's production, through the camp's one-key collection where it applies.
  static void ReqGetProduct(Agent& agent, std::int32_t buildingId);
  // The product box has filled for its whole time.
  static bool HadFullTime(Agent& agent);
  static void ReqGetAwardBuild(Agent& agent);

  // ---- Research requests (each asks for the research-finished notice first) ----
  static void ReqTalent(Agent& agent, pbproto::TalentRequestType reqType, const std::string& uid);
  static void ReqTalent(Agent& agent, pbproto::TalentRequestType reqType, std::int32_t talentId,
                        const std::vector<pbproto::AccelerateItem>* items, const std::vector<pbproto::TalentInfo>* talentInfos);
  static void ReqTalent(Agent& agent, pbproto::TalentRequestType reqType, std::int32_t talentId,
                        const pbproto::AccelerateItem* item);

  // The next-level row of a building (current level + 1), null at the highest level.
  static const config::BuildingLevel* NextLevelRow(Agent& agent, std::int32_t buildingId);
};

}  // namespace home
