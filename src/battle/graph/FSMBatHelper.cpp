/*
 * Starts a graph for an event on behalf of a skill, bullet, npc or buff, after giving it the
 * record's property mapping and ids. Each Start overload first checks that the owner exists and
 * has the event, so otherwise nothing is bound, written or allocated. One shared template then
 * does the work, and the overloads differ in the ids they write.
 */
#include "battle/graph/FSMBatHelper.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/NpcEntity.h"
#include "battle/core/SkillData.h"
#include "battle/core/StatsData.h"
#include "battle/graph/FSMHelper.h"

namespace battle {

namespace detail_FSMBatHelper {

template <class Record>
const std::shared_ptr<BatFSMMapping>& Mapping(Record& r) {
  // Made on first use and kept in the record, so later starts bind the same mapping. The returned
  // reference points into the record and is valid only as long as it.
  if (!r.mapping) r.mapping = BatFSMMapping::Alloc();
  return r.mapping;
}

// Binds, writes the ids, starts; nothing when the graph has no state for the event.
template <class WriteIds>
[[gnu::flatten]] void Run(GraphOwner* owner, graph::GraphEvent event, const std::shared_ptr<BatFSMMapping>& mapping,
                          WriteIds write) {
  // Mapping and ids go in before StartBehaviour, so states entered during the start already see
  // them.
  owner->BindPropertyMapping(mapping);
  write(*owner);
  // A missing graph, world or stats skips only the count, never the start.
  if (BattleWorld* world = owner->graph() ? owner->graph()->agent : nullptr; world && world->stats)
    ++world->stats->graphStarts[event.mValue];
  owner->StartBehaviour(event, true);
}

}  // namespace detail_FSMBatHelper

void FSMBatHelper::Start(GraphOwner* owner, graph::GraphEvent event, std::int32_t uid,
                         const std::shared_ptr<BatFSMMapping>& mapping) {
  if (!owner || !owner->HasEvent(event)) return;
  detail_FSMBatHelper::Run(owner, event, mapping, [uid](GraphOwner& o) { o.SetIdValue(FSMVariableNames::SELF_VALUE, uid); });
}

void FSMBatHelper::Start(GraphOwner* owner, graph::GraphEvent event, SkillData& skill) {
  // Checked here as well as in the overload called below, because PropMapping would otherwise
  // allocate a mapping for an event the graph lacks.
  if (!owner || !owner->HasEvent(event)) return;
  Start(owner, event, skill.uid.value, PropMapping(skill));
}

void FSMBatHelper::Start(GraphOwner* owner, graph::GraphEvent event, BulletEntity& bullet) {
  if (!owner || !owner->HasEvent(event)) return;
  // Capturing by reference is enough, as Run calls the lambda before it returns.
  detail_FSMBatHelper::Run(owner, event, PropMapping(bullet), [&bullet](GraphOwner& o) {
    o.SetIdValue(FSMVariableNames::CASTER_VALUE, bullet.caster);
    o.SetIdValue(FSMVariableNames::SELF_VALUE, bullet.uid.value);
    o.SetIdValue(FSMVariableNames::TARGET_VALUE, bullet.target);
  });
}

void FSMBatHelper::Start(GraphOwner* owner, graph::GraphEvent event, NpcEntity& npc) {
  if (!owner || !owner->HasEvent(event)) return;
  detail_FSMBatHelper::Run(owner, event, PropMapping(npc), [&npc](GraphOwner& o) {
    o.SetIdValue(FSMVariableNames::CASTER_VALUE, npc.caster);
    o.SetIdValue(FSMVariableNames::SELF_VALUE, npc.uid.value);
    o.SetIdValue(FSMVariableNames::TARGET_VALUE, npc.target);
  });
}

void FSMBatHelper::Start(GraphOwner* owner, graph::GraphEvent event, BuffData& buff) {
  if (!owner || !owner->HasEvent(event)) return;
  detail_FSMBatHelper::Run(owner, event, PropMapping(buff), [&buff](GraphOwner& o) {
    // A buff passes its mid caster as well as its caster, and no target.
    o.SetIdValue(FSMVariableNames::MID_CASTER_VALUE, buff.midCaster);
    o.SetIdValue(FSMVariableNames::CASTER_VALUE, buff.casterUID);
    o.SetIdValue(FSMVariableNames::SELF_VALUE, buff.uid.value);
  });
}

const std::shared_ptr<BatFSMMapping>& FSMBatHelper::PropMapping(SkillData& skill) { return detail_FSMBatHelper::Mapping(skill); }
const std::shared_ptr<BatFSMMapping>& FSMBatHelper::PropMapping(BuffData& buff) { return detail_FSMBatHelper::Mapping(buff); }
const std::shared_ptr<BatFSMMapping>& FSMBatHelper::PropMapping(BulletEntity& bullet) {
  return detail_FSMBatHelper::Mapping(bullet);
}
const std::shared_ptr<BatFSMMapping>& FSMBatHelper::PropMapping(NpcEntity& npc) { return detail_FSMBatHelper::Mapping(npc); }

}  // namespace battle
