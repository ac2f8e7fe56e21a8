#include <gtest/gtest.h>

#include <memory>

#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ItemLootInfo.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/RecordingDisplay.h"
#include "battle/testing/ScriptedRandom.h"
#include "config/ItemTable.h"
#include "home/idle/TrainingData.h"
#include "home/idle/TrainingSystems.h"
#include "home/testing/HomeStateTestBed.h"
#include "player/testing/PlayerTestBed.h"

namespace home {
namespace {

using Gains = std::map<std::int32_t, std::int32_t>;

// An idle world from the battle test kit beside the training script's agent (whose login
// push starts the accumulation now). Item 2 (gold) and item 5 fly as collection 7001.
class TrainingSystemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,LootNpcID\nint32,ItemType,int32\na,b,c\n,,\n2,1,7001\n5,1,7001\n6,1,0\n");
    config::Npc drop;
    drop.ID = 7001;
    builder_.Tables().Add(drop);
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    harness_ = builder_.Build();
  }
  void TearDown() override { config::ItemTable::Instance().Unload(); }

  // One loot entry of this frame, as the battle core lists a fallen enemy's drop.
  void Drop(std::int32_t itemId, std::int32_t count) {
    battle::ItemLootInfo info;
    info.itemId = itemId;
    info.count = count;
    harness_.world->itemDropList.Add(info);
  }
  std::shared_ptr<battle::testkit::RecordedModel> Collector() {
    auto model = std::make_shared<battle::testkit::RecordedModel>(harness_.display.get(), "collector", 1, 0);
    harness_.world->collectActor.model.SetObj(model);
    return model;
  }

  TrainingData& Training() { return bed_.Agent().Get<TrainingData>(); }
  HomeStateTestBed bed_{{"testdata/server/training.json"}};
  battle::testkit::BattleWorldBuilder builder_;
  battle::testkit::BattleHarness harness_;
};

// {2: 12} with at most 5 a drop: 1 to 5 gold each, by the world's random source, until 12 is used.
TEST_F(TrainingSystemsTest, GoldGoesOutAFewCoinsAtATimeUntilUsedUp) {
  Gains gains{{2, 12}};
  battle::testkit::ScriptedRandom random({0.99, 0.0, 0.5, 0.99});
  std::vector<std::int32_t> counts;
  battle::ItemLootInfo entry;
  while (TrainingDropSystem::FillFromNewList(gains, entry, random)) {
    EXPECT_EQ(entry.itemId, 2);
    counts.push_back(entry.count);
  }
  EXPECT_EQ(counts, (std::vector<std::int32_t>{5, 1, 3, 3}));  // the last draw is capped by the 3 left
  EXPECT_TRUE(gains.empty());
  // Other items leave whole, the last listed first; gold waits behind them.
  Gains mixed{{2, 4}, {5, 3}, {6, 1}};
  ASSERT_TRUE(TrainingDropSystem::FillFromNewList(mixed, entry, random));
  EXPECT_EQ(entry.itemId, 6);
  EXPECT_EQ(entry.count, 1);
  EXPECT_EQ(mixed, (Gains{{2, 4}, {5, 3}}));
  Gains none{{2, 0}};
  EXPECT_FALSE(TrainingDropSystem::FillFromNewList(none, entry, random));
  EXPECT_TRUE(none.empty());
}

TEST_F(TrainingSystemsTest, TheDropSystemFillsEmptyLootAndLetsItFly) {
  Training().newList = {{2, 12}, {5, 3}};
  Drop(0, 0);  // filled from the gains: item 5
  Drop(6, 1);  // its own item, without a collection
  Drop(0, 0);  // gold
  const int before = harness_.world->collectionList.Count();
  TrainingDropSystem system(*harness_.world);
  system.OnUpdate(0.02f);
  EXPECT_EQ(harness_.world->itemDropList.Get(0).itemId, 5);
  EXPECT_EQ(harness_.world->itemDropList.Get(2).itemId, 2);
  EXPECT_EQ(harness_.world->collectionList.Count(), before + 2);
  ASSERT_EQ(Training().newList.count(2), 1u);
  EXPECT_EQ(Training().newList.size(), 1u);
}

TEST_F(TrainingSystemsTest, TheCollectorsStageFollowsTheAccumulatedTime) {
  const std::vector<std::int32_t> thresholds{0, 1800, 3600};
  struct Case {
    std::int64_t elapsed;
    std::int32_t stage;
  };
  for (const Case& c : std::vector<Case>{{-1, 0}, {0, 1}, {1799, 1}, {1800, 2}, {3599, 2}, {3600, 3}, {99999, 3}}) {
    SCOPED_TRACE(c.elapsed);
    EXPECT_EQ(TrainingCollectSystem::Stage(c.elapsed, thresholds), c.stage);
  }
  // Past a fourth threshold the last animation goes on.
  EXPECT_EQ(TrainingCollectSystem::Stage(9000, {0, 10, 20, 30}), 3);
}

TEST_F(TrainingSystemsTest, TheCollectorIdlesOrShakesOnceWhenLootArrives) {
  auto collector = Collector();
  TrainingCollectSystem system(*harness_.world);
  bed_.SetNow(Training().startTime + 1800);
  system.OnUpdate(0.02f);
  ASSERT_EQ(collector->anims.size(), 1u);
  EXPECT_EQ(collector->anims.back().name, "idle02");
  EXPECT_TRUE(collector->anims.back().loop);
  harness_.world->itemCollect = 1;
  system.OnUpdate(0.02f);
  EXPECT_EQ(collector->anims.back().name, "shake02");
  EXPECT_FALSE(collector->anims.back().loop);
  EXPECT_EQ(collector->anims.back().mode, battle::AniMode::Atomic);
  // Before the start nothing plays; without accumulation neither.
  bed_.SetNow(Training().startTime - 1);
  system.OnUpdate(0.02f);
  EXPECT_EQ(collector->anims.size(), 2u);
  Training().startTime = 0;
  bed_.SetNow(5000);
  system.OnUpdate(0.02f);
  EXPECT_EQ(collector->anims.size(), 2u);
}

}  // namespace
}  // namespace home
