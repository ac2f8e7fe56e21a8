// The static rules of artifact awakening over the artifact records and the ArtifactAwake rows:
// the request, the step and attribute levels, the level within the step (S levels a step,
// ArtifactAwakeStepLevel) and the step progress of the bars, the breakthrough and level-up
// checks, and the awakening red dot. The awakening attributes are those of step 0's AttrList.
//
//   float bar = gear::ArtifactAwakeHelper::GetGetArtifactAwakeLevelProgress(agent, heroUid);
//   bool dot = gear::ArtifactAwakeHelper::CheckShowArtifactRedDot(agent, heroUid);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/AttrConfigHelper.h"

namespace core {
class GameAgentBase;
}
namespace pbproto {
class ArtifactAwakeInfo;
enum class ArtifactRequestType : std::int32_t;
}  // namespace pbproto

namespace gear {

class ArtifactAwakeHelper {
 public:
  static void RequestArtifactAwakeUp(core::GameAgentBase& agent, pbproto::ArtifactRequestType type, const std::string& heroUid);
  static std::int32_t GetArtifactAwakeStep(core::GameAgentBase& agent, const std::string& heroUid);
  static std::vector<pbproto::ArtifactAwakeInfo> GetArtifactAwakeInfoList(core::GameAgentBase& agent, const std::string& heroUid);
  static bool CheckCanArtifactAwakeUp(core::GameAgentBase& agent);
  static std::int32_t GetArtifactAwakeAttrLevel(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t attrType);
  // The level inside the current step: S when the step is full and waits for the breakthrough.
  // 0 while S is below 1.
  static std::int32_t GetArtifactAwakeVirtualLevel(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t attrType);
  // The virtual levels summed over 20 (the bars' fixed total), to two decimals.
  static float GetGetArtifactAwakeLevelProgress(core::GameAgentBase& agent, const std::string& heroUid);
  // ⌈level ÷ S⌉ − 1; 0 while S is below 1.
  static std::int32_t GetAwakeStepByLevel(std::int32_t level);
  // One awakening attribute at a level: the sum over levels 1 to `level` of entry `index` of the
  // AttrValue of each level's step, as a plain-value cell typed `attrId`.
  static player::AttrCell GetAttrIdAttrCell(std::int32_t index, std::int32_t attrId, std::int32_t level);
  // One cell per awakening attribute (step 0's AttrList order) at the hero's artifact levels.
  static std::vector<player::AttrCell> GetArtifactLevelAttrCell(core::GameAgentBase& agent, const std::string& heroUid);
  // The current step's bonus pairs, with the gain of the next step as `after` (0 at the last step).
  static std::vector<player::AttrCell> GetArtifactAwakeAttrCell(core::GameAgentBase& agent, const std::string& heroUid);
  static bool CheckAwakeArtifactCanTupo(core::GameAgentBase& agent, const std::string& heroUid);
  static bool CheckAwakeArtifactCanLevelUp(core::GameAgentBase& agent);
  static std::int32_t GetAwakeArtifactCanLevelUpCount(core::GameAgentBase& agent);
  static bool CheckAwakeArtifactHaveLevel(core::GameAgentBase& agent, const std::string& heroUid);
  static bool CheckShowArtifactRedDot(core::GameAgentBase& agent, const std::string& heroUid);
};

}  // namespace gear
