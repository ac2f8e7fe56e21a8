// A unit's 64 attribute values (attack, maximum HP, radius, speed, ...) indexed
// by AttributeType, with the four ids that say where an attack came from.
// Units take their attribute objects from AttributeHelper's pool and give them
// back when they are reset.
//
//   std::shared_ptr<battle::Attribute> a = battle::AttributeHelper::Alloc();
//   (*a)[battle::AttributeType::HPMax] = 1000;
//   battle::AttributeHelper::Release(a);   // back to the pool, `a` is empty
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace battle {

class StateDigest;

// Slots of the attribute vector.
enum class AttributeType : std::int32_t {
  Attack = 0,
  HPMax = 1,
  Radius = 2,
  HalfHeight = 3,
  Duration = 4,
  Speed = 5,
  AttackPct = 6,
  HPMaxPct = 7,
  ScalePct = 8,
  DurationPct = 9,
  SpeedPct = 10,
  CDPct = 11,
  Hit = 12,
  HitFinal = 13,
  Crit = 14,
  CritEffect = 15,
  CritFinal = 16,
  Damage = 17,
  DamagePhysic = 18,
  DamageMagic = 19,
  DamageFinal = 20,
  DamageFire = 21,
  DamageWater = 22,
  DamageWood = 23,
  DamageLight = 24,
  DamageDark = 25,
  HealEffect = 26,
  Control = 27,
  Negative = 28,
  Dodge = 29,
  DogeFinal = 30,
  AntiCrit = 31,
  AntiCritEffect = 32,
  AntiCritFinal = 33,
  Defense = 34,
  DefensePhysic = 35,
  DefenseMagic = 36,
  DefenseFinal = 37,
  DefenseFire = 38,
  DefenseWater = 39,
  DefenseWood = 40,
  DefenseLight = 41,
  DefenseDark = 42,
  BeHealedEffect = 43,
  AntiControl = 44,
  AntiNegative = 45,
  DamageRatio = 46,
  HurtLimitSelfHPPct = 47,
  AllAttack = 48,
  AllHp = 49,
  AtkRangePct = 50,
  EffectRangePct = 51,
  CostEnergy = 52,
  CostEnergyPct = 53,
  DamageLimitCasterHPPct = 54,
  DamageLimitTargetHPPct = 55,
  CastingPct = 56,
  Casting = 57,
  DamageLitMonster = 58,
  DamageElite = 59,
  DamageBoss = 60,
  ShieldEffect = 61,
  BeShieldEffect = 62,
  DamageLimitValue = 63,
};

class Attribute {
 public:
  static constexpr int FieldCount = 64;

  std::int32_t SrcSkillID = 0;
  std::int32_t SrcCasterUID = 0;
  std::int32_t MidCasterUID = 0;
  std::int32_t WaveID = 0;
  std::array<double, FieldCount> values{};

  // By slot; callers keep the type inside 0-63.
  double& operator[](AttributeType type) { return values[static_cast<std::size_t>(type)]; }
  double operator[](AttributeType type) const { return values[static_cast<std::size_t>(type)]; }
  static constexpr bool IsSlot(std::int32_t type) { return type >= 0 && type < FieldCount; }

  void Clear() { *this = Attribute(); }
  void Digest(StateDigest& digest) const;
};

// The pool of attribute objects shared by every battle of the process (main thread only).
class AttributeHelper {
 public:
  // A cleared object from the pool, or a new one.
  static std::shared_ptr<Attribute> Alloc();
  // Gives the object back and empties `attribute`. An object still shared with
  // another holder is only let go, never pooled, so that nobody sees it reused.
  static void Release(std::shared_ptr<Attribute>& attribute);
  static std::size_t PooledCount();
};

}  // namespace battle
