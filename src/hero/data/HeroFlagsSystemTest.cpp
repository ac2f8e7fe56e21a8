/*
 * Runs the frame step inside a logged-in test bed and checks the marks it leaves on the hero
 * records. Pushes change plans, heroes and bonds, while a hand-filled store plays the part of a
 * feature added through AddSource. The bed runs the frames during a push, so a refilled store
 * takes effect with the push that follows it.
 */
#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "hero/data/HeroBondData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroFlagsSystem.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/UIDStore.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/enums.pb.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Stands in for the mining contest's node: a store of the heroes up in a pit, refilled by the test.
struct FlagsTestLode {
  UIDStore store;
  bool dirty = false;
  // Goes through one full pass of the store: Clear starts it, Add collects and EndUpdate tells
  // whether the set differs from the pass before. Refilling with the same heroes therefore leaves
  // dirty false.
  void Refill(const std::vector<std::string>& uids) {
    store.Clear();
    for (const auto& u : uids) store.Add(u);
    dirty = store.EndUpdate();
  }
};

class HeroFlagsSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HT::LoadHeroes("101,4,0,3,6,1,,A,,,\n102,5,0,3,6,1,,B,,,\n");
    HeroFlagsSystem::AddSource(HeroFlagSource{"LodeData",
                                              [this](core::GameAgentBase&) -> const UIDStore* {
                                                if (!lode_.dirty) return nullptr;
                                                // Each change is reported once; later frames get
                                                // null until the next Refill that changes the set.
                                                lode_.dirty = false;  // the node's flag lasts one frame
                                                return &lode_.store;
                                              },
                                              [this](core::GameAgentBase&) -> const UIDStore* { return &lode_.store; },
                                              &pbproto::HeroInfoExt::IsLodeUp});
    bed_.LogIn();
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5) + ", " + HT::Hero("b", 102, 5) + ", " +
                    HT::Hero("c", 101, 4) + "]}");
  }
  pbproto::HeroInfo& H(const std::string& uid) { return *bed_.Agent().Get<HeroData>().Find(uid); }
  void Step() { bed_.Player().Loop().Settle(); }

  // Declared before bed_ and so destroyed after it, which keeps the store alive for the source's
  // lambdas while the bed shuts down.
  FlagsTestLode lode_;
  HeroTestBed bed_;
};

TEST(UIDStoreTest, APassReportsAChangeOnlyWhenTheSetChanged) {
  UIDStore store;
  for (const char* u : {"a", "b"}) store.Add(u);
  EXPECT_TRUE(store.EndUpdate());
  store.Clear();
  for (const char* u : {"b", "a"}) store.Add(u);
  // The same two uids in another order are the same set, so order alone is no change.
  EXPECT_FALSE(store.EndUpdate());
  store.Clear();
  for (const char* u : {"a", "b", "c"}) store.Add(u);
  EXPECT_TRUE(store.EndUpdate());
  store.Clear();
  store.Add("a");
  EXPECT_TRUE(store.EndUpdate());  // one dropped
  EXPECT_EQ(store.olds, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(HeroFlagsSystemTest, FreshHeroesGetTheFreeFlags) {
  EXPECT_TRUE(H("a").CanStarUpAndBreak);
  EXPECT_TRUE(H("a").CanStarUpAndBreak2);
}

TEST_F(HeroFlagsSystemTest, PlanBitsFollowPlanPushesInTheSameFrame) {
  // Starts as true so that the test also fails when no dirty frame is seen. A plan push marks the
  // hero node dirty too, and in that very frame the bit of a must already be gone.
  bool heldInFrame = true;
  bed_.Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 5, "HeroUidList": ["a", "b"]}]})");
  EXPECT_TRUE(HomeHeroHelper::IsHoledBy(H("a"), pbproto::HeroHeldFlag::Arena));
  bed_.Player().WatchFrames([&] {
    if (bed_.Agent().Get<HeroData>().IsDirty()) heldInFrame = HomeHeroHelper::IsHoledBy(H("a"), pbproto::HeroHeldFlag::Arena);
  });
  bed_.Push("PlanNotify", R"({"isInit": false, "infoList": [{"PlanID": 5, "HeroUidList": ["b"]}]})");
  bed_.Player().StopWatching();
  EXPECT_FALSE(heldInFrame);
  EXPECT_FALSE(H("a").IsInPlan(pbproto::PlanDefine::PlanDefineArena));
  EXPECT_TRUE(H("b").IsInPlan(pbproto::PlanDefine::PlanDefineArena));

  // A coach plan holds its heroes back from star-up.
  bed_.Push("PlanNotify", R"({"isInit": false, "infoList": [{"PlanID": 15, "HeroUidList": ["c"]}]})");
  EXPECT_FALSE(H("c").CanStarUpAndBreak);
}

