// What the skill, global and bullet processes ask of the aiming and damage
// rules, as slots that InstallProcessServices fills from AimHelper and
// DamageHelper at start-up; tests put their own in. An empty slot gives the
// neutral result: no enemy, no point (the owner's own position), no damage.
//
//   battle::ProcessServices::Installed().FindEnemy = &MyAim::FindEnemy;
//   battle::ScopedProcessServices scoped(myServices);   // tests
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/core/Attribute.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
struct Actor;

// The aim modes the processes name (a skill's aim, aimCharge and aimParallel).
namespace aim_mode {
constexpr std::int32_t None = 0;
constexpr std::int32_t All = 1;
constexpr std::int32_t Nearest = 2;
constexpr std::int32_t Random = 3;
constexpr std::int32_t MinY = 4;
constexpr std::int32_t HPMax = 5;
constexpr std::int32_t RandomPos = 6;
constexpr std::int32_t RandomX = 7;
constexpr std::int32_t MaxDensity = 8;
constexpr std::int32_t Degrees = 9;
constexpr std::int32_t SideBySide = 10;
constexpr std::int32_t Left = 11;
constexpr std::int32_t Right = 12;
constexpr std::int32_t Inverse = 13;
constexpr std::int32_t ControlNearest = 14;
constexpr std::int32_t Player = 17;
constexpr std::int32_t Direction = 18;
}  // namespace aim_mode

struct ProcessServices {
  // AimHelper over the world's enemy list; indexes, or a negative number for none.
  std::function<std::int32_t(BattleWorld&, std::int32_t aim, platform::Vector3 pos, float range, bool air, float minY)> FindEnemy;
  std::function<std::int32_t(BattleWorld&, platform::Vector3 pos, float range, bool air, float minY)> FindNearestEnemy;
  std::function<std::int32_t(BattleWorld&, bool air, float maxY, float minY)> FindMinYEnemy;
  // Empties `result`, then lists every aimable enemy with minY <= y < maxY; whether any was listed.
  std::function<bool(BattleWorld&, std::vector<std::int32_t>& result, bool air, float maxY, float minY)> FindAllEnemy;
  std::function<platform::Vector3(BattleWorld&, platform::Vector3 pos, float range, float minY)> GetRandomPosYAxis;
  std::function<platform::Vector3(BattleWorld&, platform::Vector3 pos, float range, float minY)> GetRandomX;
  std::function<platform::Vector3(BattleWorld&, bool air, float effectRange, float maxY, float minY)> GetMaxDensityPos;
  // DamageHelper.DoDamage with a hit of the skill's attack type and id (display 0, flag 0).
  std::function<void(BattleWorld&, Actor& caster, Attribute& casterAttribute, Actor& target, std::int32_t atkType,
                     std::int32_t skillId)>
      DoDamage;

  static ProcessServices& Installed();
};

class ScopedProcessServices {
 public:
  explicit ScopedProcessServices(ProcessServices services) : saved_(ProcessServices::Installed()) {
    ProcessServices::Installed() = std::move(services);
  }
  ~ScopedProcessServices() { ProcessServices::Installed() = std::move(saved_); }
  ScopedProcessServices(const ScopedProcessServices&) = delete;
  ScopedProcessServices& operator=(const ScopedProcessServices&) = delete;

 private:
  ProcessServices saved_;
};

}  // namespace battle
