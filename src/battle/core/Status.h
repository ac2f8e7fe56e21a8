// A unit's status counters, one per StatusTag. A status is on while its
// counter is above 0; Add and Remove count sources (buffs, graph tasks) so that
// overlapping sources nest. The counters exist only from the first Add.
//
//   actor.status.Add(config::StatusTag::ForbidMove, 1);
//   if (!actor.status.CanMove()) ...
//   actor.status.Remove(config::StatusTag::ForbidMove, 1);
#pragma once

#include <array>
#include <cstdint>

#include "battle/core/BattleEnums.h"

namespace battle {

class StateDigest;

struct Status {
  static constexpr int Count = static_cast<int>(config::StatusTag::Max);
  // The push-immunity levels, lowest first.
  static constexpr std::array<config::StatusTag, 2> NoPushLevels = {config::StatusTag::NoPush, config::StatusTag::NoPush2};

  // Bit t is set exactly when counter t is not 0. Add, Remove and Reset keep
  // it (they are the only writers of the counters), so that a lookup of a
  // counter that is 0 (nearly every lookup) reads this word alone: the
  // records put it on the line their per-frame passes read anyway, and the
  // counters themselves can lie on a line of their own.
  std::uint32_t nonZero = 0;
  // The counters have been made (the first Add); until then Remove does nothing.
  bool hasValues = false;

  // Makes the counters when missing; adds only a count above 0. A tag outside
  // the counters (None) changes nothing.
  void Add(config::StatusTag tag, std::int32_t count);
  // Nothing for a count below 1 or before the first Add; no clamp at 0.
  void Remove(config::StatusTag tag, std::int32_t count);
  bool Has(config::StatusTag tag) const { return Get(tag) > 0; }
  // The counter, 0 before the first Add and for a tag outside the counters
  // (the counters are all 0 until the first Add, so the bit answers for both).
  std::int32_t Get(config::StatusTag tag) const {
    const auto i = static_cast<std::uint32_t>(tag);
    if (i >= static_cast<std::uint32_t>(Count) || ((nonZero >> i) & 1u) == 0) return 0;
    return values[i];
  }
  // Every counter as stored (Get reads one through nonZero); only Add, Remove and Reset
  // write them, so that nonZero always matches.
  const std::array<std::int32_t, Count>& Values() const { return values; }
  // The bit of `tag` in nonZero (0 for a tag outside the counters).
  static constexpr std::uint32_t Bit(config::StatusTag tag) {
    const auto i = static_cast<std::uint32_t>(tag);
    return i < static_cast<std::uint32_t>(Count) ? 1u << i : 0u;
  }
  // Every counter to 0; the counters stay made.
  void Reset() {
    values.fill(0);
    nonZero = 0;
  }

  bool IsDead() const { return Get(config::StatusTag::Dead) > 0; }
  bool CanMove() const { return Get(config::StatusTag::Dead) < 1 && Get(config::StatusTag::ForbidMove) < 1; }
  bool CanCastSkill() const { return Get(config::StatusTag::Dead) < 1 && Get(config::StatusTag::ForbidSkill) < 1; }
  bool CanCastActSkill() const { return Get(config::StatusTag::Dead) < 1 && Get(config::StatusTag::ForbidActSkill) < 1; }
  bool CanSteering() const { return Get(config::StatusTag::NoSteering) < 1; }
  bool CanPush() const { return Get(config::StatusTag::NoPush) < 1 && Get(config::StatusTag::NoPush2) < 1; }
  bool ForbidHeal() const { return Get(config::StatusTag::ForbidHeal) > 0; }
  bool ForbidShield() const { return Get(config::StatusTag::ForbidShield) > 0; }
  bool IsUnderControl() const { return Get(config::StatusTag::ForbidSkill) > 0 && Get(config::StatusTag::ForbidMove) > 0; }
  bool IsUnderTaunt() const { return Get(config::StatusTag::Taunt) > 0; }
  bool IsPostAtk() const { return Get(config::StatusTag::PostAtk) > 0; }
  bool IsUnbeat() const { return Get(config::StatusTag::Unbeat) > 0; }
  bool IsNoAimed() const { return Get(config::StatusTag::NoAimed) >= 1 || Get(config::StatusTag::NoAimed2) > 0; }
  bool IsNpcOnly() const { return Get(config::StatusTag::NpcOnly) > 0; }
  bool IsPlacement() const { return Get(config::StatusTag::PlacementObj) > 0; }
  bool IsHide() const { return Get(config::StatusTag::Hide) > 0; }

  // All: as CanPush. Otherwise false when any level up to `level` is on.
  bool CanPush_LEqual(NoPushLevel level) const;
  // False when any level above `level` is on; always true for Level2.
  bool CanPush_Greater(NoPushLevel level) const;

  void Digest(StateDigest& digest) const;

 private:
  std::array<std::int32_t, Count> values{};

  // Counter i's bit after a change of it.
  void SetBit(std::size_t i) {
    const std::uint32_t bit = 1u << i;
    nonZero = values[i] != 0 ? nonZero | bit : nonZero & ~bit;
  }
};
static_assert(Status::Count <= 32, "nonZero holds one bit a counter");

}  // namespace battle
