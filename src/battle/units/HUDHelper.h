// Floating battle numbers: the number form of the scene's renderer (up to three
// significant digits with a unit step of 10^4, 10^8 or 10^12), the mapping of
// damage displays to number types, and HUDSystem, which hands the frame's
// damage and heal records to the renderer at the end of the frame.
//
//   int integer, decimals, unitType, factor;
//   battle::HUDHelper::SplitNumber(123456, integer, decimals, unitType, factor);   // 12, 3, 0, 10
//   battle::HUDHelper::ShowDamageByDisplay(renderer, battle::DamageDisplay::Critical, pos, 9000);
#pragma once

#include <array>
#include <cstdint>

#include "core/ISystem.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;

enum class DamageDisplay : std::int32_t {
  Damage0 = 0,
  Damage1 = 1,
  Damage2 = 2,
  Damage3 = 3,
  Heal = 4,
  Miss = 5,
  Critical = 6,
  Shield = 7,
};

// One number to show, as the damage rules record it.
struct ShowDamageInfo {
  // config::UnitTag of the unit hit; Player marks the wall.
  std::int32_t tags = 0;
  std::int64_t value = 0;
  DamageDisplay display = DamageDisplay::Damage0;
  platform::Vector3 worldPos;
};

// The frame's filled records (the damage rules own the arrays).
struct HudFrame {
  const ShowDamageInfo* damage = nullptr;
  int damageCount = 0;
  const ShowDamageInfo* heal = nullptr;
  int healCount = 0;
};

// The scene's floating-number renderer.
class IHudNumberRenderer {
 public:
  virtual ~IHudNumberRenderer() = default;
  virtual void AddHudNumber(platform::Vector3 pos, std::int32_t type, std::int32_t headType, std::int32_t integer,
                            std::int32_t decimals, std::int32_t unitType, std::int32_t factor) = 0;
  // Drops the oldest numbers of `type` beyond `max`.
  virtual void Trim(std::int32_t type, std::int32_t max) = 0;
};

class HUDHelper {
 public:
  static constexpr std::array<std::int64_t, 3> Units = {10000LL, 100000000LL, 1000000000000LL};

  static void SplitNumber(double number, std::int32_t& integer, std::int32_t& decimals, std::int32_t& unitType,
                          std::int32_t& factor);
  static std::int32_t GetFactor(std::int32_t absInteger);
  static void ShowDamage(IHudNumberRenderer& renderer, std::int32_t type, platform::Vector3 pos, double value);
  static void ShowMiss(IHudNumberRenderer& renderer, platform::Vector3 pos);
  static void ShowDamageByDisplay(IHudNumberRenderer& renderer, DamageDisplay display, platform::Vector3 pos, double value);
};

class HUDSystem final : public core::IStartSystem, public core::IUpdateSystem {
 public:
  explicit HUDSystem(BattleWorld& world) : world_(&world) {}
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void DoAddDamage(const ShowDamageInfo& info);
  platform::Vector3 FormatPosForPlayer(platform::Vector3 pos, std::int32_t index);

 private:
  BattleWorld* world_;
  IHudNumberRenderer* renderer_ = nullptr;
  std::int32_t _damageOnPlayerCountMax = 0;
  std::int32_t _damageOnPlayerIndex = 0;
};

}  // namespace battle
