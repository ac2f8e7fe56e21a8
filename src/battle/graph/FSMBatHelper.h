// Starts a unit's shared behaviour graph on a battle event: when the graph has
// a start state for the event, its variables are bound to the unit's value
// store, the unit's ids are written ("self", and "caster", "target",
// "midcaster" as the kind of unit has them) and the graph runs to rest.
//
//   battle::FSMBatHelper::Start(buff.graphOwner.get(), battle::GraphEventOf(battle::GameBuffEvent::Begin), buff);
#pragma once

#include <cstdint>
#include <memory>

#include "battle/graph/BatFSMMapping.h"
#include "battle/graph/BattleGraphEvents.h"
#include "battle/graph/GraphOwner.h"

namespace battle {

struct SkillData;
struct BuffData;
struct BulletEntity;
struct NpcEntity;

class FSMBatHelper {
 public:
  static void Start(GraphOwner* owner, graph::GraphEvent event, std::int32_t uid, const std::shared_ptr<BatFSMMapping>& mapping);
  static void Start(GraphOwner* owner, graph::GraphEvent event, SkillData& skill);
  static void Start(GraphOwner* owner, graph::GraphEvent event, BulletEntity& bullet);
  static void Start(GraphOwner* owner, graph::GraphEvent event, NpcEntity& npc);
  static void Start(GraphOwner* owner, graph::GraphEvent event, BuffData& buff);

  // The record's value store, made on first use.
  static const std::shared_ptr<BatFSMMapping>& PropMapping(SkillData& skill);
  static const std::shared_ptr<BatFSMMapping>& PropMapping(BuffData& buff);
  static const std::shared_ptr<BatFSMMapping>& PropMapping(BulletEntity& bullet);
  static const std::shared_ptr<BatFSMMapping>& PropMapping(NpcEntity& npc);

  // The task's agent (the battle world), or null.
  static BattleWorld* GetBattleWorld(const graph::Task& task) { return task.agent(); }
};

}  // namespace battle
