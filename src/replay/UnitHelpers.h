// The replay's bullet, NPC and wall rules: making each entity from its record
// (position from the world centre, display object, process) and the wall's
// skills and energy.
//
//   replay::BulletHelper::CreateBullet(world, uid, row, offset, camp, nullptr, nullptr);
//   replay::WallHelper::CreateWall(world, wallInfo);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vector.h"

namespace config {
class CombatBullet;
}
namespace pbproto {
class CombatWall;
class CombatWallSkill;
}  // namespace pbproto

namespace replay {

class BulletEntity;
class BulletProcess;
class Energy;
class IBulletParams;
class ICombatWorld;
class IRole;
class NpcEntity;
class Skills;
class WallEntity;

class BulletHelper {
 public:
  // Without a process given, the one the row's Canvas names (may be none).
  static BulletEntity* CreateBullet(ICombatWorld& world, std::int32_t uid, const config::CombatBullet* config,
                                    platform::Vector2 posOffset, std::int32_t camp, BulletProcess* process,
                                    std::unique_ptr<IBulletParams> bulletParams);
  // The row's hit effect at the target's hit point; not tracked.
  static void ShowHitVFX(IRole& target, BulletEntity& bullet);
};

class NpcHelper {
 public:
  // None without the CombatNpc row.
  static NpcEntity* CreateNpc(ICombatWorld& world, std::int32_t uid, std::int32_t npcId, platform::Vector2 posOffset,
                              std::int32_t campId);
};

class WallHelper {
 public:
  static WallEntity* CreateWall(ICombatWorld& world, const pbproto::CombatWall& wall);
  // The wall skin's four resources (camp A wall, camp B wall, camp A ground, camp B ground); skin 0
  // is CombatDefaultWallId; none without the row.
  static std::optional<std::vector<std::string>> GetWallRes(ICombatWorld& world, std::int32_t skinID);
  static platform::Vector2 GetWallPos(ICombatWorld& world, std::int32_t camp);
  static void InitWallSkills(ICombatWorld& world, Skills& skills, const std::vector<pbproto::CombatWallSkill>& list);
  static void SetWallEnergy(ICombatWorld& world, Energy& energy, std::int32_t value);
  static void IncreaseWallEnergy(ICombatWorld& world, Energy& energy, float deltaTime);
};

}  // namespace replay
