#include "battle/result/testing/WholeBattleHarness.h"

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleWorld.h"
#include "battle/loot/InstallLoot.h"
#include "battle/result/BattleResultServices.h"
#include "battle/result/BattleVerifier.h"
#include "battle/result/CheckGameResultSystem.h"
#include "battle/result/InstallResult.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/units/InstallUnits.h"
#include "battle/units/NpcSpawnHelper.h"
#include "battle/units/testing/UnitTestKit.h"
#include "net/messages/Codec.h"
#include "net/messages/battle.pb.h"

namespace battle::testkit {

namespace detail_WholeBattleHarness {

LootRow Row(std::int64_t id, LootType type, std::int32_t produce, std::int32_t min, std::int32_t max,
            std::int32_t weight) {
  return LootRow{0, 0, id, type, produce, min, max, weight};
}

void AddStageRows(BattleWorldBuilder& builder) {
  InMemoryBattleTables& t = builder.Tables();
  t.Add(EnemyRow(9001, 100, 1.5f)).Add(EnemyRow(9002, 260, 1));
  NpcRow exp;
  exp.ID = 7001;
  exp.TagList = {FlagValue(UnitTag::Collection), FlagValue(UnitTag::Exp)};
  exp.LootList = {520};
  NpcRow box = exp;
  box.ID = 100;  // the map drops' collection unit
  box.TagList = {FlagValue(UnitTag::Collection), FlagValue(UnitTag::Item)};
  box.LootList = {};
  t.Add(exp).Add(box);
  // A wave enemy drops gold or experience or an experience orb, sometimes an item.
  t.Add(Row(500, LootType::Gold, 0, 2, 6, 40));
  t.Add(Row(500, LootType::Exp, 0, 1, 3, 35));
  t.Add(Row(500, LootType::Npc, 7001, 1, 2, 20));
  t.Add(Row(500, LootType::Item, 3001, 1, 1, 5));
  t.Add(Row(520, LootType::Exp, 0, 4, 4, 1));

  MapWaveRow first;
  first.ID = 1;
  first.Wave = 1;
  first.StartTime = 1;
  first.EndTime = 90;
  first.Interval = 1.5f;
  first.SpawnMin = 1;
  first.SpawnMax = 3;
  first.NpcList = {9001, 9002};
  first.WeightList = {3, 1};
  first.LootList = {500};
  first.DropExp = 1;
  first.Shape = static_cast<std::int32_t>(SpawnShapeType::Square);
  first.SpawnParam = {16, 4};
  first.Offset = {0, 30};
  MapWaveRow second = first;
  second.ID = 2;
  second.Wave = 2;
  second.StartTime = 90;
  second.EndTime = 170;
  second.Interval = 1;
  t.SetWaves(1, {first, second});
}

}  // namespace detail_WholeBattleHarness

WholeBattleRun RunWholeBattle(const WholeBattleScript& script) {
  WholeBattleRun run;
  ScopedBattleResultServices services;
  services->SendReport = [&run, &script](BattleWorld&, const pbproto::BattleReportRequest& r) {
    run.reports.push_back(pbproto::Encode(r));
    if (script.send) script.send(r);
  };
  services->ReqEndBattle = [&run, &script](BattleWorld& world, bool passed, std::uint32_t time,
                                           const std::map<std::int32_t, std::int32_t>& items) {
    const pbproto::BattleEndRequest end = MakeBattleEndRequest(world, passed, time, items);
    run.endRequests.push_back(pbproto::Encode(end));
    if (script.send) script.send(end);
  };

  BattleWorldBuilder builder = UnitBuilder();
  builder.Seed(script.seed);
  builder.Hooks([](BattleHooks& hooks) {
    InstallLootHooks(hooks);
    InstallResultHooks(hooks);
  });
  builder.Parameters([](BattleClientParameters& p) {
    p.CollectionInterval = 0.5f;
    p.DefaultPickupRange = 1;
    p.CollectionSpeedUp = 40;
    p.DropDelayOpen = 1;
    p.DropDelayWaitTime = 0.2f;
    p.CollectionPopVSpeed = 4;
    p.CollectionPopHSpeed = 1;
    p.CollectionPopGravity = 20;
    p.CollectionPopDamping = 0.5f;
    p.CollectionPopVSpeedMin = 0.5f;
    p.BattleDamageReportInterval = 5;
    p.BattleDamageReport = 0.25;
  });
  detail_WholeBattleHarness::AddStageRows(builder);
  builder.Init([](BattleInitData& d) {
    d.battleType = pbproto::BattleType::BattleSection;
    d.battleUid = "whole-battle";
    d.playerHPMax = 1e9;
    pbproto::BattleDropRule rule;
    rule.ID = 4001;
    rule.Weight = 3000;
    rule.Num = 1;
    rule.Style = 0;
    rule.Ratio = 2;
    d.enemyDrop = {rule};
  });
  if (MapRow* map = builder.Tables().EditMap(1)) map->Duration = script.seconds;

  BattleHarness h = builder.Build();
  BattleWorld& w = *h.world;
  h.StartSystems();
  const std::int32_t maxFrames = static_cast<std::int32_t>((script.seconds + 5) / script.frameDelta);
  std::int32_t after = -1;
  for (std::int32_t frame = 0; frame < maxFrames; ++frame) {
    if (!w.IsPause() && frame % script.hitEveryFrames == 0 && w.enemyList.Count() > 0) {
      NpcEntity& target = w.enemyList.Ref(0);
      target.actor.hp.change -= script.hit;
      if (w.verifier) {
        w.verifier->CollectDamage(w, 1001, static_cast<std::int64_t>(script.hit), frame % 4 == 0, target.uid.RealUid(),
                                  target.actor.tags);
      }
    }
    h.Step(script.frameDelta);
    run.digests.push_back(w.ComputeDigest());
    ++run.frames;
    if (w.result != 0 && after < 0) after = script.framesAfterEnd;
    if (after >= 0 && after-- == 0) break;
  }
  run.result = w.result;
  run.time = w.time;
  run.droppedProduceIds =
      w.verifier ? static_cast<std::int32_t>(w.verifier->collectDict.size()) : 0;  // produce ids dropped
  run.picked = static_cast<std::int32_t>(w.player().collectItems.size());
  run.wallGold = static_cast<std::int32_t>(w.player().gold);
  h.Destroy();
  return run;
}

}  // namespace battle::testkit
