/*
 * Turns a hit or a shield change into one AddHudNumber call on the current sink. The bullet and
 * buff overloads read the damage display from their record and pass on to the position overload,
 * which picks the style, adds the offset and leaves the splitting of the value to ShowNumber. The
 * sink is one static pointer shared by every caller, and while it is null numbers are dropped.
 */
#include "replay/HUDHelper.h"

#include "battle/units/HUDHelper.h"
#include "config/CombatBuff.h"
#include "config/CombatBullet.h"
#include "net/messages/combat.pb.h"
#include "replay/CombatEntities.h"
#include "view/hud/HudNumberRenderer.h"

namespace replay {

namespace detail_HUDHelper {

// Forwards to a HudNumberRenderer that it does not own.
class RendererSink final : public IHudNumberSink {
 public:
  view::HudNumberRenderer* renderer = nullptr;
  void AddHudNumber(platform::Vector3 pos, int type, int headType, std::int32_t number, std::int32_t decimals, int unitType,
                    int factor) override {
    if (renderer) renderer->AddHudNumber(pos, type, headType, number, decimals, unitType, factor);
  }
};

}  // namespace detail_HUDHelper

void HUDHelper::SetRenderer(view::HudNumberRenderer* renderer) {
  // Static because s_renderer keeps its address after this call returns.
  static detail_HUDHelper::RendererSink sink;
  sink.renderer = renderer;
  s_renderer = renderer ? &sink : nullptr;
}

std::optional<std::int32_t> HUDHelper::HitStyle(std::int32_t display, pbproto::CombatHitType hitType, double value) {
  // Tested before the type, so a miss with a value of 0 has no style either.
  if (value == 0) return std::nullopt;
  switch (hitType) {
    case pbproto::CombatHitType::CombatHitDamage:
      return display;
    case pbproto::CombatHitType::CombatHitMiss:
      return HudFloatIndex::Miss;
    case pbproto::CombatHitType::CombatHitCritical:
      return HudFloatIndex::Critical;
    case pbproto::CombatHitType::CombatHitHeal:
      return HudFloatIndex::Heal;
    default:
      return std::nullopt;
  }
}

void HUDHelper::ShowHitNumber(ICombatWorld& world, IRole& target, BulletEntity& bullet, pbproto::CombatHitType hitType,
                              double value) {
  // Without a record the display is 0, the same as HudFloatIndex::Damage0.
  const config::CombatBullet* row = bullet.Bullet().Config.get();
  ShowHitNumber(world, target.Transform().Position, row ? row->DamageDisplay : 0, hitType, value);
}

void HUDHelper::ShowHitNumber(ICombatWorld& world, IRole& target, BuffEntity& buff, pbproto::CombatHitType hitType,
                              double value) {
  const config::CombatBuff* row = buff.Buff().Config.get();
  ShowHitNumber(world, target.Transform().Position, row ? row->DamageDisplay : 0, hitType, value);
}

void HUDHelper::ShowHitNumber(ICombatWorld& world, platform::Vector2 targetPos, std::int32_t display,
                              pbproto::CombatHitType hitType, double value) {
  if (!s_renderer) return;
  const std::optional<std::int32_t> style = HitStyle(display, hitType, value);
  if (!style) return;
  // The offset is added here and not in ShowNumber, so whoever calls ShowNumber directly passes
  // the final position.
  const platform::Vector2 pos(targetPos.x + CombatDefines::HudFloatOffset.x, targetPos.y + CombatDefines::HudFloatOffset.y);
  if (hitType == pbproto::CombatHitType::CombatHitMiss) {
    s_renderer->AddHudNumber(platform::Vector3(pos.x, pos.y, 0), *style, 0, 0, 0, 0, 0);
    return;
  }
  ShowNumber(world, pos, *style, value);
}

void HUDHelper::ShowShieldNumber(ICombatWorld& world, platform::Vector2 targetPos, double value) {
  // HitStyle returns the display unchanged for a damage hit, so passing Shield as the display
  // selects the shield style. The sign is kept: a loss of 300 goes on as -300.
  ShowHitNumber(world, targetPos, HudFloatIndex::Shield, pbproto::CombatHitType::CombatHitDamage, value);
}

void HUDHelper::ShowNumber(ICombatWorld& /*world*/, platform::Vector2 pos, std::int32_t index, double value) {
  if (!s_renderer) return;
  std::int32_t integer = 0, decimals = 0, unitType = 0, factor = 0;
  battle::HUDHelper::SplitNumber(value, integer, decimals, unitType, factor);
  s_renderer->AddHudNumber(platform::Vector3(pos.x, pos.y, 0), index, 0, integer, decimals, unitType, factor);
}

}  // namespace replay
