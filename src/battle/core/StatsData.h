// What one battle has done, counted where it happens: waves and enemies
// spawned, enemies killed, the heroes' and the wall's shots, hits on enemies
// with the damage they dealt, the damage the wall took, graph starts by event,
// casts by skill, the process classes the battle's records took and the
// graph task classes that ran, and how the result was decided. Plain counters, written by
// the battle's own rules in frame order, so that two runs from one seed count
// the same; nothing reads them to decide anything.
//
//   if (world.stats) ++world.stats->enemiesKilled;
//   std::string line = world.stats->Line(world);   // "waves 3, enemies 12/12 killed, ..."
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace battle {

class BattleWorld;

class StatsData {
 public:
  // How the result system decided the battle.
  enum class Decided : std::int32_t { None = 0, EnemiesAllDead = 1, WallDead = 2, TimeOut = 3, Abandon = 4 };
  static const char* DecidedName(Decided d);

  std::int32_t wavesSpawned = 0;
  std::int32_t enemiesSpawned = 0;
  std::int32_t enemiesKilled = 0;
  // Bullets made for the heroes and the wall.
  std::int32_t shots = 0;
  // Damage rolls that landed on an enemy (misses not counted).
  std::int32_t hits = 0;
  double damageDealt = 0;
  // HP the wall lost.
  double damageTaken = 0;
  // Graph starts that ran (the graph had a state for the event), by event value.
  std::map<std::int32_t, std::int32_t> graphStarts;
  // Casts by skill id.
  std::map<std::int32_t, std::int32_t> casts;
  // Records (skills, buffs, bullets, NPCs, world-wide hooks) that took each process class, by the
  // class's short name ("BulletDamageOnHit"): each such record runs its class's hooks from then on.
  std::map<std::string, std::int32_t, std::less<>> processes;
  // Graph task runs by class, by the name graph files give it ("Game.Battle.FSM.Tasks.FindEnemy"):
  // an action's start, a condition's check.
  std::map<std::string, std::int32_t, std::less<>> tasks;
  Decided decided = Decided::None;

  void CountProcess(std::string_view name) { Bump(processes, name); }
  void CountTask(std::string_view typeName) { Bump(tasks, typeName); }
  // The part of a graph type name after its last '.' ("FindEnemy").
  static std::string_view ShortTaskName(std::string_view typeName);

  // One line of every figure, the wall's HP and the result included.
  std::string Line(BattleWorld& world) const;

 private:
  static void Bump(std::map<std::string, std::int32_t, std::less<>>& counts, std::string_view name);
};

}  // namespace battle
