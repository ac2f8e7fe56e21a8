/*
 * Starts the idle battle's map through a replaceable loader and takes the battle's units down at
 * the end. The loader is one process-wide function, shared by all IdleMapSystem instances.
 */
#include "battle/modes/IdleSystems.h"

#include "battle/core/BattleWorld.h"

namespace battle {

IdleMapSystem::MapLoader& IdleMapSystem::LoadMap() {
  static MapLoader loader;
  return loader;
}

void IdleMapSystem::OnStart() {
  const MapLoader& load = LoadMap();
  // The map style is applied only after the loader has reported success.
  if (!load || !load(*world_, world_->map.TileRes)) return;
  world_->ApplyMapStyle();
}

void IdleMapSystem::OnDestroy() { world_->ResetMapNpcs(); }

void IdleResSystem::OnDestroy() {
  BattleWorld& w = *world_;
  for (Actor* actor : {&w.emptyActor, &w.dummyActor, &w.collectActor, &w.snakeActor}) actor->Reset();
  w.playerList.Clear();
  w.heroList.Clear();
  w.enemyList.Clear();
  w.enemyBulletList.Clear();
  w.heroBulletList.Clear();
  w.petList.Clear();
  w.collectionList.Clear();
}

}  // namespace battle
