/*
 * Checks when dropped items fly to the collection point and what picking them up changes. The
 * fixture builds a world with its own timings and two drop rows; the tests place drops, call
 * PlayerCollectSystem in steps of 0.1 seconds and look at positions, the list's count, itemCollect
 * or the layer. Resting drops set off on a collection tick, which the player's collectTime counts
 * toward. The last two tests build worlds of their own.
 */
#include <gtest/gtest.h>

#include "battle/testing/TestUnits.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/PlayerSystems.h"
#include "battle/units/testing/UnitTestKit.h"
#include "platform/engine/SortingLayer.h"
#include "view/model/SortLayerHelper.h"

namespace battle {
namespace {

class CollectTest : public ::testing::Test {
 protected:
  CollectTest() {
    builder_.Parameters([](BattleClientParameters& p) {
      p.CollectionInterval = 0.5f;
      p.DefaultPickupRange = 1;
      p.CollectionSpeedUp = 40;
      p.DropDelayOpen = 1;
      p.DropDelayWaitTime = 0.2f;
    });
    config::Npc drop;
    drop.ID = 7001;
    drop.TagList = {config::UnitTag::Collection, config::UnitTag::Exp};
    config::Npc card = drop;
    card.ID = 7002;
    card.TagList = {config::UnitTag::Collection, config::UnitTag::SkillCard};
    builder_.Tables().Add(drop).Add(card);
    h_ = builder_.Build();
    process_ = std::make_unique<testkit::CountingNpcProcess>(*h_.world);
  }

  // CreateNpc appends, so the new drop is the last record. Its process is swapped for the counting
  // one, which lets a test see the OnDestroy call.
  NpcEntity& Drop(std::int32_t id, platform::Vector3 pos) {
    NpcHelper::CreateNpc(*h_.world, id, pos, {}, 0);
    NpcEntity& d = h_.world->collectionList.Ref(h_.world->collectionList.Count() - 1);
    d.process = process_.get();
    return d;
  }

