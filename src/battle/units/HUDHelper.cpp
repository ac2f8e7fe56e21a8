/*
 * Turns battle damage and heal records into floating numbers for the scene's renderer. Each frame
 * HUDSystem walks the damage records, then the heals. A unit without the Player tag gets a number
 * type picked from its display, while a Player one gets its own types and a place in a row of
 * slots. Both paths end in SplitNumber, which cuts the value into the parts the renderer takes.
 * OnStart must run first, as it fetches the renderer and the slot count.
 */
#include "battle/units/HUDHelper.h"

#include <cmath>
#include <cstdlib>

#include "battle/core/BattleEnums.h"
#include "battle/core/BattleWorld.h"
#include "battle/units/UnitServices.h"
#include "core/ServerNumber.h"
#include "platform/engine/Random.h"

namespace battle {

// Scales the fraction so that whole part and decimals make three digits at most: 1.23 takes 100,
// 12.3 takes 10, and 123 shows no decimals.
std::int32_t HUDHelper::GetFactor(std::int32_t absInteger) {
  if (absInteger < 10) return 100;
  if (absInteger < 100) return 10;
  return 0;
}

void HUDHelper::SplitNumber(double number, std::int32_t& integer, std::int32_t& decimals, std::int32_t& unitType,
                            std::int32_t& factor) {
  // The figure may come from the server (a replay's or the world map's damage) as NaN or past what
  // 32 bits hold over the largest unit: it is shown held at the int32's ends, NaN as 0.
  if (std::isnan(number)) number = 0;
  const double magnitude = std::fabs(number);
  // Largest unit first, so the first one that fits wins; magnitude is compared so that negative
  // values find their unit too.
  for (int k = static_cast<int>(Units.size()) - 1; k >= 0; --k) {
    const auto u = static_cast<double>(Units[static_cast<std::size_t>(k)]);
    if (magnitude < u) continue;
    const double whole = std::trunc(number / u);
    integer = core::ServerNumber::HeldForDisplay<std::int32_t>(whole);
    const std::int32_t absInteger = core::ServerNumber::HeldForDisplay<std::int32_t>(std::fabs(whole));
    factor = GetFactor(absInteger);
    // Taken from the magnitude, so only integer carries the sign: -123456 gives -12 and 3. The
    // renderer needs factor to place the digits: 10210 gives 1, 2 and 100, meaning 1.02 and not
    // 1.2.
    decimals = core::ServerNumber::HeldForDisplay<std::int32_t>((magnitude / u - absInteger) * factor);
    unitType = k;
    return;
  }
  // Below 10000 in magnitude, so the cast cannot overflow; unitType -1 means no unit, as 0 is
  // already the first one.
  integer = static_cast<std::int32_t>(std::trunc(number));
  decimals = 0;
  unitType = -1;
  factor = 0;
}

void HUDHelper::ShowDamage(IHudNumberRenderer& renderer, std::int32_t type, platform::Vector3 pos, double value) {
  std::int32_t integer = 0, decimals = 0, unitType = 0, factor = 0;
  SplitNumber(value, integer, decimals, unitType, factor);
  renderer.AddHudNumber(pos, type, 0, integer, decimals, unitType, factor);
}

void HUDHelper::ShowMiss(IHudNumberRenderer& renderer, platform::Vector3 pos) { renderer.AddHudNumber(pos, 5, 0, 0, 0, 0, 0); }

// Display values and number types agree only for 0 to 3: Heal is display 4 but type 6, Critical is
// display 6 but type 4. Shield falls to the default and draws nothing here.
void HUDHelper::ShowDamageByDisplay(IHudNumberRenderer& renderer, DamageDisplay display, platform::Vector3 pos, double value) {
  switch (display) {
    case DamageDisplay::Damage0:
    case DamageDisplay::Damage1:
    case DamageDisplay::Damage2:
    case DamageDisplay::Damage3:
      ShowDamage(renderer, static_cast<std::int32_t>(display), pos, value);
      break;
    case DamageDisplay::Critical:
      ShowDamage(renderer, 4, pos, value);
      break;
    case DamageDisplay::Heal:
      ShowDamage(renderer, 6, pos, value);
      break;
    case DamageDisplay::Miss:
      ShowMiss(renderer, pos);
      break;
    default:
      break;
  }
}

void HUDSystem::OnStart() {
  _damageOnPlayerCountMax = world_->Params().DamagePlayerCountMax;
  _damageOnPlayerIndex = 0;
  const auto& find = UnitServices::Installed().FindHudNumberRenderer;
  renderer_ = find ? find(*world_) : nullptr;
}

void HUDSystem::OnUpdate(float) {
  if (!renderer_) return;
  const auto& frame = UnitServices::Installed().HudFrameOf;
  if (!frame) return;
  const HudFrame f = frame(*world_);
  for (int i = 0; i < f.damageCount && f.damage; ++i) DoAddDamage(f.damage[i]);
  for (int i = 0; i < f.healCount && f.heal; ++i) DoAddDamage(f.heal[i]);
}

void HUDSystem::DoAddDamage(const ShowDamageInfo& info) {
  if (!renderer_) return;
  const auto value = static_cast<double>(info.value);
  if (!HasFlag(info.tags, config::UnitTag::Player)) {
    HUDHelper::ShowDamageByDisplay(*renderer_, info.display, info.worldPos, value);
    return;
  }
  const std::int32_t type = info.display == DamageDisplay::Heal ? 9 : info.display == DamageDisplay::Shield ? 7 : 8;
  renderer_->Trim(type, _damageOnPlayerCountMax);
  const platform::Vector3 pos = FormatPosForPlayer(info.worldPos, _damageOnPlayerIndex);
  _damageOnPlayerIndex += 1;
  // Damage, heals and shields on the wall share this index. With a maximum of 0 or 1 it returns to
  // 0 each time.
  if (_damageOnPlayerIndex >= _damageOnPlayerCountMax) _damageOnPlayerIndex = 0;
  HUDHelper::ShowDamage(*renderer_, type, pos, value);
}

platform::Vector3 HUDSystem::FormatPosForPlayer(platform::Vector3 pos, std::int32_t index) {
  // Slots fan out from the middle: index 0, 1, 2, 3, 4 gives k 0, -1, 1, -2, 2.
  std::int32_t k = (index + 1) / 2;
  if (index % 2 != 0) k = -k;
  const BattleClientParameters& p = world_->Params();
  pos.x += p.DamagePlayerSpace * static_cast<float>(k);
  if (p.DamagePlayerOffset.size() >= 2) {
    const float ox = p.DamagePlayerOffset[0];
    const float oy = p.DamagePlayerOffset[1];
    // The engine's generator, not the world's: a number's scatter never moves a fight's draws.
    pos.x += platform::Random::Range(-ox, ox);
    pos.y += platform::Random::Range(-oy, oy);
  }
  return pos;
}

}  // namespace battle
