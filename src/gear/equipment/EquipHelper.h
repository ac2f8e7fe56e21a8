// The static rules of equipment: lookups over EquipData, the word lists of a
// piece, the requests that change pieces, the power of a piece for a wearer's
// race (base, enchantment words, awakening), the awakening attribute lists, the
// enchantment choices, and the yes-or-no checks behind the forge, awakening,
// stronger-piece and enchantment marks.
//
//   const pbproto::EquipInfo* worn = gear::EquipHelper::GetOwned(agent, heroUid, 1);
//   std::int64_t power = gear::EquipHelper::GetForce(worn->EquipID, gear::EquipHelper::GetWordList(worn), race);
//   bool dot = gear::EquipHelper::CheckCanUpHeroEquips(agent, heroUid);
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gear/equipment/EquipWrapInfo.h"
#include "player/AttrConfigHelper.h"

namespace config {
class Equip;
}
namespace core {
class GameAgentBase;
}
namespace pbproto {
class EquipInfo;
class EquipAwakeAttrInfo;
class ToEatEquipInfo;
class ToEatItemInfo;
enum class EquipAwakeType : std::int32_t;
}  // namespace pbproto

namespace gear {

class EquipHelper {
 public:
  using AttrDict = std::map<std::int32_t, double>;

  // ---- Lookups ----
  static const pbproto::EquipInfo* GetInfo(core::GameAgentBase& agent, const std::string& uid);
  // The hero's worn piece of the type; records without a row are skipped.
  static const pbproto::EquipInfo* GetOwned(core::GameAgentBase& agent, const std::string& heroUID, std::int32_t equipType);
  static std::vector<const pbproto::EquipInfo*> GetOwnedInfos(core::GameAgentBase& agent, const std::string& heroUId);
  // The altar's piece of the type (1 to 4); none for other types or without an altar record.
  static const pbproto::EquipInfo* GetAltarEquip(core::GameAgentBase& agent, std::int32_t equipType);
  static std::vector<const pbproto::EquipInfo*> GetEquipByType(core::GameAgentBase& agent, std::int32_t type,
                                                               const std::string& skipHeroUId);
  static bool HasEquipByType(core::GameAgentBase& agent, std::int32_t type, bool skipOwned, const std::string& skipHeroUId);
  // What a piece may eat (awakening, forging): the unworn pieces of `type` but the piece itself,
  // then the other copies of its own stack (under its uid, count less one); weakest first by
  // quality, star and then `exp` of each.
  static std::vector<pbproto::EquipInfo> FoodOf(core::GameAgentBase& agent, const pbproto::EquipInfo& held, std::int32_t type,
                                                std::int64_t (*exp)(const pbproto::EquipInfo& info));
  static std::int32_t GetEquipType(std::int32_t id);
  static std::int32_t GetEquipStar(std::int32_t id);

  // ---- Words (slot order; empty slots left out) ----
  // None without a record or for a record without words.
  static std::optional<EquipWordList> GetWordList(const pbproto::EquipInfo* info);
  static std::optional<std::vector<std::int32_t>> GetWordIds(const pbproto::EquipInfo* info);
  static std::optional<std::vector<std::int32_t>> GetWordRaces(const pbproto::EquipInfo* info);
  // −1 for id 0 or a missing row.
  static std::int32_t GetWordRace(std::int32_t wordID);
  static std::optional<EquipWordList> GetWords(const std::vector<std::int32_t>* words);

  // ---- Requests ----
  static void EquipPutOn(core::GameAgentBase& agent, const std::string& heroUid, const std::string& equipUid);
  static void EquipTakeOff(core::GameAgentBase& agent, const std::string& heroUid, const std::string& equipUid);
  static void RequestEquipLock(core::GameAgentBase& agent, const std::vector<std::string>& equipUidList, bool isLock);
  static void RequestEquipAwakeEat(core::GameAgentBase& agent, const std::string& equipUid,
                                   const std::vector<pbproto::ToEatEquipInfo>& eatEquipInfos,
                                   const std::vector<pbproto::ToEatItemInfo>& eatItemInfos);
  static void RequestEquipAwakening(core::GameAgentBase& agent, const std::string& equipUid, std::int32_t step,
                                    pbproto::EquipAwakeType type);

  // ---- Power ----
  static std::int64_t GetForce(std::int32_t id);
  static std::int64_t GetForce(const config::Equip& config, AttrDict& dict, double baseAttrFactor);
  static std::int64_t GetForce(std::int32_t equipID, const std::optional<EquipWordList>& wordList, std::int32_t heroRaceType);
  static std::int64_t GetAwakeForce(const EquipWrapInfo& info, const std::optional<EquipWordList>& wordList,
                                    std::int32_t heroRaceType);
  static std::int64_t GetEquipAllForce(const EquipWrapInfo& info, const std::optional<EquipWordList>& wordList,
                                       std::int32_t heroRaceType);
  static bool IsActiveWord(const std::optional<EquipWordList>& wordList, std::int32_t heroRaceType, double& additionValue,
                           double& baseAttrFactor);
  static bool IsActiveWord(const config::EquipWord* word, std::int32_t heroRaceType);
  static bool IsActiveWordById(std::int32_t wordId, std::int32_t heroRaceType);
  static bool IsActiveWordByRaceType(std::int32_t raceType, std::int32_t heroRaceType) { return raceType == heroRaceType; }
  static std::int64_t AddActiveWordForce(std::int64_t force, double pctValue);
  static std::int64_t GetExtraBaseAttrForce(std::int64_t force, double baseAttrFactor);
  // Flat (id, value) lists summed over every level up to (step, level).
  static std::vector<double> GetEquipAwakeInitAttrList(std::int32_t step, std::int32_t level, std::int32_t type);
  static std::vector<double> GetEquipAwakeAllAttrList(std::int32_t step, std::int32_t level, std::int32_t type);

