// The battle's own small kind lists of the unit records and graph events, and
// the flag helpers for the tables' tag enumerations (config::UnitTag,
// config::StatusTag, config::SkillTag, config::BuffTag, config::BulletTag and
// config::AniActionType, included here). Tag sets are plain int bit sets in the
// records; `HasFlag` tests one flag.
//
//   if (battle::HasFlag(actor.tags, config::UnitTag::Boss)) ...
//   actor.status.Add(config::StatusTag::Dead, 1);
#pragma once

#include <cstdint>

#include "config/AniActionType.h"
#include "config/BuffTag.h"
#include "config/BulletTag.h"
#include "config/SkillTag.h"
#include "config/StatusTag.h"
#include "config/UnitTag.h"

namespace battle {

enum class MoveToMethod : std::int32_t { None = 0, Target = 1, Pos = 2 };

enum class PushFlag : std::int32_t { None = 0, CheckObsThenStop = 1, PostHitObsEventOnly = 2 };

enum class CheckObsFlag : std::int32_t { None = 0, CheckObs = 1 };

enum class ArcMethod : std::int32_t { None = 0, Custom = 10 };

// How far a push test reaches into the push-immunity levels.
enum class NoPushLevel : std::int32_t { All = -1, Level1 = 0, Level2 = 1 };

// Flags of the display objects made for a world or a unit.
enum class ModelInitFlag : std::int32_t { None = 0, DryRun = 2, Tiny = 4 };

// Graph events of skills, buffs and bullets (values stored in graph files).
enum class GameSkillEvent : std::int32_t {
  Search = 100,
  Shoot = 101,
  PostShoot = 102,
  Death = 103,
  Update = 104,
  CardChange = 105,
  Begin = 106,
  Hurt = 107,
  Revive = 108,
  PushResult = 109,
  PostShield = 110,
};

enum class GameBuffEvent : std::int32_t {
  Tick = 200,
  Begin = 201,
  End = 202,
  AddLayer = 203,
  PostCasterAtk = 204,
  PostHurt = 205,
  PostRevive = 206,
  PostPush = 207,
  CheckObstacle = 208,
  HPLock = 209,
  PostShield = 210,
};

enum class GameBulletEvent : std::int32_t { Hit = 300, Death = 301, Tick = 302, Begin = 303, Update = 304 };

template <class E>
constexpr bool HasFlag(std::int32_t set, E flag) {
  return (set & static_cast<std::int32_t>(flag)) != 0;
}

// The same test on a set held as the enumeration (the table records' combined tags).
template <class E>
constexpr bool HasFlag(E set, E flag) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

template <class E>
constexpr std::int32_t FlagValue(E flag) {
  return static_cast<std::int32_t>(flag);
}

}  // namespace battle
