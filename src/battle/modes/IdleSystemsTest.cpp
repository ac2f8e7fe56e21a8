// The idle battle's map and clean-up systems.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/modes/IdleSystems.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/TestUnits.h"
#include "net/messages/battle.pb.h"

namespace battle {
namespace {

// Calls the systems directly, without a running battle loop, first with no loader and then with
// one that records the tile name.
TEST(IdleSystemsTest, TheMapLoadsOnlyWithAnIdleManagerAndTheEndEmptiesEveryList) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Type(pbproto::BattleType::BattleIdle).Build();
  BattleWorld& w = *h.world;
  std::vector<std::string> loaded;
  // The loader is process-wide and the test's version captures a local vector by reference, so the
  // old one must be put back before the test ends.
  IdleMapSystem::MapLoader saved = IdleMapSystem::LoadMap();
  IdleMapSystem::LoadMap() = nullptr;
  // Calling an empty std::function would throw, so this also shows that OnStart checks for one.
  IdleMapSystem(w).OnStart();
  EXPECT_TRUE(loaded.empty());
  IdleMapSystem::LoadMap() = [&](BattleWorld&, const std::string& tiles) {
    loaded.push_back(tiles);
    return true;
  };
  IdleMapSystem(w).OnStart();
  EXPECT_EQ(loaded, std::vector<std::string>{w.map.TileRes});
  IdleMapSystem::LoadMap() = saved;

  testkit::AddHero(w, 0, 81);
  testkit::AddUnit(w, IDType::Enemy, 9001);
  testkit::AddUnit(w, IDType::Collection, 7001);
  testkit::AddUnit(w, IDType::HeroBullet, 1);
  IdleResSystem(w).OnDestroy();
  // One sum covers seven lists, because counts cannot cancel each other out.
  EXPECT_EQ(w.heroList.Count() + w.enemyList.Count() + w.collectionList.Count() + w.heroBulletList.Count() +
                w.enemyBulletList.Count() + w.petList.Count() + w.playerList.Count(),
            0);
}

}  // namespace
}  // namespace battle
