// The battle's graph events that the core does not name yet (the skill, buff
// and bullet events are in core/BattleEnums.h), the names of the id variables
// written before every start, and the enumeration list that names event
// values in text.
//
//   owner.StartBehaviour(battle::GraphEventOf(battle::GameNpcEvent::Begin), true);
//   std::string s = battle::GraphEventName(201);   // "GameBuffEvent.Begin"
#pragma once

#include <cstdint>
#include <string>

#include "battle/core/BattleEnums.h"
#include "battle/graph/GraphEnums.h"

namespace battle {

enum class GameGraphEvent : std::int32_t { None = 0, Death = 1, Hit = 2 };

enum class GameNpcEvent : std::int32_t { Begin = 400, Update = 401, Death = 402 };

// The event of an enumeration value, with the enumeration's index in the
// provider's list (GameGraphEvent 0, GameSkillEvent 1, GameBulletEvent 2,
// GameBuffEvent 3, GameNpcEvent 4).
graph::GraphEvent GraphEventOf(GameGraphEvent e);
graph::GraphEvent GraphEventOf(GameSkillEvent e);
graph::GraphEvent GraphEventOf(GameBulletEvent e);
graph::GraphEvent GraphEventOf(GameBuffEvent e);
graph::GraphEvent GraphEventOf(GameNpcEvent e);

// "<Enumeration>.<Value>" for a known value, else the number.
std::string GraphEventName(graph::GraphEvent e);

struct FSMVariableNames {
  static constexpr const char* MID_CASTER_VALUE = "midcaster";
  static constexpr const char* CASTER_VALUE = "caster";
  static constexpr const char* SELF_VALUE = "self";
  static constexpr const char* TARGET_VALUE = "target";
};

}  // namespace battle
