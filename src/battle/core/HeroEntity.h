// A hero on the wall: a value record in the world's hero list, at the index of
// its seat in the start data (slot = seat - 1; empty seats stay empty
// records). Creation and the per-hero rules come with the hero rules.
//
//   battle::HeroEntity& h = world.GetEntity<battle::HeroEntity>(uid);
//   if (!battle::ActorHelper::CheckValid(h, uid)) return;
#pragma once

#include <cstdint>
#include <string>

#include "battle/core/Actor.h"

namespace battle {

struct HeroEntity {
  UID uid;
  // The Hero row's id; 0 marks an empty entry.
  std::int32_t heroId = 0;
  // The player's hero instance id from the start data.
  std::string heroUId;
  std::string name;
  std::int32_t index = 0;
  std::int32_t seatID = 0;
  std::int32_t race = 0;
  std::int32_t career = 0;
  std::int32_t level = 0;
  std::int32_t star = 0;
  std::int32_t subStar = 0;
  std::int32_t grade = 0;
  std::int64_t force = 0;
  std::int32_t skin = 0;
  std::int32_t awake = 0;
  Actor actor;

  // The list's callbacks.
  static void Reset(HeroEntity& hero);
  // Same kind, sub and instance with the new slot, in both copies of the uid.
  static void Reindex(HeroEntity& hero, int index);

  void Digest(StateDigest& digest) const;
};

}  // namespace battle
