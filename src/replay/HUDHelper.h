// The replay's floating numbers: damage, critical, heal and miss numbers over a
// hit unit and the signed change of a shield, drawn by the fight scene's
// number renderer while the fight world runs (dropped without one).
//
//   replay::HUDHelper::ShowHitNumber(world, target, bullet, pbproto::CombatHitType::CombatHitCritical, 900);
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Vector.h"

namespace pbproto {
enum class CombatHitType : std::int32_t;
}

namespace view {
class HudNumberRenderer;
}

namespace replay {

class BuffEntity;
class BulletEntity;
class ICombatWorld;
class IRole;

struct HudFloatIndex {
  static constexpr std::int32_t Damage0 = 0;
  static constexpr std::int32_t Damage1 = 1;
  static constexpr std::int32_t Damage2 = 2;
  static constexpr std::int32_t Damage3 = 3;
  static constexpr std::int32_t Critical = 4;
  static constexpr std::int32_t Miss = 5;
  static constexpr std::int32_t Heal = 6;
  static constexpr std::int32_t Shield = 7;
};

// Where the numbers go: the scene's number renderer, or another drawer of the same calls.
class IHudNumberSink {
 public:
  virtual ~IHudNumberSink() = default;
  virtual void AddHudNumber(platform::Vector3 pos, int type, int headType, std::int32_t number, std::int32_t decimals,
                            int unitType, int factor) = 0;
};

class HUDHelper {
 public:
  static void SetRenderer(view::HudNumberRenderer* renderer);
  static void UnsetRenderer() { s_renderer = nullptr; }
  // Draws through another sink (none: no numbers).
  static void SetSink(IHudNumberSink* sink) { s_renderer = sink; }
  static IHudNumberSink* Sink() { return s_renderer; }

  // The number's style for a hit of that type with the record's damage display; none for a
  // value of 0 or a type outside 1 to 4.
  static std::optional<std::int32_t> HitStyle(std::int32_t display, pbproto::CombatHitType hitType, double value);

  static void ShowHitNumber(ICombatWorld& world, IRole& target, BulletEntity& bullet, pbproto::CombatHitType hitType,
                            double value);
  static void ShowHitNumber(ICombatWorld& world, IRole& target, BuffEntity& buff, pbproto::CombatHitType hitType, double value);
  static void ShowHitNumber(ICombatWorld& world, platform::Vector2 targetPos, std::int32_t display,
                            pbproto::CombatHitType hitType, double value);
  static void ShowShieldNumber(ICombatWorld& world, platform::Vector2 targetPos, double value);
  static void ShowNumber(ICombatWorld& world, platform::Vector2 pos, std::int32_t index, double value);

 private:
  static inline IHudNumberSink* s_renderer = nullptr;
};

}  // namespace replay
