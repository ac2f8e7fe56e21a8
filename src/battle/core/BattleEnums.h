// The configuration enumerations that the battle core reads: unit, status,
// skill and buff tags and the small kind lists of the unit records. Tag sets
// are plain int bit sets in the records; `HasFlag` tests one flag.
//
//   if (battle::HasFlag(actor.tags, battle::UnitTag::Boss)) ...
//   actor.status.Add(battle::StatusTag::Dead, 1);
#pragma once

#include <cstdint>

namespace battle {

enum class UnitTag : std::int32_t {
  None = 0,
  Player = 2,
  Enemy = 4,
  Elite = 8,
  Boss = 16,
  Obstacle = 32,
  Bullet = 64,
  Pet = 128,
  Collection = 2048,
  Exp = 4096,
  Gold = 8192,
  Item = 16384,
  Chest = 65536,
  SkillCard = 131072,
  Air = 1048576,
  AtkRange = 2097152,
  MapNpc = 8388608,
  AlertEnemy = 33554432,
  AlertBoss = 67108864,
};

// Index of a status counter; 9 and 17-19 are unused.
enum class StatusTag : std::int32_t {
  None = -1,
  Dead = 0,
  NoPush = 1,
  NoAimed = 2,
  NoSteering = 3,
  Unbeat = 4,
  NoPush2 = 5,
  NpcOnly = 6,
  PlacementObj = 7,
  Hide = 8,
  Taunt = 10,
  ForbidMove = 11,
  ForbidSkill = 12,
  CanOverObs = 13,
  ForbidHeal = 14,
  ForbidShield = 15,
  ForbidActSkill = 16,
  PostAtk = 20,
  NoAimed2 = 21,
  NoBulletHit = 22,
  Max = 23,
};

enum class SkillTag : std::int32_t {
  None = 0,
  Active = 1,
  Passive = 2,
  Ultimate = 4,
  Aura = 8,
  Extra = 16,
  HideInUI = 512,
  NoFace = 1024,
  PostShield = 2048,
  MoveDir = 4096,
  AimDir = 8192,
  Air = 16384,
  DryShoot = 32768,
  Pet = 65536,
  Player = 131072,
  Wall = 262144,
  TriggerOnDead = 2097152,
  ConstCasting = 33554432,
  BasicAttack = 67108864,
};

enum class BuffTag : std::int32_t {
  None = 0,
  TempAdd = 1,
  Negative = 2,
  Control = 4,
  ExtendTime = 8,
  Replace = 16,
  ForceAdd = 32,
  PostCasterAtk = 64,
  PostHurt = 128,
  PostRevive = 256,
  PostPush = 512,
  AllHero = 1024,
  FireHero = 2048,
  WaterHero = 4096,
  WoodHero = 8192,
  LightHero = 16384,
  DarkHero = 65536,
  PostShield = 131072,
  RealTime = 524288,
  CasterAttr = 1048576,
  Fullscreen = 2097152,
  PlayerOnly = 4194304,
  AllEnemy = 8388608,
  AllPet = 16777216,
  Enemy = 33554432,
};

enum class BulletTag : std::int32_t {
  None = 0,
  Air = 1,
  Block = 2,
  MultiHit = 4,
  CustomHit = 8,
  Obstacle = 16,
  NoHit = 32,
  HitAll = 64,
  Interval = 128,
  Stat = 256,
  DuplicateCanvas = 1024,
  StopTime = 2048,
  ObstacleCircle = 4096,
  EditorNoWarning = static_cast<std::int32_t>(0x80000000u),
};

enum class AniActionType : std::int32_t { Idle = 0, Hit = 1, Die = 2, Max = 3 };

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

template <class E>
constexpr std::int32_t FlagValue(E flag) {
  return static_cast<std::int32_t>(flag);
}

}  // namespace battle
