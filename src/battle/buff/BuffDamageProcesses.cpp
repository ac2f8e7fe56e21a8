/*
 * Damages a buff's owner at an interval tick, using the caster attributes that
 * BuffHelper::SetBuffAttr stored on the buff record. BuffHelper::ProcessBuffUpdate calls
 * OnInterval; the damage goes to ActorHelper::AddHPChange as a negative change and then to the
 * AddDamage statistics service when one is installed. A record without an attribute snapshot deals
 * nothing and logs a warning.
 */
#include "battle/buff/BuffDamageProcesses.h"

#include <string>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "core/Log.h"

namespace battle {

namespace detail_BuffDamageProcesses {
constexpr std::int32_t kTrueDamage = 128;

void LogNoSnapshot(const char* className, const BuffData& buff) {
  core::Log::Warn(std::string("[BuffProcess] ") + className + " buff " + std::to_string(buff.id) +
                  " has no caster attributes (its row lacks CasterAttr); no damage dealt");
}
}  // namespace detail_BuffDamageProcesses

std::int32_t BuffSrcSkillID(const Attribute* casterAttr, std::int32_t skillID) {
  return casterAttr && casterAttr->SrcSkillID != 0 ? casterAttr->SrcSkillID : skillID;
}

bool BuffDamageOnInterval::DealTick(BuffData& buff, Actor& owner, const char* className) {
  if (!buff.attribute) {
    detail_BuffDamageProcesses::LogNoSnapshot(className, buff);
    return false;
  }
  BattleWorld& world = GetWorld();
  const BuffServices& services = BuffServices::Installed();
  // The snapshot is held and the record's fields are copied first, so nothing after the HP change
  // depends on buff still being in place.
  const std::shared_ptr<Attribute> attribute = buff.attribute;
  const std::int32_t atkType = buff.atkType;
  const std::int32_t count = buff.count;
  const std::int32_t statId = BuffSrcSkillID(attribute.get(), buff.id);
  const std::int32_t display = buff.damageDisplay;
  std::int32_t kind = 1;
  double amount = 0;
  if (services.CalcDamage) amount = services.CalcDamage(world, *attribute, owner, atkType, kind, true);
  // A formula result of 120 with 3 layers takes 360 HP; without a CalcDamage service the amount
  // stays 0.
  amount *= count;
  ActorHelper::AddHPChange(owner, -amount, (atkType & detail_BuffDamageProcesses::kTrueDamage) != 0);
  if (services.AddDamage) services.AddDamage(world, statId, amount, kind == 2, owner, display);
  return true;
}

void BuffDamageOnInterval::OnInterval(BuffData& buff, Actor& owner) { DealTick(buff, owner, "BuffDamageOnInterval"); }

void BuffBurning::OnInterval(BuffData& buff, Actor& owner) {
  if (!buff.attribute) {
    detail_BuffDamageProcesses::LogNoSnapshot("BuffBurning", buff);
    return;
  }
  const std::shared_ptr<Attribute> attribute = buff.attribute;
  double& finalDamage = (*attribute)[AttributeType::DamageFinal];
  // The bonus is written into the snapshot itself, so the old value must go back after the tick or
  // the bonuses would pile up. With 4 layers of fuel, 1.0 becomes 2.0 for this tick.
  const double kept = finalDamage;
  const BuffData& fuel = BuffHelper::GetBuff(owner, 3013);
  // GetBuff returns the dummy record when the owner lacks the buff, hence the id test.
  if (fuel.id >= 1) finalDamage += 0.25 * fuel.count;
  DealTick(buff, owner, "BuffBurning");
  (*attribute)[AttributeType::DamageFinal] = kept;
}

void BuffDamageHPMaxPctOnInterval::OnInterval(BuffData& buff, Actor& owner) {
  if (!buff.attribute) {
    detail_BuffDamageProcesses::LogNoSnapshot("BuffDamageHPMaxPctOnInterval", buff);
    return;
  }
  BattleWorld& world = GetWorld();
  const std::int32_t atkType = buff.atkType;
  const std::int32_t statId = BuffSrcSkillID(buff.attribute.get(), buff.id);
  const std::int32_t display = buff.damageDisplay;
  // With 1000 maximum HP, a ratio of 0.05 and 3 layers this is 150; CalcDamage is not consulted.
  const double amount = owner.hp.max * (*buff.attribute)[AttributeType::DamageRatio] * buff.count;
  ActorHelper::AddHPChange(owner, -amount, (atkType & detail_BuffDamageProcesses::kTrueDamage) != 0);
  const BuffServices& services = BuffServices::Installed();
  if (services.AddDamage) services.AddDamage(world, statId, amount, false, owner, display);
}

}  // namespace battle