  // ---- Attribute cells ----
  // The row's attribute cells (the test-server columns on a test server); none without a row.
  static std::optional<std::vector<player::AttrCell>> GetEquipAttrCell(std::int32_t id, bool skipZero);
  // Base plus awakening in `before`.
  static std::vector<player::AttrCell> GetEquipAllAttrCell(const EquipWrapInfo& wrapInfo);
  // The current total in `before`, the total after the next awakening level in `after`.
  static std::vector<player::AttrCell> GetEquipCurAttrCell(const EquipWrapInfo& wrapInfo);
  // Adds each (id, value) pair to the first cell of that attribute's name; unknown ones are dropped.
  static void HandleAttrList(std::vector<player::AttrCell>& attrCellList, const std::vector<double>& attrList,
                             bool isChangeAttrId, bool isChangeBefore);
  static player::AttrValue AddObjects(const player::AttrValue& obj1, const player::AttrValue& obj2);

  // ---- Awakening attributes ----
  static std::vector<std::int32_t> GetCanGetEquipSkillSteps(std::int32_t type);
  static bool CheckEquipCanGetSkill(std::int32_t step, std::int32_t type);
  static float GetEquipAwakenAttrMaxValue(std::int32_t attrIdx);
  // Sorts the node's record's AwakeAttrList by Step, then flattens it.
  static std::vector<pbproto::EquipAwakeAttrInfo> GetAllEquipAwakeSkillInfo(core::GameAgentBase& agent,
                                                                            const std::string& equipUID);
  static std::vector<pbproto::EquipAwakeAttrInfo> GetOtherEquipAwakeSkillInfo(const pbproto::EquipInfo* equipInfo);

  // ---- Enchantment ----
  static bool CanAddWord(core::GameAgentBase& agent, const pbproto::EquipInfo* equip);
  static bool ShowEnchantmentEnter(core::GameAgentBase& agent, const pbproto::EquipInfo* equip);
  static std::int32_t GetEquipWordPriorityId(core::GameAgentBase& agent, const pbproto::EquipInfo* info);
  static std::optional<std::vector<std::int32_t>> GetEquipSelectWordList(core::GameAgentBase& agent,
                                                                         const pbproto::EquipInfo* info);
  static std::int32_t GetEquipEnchantmentCostId(std::int32_t raceOne, std::int32_t raceTwo, std::int32_t targetWordId);
  static std::string GetEquipHeroRaceIconUrl(std::int32_t raceType);

  // ---- Upgrade checks and marks ----
  // 1 when every summed ForgeNeedItems count is owned; 0 without such items.
  static std::int32_t CalCanQualityUpCount(core::GameAgentBase& agent, const config::Equip& config,
                                           std::map<std::int32_t, std::int64_t>& needItems);
  static bool CheckCosumeItems(std::int64_t consumeExp);
  static bool CheckHasEnoughExp(core::GameAgentBase& agent, std::int64_t needNum, std::int32_t equipType, std::int32_t quality,
                                std::int32_t star, const std::string& butUID);
  static bool CheckCanUpEquip(core::GameAgentBase& agent, const pbproto::EquipInfo* equipInfo);
  static bool CheckCurEquipCanAwake(core::GameAgentBase& agent, const pbproto::EquipInfo* equipInfo);
  static bool CheckAwakeCosumeItems(std::int64_t consumeExp);
  static bool CheckHasEnoughAwakeExp(core::GameAgentBase& agent, std::int64_t needNum, std::int32_t equipType,
                                     std::int32_t quality, std::int32_t star, const std::string& butUID);
  static bool CheckCurEquipCanAwakeUpgrade(core::GameAgentBase& agent, const pbproto::EquipInfo* equipInfo);
  static bool CheckCanUpHeroEquips(core::GameAgentBase& agent, const std::string& heroUID);
  static bool CheckHasHighEquip(core::GameAgentBase& agent, const std::string& heroUID);
  static bool CheckHasHighEquip(core::GameAgentBase& agent, const std::string& heroUID, std::int32_t equipType,
                                const pbproto::EquipInfo*& info, bool maxOnly);
  static const pbproto::EquipInfo* GetHigherUnowned(core::GameAgentBase& agent, std::int32_t equipType, std::int32_t raceType,
                                                    std::int64_t& maxForce, std::int64_t inputForce);
  static bool CheckHaveSeatHeroEquip(core::GameAgentBase& agent, const std::vector<std::string>& EquipUid, std::int32_t type);
  static bool CheckEnchantmentRedNum(core::GameAgentBase& agent, const pbproto::EquipInfo* equip);
  static bool CheckBagRedPoint(core::GameAgentBase&) { return false; }

  // The cost of n experience points at a multiplier: trunc(mul × n) in single
  // precision; nullopt when the product is not finite (such a cost is never paid).
  static std::optional<double> ExpCost(float mul, std::int64_t n);
};

}  // namespace gear
