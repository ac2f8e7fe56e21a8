// Buffs that change a unit's shield, attack or movement: BuffAddShield grants
// a shield sized by the unit's maximum HP per layer; BuffShieldMonitor ends
// when the unit has no shield left; Buff24008 lends the unit a share of the
// caster's attack per layer; Buff91000 slows the unit, deeper per layer and
// capped at its interval ticks; BuffTauntByBullet sends the unit toward a hero
// bullet.
//
//   registry.Set<battle::BuffAddShield>("BuffAddShield");
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/buff/BuffWithAttributeProcess.h"

namespace battle {

class BuffAddShield : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnStart(BuffData& buff, Actor& owner) override;
  void OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) override;
  // Removes the shield and takes back the row's attributes and statuses.
  void OnDestroy(BuffData& buff, Actor& owner) override;
  void AddShield(Actor& owner, std::int32_t casterUID, std::int32_t shieldID, float percent, float percentMax,
                 const std::vector<std::int32_t>* extraBuffId);
};

class BuffShieldMonitor : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnUpdate(BuffData& buff, Actor& owner, float deltaTime) override;
};

class Buff24008 : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnStart(BuffData& buff, Actor& owner) override;
  void OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) override;
  void OnDestroy(BuffData& buff, Actor& owner) override;
};

class Buff91000 : public BuffProcess {
 public:
  static constexpr std::string_view ValueKey = "ValueA";
  static constexpr std::string_view FactorKey = "factor";

  using BuffProcess::BuffProcess;
  void OnStart(BuffData& buff, Actor& owner) override;
  void OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) override;
  void OnDestroy(BuffData& buff, Actor& owner) override;
  void OnInterval(BuffData& buff, Actor& owner) override;

  // The named values in the buff's graph store (the record's spare values when the store is not installed).
  static float GetValue(BuffData& buff, std::string_view name);
  static void SetValue(BuffData& buff, std::string_view name, float value);

 private:
  void SetSpeed(Actor& owner, float speed);
  bool CasterHas(const BuffData& buff, std::int32_t skillId);
};

class BuffTauntByBullet : public BuffWithAttributeProcess {
 public:
  using BuffWithAttributeProcess::BuffWithAttributeProcess;
  void OnUpdate(BuffData& buff, Actor& owner, float deltaTime) override;
};

}  // namespace battle
