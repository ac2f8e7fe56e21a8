// The replay's unit rules: a role's queued animations (from CombatAction rows),
// its health changes and hits, and whether a dying role's death has played out.
//
//   replay::RoleHelper::ReplaceAction(role, actionId);
//   replay::RoleHelper::PlayNextAction(world, role);
//   replay::RoleHelper::OnHit(role, pbproto::CombatHitType::CombatHitDamage, 120);
#pragma once

#include <cstdint>

namespace pbproto {
enum class CombatHitType : std::int32_t;
}

namespace replay {

class ICombatWorld;
class IRole;
class Health;

class RoleHelper {
 public:
  // Appends the steps of the action row (the top list for camp B when it has one); nothing without a row.
  static void AddAction(IRole& role, std::int32_t actionId);
  static void ReplaceAction(IRole& role, std::int32_t actionId);
  // The next queued step, or idle when none is left.
  static void PlayNextAction(ICombatWorld& world, IRole& role);
  static void PlayIdle(ICombatWorld& world, IRole& role);
  static void ClearAction(IRole& role);

  // A heal raises the health; anything else lowers it and flashes the unit.
  static void OnHit(IRole& role, pbproto::CombatHitType type, double value);
  static void Heal(Health& health, double heal);
  static void DealDamage(Health& health, double damage);
  static void UpdateHealth(Health& health, double value);

  // CombatRoleDeathDuration has passed since the unit's destroy event, or its death animation
  // ended (idle or nothing playing).
  static bool CheckDeath(ICombatWorld& world, IRole& role);
};

}  // namespace replay
