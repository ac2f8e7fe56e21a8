/*
 * Drives the growth entries through a test bed that steps frames, taps handlers and pushes server
 * messages. Each test replaces the service callbacks or counters it needs, loads the handler for a
 * SystemUnlock id, then checks its dots, the screens opened or the requests received. Effects of a
 * tap or push that need frames are awaited with StepUntil, while a fixed StepFrames gives a change
 * that must not happen time to show. Some tests alter process-wide values, namely the stored mark,
 * a parameter and a service callback, and put them back or remove them at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SystemPopup.h"
#include "config/rules/Home.h"
#include "core/testing/LogCapture.h"
#include "home/HomeServices.h"
#include "home/sysfunc/GrowthSysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "item/ItemServices.h"
#include "item/ItemShowData.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "player/AdditionData.h"
#include "player/UserLocalStorageHelper.h"
#include "widget/SysFuncButton.h"

namespace home {
namespace {

using config::SystemUnlockID;

// A button that is no feature button of the main screen.
class PlainButton : public unlock::ISystemFuncBtn {
 public:
  // The overrides are empty because only the type matters here: the mini-game handler's cast to
  // SysFuncButton has to fail on it.
  void Refresh() override {}
  void SetRedDot(bool) override {}
  void SetSpcRedDot(bool) override {}
  void SetName(const std::string&) override {}
  void FireAction() override {}
  void Update() override {}
};

TEST(GrowthEntryTest, TheMiniGameButtonShowsTwoEffectsAndItsDotUntilTheFirstTapForGood) {
  EntryTestBed bed;
  // The key is the test player's UID 1001 plus the handler's suffix. It is deleted before the
  // restart, since a mark left in storage would keep the new handler from ever setting isInit.
  player::UserLocalStorageHelper::DeleteKey("1001_MiniGameSysFunc");
  bed.Restart();  // the first start after the entry unlocked
  auto game = bed.Loaded<MiniGameSysFunc>(SystemUnlockID::MiniGame);
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(bed.StepUntil([&] { return game->isInit; })) << "bound to the main screen's feature button";
  ASSERT_NE(dynamic_cast<widget::SysFuncButton*>(game->GetBtn().get()), nullptr);
  ASSERT_NE(game->vfxback, nullptr);
  ASSERT_NE(game->vfxfront, nullptr);
  EXPECT_EQ(game->vfxback->Parent(), dynamic_cast<platform::GObject*>(game->GetBtn().get()));
  EXPECT_TRUE(game->vfxback->Visible());
  EXPECT_TRUE(game->RDValueSelf);

  EXPECT_TRUE(bed.Tap(game));
  EXPECT_FALSE(game->RDValueSelf);
  EXPECT_FALSE(game->vfxback->Visible());
  EXPECT_FALSE(game->vfxfront->Visible());
  // Read back through the handler's own Key, which also covers that the tap stored the mark under
  // the name later starts look up.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(game->Key, 0), 1);

  // Restarted: the mark holds, no effects again.
  bed.Restart();
  auto again = bed.Loaded<MiniGameSysFunc>(SystemUnlockID::MiniGame);
  ASSERT_NE(again, nullptr);
  // Nothing can be awaited for an absence, so a few frames give UpdateRedPoint its chances to add
  // the effects wrongly.
  bed.StepFrames(5);
  EXPECT_FALSE(again->isInit);
  EXPECT_FALSE(again->RDValueSelf);

  // A button that is no feature button never gets them.
  player::UserLocalStorageHelper::DeleteKey(again->Key);
  auto plain = std::make_shared<PlainButton>();
  again->BindButton(plain);
  bed.StepFrames(5);
  EXPECT_FALSE(again->isInit);
  player::UserLocalStorageHelper::DeleteKey(again->Key);
}

TEST(GrowthEntryTest, TheRankTapAsksForEightTopListsTheSixthTodaysTemple) {
  EntryTestBed bed;
  // A value found nowhere else in the expected list, so its place there shows that the callback's
  // answer went into the sixth entry.
  HomeServices::Get().growth.todayTempleRank = [] { return 45; };
  auto rank = bed.Loaded(SystemUnlockID::Rank);
  ASSERT_NE(rank, nullptr);
  // Requests from loading are dropped, so the count of 1 below belongs to the tap.
  bed.Home().Game().ClearReceived();
  EXPECT_TRUE(bed.Tap(rank));
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Home().Received("RankTopRequest") == 1; }));
  EXPECT_EQ(EntryTestScreen::Opened("RankEntryDialog"), 1);
  const auto sent = bed.Shared().Requests<pbproto::RankTopRequest>("RankTopRequest");
  ASSERT_EQ(sent.size(), 1u);
  std::vector<int> types;
  for (auto t : sent[0].rankTypeList) types.push_back(static_cast<int>(t));
  // The order is compared as well as the content: 45 has to stand sixth, between 34 and 57.
  EXPECT_EQ(types, (std::vector<int>{1, 2, 40, 3, 34, 45, 57, 58}));
}

TEST(GrowthEntryTest, TheIdlePopUpWaitsForMoreThanCValue1MinutesOfRunningIdleRewards) {
  EntryTestBed bed;
  std::int64_t start = 0;
  // The lambda reads the local start by reference, so the loop changes the handler's answer just
  // by assigning it.
  HomeServices::Get().growth.trainingStartTime = [&] { return start; };
  auto idle = bed.Loaded<TrainingSysFunc>(SystemUnlockID::Training);
  ASSERT_NE(idle, nullptr);
  config::SystemPopup row;
  row.CValue1 = 30.0f;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  struct Case {
    std::int64_t start;
    bool pops;
  };
  // With CValue1 at 30 the limit is 1800 seconds. Not running gives false, exactly 1800 gives
  // false because the comparison is strict, 1805 gives true and 5 gives false.
  for (const Case& c : std::vector<Case>{{0, false}, {now - 30 * 60, false}, {now - 30 * 60 - 5, true}, {now - 5, false}}) {
    start = c.start;
    EXPECT_EQ(idle->CanPop(row), c.pops) << now - c.start;
  }
  start = 0;
  // The limit becomes -6000 seconds, which any elapsed time exceeds, so only the test for a start
  // below 1 can still answer false.
  row.CValue1 = -100.0f;
  EXPECT_FALSE(idle->CanPop(row)) << "never with idle rewards not running";
}

// The free count's addition is a server double: a whole part outside the int range, or one the
// daily count would overflow with, gives the daily count or the int maximum, never a wrapped count.
TEST(GrowthEntryTest, TheQuickIdleFreeCountTakesOnlyAWholeAdditionInTheIntRange) {
  EntryTestBed bed;
  bed.Agent().Get<player::AdditionData>();  // the node takes the pushes from now on
  const std::int32_t daily = config::ParameterTable::TrainingQuickDailyFreeCount;
  // A small daily count makes the sums easy to follow, and the former value is kept in daily for
  // the end of the test.
  config::ParameterTable::TrainingQuickDailyFreeCount = 3;
  struct Case {
    const char* value;
    std::int32_t count;
  };
  // Fractions are cut toward zero: 2.5 adds 2 to 3 and gives 5, -1.9 adds -1 and gives 2. Values
  // of 1e12 and beyond do not fit an int and leave 3. The int maximum plus 3 stops at the maximum,
  // and the int minimum plus 3 still fits as -2147483645.
  for (const Case& c : std::vector<Case>{{"2.5", 5},
                                         {"-1.9", 2},
                                         {"1e12", 3},
                                         {"-1e12", 3},
                                         {"1e300", 3},
                                         {"2147483647", 2147483647},
                                         {"-2147483648", -2147483645}}) {
    bed.Push("AdditionNotify",
             std::string(R"({"isInit": true, "infoList": [{"additionType": 206, "additionID": 0, "value": )") + c.value + "}]}");
    EXPECT_EQ(TrainingQuickSysFunc::GetQuickMaxFreeCount(), c.count) << c.value;
  }
  // The parameter is static and would carry the 3 into later tests.
  config::ParameterTable::TrainingQuickDailyFreeCount = daily;
}

TEST(GrowthEntryTest, TheSkinQuestLocksWithTheAwardCountersOwnPush) {
  EntryTestBed bed;
  bed.SetCounter(157, 0, 3);  // the current player model
  auto skin = bed.Loaded(SystemUnlockID::SkinQuest);
  ASSERT_NE(skin, nullptr);
  ASSERT_TRUE(skin->IsUnlock());
  // Counter 158 is keyed by model. Key 4 is not the current model 3, so the entry has to stay
  // unlocked.
  bed.SetCounter(158, 4, 1);  // another model's award
  EXPECT_TRUE(skin->IsUnlock());
  bed.SetCounter(158, 3, 1);
  EXPECT_FALSE(skin->IsUnlock()) << "locked in the frame of the push";
}

TEST(GrowthEntryTest, TheBagsSpecialDotIsTestedAtTheFirstUpdateInTheRedPacketHours) {
  EntryTestBed bed;
  bool hours = false;
  item::ItemServices::Get().regionRedPacketInTime = [&] { return hours; };
  auto bag = bed.Loaded<BagSysFunc>(SystemUnlockID::Bag);
  ASSERT_NE(bag, nullptr);
  EXPECT_FALSE(bag->firstInTime);
  // The dot is lit by hand as a probe: an evaluation would turn it off, so finding it still lit
  // shows that none took place.
  bag->SetSpcRedDot(true);  // left from before: only an evaluation changes it
  bed.StepFrames(2);
  EXPECT_TRUE(bag->RDValueSpc);
  hours = true;
  bed.StepFrames(1);
  EXPECT_TRUE(bag->firstInTime);
  EXPECT_FALSE(bag->RDValueSpc) << "evaluated once the hours began: no red packet in the bag";
  bag->SetSpcRedDot(true);
  // firstInTime is now set and no item has changed, so neither reason for an evaluation holds and
  // the probe stays lit.
  bed.StepFrames(2);
  EXPECT_TRUE(bag->RDValueSpc) << "not again inside the same hours without a change";
  // The callback refers to the local hours, which ends with this test, so it must not stay in the
  // shared services.
  item::ItemServices::Get().regionRedPacketInTime = nullptr;
}

TEST(GrowthEntryTest, TheLineUpDotFollowsANewHero) {
  EntryTestBed bed;
  auto group = bed.Loaded(SystemUnlockID::Group);
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->RDValueSelf);
  // The reward node marks a new hero (which heroes do is the reward node's own test).
  auto& shown = bed.Agent().Get<item::ItemShowData>();
  // The value alone is not enough: the handler copies isNewRed only while the NewHero flag is
  // dirty, so both are set.
  shown.isNewRed = true;
  shown.SetDirty(item::ItemShowDataFlag::NewHero);
  ASSERT_TRUE(bed.StepUntil([&] { return group->RDValueSelf; }));
  EXPECT_TRUE(bed.Tap(group));
  ASSERT_TRUE(bed.StepUntil([] { return !EntryTestScreen::assigned.empty(); }));
  // The 1 is GroupSysFunc::BattleSection, recorded when the opened screen's view was assigned.
  EXPECT_EQ(EntryTestScreen::assigned.back(), (std::pair<std::string, std::int64_t>{"GroupDialog", 1}));
}

}  // namespace
}  // namespace home
