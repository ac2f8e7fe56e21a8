#include "battle/core/StatsData.h"

#include <cmath>

#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/graph/BattleGraphEvents.h"

namespace battle {

const char* StatsData::DecidedName(Decided d) {
  switch (d) {
    case Decided::EnemiesAllDead: return "enemies all dead";
    case Decided::WallDead: return "wall dead";
    case Decided::TimeOut: return "time out";
    case Decided::Abandon: return "abandon";
    case Decided::None: break;
  }
  return "undecided";
}

std::string StatsData::Line(BattleWorld& world) const {
  auto whole = [](double v) { return std::to_string(static_cast<long long>(std::llround(v))); };
  std::string starts;
  for (const auto& [event, count] : graphStarts)
    starts += (starts.empty() ? "" : " ") + GraphEventName(graph::GraphEvent(event)) + "=" + std::to_string(count);
  std::string castList;
  for (const auto& [skill, count] : casts)
    castList += (castList.empty() ? "" : " ") + std::to_string(skill) + "=" + std::to_string(count);
  const PlayerEntity& wall = world.player();
  return "waves " + std::to_string(wavesSpawned) + ", enemies spawned " + std::to_string(enemiesSpawned) +
         ", killed " + std::to_string(enemiesKilled) + ", shots " + std::to_string(shots) + ", hits " +
         std::to_string(hits) + ", damage dealt " + whole(damageDealt) + ", taken " + whole(damageTaken) +
         ", wall HP " + whole(wall.actor.hp.val) + "/" + whole(wall.actor.hp.max) + ", graph starts {" +
         (starts.empty() ? "none" : starts) + "}, casts {" + (castList.empty() ? "none" : castList) + "}, result " +
         std::to_string(world.result) + " (" + DecidedName(decided) + ")";
}

}  // namespace battle