  testkit::BattleWorldBuilder builder_ = testkit::UnitBuilder();
  testkit::BattleHarness h_;
  std::unique_ptr<testkit::CountingNpcProcess> process_;
};

TEST_F(CollectTest, RestingDropsFlyOnACollectionTickAndArePickedUp) {
  // The collection point is the style's box position (0, -17).
  Drop(7001, {0, 0, 0});
  PlayerCollectSystem system(*h_.world);
  system.OnUpdate(0.1f);
  EXPECT_FLOAT_EQ(h_.world->collectionList.Ref(0).actor.body.pos.y, 0) << "no tick yet";
  // The first step left the timer at 0.1, short of the 0.5 interval. The loop allows 60 more
  // steps, or 6 seconds, so a drop that does not arrive fails the count check instead of hanging
  // the test.
  for (int i = 0; i < 60 && h_.world->collectionList.Count() > 0; ++i) system.OnUpdate(0.1f);
  EXPECT_EQ(h_.world->collectionList.Count(), 0);
  EXPECT_EQ(h_.world->itemCollect, 1);
  EXPECT_EQ((*process_)["OnDestroy"], 1);
}

TEST_F(CollectTest, SkillCardsFlyToTheirHeroOrTheCollectionPointAndDoNotCount) {
  NpcEntity& card = Drop(7002, {0, 0, 0});
  card.bbValue3 = 4242;  // not on the wall
  card.actor.move.dir = {0, -1, 0};
  PlayerCollectSystem system(*h_.world);
  // One step of 0.1 seconds is enough: unlike a resting drop, the card does not wait for the 0.5
  // second tick. With no hero 4242 to fly to, it heads straight down to the collection point.
  system.OnUpdate(0.1f);
  EXPECT_LT(h_.world->collectionList.Ref(0).actor.body.pos.y, 0);
  EXPECT_NEAR(h_.world->collectionList.Ref(0).actor.body.pos.x, 0, 1e-5);
  for (int i = 0; i < 60 && h_.world->collectionList.Count() > 0; ++i) system.OnUpdate(0.1f);
  EXPECT_EQ(h_.world->collectionList.Count(), 0);
  EXPECT_EQ(h_.world->itemCollect, 0);
}

TEST_F(CollectTest, AWaitingDropHoldsBackCollectionUntilItRests) {
  NpcEntity& resting = Drop(7001, {0, 0, 0});
  NpcEntity& waiting = Drop(7001, {5, 0, 0});
  waiting.dropStyle = 4;
  waiting.actor.move.speed = 1;  // its timer
  PlayerCollectSystem system(*h_.world);
  // Nine steps make 0.9 seconds, past the 0.5 interval but short of the waiting drop's timer of 1,
  // so the other drop must not have moved. The two steps after the check pass the 1 second mark
  // with room for rounding in the float sum.
  for (int i = 0; i < 9; ++i) system.OnUpdate(0.1f);
  EXPECT_FLOAT_EQ(resting.actor.body.pos.y, 0) << "no tick while a drop waits";
  system.OnUpdate(0.1f);
  system.OnUpdate(0.1f);
  // Coming to rest sets the collect time to 0.5 - 0.2 = 0.3, which leaves 0.2 seconds to the tick;
  // the three steps below cover that.
  EXPECT_EQ(waiting.dropStyle, 0);
  // The next tick follows DropDelayWaitTime after it came to rest.
  system.OnUpdate(0.1f);
  system.OnUpdate(0.1f);
  system.OnUpdate(0.1f);
  EXPECT_LT(h_.world->collectionList.Ref(0).actor.body.pos.y, 0);
}

TEST_F(CollectTest, ARestingDropThatStartsFlyingMovesToTheTopEffectLayer) {
  // The process-wide layer list, put back however the test ends.
  struct Layers {
    Layers() { Set({{"Default", 0}, {"EffectTop", 5}}); }
    ~Layers() { Set({{"Default", 0}}); }
    static void Set(std::vector<platform::SortingLayer::Layer> layers) {
      platform::SortingLayer::SetLayers(std::move(layers));
      // Without this, layer ids looked up under the former list could still be answered from the
      // cache.
      view::SortLayerHelper::ClearCache();
    }
  } layers;
  config::Npc gem;
  gem.ID = 7003;
  // The layer is read from the drop's model object, so this row names a model, unlike the
  // fixture's rows.
  gem.Model = "gem";
  gem.TagList = {config::UnitTag::Collection, config::UnitTag::Exp};
  testkit::BattleWorldBuilder builder = testkit::UnitBuilder();
  builder.Parameters([](BattleClientParameters& p) { p.CollectionInterval = 0.5f; });
  builder.Tables().Add(gem);
  testkit::BattleHarness h = builder.Build();
  NpcHelper::CreateNpc(*h.world, 7003, {0, 0, 0}, {}, 0);
  auto* view = dynamic_cast<testkit::RecordedModel*>(h.world->collectionList.Ref(0).actor.model.obj.get());
  // Ends the test if the model is not a RecordedModel, since the pointer is read below; the
  // destructor of `layers` runs in that case too.
  ASSERT_NE(view, nullptr);
  PlayerCollectSystem system(*h.world);
  system.OnUpdate(0.1f);
  EXPECT_EQ(view->customLayerID, -1) << "at rest before the collection tick";
  // With the first step this makes 0.6 seconds, past the tick at 0.5. The layer goes from -1, none
  // set, to 5, the id given to EffectTop above.
  for (int i = 0; i < 5; ++i) system.OnUpdate(0.1f);
  EXPECT_EQ(view->customLayerID, 5) << "flying toward the wall";
}

// With the built-in parameters the drop delay is on and a drop that comes to rest holds the
// next collection tick back by three seconds.
TEST(CollectDefaultsTest, ADropComingToRestHoldsCollectionThreeSeconds) {
  testkit::BattleWorldBuilder builder = testkit::UnitBuilder();
  builder.Parameters([](BattleClientParameters& p) { p.CollectionInterval = 0.5f; });
  config::Npc drop;
  drop.ID = 7001;
  drop.TagList = {config::UnitTag::Collection, config::UnitTag::Exp};
  builder.Tables().Add(drop);
  testkit::BattleHarness h = builder.Build();
  NpcHelper::CreateNpc(*h.world, 7001, {5, 0, 0}, {}, 0);
  NpcEntity& waiting = h.world->collectionList.Ref(0);
  waiting.dropStyle = 4;
  waiting.actor.move.speed = 0.05f;  // its timer runs out in this step
  PlayerCollectSystem(*h.world).OnUpdate(0.1f);
  EXPECT_EQ(waiting.dropStyle, 0);
  // 0.5 - 3 = -2.5: the time is set outright, whatever it had reached before, so a full 3 seconds
  // must pass until it is back at the interval of 0.5.
  EXPECT_FLOAT_EQ(h.world->player().collectTime, 0.5f - 3);
}

}  // namespace
}  // namespace battle
