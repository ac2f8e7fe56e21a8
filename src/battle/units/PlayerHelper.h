// The wall: its creation, its turn-taking wall skills, its energy, its attack
// derived from the heroes, its revive and the items it collects.
//
//   battle::PlayerHelper::CreatePlayer(world, world.player(), {0, -15, 0}, 1000, 800, "wall_default");
//   battle::PlayerHelper::UpdatePlayerAttack(world);
//   battle::PlayerHelper::Revive(world);   // back to the starting share of HP
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/PlayerEntity.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;

class PlayerHelper {
 public:
  static bool CreatePlayer(BattleWorld& world, PlayerEntity& player, platform::Vector3 pos, double HPMax, double hp,
                           const std::string& modelRes);
  // The first wall skill in list order gets the turn; -1 when there is none.
  static void InitWallSkill(PlayerEntity& player);
  static void InitPlayerEnergy(BattleWorld& world);
  // The wall's Attack from the heroes on it; 0 with no hero entries.
  static void UpdatePlayerAttack(BattleWorld& world);
  static std::string GetWallRes(BattleWorld& world, std::int32_t skinId);
  static float GetWallY(BattleWorld& world);
  static std::vector<std::string> GetWallSkills(BattleWorld& world);
  static void Revive(BattleWorld& world);
  static void CollectItem(PlayerEntity& player, std::int32_t itemId, std::int32_t count, bool viewOrReal);
};

}  // namespace battle
