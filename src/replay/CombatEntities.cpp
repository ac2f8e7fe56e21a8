/*
 * Connects the replay's entities to the rules that move and end them. The process hooks forward to
 * the process object held in the entity's own component and do nothing while none is set. The
 * component lists hand the core pointers to the entity's own members, so those pointers are good
 * only as long as the entity lives. The map has no components and is filled from a config record
 * instead.
 */
#include "replay/CombatEntities.h"

#include "config/CombatMap.h"
#include "replay/CombatParams.h"
#include "replay/CombatProcesses.h"
#include "replay/SwingBulletHelper.h"
#include "widget/TableParseHelper.h"

namespace replay {

void HeroEntity::ProcessDeath(bool beginning) {
  if (_hero.Process) _hero.Process->Death(*this, beginning);
}

// A component added to the class must be listed here as well, since the core works from this list.
std::vector<IComponent*> HeroEntity::InitComponents() {
  return {&_hero, &_transform, &_model,     &_health, &_shield, &_identity,      &_camp,
          &_body, &_action,    &_attribute, &_status, &_skills, &_buffContainer, &_vfxContainer};
}

void NpcEntity::ProcessMove(float deltaTime) {
  if (_npc.Process) _npc.Process->Moving(*this, deltaTime);
}

void NpcEntity::ProcessDeath(bool beginning) {
  if (_npc.Process) _npc.Process->Death(*this, beginning);
}

std::vector<IComponent*> NpcEntity::InitComponents() {
  return {&_transform, &_model, &_move,   &_identity, &_health, &_shield,        &_npc,
          &_camp,      &_body,  &_action, &_status,   &_skills, &_buffContainer, &_vfxContainer};
}

void BulletEntity::ProcessMove(float deltaTime) {
  if (_bullet.Process) _bullet.Process->Moving(*this, deltaTime);
}

std::vector<IComponent*> BulletEntity::InitComponents() { return {&_transform, &_model, &_move, &_identity, &_bullet, &_camp}; }

void BuffEntity::ProcessDeath(bool /*beginning*/) {
  if (_buff.Process) _buff.Process->Death(*this, false);
}

std::vector<IComponent*> BuffEntity::InitComponents() { return {&_identity, &_buff, &_camp}; }

std::vector<IComponent*> WallEntity::InitComponents() { return {&_energy, &_identity, &_transform, &_model, &_skills, &_camp}; }

void MapEntity::Update(const config::CombatMap* config) {
  // Null drops the record but leaves the sizes and positions as they were; Clear is what empties
  // them.
  _config = config ? std::make_shared<const config::CombatMap>(*config) : nullptr;
  if (!config) return;
  const platform::Vector2 size = widget::TableParseHelper::ParseVector2(config->MapSize);
  Width = size.x;
  Height = size.y;
  CameraSize = config->CameraSize;
  CameraOffset = widget::TableParseHelper::ParseVector2(config->CameraOffset);
  _heroesA = widget::TableParseHelper::ParseVector2Array(config->HeroesPosA);
  _heroesB = widget::TableParseHelper::ParseVector2Array(config->HeroesPosB);
  _walls = widget::TableParseHelper::ParseVector2Array(config->WallPos);
}

void MapEntity::Clear() {
  _config.reset();
  Width = Height = CameraSize = 0;
  CameraOffset = {};
  _heroesA.clear();
  _heroesB.clear();
  _walls.clear();
  Entity::Clear();
}

// Both times share one unit, milliseconds: a start of 1000 and a duration of 400 give an end of
// 1400. Angle, direction and duration together determine the start angle and the speed.
void SwingBulletParams::Init(float startTime, float angle, float duration, std::int32_t direction) {
  StartTime = startTime;
  EndTime = startTime + duration;
  StartAngle = SwingBulletHelper::GetStartAngle(angle, direction);
  AngleSpeed = SwingBulletHelper::GetAngleSpeed(angle, direction, duration);
  Direction = direction;
}

}  // namespace replay
