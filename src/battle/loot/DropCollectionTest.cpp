// Pending drops becoming collection units, and what the units grant at pick-up.
#include <gtest/gtest.h>

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleWorld.h"
#include "battle/loot/DropCollectionSystem.h"
#include "battle/loot/ItemProcesses.h"
#include "battle/loot/LootHelper.h"
#include "battle/loot/LootPosHelper.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/testing/UnitTestKit.h"

namespace battle {
namespace {

// Checks the way from a pending drop to a unit and on to what its pick-up credits, and the delayed
// skill set-up of a unit. The fixture fills a builder with two collection NPCs, the loot keys 902
// and 950 and the jump parameters; each test builds its own world from it, so changes to the
// builder must come before Build. Box 100 is the NPC that DropCollectionID names, which makes it
// the unit of map drops. Time passes only through the values the tests hand to the systems and
// processes.
class DropCollectionTest : public ::testing::Test {
 protected:
  DropCollectionTest() {
    config::Npc orb;
    orb.ID = 7001;
    orb.TagList = {config::UnitTag::Collection, config::UnitTag::Exp};
    config::Npc box = orb;
    box.ID = 100;
    builder_.Tables().Add(orb).Add(box);
    builder_.Tables().Add(LootHelper::MakeRow(2, 0, 902, config::LootType::Item, 5005, 3, 3, 1));
    builder_.Tables().Add(LootHelper::MakeRow(0, 0, 950, config::LootType::Exp, 0, 2, 5, 1));
    builder_.Tables().Add(LootHelper::MakeRow(0, 0, 950, config::LootType::Item, 3001, 1, 1, 1));
    builder_.Parameters([](BattleClientParameters& p) {
      p.DropCollectionID = 100;
      p.CollectionPopVSpeed = 4;
      p.CollectionPopHSpeed = 2;
      p.LootRandomOffset = 1;
      p.DropFirstDropTime = 0.5f;
      p.DropFirstAcceSpeedY = -100;
    });
  }
  testkit::BattleWorldBuilder builder_ = testkit::UnitBuilder();
};

TEST_F(DropCollectionTest, DueDropsBecomeUnitsThatPopOrHopAndMapDropsCarryTheirItem) {
  testkit::BattleHarness h = builder_.Build();
  BattleWorld& w = *h.world;
  ItemCollect2Process mapProcess(w);
  BattleLootData& store = BattleLootData::Of(w);
  DropItem pop;
  pop.id = 7001;
  pop.pos = {1, 2, 0};
  pop.loopID = 950;
  // Copied from `pop`, so both share the NPC, the start (1, 2) and the loot key, and differ only
  // in style, delay and targets.
  DropItem hop = pop;
  hop.style = 1;
  hop.delay = 0.25f;
  hop.to = {3, 4, 0};
  hop.to2 = {4, 6, 0};
  DropItem mapDrop;
  mapDrop.id = 5005;
  mapDrop.mapDrop = true;
  mapDrop.loopID = 902;
  DropItem lost = mapDrop;
  lost.loopID = 12345;  // a key without rows
  store.dropItems = {pop, hop, mapDrop, lost};

  DropCollectionSystem system(w);
  // The three drops with delay 0 fall to -0.1 and are made in store order, as units 0, 1 and 2;
  // the hop goes from 0.25 to 0.15 and stays.
  system.OnUpdate(0.1f);
  ASSERT_EQ(w.collectionList.Count(), 3);
  ASSERT_EQ(store.dropItems.size(), 1u) << "the hop waits for its delay";
  EXPECT_NEAR(store.dropItems[0].delay, 0.15f, 1e-6f);

  const NpcEntity& popped = w.collectionList.Ref(0);
  EXPECT_EQ(popped.npcId, 7001);
  EXPECT_EQ(popped.lootList, std::vector<std::int64_t>{950});
  EXPECT_EQ(popped.dropStyle, 1);
  // The sideways scatter is random, so only its bound is checked: about 1 on either side of the
  // drop's x of 1.
  EXPECT_NEAR(popped.actor.body.pos.x, 1, 1.0001f);
  EXPECT_FLOAT_EQ(popped.actor.move.dir.y, 4);
  EXPECT_FLOAT_EQ(popped.actor.move.speed, popped.actor.body.pos.y);

  // The map drops: the first gets its item from the row; the one without rows gets nothing.
  NpcEntity& boxed = w.collectionList.Ref(1);
  EXPECT_EQ(boxed.npcId, 100);
  // SetDropConfig passes over a unit without a process, so the test gives the box one and then
  // calls it directly.
  boxed.process = &mapProcess;
  DropCollectionSystem::SetDropConfig(w, boxed, 902);
  const auto* cfg = dynamic_cast<const ItemCollectData*>(boxed.processConfig.get());
  ASSERT_NE(cfg, nullptr);
  EXPECT_EQ(std::tie(cfg->itemID, cfg->num, cfg->style), std::make_tuple(5005, 3, 2));
  mapProcess.OnDestroy(boxed);
  EXPECT_EQ(w.player().collectItems.at(5005), 3);
  EXPECT_EQ(w.collectionList.Ref(2).processConfig, nullptr);

  // The remaining 0.15 falls to -0.05, which makes the hop due as the fourth unit.
  system.OnUpdate(0.2f);
  ASSERT_EQ(w.collectionList.Count(), 4);
  const NpcEntity& hopped = w.collectionList.Ref(3);
  EXPECT_EQ(hopped.dropStyle, 2);
  EXPECT_FLOAT_EQ(hopped.dropFinPos.y, 6);
  // Under the hop's acceleration the unit reaches `to` after the hop time.
  const float t = 0.5f;
  // In 0.5 seconds x goes from 1 to 3, a speed of 4. For y the acceleration adds 0.5 * -100 * 0.25
  // = -12.5, so rising from 2 to 4 takes a starting speed of 29.
  EXPECT_NEAR(1 + hopped.actor.move.dir.x * t, 3, 1e-4f);
  EXPECT_NEAR(2 + hopped.actor.move.dir.y * t + 0.5f * -100 * t * t, 4, 1e-3f);
  EXPECT_FLOAT_EQ(hopped.actor.move.distLimit, 2);
}

TEST_F(DropCollectionTest, PickUpsDrawWithTheSecondGeneratorAndCreditWhatTheyResolveTo) {
  testkit::BattleHarness h = builder_.Build();
  BattleWorld& w = *h.world;
  NpcHelper::CreateCollection(w.collectionList, w, 7001, {0, 0, 0});
  NpcEntity& orb = w.collectionList.Ref(0);
  // The same key twice, so the loot under 950 is unpacked two times.
  orb.lootList = {950, 950};
  const TSRandom killState = w.tsRandom;
  // The expected loot is drawn from a copy, which leaves the world's generator at the state the
  // process will start from.
  TSRandom fake = w.tsRandomFake;
  const std::vector<LootProduce> expected = LootHelper::UnpackLoots(w, orb.lootList, fake);
  double exp = 0;
  std::int32_t items = 0;
  for (const LootProduce& p : expected) {
    if (p.lootType == config::LootType::Exp) exp += p.num;
    if (p.lootType == config::LootType::Item) items += p.num;
  }
  const float exp0 = w.player().exp;
  TSRandom before = w.tsRandomFake;
  ItemExpProcess(w).OnDestroy(orb);
  EXPECT_FLOAT_EQ(w.player().exp - exp0, static_cast<float>(exp));
  // The first process has advanced the generator. Putting the saved state back lets the second one
  // draw the same sequence, so that its items can be compared with the same expected list.
  w.tsRandomFake = before;
  ItemCollectProcess(w).OnDestroy(orb);
  // at() throws on a missing key, so an item that was never credited counts as 0.
  EXPECT_EQ(w.player().collectItems.count(3001) ? w.player().collectItems.at(3001) : 0, items);
  // Equal next numbers show that the state is still the one copied before the pick-ups.
  TSRandom untouched = killState;
  EXPECT_EQ(w.tsRandom.genrand_int32(), untouched.genrand_int32()) << "the kill generator is not drawn";
}

TEST_F(DropCollectionTest, SetUpSkillsComeOnceEachAfterTheirDelay) {
  std::vector<std::int32_t> added;
  builder_.Hooks([&added](BattleHooks& hooks) {
    hooks.AddOrUpgradeSkill = [&added](BattleWorld&, Actor&, std::int32_t id, std::int32_t level, bool) {
      EXPECT_EQ(level, 1);
      added.push_back(id);
    };
  });
  testkit::BattleHarness h = builder_.Build();
  BattleWorld& w = *h.world;
  NpcSetupSkillProcess process(w);
  NpcEntity npc;
  auto cfg = std::make_shared<NpcSetupSkillData>();
  // Both entries name skill 7 with the same delay, and a single call of the hook is expected for
  // the pair.
  from_json(nlohmann::json::parse(R"({"skills": [{"delay": 0.5, "skillID": 7}, {"delay": 0.5, "skillID": 7}]})"), *cfg);
  npc.processConfig = cfg;
  auto bb = std::make_shared<NpcSetupSkillBlackBoard>();
  npc.processBlackboard = bb;
  npc.runTime = 0.5f;
  process.OnUpdate(npc, 0.1f);
  EXPECT_TRUE(added.empty()) << "the delay must be passed strictly";
  npc.runTime = 0.6f;
  // Two updates at the same runTime of 0.6: the second must not add the skill again.
  process.OnUpdate(npc, 0.1f);
  process.OnUpdate(npc, 0.1f);
  EXPECT_EQ(added, std::vector<std::int32_t>{7});
  EXPECT_FALSE(bb->allFinish);
}

}  // namespace
}  // namespace battle
