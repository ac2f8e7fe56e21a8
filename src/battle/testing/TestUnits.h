// Places and removes units the way the creating rules do, for tests of the
// core that need units before the unit rules exist: a fresh instance number,
// the slot the unit gets, the uid written to the record and its actor.
//
//   battle::UID a = battle::testkit::AddUnit(world, battle::IDType::Enemy, 9001);
//   battle::testkit::RemoveUnit(world, a);   // the last enemy moves into its slot
//   battle::Actor& e = battle::testkit::AddEnemyAt(world, {0, 5, 0}, 100);
#pragma once

#include <cstdint>

#include "battle/core/BattleWorld.h"

namespace battle::testkit {

// Appends a unit of an NPC or bullet kind: slot = the list's count - 1.
UID AddUnit(BattleWorld& world, IDType kind, std::int32_t configId = 0, std::int32_t caster = 0);
// An enemy tagged Enemy at `pos` with `hp` as its HP and HP max; no attribute
// block (AddUnit's record otherwise: config id 0, no caster).
Actor& AddEnemyAt(BattleWorld& world, platform::Vector3 pos, double hp);
// A hero at start-data position `index` (the list is enlarged to it).
UID AddHero(BattleWorld& world, std::int32_t index, std::int32_t heroId);
// Removes the unit from its list (swap with the last); nothing when it is gone.
void RemoveUnit(BattleWorld& world, UID uid);
// Gives the unit a skill list of `count` skills with ids base, base + 1, ...
void AddSkills(Actor& owner, int count, std::int32_t baseId);

}  // namespace battle::testkit
