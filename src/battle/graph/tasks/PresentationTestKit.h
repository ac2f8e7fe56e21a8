// Shared set-up of the presentation task tests: the recording display of a
// graph's world, a wall in the player list, and display objects on units.
#pragma once

#include <memory>
#include <string>

#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/testing/RecordingDisplay.h"

namespace battle::testkit {

inline RecordingDisplay& DisplayOf(BattleWorld& w) { return *dynamic_cast<RecordingDisplay*>(w.Display()); }

// The wall at slot 0 of the player list, with `hp` of `hpMax`.
inline PlayerEntity& AddWall(BattleWorld& w, double hp, double hpMax) {
  if (w.playerList.Count() == 0) w.playerList.AddRef();
  PlayerEntity& wall = w.playerList.Ref(0);
  wall.uid = UID(IDType::Player, 0, 1, 0);
  wall.actor.uid = wall.uid;
  wall.actor.hp.val = hp;
  wall.actor.hp.max = hpMax;
  return wall;
}

// Gives the unit a display object made by the world's recording display.
inline RecordedModel& GiveModel(BattleWorld& w, Actor& unit, const std::string& res) {
  unit.model.SetObj(w.Display()->Create(res, static_cast<std::int32_t>(unit.model.InitFlag)));
  return static_cast<RecordedModel&>(*unit.model.obj);
}

}  // namespace battle::testkit