TEST_F(HeroFlagsSystemTest, MiningPitAndMiningPlanFlags) {
  lode_.Refill({"a"});
  bed_.Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 3, "HeroUidList": ["b"]}]})");
  EXPECT_TRUE(H("a").IsLodeUp);
  EXPECT_FALSE(H("a").CanStarUpAndBreak);
  EXPECT_FALSE(H("a").CanStarUpAndBreak2);
  EXPECT_TRUE(H("b").CanStarUpAndBreak);  // in a mining plan, not up in a pit
  // The two star-up flags differ here: a mining plan blocks the second but not the first, whereas
  // being up in a pit blocks both.
  EXPECT_FALSE(H("b").CanStarUpAndBreak2);

  // A hero pushed anew (after a level-up) keeps its plan bits and pit flag.
  bed_.PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("a", 101, 5, 0, 0, "\"Level\": 9") + ", " +
                  HT::Hero("b", 102, 5, 0, 0, "\"Level\": 9") + "]}");
  // The push brought new data for a and b without their marks, and neither the store nor the plan
  // changed, so the step had to rebuild them from current contents.
  EXPECT_TRUE(H("a").IsLodeUp);
  EXPECT_FALSE(H("a").CanStarUpAndBreak);
  EXPECT_TRUE(H("b").IsInPlan(pbproto::PlanDefine::PlanDefineMining));
  EXPECT_FALSE(H("b").CanStarUpAndBreak2);

  // Leaving the pit clears the flag.
  lode_.Refill({});
  // Carries no heroes; it is there to run a frame in which the step sees the emptied store.
  bed_.PushHeroes(R"({"isInit": false, "IsPropertyChange": true})");
  EXPECT_FALSE(H("a").IsLodeUp);
  EXPECT_TRUE(H("a").CanStarUpAndBreak2);
}

TEST_F(HeroFlagsSystemTest, BondMarksFollowBondPushes) {
  bed_.Push("HeroBondNotify", R"({"HeroUID": "a", "BondHeroUID": "b"})");
  EXPECT_TRUE(H("a").IsBondRelation);
  EXPECT_TRUE(H("b").IsBondRelation);
  bed_.Push("HeroBondNotify", R"({"HeroUID": "a", "BondHeroUID": ""})");
  const HeroBondData& bonds = bed_.Agent().Get<HeroBondData>();
  ASSERT_NE(bonds.Find("a"), nullptr);
  // An ended bond stays in the map with an empty partner, so Find returns a pointer to an empty
  // string and not null.
  EXPECT_EQ(*bonds.Find("a"), "");
  EXPECT_FALSE(bonds.bondRelationUId.Contains("a"));
  EXPECT_TRUE(bonds.bondRelationUId.Contains("b"));  // until a push for the partner comes
  EXPECT_FALSE(H("a").IsBondRelation);               // cleared at once
  EXPECT_TRUE(H("b").IsBondRelation);
}

}  // namespace
}  // namespace hero
