// The static rules of jewelry: one sender per request, the look-ups of the hero
// and jewelry screens, the red dot of a hero's slot, a skill's rank, whether a
// pending re-roll already is the guaranteed best one, and the attribute rows of a
// kind of piece.
//
//   bool dot = gear::JewelryHelper::HadEquipRed(agent, heroUid);
//   const pbproto::JewelryInfo* worn = gear::JewelryHelper::GetInfo(agent, heroUid, 1);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/AttriAdd.h"

namespace core {
class GameAgentBase;
}
namespace config {
class JewelryQuality;
}
namespace pbproto {
class JewelryInfo;
}

namespace gear {

class JewelryHelper {
 public:
  // ---- Requests ----
  static void Wear(core::GameAgentBase& agent, const std::string& heroUid, const std::string& jewelryUid, std::int32_t index);
  static void Undress(core::GameAgentBase& agent, const std::string& jewelryUid);
  static void Lock(core::GameAgentBase& agent, const std::string& jewelryUid);
  static void Unlock(core::GameAgentBase& agent, const std::string& jewelryUid);
  static void Compose(core::GameAgentBase& agent, const std::vector<std::string>& jewelryUid);
  static void Remake(core::GameAgentBase& agent, const std::string& jewelryUid);
  static void Save(core::GameAgentBase& agent, const std::string& jewelryUid);
  static void Decompose(core::GameAgentBase& agent, const std::vector<std::string>& jewelryUid);

  // ---- Look-ups ----
  static const pbproto::JewelryInfo* GetInfo(core::GameAgentBase& agent, const std::string& jewelryUid);
  static const pbproto::JewelryInfo* GetInfo(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t slotId);
  static const std::vector<pbproto::JewelryInfo>& GetAllInfos(core::GameAgentBase& agent);

  // ---- Rules ----
  static bool HadEquipRed(core::GameAgentBase& agent, const std::string& heroUid);
  static bool HadEquipRed(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t slotId);
  // The key of the first JewelrySkillQuality row listing the skill; 0 when none.
  static std::int32_t GetSkillRank(std::int32_t tableID);
  static bool IsBestRemake(core::GameAgentBase& agent, const std::string& infoJewelryUid);
  // The (type, value) rows of a JewelryQuality AttrList, a type listed twice summed once.
  static std::vector<player::AttriAdd> GetAttrRows(std::int32_t itemId);
  static std::vector<player::AttriAdd> GetAttrRows(const std::vector<double>& attrList);
  // The kind of jewelry of that item id as the JewelryQuality table holds it now; none when gone.
  // The jewelry screens keep item ids and look their kinds up here on each use.
  static const config::JewelryQuality* QualityRow(std::int32_t itemId);

  // ---- Tips (fire-and-forget) ----
  // The bag detail tip of a jewel, assigned once open.
  static void OpenDetail(std::int32_t itemId, const std::string& uid);
  // The preview of a kind of jewelry, assigned once open.
  static void OpenPreviewDialog(std::int32_t itemId);

  static void SetSelect(bool isSelect) { SkipTip = isSelect; }
  static inline bool SkipTip = false;
};

}  // namespace gear
