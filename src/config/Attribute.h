// The combat values of one battle object (hero, enemy, pet, skill, buff, bullet): 64 doubles
// by attribute type, with where the vector came from. Types numbered outside 0 to 63 travel
// only in lists and have no slot: reading one through GetValue gives 0, writing one through
// SetValue or AddValue changes nothing. The battle's hot paths index `values` (or use
// operator[]) directly and keep the type inside 0 to 63 themselves.
//
//   config::Attribute a;
//   a.SetValue(config::AttributeType::Attack, 100);
//   double crit = a.GetValue(config::AttributeType::Crit);          // 0
//   std::span<double> fire = a.GetDamageElementals();               // DamageFire .. DamageDark
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "config/AttackType.h"
#include "config/AttributeType.h"

namespace config {

class Attribute {
 public:
  using Type = AttributeType;
  static constexpr std::int32_t FieldCount = 64;

  // Where the vector came from: the skill that produced it, its caster, an intermediate
  // caster and the enemy wave.
  std::int32_t SrcSkillID = 0;
  std::int32_t SrcCasterUID = 0;
  std::int32_t MidCasterUID = 0;
  std::int32_t WaveID = 0;
  // The 64 slots in slot order.
  std::array<double, FieldCount> values{};

  // By slot, unchecked: callers keep the type inside 0 to 63.
  double& operator[](Type type) { return values[static_cast<std::size_t>(type)]; }
  double operator[](Type type) const { return values[static_cast<std::size_t>(type)]; }

  double GetValue(Type index) const { return GetValue(static_cast<std::int32_t>(index)); }
  double GetValue(std::int32_t index) const { return HasSlot(index) ? values[static_cast<std::size_t>(index)] : 0.0; }
  void SetValue(Type index, double value) {
    if (HasSlot(static_cast<std::int32_t>(index))) values[static_cast<std::size_t>(index)] = value;
  }
  void AddValue(Type index, double value) {
    if (HasSlot(static_cast<std::int32_t>(index))) values[static_cast<std::size_t>(index)] += value;
  }

  // All 64 slots in slot order; writes through the view change the vector.
  std::span<double, FieldCount> GetRawBuffer() { return values; }
  std::span<const double, FieldCount> GetRawBuffer() const { return values; }
  // DamageFire .. DamageDark and DefenseFire .. DefenseDark, in the order of the elements.
  std::span<double, 5> GetDamageElementals() { return std::span<double, FieldCount>(values).subspan<kDamageFire, 5>(); }
  std::span<double, 5> GetDefenseElementals() { return std::span<double, FieldCount>(values).subspan<kDefenseFire, 5>(); }
  // The element of an attack type is its value AND ElementalMask, so Physics or Magic alone
  // reads the Fire slot.
  double GetDamageElemental(AttackType atkType) const { return values[kDamageFire + ElementOf(atkType)]; }
  double GetDefenseElemental(AttackType atkType) const { return values[kDefenseFire + ElementOf(atkType)]; }

  static constexpr bool HasSlot(std::int32_t index) { return index >= 0 && index < FieldCount; }

  // Every slot and source id back to 0.
  void Clear() { *this = Attribute(); }

 private:
  static constexpr std::size_t kDamageFire = static_cast<std::size_t>(Type::DamageFire);
  static constexpr std::size_t kDefenseFire = static_cast<std::size_t>(Type::DefenseFire);
  // 0 to 15, so the slot read stays inside the vector whatever the attack type.
  static std::size_t ElementOf(AttackType atkType) {
    return static_cast<std::size_t>(static_cast<std::int32_t>(atkType) & static_cast<std::int32_t>(AttackType::ElementalMask));
  }
};

}  // namespace config
