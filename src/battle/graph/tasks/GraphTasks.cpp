/*
 * Fills one task registry with the battle's task classes by handing the same registry to the
 * register function of one task family after another. Once it has run, the registry can build
 * these classes from the prefixed names that graph documents use.
 */
#include "battle/graph/tasks/GraphTasks.h"

namespace battle::tasks {

// The families share nothing here but the registry. Declaring a new register function in the
// header is not enough: until it is called from this list, this install leaves its class names
// unknown, and a graph that uses them cannot have them built.
void InstallBattleGraphTasks(graph::TaskRegistry& registry) {
  RegisterActorHPTasks(registry);
  RegisterPositionTasks(registry);
  RegisterStatusTasks(registry);
  RegisterRandomPositionTasks(registry);
  RegisterBodyTasks(registry);
  RegisterShieldTasks(registry);
  RegisterMoveTasks(registry);
  RegisterFollowTasks(registry);
  RegisterBuffTasks(registry);
  RegisterUnitConditionTasks(registry);
  RegisterSkillConditionTasks(registry);
  RegisterBuffConditionTasks(registry);
  RegisterBulletValueTasks(registry);
  RegisterBulletSteeringTasks(registry);
  RegisterGeometryConditionTasks(registry);
  RegisterEnemyIteratorTasks(registry);
  RegisterUnitIteratorTasks(registry);
  RegisterDamageTasks(registry);
  RegisterAimTasks(registry);
  RegisterShootTasks(registry);
  RegisterSkillStateTasks(registry);
  RegisterDamageRecordTasks(registry);
  RegisterEnergyTasks(registry);
  RegisterAttributeTasks(registry);
  RegisterNamedValueTasks(registry);
  RegisterObstacleTasks(registry);
  RegisterEdgeTasks(registry);
  RegisterPushTasks(registry);
  RegisterNpcTasks(registry);
  RegisterVectorTasks(registry);
  RegisterQueryTasks(registry);
  RegisterParameterTasks(registry);
  RegisterSpeedTasks(registry);
  RegisterModelTasks(registry);
  RegisterAnimTasks(registry);
  RegisterEffectTasks(registry);
  RegisterUIPresentationTasks(registry);
  RegisterCardRollTasks(registry);
}

}  // namespace battle::tasks
