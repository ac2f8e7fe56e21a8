// What the battle benchmarks set up alike, on top of the battle test kit:
// a headless world on the kit's standard map, enemies on a grid, a field of
// hero bullets, the counting steps of their graph documents, and graph files
// loaded into the "Common" bundle the way the battle reads them.
//
//   battle::testkit::BattleHarness h = bench::BattleBenchWorld();
//   for (int i = 0; i < 500; ++i) bench::AddGridEnemy(*h.world, i);
//   bench::AddBulletField(*h.world, battle::BulletHelper::GetCachedConfig(*h.world, 1), 2000, caster);
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "battle/bullet/BulletHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/graph/FSMBundleHelper.h"
#include "battle/graph/GraphLoader.h"
#include "battle/graph/testing/GraphDocs.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/TestUnits.h"

namespace bench {

using battle::testkit::Json;

// A benchmark's world: the standard 20 x 40 map, no display factory or audio,
// the process-wide classes, empty hooks; `edit` adds what the benchmark needs.
inline battle::testkit::BattleHarness BattleBenchWorld(
    const std::function<void(battle::testkit::BattleWorldBuilder&)>& edit = {}) {
  battle::testkit::BattleWorldBuilder builder;
  builder.Headless().Processes(battle::ProcessRegistry::Installed());
  if (edit) edit(builder);
  return builder.Build();
}

// Enemy `i` of a grid 20 wide (x from -10 to 9), its rows a unit apart from
// y = 0: tagged Enemy, 1e12 HP, with an empty attribute block.
inline battle::Actor& AddGridEnemy(battle::BattleWorld& world, int i) {
  battle::Actor& enemy =
      battle::testkit::AddEnemyAt(world, {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20), 0}, 1e12);
  battle::testkit::EnsureAttribute(enemy);
  return enemy;
}

// `count` hero bullets of `row` flying up, from 40 x 7 places half a unit
// apart (x from -10, y from -5).
inline void AddBulletField(battle::BattleWorld& world, const config::Bullet* row, int count, const battle::Attribute& caster) {
  for (int i = 0; i < count; ++i) {
    battle::BulletHelper::CreateBulletF(world.heroBulletList, world, battle::IDType::HeroBullet, true, row, 0, &caster, 0,
                                        {static_cast<float>(i % 40) * 0.5f - 10, -5.0f + (i % 7), 0}, {0, 1, 0}, 0, 0);
  }
}

// A SetInt task: `var` set to (op 0) or added to (op 1) by `value`, a literal or a Var.
inline Json SetIntTask(const std::string& var, int op, Json value) {
  return battle::testkit::Task("Taskweave.Tasks.Actions.SetInt",
                               {{"valueA", battle::testkit::Var(var)}, {"Operation", op}, {"valueB", std::move(value)}});
}

// A SetFloat task adding `value` to `var`.
inline Json AddFloatTask(const std::string& var, double value) {
  return battle::testkit::Task("Taskweave.Tasks.Actions.SetFloat",
                               {{"valueA", battle::testkit::Var(var)}, {"Operation", 1}, {"valueB", value}});
}

// Graph files in the "Common" bundle ("Common/<name>"), read as BSON as the
// battle reads them; false when the bundle did not load.
inline bool LoadCommonGraphs(battle::testkit::GraphBundles& bundles, std::initializer_list<std::pair<std::string, Json>> files) {
  for (const auto& [name, doc] : files) bundles.Add("Common", name, doc, true);
  battle::graph::RTGraphJsonSystem::FSMUseBson = true;
  return battle::FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles);
}

}  // namespace bench
