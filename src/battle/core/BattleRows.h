// The table records the battle core reads: maps (with their wave and parameter tables), skills,
// buffs and bullets are the tables' own records (config::Map, config::Skill, config::Buff,
// config::Bullet); a skill's, buff's or bullet's ConfigIns slot holds the process configuration
// parsed from its CanvasParam, shared by every record made from the row.
//
//   const config::Map* map = world.Tables().GetMap(world.battleParam1);
//   if (auto p = map ? map->LoadedParameterTable() : nullptr) float t = p->BattleStartActTime;
#pragma once

#include <cstdint>
#include <vector>

#include "config/Buff.h"
#include "config/Bullet.h"
#include "config/Map.h"
#include "config/Skill.h"
