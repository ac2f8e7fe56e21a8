// The packed 32-bit identifier of every battle unit: its kind (IDType), a
// sub-index (a skill's position in its owner's skill list), an instance number
// that tells two units of one slot apart, and the slot the unit had when it was
// last placed. Passed by value everywhere, and as a plain int through graphs.
//
//   battle::UID wall(battle::IDType::Player, 0, 0, 0);      // 0x70000000
//   battle::UID skill = wall.WithSub(2);                     // the wall's third skill
//   int slot = uid.Index();                                  // -1 for UID::NULL
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace battle {

// Kinds of unit, each held in its own list of the battle world.
enum class IDType : std::int32_t {
  None = 0,
  Hero = 1,
  Enemy = 2,
  Collection = 3,
  Pet = 4,
  HeroBullet = 5,
  EnemyBullet = 6,
  Player = 7,
  Max = 8,
};

// The name of a kind ("Hero"), or its number for a value outside the list.
std::string IDTypeName(IDType type);

struct UID {
  static constexpr std::int32_t TYPE_MASK = 0x70000000;
  static constexpr int TYPE_SHIFT = 28;
  static constexpr std::int32_t SUB_MASK = 0x0F800000;
  static constexpr int SUB_SHIFT = 23;
  static constexpr std::int32_t INS_MASK = 0x007FF800;
  static constexpr int INS_SHIFT = 11;
  static constexpr std::int32_t IDX_MASK = 0x7FF;
  // The largest instance number; GetIns wraps to 0 after it.
  static constexpr std::int32_t INS_MAX = 4095;
  // No identifier: every field reads as set and Index() as -1.
  static const UID NULL_UID;

  std::int32_t value = 0;

  constexpr UID() = default;
  constexpr UID(std::int32_t v) : value(v) {}  // NOLINT(google-explicit-constructor): an int in both directions
  // Only the slot is masked; callers keep type (0-7), sub (0-31) and ins (0-4095) in range.
  constexpr UID(IDType type, std::int32_t sub, std::int32_t ins, std::int32_t idx)
      : value((static_cast<std::int32_t>((static_cast<std::uint32_t>(sub) << SUB_SHIFT) |
                                         (static_cast<std::uint32_t>(type) << TYPE_SHIFT) |
                                         (static_cast<std::uint32_t>(ins) << INS_SHIFT)) &
               ~IDX_MASK) |
              (idx & IDX_MASK)) {}

  constexpr operator std::int32_t() const { return value; }  // NOLINT(google-explicit-constructor)

  constexpr IDType GetIDType() const { return static_cast<IDType>((value >> TYPE_SHIFT) & 7); }
  constexpr std::int32_t Sub() const { return (value >> SUB_SHIFT) & 0x1F; }
  constexpr std::int32_t Ins() const { return (value >> INS_SHIFT) & 0xFFF; }
  constexpr std::int32_t Index() const { return value < 0 ? -1 : (value & IDX_MASK); }
  // The identifier without its slot: stable across moves (the battle reports use it).
  constexpr std::int32_t RealUid() const { return value & 0x7FFFF800; }
  constexpr bool IsNull() const { return value == -1; }

  // The same unit with another slot or another sub-index.
  constexpr UID WithIndex(std::int32_t idx) const { return UID(GetIDType(), Sub(), Ins(), idx); }
  constexpr UID WithSub(std::int32_t sub) const { return UID(GetIDType(), sub, Ins(), Index()); }
  // Compared, hashed and stored as the plain int (two UIDs are equal when their values are).
};

inline constexpr UID UID::NULL_UID{-1};

}  // namespace battle

template <>
struct std::hash<battle::UID> {
  std::size_t operator()(battle::UID uid) const noexcept { return std::hash<std::int32_t>{}(uid.value); }
};
