// The wall's rules and requests: the worn skin, levels and stars, the skills of skins and
// slots, the active skills, the red-dot rules (empty slot, a skin to activate, an
// affordable upgrade) and the five wall requests. Missing rows answer 0 or false.
//
//   std::int32_t skin = home::WallHelper::CurWallId(agent);
//   if (home::WallHelper::CanUpgrade(agent, true)) ShowDot();
//   home::WallHelper::EquipSkill(agent, wallId, 2);
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace core {
class GameAgentBase;
}

namespace home {

// One active wall skill: the skill, the slot holding it (0 when in none) and its skin.
struct WallSkillWarp {
  std::int32_t Id = 0;
  std::int32_t Index = 0;
  std::int32_t WallId = 0;
};

class WallHelper {
 public:
  using Agent = core::GameAgentBase;

  static void LevelUpWall(Agent& agent);
  static void StarUpgradeWall(Agent& agent, std::int32_t id);
  static void ActiveWall(Agent& agent, std::int32_t id);
  static void GradeUpWall(Agent& agent);
  static void EquipSkill(Agent& agent, std::int32_t wallId, std::int32_t index);
  static void UnloadSkill(Agent& agent, std::int32_t index);
  static void WearWall(Agent& agent, std::int32_t id);

  static std::int32_t CurWallId(Agent& agent);
  static std::int32_t CurWallLevel(Agent& agent);
  static std::int32_t CurWallGrade(Agent& agent);
  static bool IsWear(Agent& agent, std::int32_t id);
  static bool IsActive(Agent& agent, std::int32_t id);
  static std::int32_t GetWallStar(Agent& agent, std::int32_t id);
  // The highest star among the skin's WallSkinStar rows; 0 without rows.
  static std::int32_t GetWallTopStar(std::int32_t id);
  static std::int32_t GetSkillIdByWallId(Agent& agent, std::int32_t wallId);
  // `index` counts from 0: the slot numbered index + 1.
  static std::int32_t GetSkillId(Agent& agent, std::int32_t index);
  static std::int32_t GetSkillIndex(Agent& agent, std::int32_t skill);
  static std::int32_t GetWallIdBySkill(std::int32_t skill);
  // The skins of slots 1, 2 and 3 (0 where empty).
  static std::array<std::int32_t, 3> GetEquippedSkill(Agent& agent);
  static std::vector<std::int32_t> GetAllActiveSkill(Agent& agent);
  static std::vector<WallSkillWarp> GetAllActiveSkillWarp(Agent& agent);
  static bool HadEmptySlotSkill(Agent& agent, std::int32_t index);
  static bool HadEmptySlotSkill(Agent& agent);
  static bool CanActive(Agent& agent, std::int32_t wallId);
  static bool CanActive(Agent& agent);
  static bool CanUpgrade(Agent& agent, bool needWeek);
};

}  // namespace home
