// Creation of the battle's NPCs (enemies, drops, pets and map NPCs) from their
// Npc rows, the wave and map scaling of enemies, and the small NPC queries the
// systems, graph tasks and summons use.
//
//   battle::UID slot = battle::NpcHelper::CreateNpc(world, npcId, pos, dir, waveId);   // slot of an enemy, else -1
//   battle::UID pet = battle::NpcHelper::CreateNpc(world.petList, world, battle::IDType::Pet, npcId, 5.0f,
//                                                  pos, {}, casterUid, true, 0);
#pragma once

#include <cstdint>
#include <vector>

#include "battle/core/NpcEntity.h"
#include "battle/core/UID.h"
#include "core/RefStructList.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;

class NpcHelper {
 public:
  // An empty loot list, used where a wave gives none.
  static const std::vector<std::int32_t> EMPTY_HOLD;

  // Creates an enemy, collection, pet or map NPC by its row's tags. For an
  // enemy the result holds its slot in enemyList; otherwise, and on failure, -1.
  static UID CreateNpc(BattleWorld& world, std::int32_t npcId, platform::Vector3 pos, platform::Vector3 dir, std::int32_t waveID);
  // Creates one NPC of kind `idType` in `list`; its full uid, or -1.
  static UID CreateNpc(core::RefStructList<NpcEntity>& list, BattleWorld& world, IDType idType, std::int32_t npcId,
                       float customDura, platform::Vector3 pos, platform::Vector3 dir, std::int32_t casterUID, bool inheritAttr,
                       std::int32_t targetUID);
  static UID CreateCollection(core::RefStructList<NpcEntity>& list, BattleWorld& world, std::int32_t npcId,
                              platform::Vector3 pos);
  static UID CreateSnake(BattleWorld& world, std::int32_t npcId, platform::Vector3 pos);
  // Before the first wave: every NPC of the wave plan that has a row gets its model's pool
  // sized to ModelNpcMaxSize and the graphs of its skills loaded, so that a wave's first
  // enemies do not pay for them.
  static void PresetEnemyNpcs(BattleWorld& world);
  // Wave and map scaling of the enemy in `uid`'s slot of enemyList.
  static void ApplyMapWaveAttr(BattleWorld& world, UID uid, std::int32_t waveID, bool applyLootAndExp);
  static std::int32_t GetEnemyWaveID(BattleWorld& world, const Actor& actor);
  static bool IsCollection(const BattleWorld& world, std::int32_t npcID);
  static void ProcessAlertNpc(BattleWorld& world, NpcEntity& npc, bool alive);
  // The death countdown and removal of dead NPCs of any list.
  static void ProcessNpcDeath(core::RefStructList<NpcEntity>& npcList, float deltaTime, BattleWorld& world);
  // The slot of the unit `targetUid` names, by kind and instance: a uid held across frames (a
  // beam's or a homing bullet's target) keeps the slot the unit had then, which a removal before
  // it may have changed. -1 for no list, a uid of 0 or less, or a unit no longer there.
  static std::int32_t FindIndex(const core::RefStructList<NpcEntity>* list, std::int32_t targetUid);
};

}  // namespace battle
