// The static rules of halidoms over HalidomData and the halidom tables: the one request, the
// look-ups (levels, stars, engraving values), the five-level upgrade, and the red dots of the
// feature entry, each halidom and the engrave buttons. Missing records read as level 0 and
// locked; missing rows make the look-ups answer none.
//
//   bool dot = gear::HalidomHelper::CheckHalidomRedDot(agent);
//   gear::HalidomHelper::RequestHalidomInfo(agent, pbproto::HalidomRequestType::HalidomReqLevelUp, 1, false, false, false);
#pragma once

#include <cstdint>
#include <vector>

namespace config {
class HalidomLevel;
class HalidomStar;
}  // namespace config
namespace core {
class GameAgentBase;
}
namespace pbproto {
class AttributeInfo;
class HalidomInfo;
enum class HalidomRequestType : std::int32_t;
}  // namespace pbproto

namespace gear {

class HalidomHelper {
 public:
  // The three booleans always travel, false too.
  static void RequestHalidomInfo(core::GameAgentBase& agent, pbproto::HalidomRequestType type, std::int32_t halidomId,
                                 bool advance, bool giveUp, bool tenFold);
  static void SetSelect(bool value) { SkipTip = value; }
  static void SetHighEngraveSelect(bool value) { SkipHighEngrave = value; }

  static const pbproto::HalidomInfo* GetHalidomInfo(core::GameAgentBase& agent, std::int32_t id);
  static bool IsHalidomUnlock(core::GameAgentBase& agent, std::int32_t id);
  static std::int32_t GetHalidomTrueLevel(core::GameAgentBase& agent, std::int32_t id);
  // The level within the star (the level itself when HalidomStarLevel is 0).
  static std::int32_t GetHalidomVirtualLevel(core::GameAgentBase& agent, std::int32_t id);
  static std::int32_t GetHalidomStars(core::GameAgentBase& agent, std::int32_t id);
  static std::vector<std::int32_t> GetUnlockHalidomIds(core::GameAgentBase& agent);
  static const config::HalidomLevel* GetHalidomLevelConfig(std::int32_t id, std::int32_t level);
  static const config::HalidomStar* GetHalidomStarConfig(std::int32_t id, std::int32_t star);
  static const std::vector<double>* GetTotemAttrList(core::GameAgentBase& agent, std::int32_t id);
  static const std::vector<pbproto::AttributeInfo>* GetEngraveAttrList(core::GameAgentBase& agent, std::int32_t id);
  static double GetCurStampValue(core::GameAgentBase& agent, std::int32_t id, std::int32_t attrId);
  static double GetUnSaveStampValue(core::GameAgentBase& agent, std::int32_t id, std::int32_t attrId);
  // Whether another halidom than `id` holds a temporary engraving result.
  static bool CheckHaveUnSaveStamp(core::GameAgentBase& agent, std::int32_t id);
  static std::int32_t GetUnSaveStampHalidomId(core::GameAgentBase& agent);
  static bool CheckHalidomEngraveMaxLevel(core::GameAgentBase& agent, std::int32_t id);
  static bool CheckCanUpgradeFiveTimes(core::GameAgentBase& agent, std::int32_t id);
  static std::vector<std::int32_t> GetLevelUpFiveTimesCostList(core::GameAgentBase& agent, std::int32_t id);

  static bool CheckHalidomRedDot(core::GameAgentBase& agent);
  static bool CheckHalidomUnlockRedDot(core::GameAgentBase& agent);
  static bool CheckHalidomFunctionRedDot(core::GameAgentBase& agent, std::int32_t id);
  static bool CheckHalidomIdUnlockRedDot(core::GameAgentBase& agent, std::int32_t id);
  static bool CheckHalidomTotemRedDot(core::GameAgentBase& agent, std::int32_t id);
  static bool CheckHalidomEngraveRedDot(core::GameAgentBase& agent, std::int32_t id);
  static bool CheckEngraveNormalRedDot(core::GameAgentBase& agent, std::int32_t id, bool isTenFold);
  static bool CheckEngraveAdvanceRedDot(core::GameAgentBase& agent, std::int32_t id, bool isTenFold);

  // The confirmation boxes' "do not ask again" choices, for the process.
  static inline bool SkipTip = false;
  static inline bool SkipHighEngrave = false;
};

}  // namespace gear
