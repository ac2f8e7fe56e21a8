// An enemy, a collectable drop, a pet or a map decoration unit: a value record
// in one of the world's NPC lists (the kind of its uid says which). Creation
// and the NPC rules come with the enemy, drop and pet rules.
//
//   battle::NpcEntity& e = world.enemyList.Ref(i);
//   if (e.process) e.process->OnUpdate(e, deltaTime);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/Actor.h"

namespace battle {

class NpcProcess;
class IProcessConfig;
class IProcessBlackboard;
class GraphOwner;
class BatFSMMapping;

// Line-aligned: the actor's hot fields are packed by cache line for the
// actor's place in this record (offset 32, after the head below).
struct alignas(64) NpcEntity {
  // The head, 32 bytes on one cache line with the actor's first fields: what
  // the enemies' walk, the process and the removal passes read.
  // The wave's walking direction; zero: straight down to the wall.
  platform::Vector3 moveDir;
  float runTime = 0;
  NpcProcess* process = nullptr;
  // Remaining life; 0 or less: unlimited.
  float duration = 0;
  float deathActTime = 0;
  Actor actor;
  // The unit that created this NPC (0 for wave enemies and collections).
  std::int32_t caster = 0;
  // A target handed over at creation (summons), else 0.
  std::int32_t target = 0;
  UID uid;
  // The Npc row it was made from.
  std::int32_t npcId = 0;
  // The row's name for a boss (the boss bar), else empty.
  std::string name;
  // The MapWave row that spawned it; 0 when not spawned by a wave.
  std::int32_t waveCfgID = 0;
  std::shared_ptr<const IProcessConfig> processConfig;
  std::shared_ptr<IProcessBlackboard> processBlackboard;
  std::shared_ptr<GraphOwner> graphOwner;
  std::shared_ptr<BatFSMMapping> mapping;
  std::string hitSFX;
  std::vector<std::string> deadSfx;
  std::string paramSFX;
  float dropExp = 0;
  std::vector<std::int64_t> lootList;
  std::vector<float> param;
  std::int32_t dropStyle = 0;
  platform::Vector3 dropFinPos;
  float bbValue1 = 0;
  float bbValue2 = 0;
  std::int32_t bbValue3 = 0;
  std::int32_t bbValue4 = 0;
  // Unused: keeps the record an odd number of cache lines long. At a
  // power-of-two stride (1,024 bytes) every record's hot lines would fall into
  // the same half of the cache's sets and evict each other.
  std::array<std::uint8_t, 64> strideSpacer{};

  // The list's callbacks.
  static void Reset(NpcEntity& npc);
  static void Reindex(NpcEntity& npc, int index);
  // Hands the emptied lists of a removed (reset) unit to the fresh record of its spare slot.
  static void Recycle(NpcEntity& fresh, NpcEntity& removed);

  void Digest(StateDigest& digest) const;
};
static_assert(sizeof(NpcEntity) % 128 == 64, "an odd number of cache lines: see strideSpacer");

}  // namespace battle
