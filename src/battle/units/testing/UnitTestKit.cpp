/*
 * Builds worlds with the unit hooks installed and minimal Npc rows for tests; what a row leaves
 * unset keeps the config type's defaults.
 */
#include "battle/units/testing/UnitTestKit.h"

#include "battle/units/InstallUnits.h"

namespace battle::testkit {

BattleWorldBuilder UnitBuilder() {
  BattleWorldBuilder builder;
  builder.Hooks([](BattleHooks& hooks) { InstallUnitHooks(hooks); });
  return builder;
}

config::Npc EnemyRow(std::int32_t id, double hpMax, float speed) {
  config::Npc row;
  row.ID = id;
  row.Name = "enemy" + std::to_string(id);
  row.TagList = {config::UnitTag::Enemy};
  row.HPMax = hpMax;
  row.Speed = speed;
  row.Radius = 0.5f;
  return row;
}

// Unlike EnemyRow this sets no speed, so a test of a moving pet has to set one itself.
config::Npc PetRow(std::int32_t id, double hpMax) {
  config::Npc row;
  row.ID = id;
  row.Name = "pet" + std::to_string(id);
  row.TagList = {config::UnitTag::Pet};
  row.HPMax = hpMax;
  row.Radius = 0.5f;
  return row;
}

}  // namespace battle::testkit
