/*
 * Drives what a replayed unit shows and how its health changes. Table rows become steps queued on
 * the role's Action; PlayNextAction or PlayIdle makes one of them current, stamps its start with
 * the world clock and hands it to the model. Health changes go through SetValue and then mark the
 * component dirty. The death check reads that same clock and the name of the current step.
 */
#include "replay/RoleHelper.h"

#include "battle/units/ModelHelper.h"
#include "config/CombatAction.h"
#include "config/CombatActionTable.h"
#include "data/params/Replay.h"
#include "net/messages/combat.pb.h"
#include "replay/CombatEntities.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatWorld.h"

namespace replay {

namespace detail_RoleHelper {

// Shows whatever step is Current, so the queue has to be moved on with Next or SetIdle before this
// call.
void Play(IRole& role) {
  const ActionData& current = role.Action().Current;
  ModelHelper::PlayAnim(role.Model().Object.get(), current.Name, current.Loop, current.AniMode);
}

}  // namespace detail_RoleHelper

void RoleHelper::AddAction(IRole& role, std::int32_t actionId) {
  const config::CombatActionTable& table = config::CombatActionTable::Instance();
  // A table that is not loaded counts as a missing row: the queue keeps what it had.
  const config::CombatAction* row = table.IsLoaded() ? table.Get(actionId) : nullptr;
  if (!row) return;
  const bool top = role.Camp().CampId == CombatDefines::CampB;
  for (const auto& step : row->GetActionList(top)) role.Action().AddAction(step.Name, AniMode::Force, step.Loop, step.Duration);
}

void RoleHelper::ReplaceAction(IRole& role, std::int32_t actionId) {
  // Cleared before the row is looked up, so an id without a row still empties the queue and the
  // next PlayNextAction goes idle.
  role.Action().Clear();
  AddAction(role, actionId);
}

void RoleHelper::PlayNextAction(ICombatWorld& world, IRole& role) {
  if (role.Action().Count() == 0) {
    PlayIdle(world, role);
    return;
  }
  role.Action().Next();
  role.Action().StartTime = world.Time().Time();
  detail_RoleHelper::Play(role);
}

void RoleHelper::PlayIdle(ICombatWorld& world, IRole& role) {
  role.Action().Clear();
  role.Action().SetIdle();
  role.Action().StartTime = world.Time().Time();
  detail_RoleHelper::Play(role);
}

void RoleHelper::ClearAction(IRole& role) {
  // The display layer offers no stop: the queue and the current step are emptied, and the next
  // play replaces what the sprite shows.
  role.Action().Clear();
}

void RoleHelper::OnHit(IRole& role, pbproto::CombatHitType type, double value) {
  // Only a heal returns early. A miss with value 0 takes the damage path, so the health stays but
  // the hit effect plays.
  if (type == pbproto::CombatHitType::CombatHitHeal) {
    Heal(role.Health(), value);
    return;
  }
  DealDamage(role.Health(), value);
  ModelHelper::PlayHitVFX(role.Model(), 0);
}

void RoleHelper::Heal(Health& health, double heal) {
  health.SetValue(health.Value + heal);
  health.SetDirty();
}

void RoleHelper::DealDamage(Health& health, double damage) {
  health.SetValue(health.Value - damage);
  health.SetDirty();
}

void RoleHelper::UpdateHealth(Health& health, double value) {
  health.SetValue(value);
  health.SetDirty();
}

bool RoleHelper::CheckDeath(ICombatWorld& world, IRole& role) {
  // The bound is inclusive and comes before the animation test, so a looping death step cannot
  // keep the unit alive past it.
  if (world.Time().Time() >= role.Identity().DeathTime + config::ClientParameterTable::CombatRoleDeathDuration) return true;
  const std::string& name = role.Action().Current.Name;
  // A cleared role has an empty name, so ClearAction on a dying unit makes this true at once.
  return name.empty() || name == battle::AnimDefine::Idle;
}

}  // namespace replay
