// The static rules of pets over PetData and the tables: upgrade, training and awakening costs,
// the attributes a pet gives its hero, the refund of released pets, the red dots, the six
// request senders (each checks that the player can pay; a shortage opens the item's source
// screen instead), the pet screens opened by row name, and the automatic-training settings
// that live for the process. A missing pet, hero or row answers none, 0, false or empty.
//
//   bool dot = gear::PetHelper::CheckPetSystemRedDot(agent);
//   gear::PetHelper::SendPetUpgradeRequest(agent, petId, 10);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gear/pets/PetWrapInfo.h"

namespace config {
class Pet;
class PetSkillAddition;
class PetSkillLevel;
class PetSkillUnlock;
}  // namespace config
namespace core {
class GameAgentBase;
}
namespace platform {
class GTextField;
}
namespace pbproto {
class AttributeInfo;
class PetInfo;
class PetSkillInfo;
}  // namespace pbproto
namespace gear {

class PetHelper {
 public:
  static constexpr const char* PetUpgradeTenSelected = "PetUpgradeTenSelected";

  // ---- Unlock and look-ups ----
  // Open when no SystemUnlock row is named "Pet".
  static bool IsSystemUnlock(core::GameAgentBase& agent, bool showTip);
  static const config::Pet* GetPetTable(std::int32_t petId);
  static const config::PetSkillAddition* GetPetSkillAdditionTable(const pbproto::PetSkillInfo* info);
  static const config::PetSkillLevel* GetPetSkillLevelTable(const pbproto::PetSkillInfo* info);
  // The row of the next awakening; none at the highest one.
  static const config::PetSkillUnlock* GetPetSkillUnlockTable(const pbproto::PetInfo* info);
  // The first record (in the node's order) on that hero; an empty uid finds the first free pet.
  static const pbproto::PetInfo* GetHeroPet(core::GameAgentBase& agent, const std::string& heroUid);
  static bool HasPetById(core::GameAgentBase& agent, std::int32_t petId);

  // ---- Costs ----
  // (item, count) pairs for reaching targetLevel; none without a record or for a target out of range.
  static std::optional<std::vector<std::int32_t>> GetUpgradeCost(const PetWrapInfo& wrapInfo, std::int32_t targetLevel);
  static std::int64_t GetSkillTrainBaseCostNumber(const pbproto::PetSkillInfo& info);
  static std::vector<std::int64_t> GetSkillTrainCost(const pbproto::PetSkillInfo& skillInfo, std::int32_t type);

  // ---- Skills and attributes ----
  // Entry 0 of the skill's PetSkillAddition Addition (0 when empty) minus 305; −1 without the row.
  static std::int32_t GetSkillCareer(const pbproto::PetSkillInfo& skillInfo);
  static std::int32_t GetAdditionCarrer(std::int32_t additionId);
  static bool IsSkillValid(const PetWrapInfo& wrapInfo, std::int32_t skillIndex, const std::string& heroUid);
  static std::int32_t GetValidSkillCount(const PetWrapInfo& wrapInfo, const std::string& heroUid);
  static std::optional<std::vector<pbproto::AttributeInfo>> GetPetSkillAttributeInfos(std::int32_t skillAdditionId,
                                                                                      std::int32_t skillLevel);
  // The valid skills' attributes summed by type in first-seen order; none when nothing adds.
  static std::optional<std::vector<pbproto::AttributeInfo>> GetPetAttributeInfos(const PetWrapInfo& wrapInfo,
                                                                                 const std::string& heroUid);
  static std::vector<pbproto::AttributeInfo> GetPetDefAttributeInfos();
  // Two attribute lines: each visible when `attrs` has its entry, with "career" (the text of
  // "CareerName_{career}"), "attr" and "value" set. Nothing when both fields are none.
  static void SetPetAttrText(const std::vector<pbproto::AttributeInfo>& attrs, std::int32_t career, platform::GTextField* txt1,
                             platform::GTextField* txt2);

  // ---- Release ----
  // The refund of releasing the pets: (item, total) pairs in first-seen order.
  static std::vector<std::int32_t> GetReleaseReward(core::GameAgentBase& agent, const std::vector<std::string>& ids);

  // ---- Screens, opened by row name ----
  static void OpenPetTrainDialog(const std::string& petId, const std::vector<std::string>& ids);
  static void OpenPetAwakeDialog(const std::string& petId);
  static void OpenPetReleaseOverviewDialog(const std::vector<std::string>& ids);
  static void OpenPetTrainOverviewDialog(std::int64_t baseCostNum, std::int64_t highCostNum);
  static void OpenPetTrainSettingDialog(const std::string& petId, std::int32_t skillIndex);
  static void OpenPetChangeDialog(const std::string& heroUid, const std::string& petId);
  static void OpenPetInfoDialog(const std::string& heroUid, const std::string& petId);

  // ---- Requests (nothing while the feature is locked) ----
  static void SendPetEquipRequest(core::GameAgentBase& agent, const std::string& heroId, const std::string& petId);
  static void SendPetUpgradeRequest(core::GameAgentBase& agent, const std::string& petId, std::int32_t count);
  static void SendPetSkillUnlockRequest(core::GameAgentBase& agent, const std::string& petId);
  static void SendPetPetTrainRequest(core::GameAgentBase& agent, const pbproto::PetInfo& petInfo,
                                     const pbproto::PetSkillInfo& skillInfo, std::int32_t type);
  static void SendPetPetFreeRequest(core::GameAgentBase& agent, const std::vector<std::string>& petIds);
  static void SendPetMarkReadRequest(core::GameAgentBase& agent, const std::vector<std::string>& petIds);

  // ---- Red dots ----
  static bool CheckPetSystemRedDot(core::GameAgentBase& agent);
  static bool CheckPetRedDot(core::GameAgentBase& agent, const pbproto::PetInfo* pet);
  static bool CheckPetSkillRedDot(core::GameAgentBase& agent, const PetWrapInfo& wrap, std::int32_t skillIndex);
  static bool CheckAwakeRedDot(core::GameAgentBase& agent, const pbproto::PetInfo* pet);
  static bool CheckUnlineupPet(core::GameAgentBase& agent);

  // ---- Training settings and debug hook ----
  static void ResetTrainParam();
  static void ClearTrainParam();
  // The pets' development trace; nothing is written.
  static void DebugLog(const std::string&, const std::string& = {}) {}

  static inline bool EnableAutoTrain = false;
  static inline std::int32_t TrainSkillLevel = 1;
  static inline bool UseHighTrain = false;
  static inline std::int32_t UseItemCountLimit = 1;
  static inline std::int64_t UseBaseItemCount = 0;
  static inline std::int64_t UseHighItemCount = 0;
  static inline std::int32_t InputNum = 0;
  static inline std::int32_t UnitIndex = 0;
  static inline bool UpgradeAll = false;
  static inline std::int32_t TrainSkillIndex = 0;
  static inline std::string TrainPetId;
};

}  // namespace gear
