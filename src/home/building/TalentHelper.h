// The research rules of the home base's research building: learnt levels, the research in
// progress and its state, unlock conditions, the default talent of a tree, the research
// time after bonuses, the automatic speed-up's item choice, prerequisite chains with their
// quick-learn prices, the talents' bonuses, the building price and worker reductions, and
// the research-help queries. Missing rows or records give neutral answers.
//
//   std::int32_t seconds = home::TalentHelper::GetAfterEffectCostTime(agent, row->CostTime, label);
//   auto items = home::TalentHelper::AutoSpeedUp(agent, info->UnlockTime);
//   home::BuildingHelper::ReqTalent(agent, pbproto::TalentRequestType::TalentRequestAccelerate, id, &items, nullptr);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/enums.pb.h"
#include "net/messages/talent.pb.h"

namespace core {
class GameAgentBase;
}
namespace config {
struct Talent;
}

namespace home {

class TalentHelper {
 public:
  using Agent = core::GameAgentBase;

  static std::int32_t GetLevel(Agent& agent, std::int32_t talentId);
  static const config::Talent* GetTalentConfig(std::int32_t talentId, std::int32_t level);
  static std::int32_t GetSelectTalentId(Agent& agent);
  static void SetSelectTalentId(Agent& agent, std::int32_t selectId);
  // The research building's TalentID / UnlockTime; -1 without its record.
  static std::int32_t GetInResearchTalentId(Agent& agent);
  static std::int64_t GetInResearchTalentTime(Agent& agent);
  // UnlockTime when talentId (above 0) is the talent in research, else -1.
  static std::int64_t GetInResearchTalentTime(Agent& agent, std::int32_t talentId);
  // 0 idle, 1 researching, 2 finished and not claimed.
  static std::int32_t GetResearchState(Agent& agent);
  // Research to claim, or a talent whose next level can be started.
  static bool HasResearch(Agent& agent);
  // The talent in research, else the first researchable talent, else 0.
  static std::int32_t HasResearchId(Agent& agent);
  static bool IsTalentUnlock(Agent& agent, std::int32_t selectTalentId, std::int32_t currentLevel);
  static bool NextFloorUnlock(Agent& agent, std::int32_t talentId, std::int32_t floor, std::int32_t label);
  static std::int32_t GetDefaultTalentId(Agent& agent, std::int32_t label);
  // Research seconds of `costTime` minutes after the research rate, bonuses and hero force.
  static std::int32_t GetAfterEffectCostTime(Agent& agent, std::int32_t costTime, std::int32_t label);
  static const std::vector<std::int32_t>& GetSpeedItemList();
  static std::int64_t GetTotalTime_Minute(const std::vector<pbproto::AccelerateItem>& list);
  // Items to cover the research that ends at researchUnixTime; may fall short.
  static std::vector<pbproto::AccelerateItem> AutoSpeedUp(Agent& agent, std::int64_t researchUnixTime);
  // (talent, level) pairs still needed to reach `level`, depth first, the target first.
  static std::vector<std::int32_t> GetFrontSkillConditionList(Agent& agent, std::int32_t talentId, std::int32_t level);
  // {2, quick-learn price of the chain}.
  static std::vector<std::int64_t> GetFrontSkillCostList(Agent& agent, std::int32_t talentId, std::int32_t level);
  static std::int64_t GetFrontSkillCostTime(Agent& agent, std::int32_t talentId, std::int32_t level);
  // The BuildLevel elements of every level still to learn along the chain.
  static std::vector<std::int32_t> GetFrontBuildingConditionList(Agent& agent, std::int32_t talentId, std::int32_t level);
  static bool CheckVipLevelOverQuickStudy(Agent& agent);
  static float GetAdditionValue(Agent& agent, pbproto::AdditionType additionType, std::int32_t buildingId);

  // ---- Research help ----
  static std::int32_t TechHelpTime(Agent& agent);
  static std::int32_t TechHelpedTime(Agent& agent);
  static const std::vector<pbproto::TechHelpInfo>& TechHelpInfos(Agent& agent);
  static std::int32_t TechHelpedAdditionTime(Agent& agent);
  // A clan request of that player for that talent and level is open.
  static bool CanHelp(Agent& agent, const std::string& playerUid, std::int32_t id, std::int32_t level);
  // The help request has gone out, or there is nobody to ask.
  static bool HadHelped(Agent& agent);

  // The level-up price after the whole parts of the building cost reductions (id 0 and the building's).
  static std::int64_t GetUpgradeCost(Agent& agent, std::int64_t total, std::int32_t building);
  // Extra storage time of a building: the whole parts of its own and the general addition.
  static std::int64_t GetAdditionValueTime(Agent& agent, std::int32_t building);
  // The worker price after the whole parts of the worker cost reductions.
  static std::int32_t GetWorkerCost(Agent& agent, std::int32_t total, std::int32_t building);
};

}  // namespace home
