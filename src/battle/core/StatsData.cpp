/*
 * Keeps the counts by name and turns a battle's figures into one line of text. CountProcess and
 * CountTask both write through Bump, while Line only reads, taking the wall's HP and the result
 * from the world and the rest from the counters. The maps are ordered by key, so equal counts give
 * the same text.
 */
#include "battle/core/StatsData.h"

#include <cmath>

#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/graph/BattleGraphEvents.h"

namespace battle {

const char* StatsData::DecidedName(Decided d) {
  switch (d) {
    case Decided::EnemiesAllDead:
      return "enemies all dead";
    case Decided::WallDead:
      return "wall dead";
    case Decided::TimeOut:
      return "time out";
    case Decided::Abandon:
      return "abandon";
    case Decided::None:
      break;
  }
  // Reached for None and for a value outside the enum.
  return "undecided";
}

void StatsData::Bump(std::map<std::string, std::int32_t, std::less<>>& counts, std::string_view name) {
  // The maps' transparent comparison lets a string_view be looked up as it is; a string is built
  // only for a name's first count.
  const auto it = counts.find(name);
  if (it != counts.end()) {
    // Wraps at 32 bits rather than overflowing in a battle that runs for ever.
    it->second = static_cast<std::int32_t>(static_cast<std::uint32_t>(it->second) + 1u);
    return;
  }
  counts.emplace(std::string(name), 1);
}

// The result points into the caller's text and must not outlive it. A name without a dot comes
// back whole.
std::string_view StatsData::ShortTaskName(std::string_view typeName) {
  const std::size_t dot = typeName.rfind('.');
  return dot == std::string_view::npos ? typeName : typeName.substr(dot + 1);
}

std::string StatsData::Line(BattleWorld& world) const {
  // Rounds to the nearest whole number, halves away from zero: 150.5 prints as 151.
  auto whole = [](double v) { return std::to_string(static_cast<long long>(std::llround(v))); };
  std::string starts;
  for (const auto& [event, count] : graphStarts)
    starts += (starts.empty() ? "" : " ") + GraphEventName(graph::GraphEvent(event)) + "=" + std::to_string(count);
  std::string castList;
  for (const auto& [skill, count] : casts)
    castList += (castList.empty() ? "" : " ") + std::to_string(skill) + "=" + std::to_string(count);
  std::string processList;
  for (const auto& [name, count] : processes)
    processList += (processList.empty() ? "" : " ") + name + "=" + std::to_string(count);
  // Counts are keyed by the full name but printed by the short one, so two classes that differ
  // only before the last dot appear as two entries with the same label.
  std::string taskList;
  for (const auto& [name, count] : tasks)
    taskList += (taskList.empty() ? "" : " ") + std::string(ShortTaskName(name)) + "=" + std::to_string(count);
  const PlayerEntity& wall = world.player();
  return "waves " + std::to_string(wavesSpawned) + ", enemies spawned " + std::to_string(enemiesSpawned) + ", killed " +
         std::to_string(enemiesKilled) + ", shots " + std::to_string(shots) + ", hits " + std::to_string(hits) +
         ", damage dealt " + whole(damageDealt) + ", taken " + whole(damageTaken) + ", wall HP " + whole(wall.actor.hp.val) +
         "/" + whole(wall.actor.hp.max) + ", graph starts {" + (starts.empty() ? "none" : starts) + "}, casts {" +
         (castList.empty() ? "none" : castList) + "}, processes {" + (processList.empty() ? "none" : processList) + "}, tasks {" +
         (taskList.empty() ? "none" : taskList) + "}, result " + std::to_string(world.result) + " (" + DecidedName(decided) + ")";
}

}  // namespace battle
