// The static rules of gems: request senders, lookups over GemData (worn gems by
// slot, with an altar hero showing the altar's gems), the two sort orders, the
// strengthening ladder, attribute lists, star bonuses and their texts, the
// certain-grade-up and can-strengthen checks, the one-key material pick, and the
// red dots of heroes, slots and bag gems.
//
//   bool dot = gear::GemHelper::CheckHeroGemstone(agent, heroUid, false);
//   const pbproto::GemstoneInfo* worn = gear::GemHelper::GetWearGemBySlot(agent, heroUid, 2);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gear/gems/GemWrapInfo.h"
#include "hero/data/HeroWrapInfo.h"
#include "item/ItemWrapInfo.h"
#include "player/AttriAdd.h"

namespace pbproto {
class GemstoneActionInfo;
class ToEatGemstoneInfo;
}  // namespace pbproto

namespace gear {

class GemHelper {
 public:
  using GemList = std::vector<const pbproto::GemstoneInfo*>;

  // ---- Requests ----
  static void RequestGemStonePutOn(core::GameAgentBase& agent, const std::string& heroUid,
                                   const std::vector<pbproto::GemstoneActionInfo>& infoList);
  static void RequestGemStoneTakeOff(core::GameAgentBase& agent, const std::string& heroUid,
                                     const std::vector<pbproto::GemstoneActionInfo>& infoList);
  static void RequestGemStoneForge(core::GameAgentBase& agent, const std::string& gemStoneUid,
                                   const std::vector<std::string>* toEatGemStoneList,
                                   const std::vector<pbproto::ToEatGemstoneInfo>* toEatItemList);
  static void RequestGemStoneGradeUp(core::GameAgentBase& agent, const std::string& gemStoneUid,
                                     const std::vector<std::string>& toEatGemStoneList, std::int32_t eatNum);
  static void RequestGemStoneInherit(core::GameAgentBase& agent, const std::string& gemStoneUid,
                                     const std::string& toEatGemStoneUid);
  static void RequestGemstoneRest(core::GameAgentBase& agent, const std::string& gemStoneUid);
  static void RequestGemStoneRead(core::GameAgentBase& agent, const std::string& gemStoneUid);
  static std::vector<pbproto::GemstoneActionInfo> GetGemstoneActionInfo(const GemWrapInfo& wrapInfo, std::int32_t slotIndex);

  // ---- Lookups ----
  static const pbproto::GemstoneInfo* GetInfo(core::GameAgentBase& agent, const std::string& uid);
  static GemList GetWearGemInfos(core::GameAgentBase& agent, const std::string& heroUId);
  static const pbproto::GemstoneInfo* GetWearGemBySlot(core::GameAgentBase& agent, const std::string& heroUId,
                                                       std::int32_t slotIndex);
  static GemList GetAllNotWearGemInfos(core::GameAgentBase& agent, bool isUp);
  // Without grade-up materials (LuckyPer 1 or more) and without gems lacking a row.
  static GemList GetAllNotWearGemInfosExpectMoreRed(core::GameAgentBase& agent, bool isUp);
  // Both sort the node's list in place (ascending) first.
  static std::vector<GemWrapInfo> GetAllNotWearGemAndCanUpStageInfos(core::GameAgentBase& agent);
  static std::vector<GemWrapInfo> GetAllWearGemAndCanUpStageInfos(core::GameAgentBase& agent);
  // Strict orders; a gem without its row sorts after every gem with one, by id.
  static bool CompGemListDown(const pbproto::GemstoneInfo& x, const pbproto::GemstoneInfo& y);
  static bool CompGemListUp(const pbproto::GemstoneInfo& x, const pbproto::GemstoneInfo& y);
  static bool IsWorn(const pbproto::GemstoneInfo& info);

  // ---- Chosen hero of the gem screens ----
  static const std::optional<hero::HeroWrapInfo>& GetCurChooseHeroWrapInfo() { return curChoose_; }
  static void SetCurChooseHeroWrapInfo(std::optional<hero::HeroWrapInfo> info) { curChoose_ = std::move(info); }

  // ---- Experience ladder ----
  static std::int64_t GetLevelCostExp(std::int32_t curLevel);
  static std::int64_t GetLevelUpNeedExp(std::int32_t curLevel);
  static bool CheckGemIsMaxLevel(std::int32_t curLevel);
  static std::int32_t GetCanUpToLevel(std::int32_t curLevel, std::int64_t allExp);

  // ---- Attributes ----
  static std::optional<std::vector<player::AttriAdd>> GetAttrDataList(const GemWrapInfo& item, std::int32_t canUpLevel);
  static std::optional<player::AttriAdd> GetStagAttrDataList(const GemWrapInfo& item, std::int32_t nAttrIndex);
  static std::optional<player::AttriAdd> GetStagAttrDataList(const GemWrapInfo& item, std::int32_t gQuality,
                                                             std::int32_t nAttrIndex);

  // ---- Star bonus ----
  static double GetHeroStarAndRaceRate(const hero::HeroWrapInfo& heroWrapInfo, const GemWrapInfo& gemWrapInfo);
  static double GetCurChooseHeroStarsAddRate(const GemWrapInfo& gemWrapInfo);
  static std::string GetCurChooseHeroStarsAddProp(const GemWrapInfo& gemWrapInfo);
  static std::string GetCurChooseHeroNextStarsAddProp(const GemWrapInfo& gemWrapInfo);
  static std::string GetCurChooseHeroStarsAddPropTips(std::int32_t nStars, const GemWrapInfo& gemWrapInfo);
  static std::string GetCurChooseHeroStarsAddNotSurePropTips(std::int32_t nStars, const GemWrapInfo& gemWrapInfo);

  // ---- Checks and choices ----
  static bool CheckGemCanStageUp(core::GameAgentBase& agent, const pbproto::GemstoneInfo* gemstoneInfo);
  static bool CheckGemCanUpgrade(core::GameAgentBase& agent, const pbproto::GemstoneInfo* gemstoneInfo);
  static std::int64_t GetMiniGemNum(const GemList& selectGemStoneInfos, const std::vector<item::ItemWrapInfo>& itemWrapInfos);
  static std::vector<item::ItemWrapInfo> GetShouldAddItemInfos(const GemWrapInfo& wearGemWrapInfo,
                                                               const std::vector<item::ItemWrapInfo>& itemWrapInfos);

  // ---- Red dots ----
  static bool CheckHeroGemstone(core::GameAgentBase& agent, const std::string& heroUID, bool withUpgrade);
  static bool CheckGemstoneSlotRedDot(core::GameAgentBase& agent, const pbproto::GemstoneInfo* gemstoneInfo,
                                      const std::string& heroUID, bool withStageUp);
  static bool CheckSingleGemRedDot(core::GameAgentBase& agent, const std::string& heroUID,
                                   const pbproto::GemstoneInfo& gemstoneInfo);

 private:
  static inline std::optional<hero::HeroWrapInfo> curChoose_;
};

}  // namespace gear
