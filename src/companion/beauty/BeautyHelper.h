// The companions' rules: the one companion request in all its kinds, the queries the
// companion, travel and student screens ask of BeautyData and the companion tables
// (records by id, the display order, totals, title bonuses, quality from aptitude, red
// dots), the result screen openers the pushes use, and three process-wide choices.
// Nothing here waits for the server: growth is decided there and comes back as pushes.
//
//   companion::BeautyHelper::DoBeautyRequest(agent, pbproto::BeautyReqGift, 12, 0, 3001, false);
//   auto rows = companion::BeautyHelper::GetSortedBeautyTableInfos(agent, 1);   // also the current list
//   if (companion::BeautyHelper::CheckShowBeautyRedDot(agent)) ShowDot();
#pragma once

#include <cstdint>
#include <vector>

#include "net/messages/beauty.pb.h"
#include "net/messages/hero.pb.h"

namespace config {
class Beauty;
class BeautyGoodLevel;
class BeautyGoodAddition;
}  // namespace config

namespace core {
class GameAgentBase;
}

namespace companion {

class BeautyData;

class BeautyHelper {
 public:
  // Talk ten times at once; sent as boolParam of every talk. Kept for the process.
  static inline bool ChooseTenTalk = false;
  // The skip choice of the full-slots box before a talk, kept for the account that made it:
  // another account reads false.
  static bool SkipTip(core::GameAgentBase& agent);
  static void SetSelect(core::GameAgentBase& agent, bool isSelect);

  // ---- Request ----
  // Sends BeautyRequest with its four optional fields always present (0 or false
  // where the kind does not use them) on the main connection.
  static void DoBeautyRequest(core::GameAgentBase& agent, pbproto::BeautyRequestType requestType, std::int32_t beautyId,
                              std::int32_t skillId, std::int32_t giftItemId, bool boolParam);

  // ---- Records ----
  // The first record of the companion; null for none and for ids below 1.
  static const pbproto::BeautyInfo* GetBeautyInfo(core::GameAgentBase& agent, std::int32_t beautyId);
  static bool CheckBeautyIsUnlock(core::GameAgentBase& agent, std::int32_t beautyId);
  // The companion's skills by skill ID ascending.
  static std::vector<const pbproto::BeautySkill*> GetBeautySkillsList(core::GameAgentBase& agent, std::int32_t beautyId);
  static std::int32_t GetAllUnlockBeautyCount(core::GameAgentBase& agent);
  // Sums over the obtained companions; values of 0 or below add nothing.
  static std::int64_t GetAllKnowledgeCount(core::GameAgentBase& agent);
  static std::int64_t GetAllIntimacyCount(core::GameAgentBase& agent);
  // The obtained companions in stored order; with sort, in display order of sort type 2.
  static std::vector<const pbproto::BeautyInfo*> GetAllUnlockBeautyList(core::GameAgentBase& agent, bool sort);
  // Every record (obtained or not) at the title level, in stored order.
  static std::vector<const pbproto::BeautyInfo*> GetBeautyGoodLevelList(core::GameAgentBase& agent, std::int32_t goodLevel);
  static std::int32_t GetAllSkillCount(core::GameAgentBase& agent);
  // One entry per attribute type, in order of first appearance, summing the skills' values.
  static std::vector<pbproto::AttributeInfo> GetSkillAdditionInfos(const std::vector<const pbproto::BeautySkill*>& skills);
  static std::vector<pbproto::AttributeInfo> GetAllSkillAdditionInfos(core::GameAgentBase& agent);
  // The travel board's moon-elder counts summed over the companions, and its Kannon count.
  static std::int64_t GetMoonElderCount(core::GameAgentBase& agent);
  static std::int32_t GetKannonCount(core::GameAgentBase& agent);

  // ---- Tables ----
  // Beauty.Aptitude plus the record's ExAptitude; a companion without its row answers 0 (logged).
  static std::int32_t GetBeautyAptitude(core::GameAgentBase& agent, std::int32_t beautyId);
  // Quality 2, raised by every BeautyAptitudeQuality row (in table order) whose threshold is reached.
  static std::int32_t GetBeautyQualityByAptitude(std::int32_t aptitude);
  static std::int32_t GetBeautyQualityByBeautyId(core::GameAgentBase& agent, std::int32_t beautyId);
  static const config::Beauty* GetBeautyConfig(std::int32_t beautyId);
  static const config::BeautyGoodLevel* GetBeautyGoodNameConfig(std::int32_t level);
  // The companion's bonus rows at the title levels where its bonus changes.
  static std::vector<const config::BeautyGoodAddition*> GetBeautyGoodAdditions(std::int32_t beautyId);
  // The Beauty rows, in table order, listed at the player's season.
  static std::vector<const config::Beauty*> GetCloneTable(core::GameAgentBase& agent);
  // GetCloneTable in display order; the result also becomes the current list.
  static std::vector<const config::Beauty*> GetSortedBeautyTableInfos(core::GameAgentBase& agent, std::int32_t sortType);
  static const std::vector<const config::Beauty*>& GetCurrentBeautyList();
  // Negative when x goes first: obtained first; not obtained by higher quality then lower id;
  // obtained by the sort type's values, then lower GoodLevel, lower EncounterValue, lower id.
  static std::int32_t CompareToSort(core::GameAgentBase& agent, const config::Beauty* x, const config::Beauty* y,
                                    std::int32_t sortType);

  // ---- Red dots and energy ----
  static bool CheckTalkEnergyRedPoint(core::GameAgentBase& agent);
  static bool CheckTravelEnergyIsFull(core::GameAgentBase& agent);
  // TravelStaminaRecover element 2 plus the stamina bonus, or TravelDiceNumLimit.
  static std::int64_t GetTravelStaminaLimit(core::GameAgentBase& agent);
  static bool CheckBeautySkillRedDDot(core::GameAgentBase& agent, std::int32_t beautyId, std::int32_t skillId);
  static bool CheckBeautyGoodNameRedPoint(core::GameAgentBase& agent, std::int32_t beautyId);
  static bool CheckUnlockBeautyRedDDot(core::GameAgentBase& agent, std::int32_t beautyId);
  static bool CheckBeautyListItemRedDot(core::GameAgentBase& agent, std::int32_t beautyId);
  // The companion feature button's dot.
  static bool CheckShowBeautyRedDot(core::GameAgentBase& agent);

  // ---- Result screens: opened without waiting, then handed the result ----
  static void OpenBeautyConfideDialog(const std::vector<pbproto::BeautyConspireResult>& list);
  static void OpenBeautyRevealDialog(const std::vector<pbproto::BeautyConspireResult>& list);
  static void OpenBeautySkillUnlockingDialog(std::int32_t beautyID, const pbproto::BeautySkill& skill);
  static void OpenBeautyGetDialog(std::int32_t beautyID);
  static void OpenBeautyPromoteDialog(const std::vector<pbproto::BeautyGivingGiftResult>& info);
  static void OpenBeautyQualityImprovementDialog(std::int32_t beautyId, std::int32_t lastValue, std::int32_t currentValue);

 private:
  static std::vector<const config::Beauty*>& CurrentList();
};

}  // namespace companion
