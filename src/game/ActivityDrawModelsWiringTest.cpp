#include "game/ActivityDrawModelsWiring.h"

#include <gtest/gtest.h>

#include <optional>
#include <typeindex>

#include "activity/ActivityServices.h"
#include "activity/draws/CollectionData.h"
#include "activity/draws/DrawWheelData.h"
#include "activity/draws/FlipCardData.h"
#include "activity/draws/FlipDigitLotteryData.h"
#include "activity/draws/FlipDigitLotteryDialog.h"
#include "activity/draws/FlipDigitLotteryHistoryDialog.h"
#include "activity/draws/TreasureBowlData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityDiamondDoublingTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivityTotemCollectionTable.h"
#include "config/ItemTable.h"
#include "core/AgentModule.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/testing/PlayerTestBed.h"

namespace game {
namespace detail_ActivityDrawModelsWiringTest {

// Empties the slots ActivityDrawModelsWiring::Install fills, for the tests that follow.
void ClearDrawModelSlots() {
  activity::ActivityServices& s = activity::ActivityServices::Get();
  s.play.drawWheelChanged = s.play.flipCardChanged = s.play.flipDigitChanged = s.play.flipDigitCheckedAd = nullptr;
  s.play.drawWheelRedDot = s.play.flipDigitCanDraw = nullptr;
  s.play.flipDigitRemainAdCount = nullptr;
  s.treasureBowl.baseChanged = nullptr;
  s.combined.flipCardRedDot = nullptr;
  s.hub.deadlinePassed = nullptr;
  s.dots.totemDrawNum = nullptr;
  s.variants.collectionRewardsRedDot = nullptr;
  s.variants.collectionChanged = nullptr;
}

}  // namespace detail_ActivityDrawModelsWiringTest

namespace {

using detail_ActivityDrawModelsWiringTest::ClearDrawModelSlots;

// After the real start-up the draw models are preloaded with the game's nodes, so that their push
// handlers are attached before the first login, the draw models' slots are filled and the lottery's
// screens are registered.
TEST(ActivityDrawModelsWiringTest, TheStartUpPreloadsTheDrawModelsAndFillsTheirSlots) {
  BootTestBed bed;  // GameStartup::Install
  for (const std::type_index type :
       {std::type_index(typeid(activity::DrawWheelData)), std::type_index(typeid(activity::CollectionData)),
        std::type_index(typeid(activity::FlipCardData)), std::type_index(typeid(activity::FlipDigitLotteryData)),
        std::type_index(typeid(activity::TreasureBowlData))}) {
    EXPECT_TRUE(PreloadedGameNode(type)) << type.name();
  }
  const activity::ActivityServices& s = activity::ActivityServices::Get();
  EXPECT_TRUE(s.dots.totemDrawNum);
  EXPECT_TRUE(s.variants.collectionRewardsRedDot);
  EXPECT_TRUE(s.variants.collectionChanged);
  EXPECT_TRUE(s.play.drawWheelChanged);
  EXPECT_TRUE(s.play.drawWheelRedDot);
  EXPECT_TRUE(s.play.flipCardChanged);
  EXPECT_TRUE(s.combined.flipCardRedDot);
  EXPECT_TRUE(s.hub.deadlinePassed);
  EXPECT_TRUE(s.play.flipDigitChanged);
  EXPECT_TRUE(s.play.flipDigitCanDraw);
  EXPECT_TRUE(s.play.flipDigitRemainAdCount);
  EXPECT_TRUE(s.play.flipDigitCheckedAd);
  EXPECT_TRUE(s.treasureBowl.baseChanged);
  // The lottery's screens open by their row names and their cells are made as their classes.
  for (const char* name : {"FlipDigitLotteryDialog", "FlipDigitLotteryHistoryDialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  for (const char* url :
       {activity::FlipDigitLotterySlotItem::kUrl, activity::UnitBroadcast::kUrl, activity::FlipDigitLotteryHistoryItem::kUrl}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
}

// The filled slots over the local game server: the pushed pool counters and a claimable suit reach
// the season rules and the entry's dot.
TEST(ActivityDrawModelsWiringTest, PushedTotemsReachTheDrawCountAndTheRewardDot) {
  activity::ActivityTestBed bed;
  ActivityDrawModelsWiring::Install();
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1041,1\n");
  bed.Nested(41, &config::ActivitySeason::ActivityTotemCollectionTable,
             "ID,CollectionList\nint32,List<int32>\na,b\n,\n1,\"1,2\"\n");
  ASSERT_TRUE(bed.LogIn());
  bed.Agent().Get<activity::CollectionData>();
  bed.SetNow(100);
  ASSERT_TRUE(bed.PushSeasons({{.ID = 41, .ActivityID = 1041, .StartTime = 0, .EndTime = 500, .ClosedTime = 900}}, true));
  activity::ActivityServices& s = activity::ActivityServices::Get();
  const config::ActivitySeason& season = *config::ActivitySeasonTable::Instance().Get(41);
  EXPECT_FALSE(s.variants.collectionRewardsRedDot(season));
  ASSERT_TRUE(bed.Deliver("TotemDrawNotify", R"({"infoList": [{"id": 1, "adFree": 0, "totalNum": 4}]})"));
  ASSERT_TRUE(bed.Deliver("TotemNotify", R"({"isInit": true, "infoList": [{"ID": 1, "Num": 2}]})"));
  EXPECT_TRUE(s.variants.collectionChanged());
  EXPECT_EQ(s.dots.totemDrawNum(1), 4);
  EXPECT_EQ(s.dots.totemDrawNum(2), 0);
  EXPECT_TRUE(s.variants.collectionRewardsRedDot(season));
  // The card flip's dot and the hub's mark over the same start-up fills.
  bed.Agent().Get<activity::FlipCardData>();
  ASSERT_TRUE(bed.Deliver("ActivitySpringPainterInfoNotify",
                          R"({"ActivityID": 1041, "Turn": 1, "TplID": 41, "isInit": true, "Level": 1, "ReceivedList": [)"
                          R"({"Pos": 1}, {"Pos": 2}, {"Pos": 3}, {"Pos": 4}, {"Pos": 5}, {"Pos": 6}]})"));
  EXPECT_TRUE(s.combined.flipCardRedDot(41)) << "row 1 complete, not claimed";
  bed.Loop().StepFrames(2);
  EXPECT_FALSE(s.play.flipCardChanged());
  s.hub.deadlinePassed();
  EXPECT_TRUE(s.play.flipCardChanged());
  ClearDrawModelSlots();
}

// The digit-slot lottery's and treasure pot's slots over the local game server: the pushed counters
// and the held stake reach the entry's draw and advert dots and the closed screen's seen mark; an
// opened pot reaches the pot entry's change test.
TEST(ActivityDrawModelsWiringTest, PushedLotteryCountersAndPotsReachTheEntries) {
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/draws.json"});
  ActivityDrawModelsWiring::Install();
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n61,1061,1\n");
  bed.Nested(61, &config::ActivitySeason::ActivityDiamondDoubling,
             "ID,Need,Min,Max\nint32,List<int32>,float,float\na,b,c,d\n,,,\n1,\"1,100,3002,1\",1,2\n");
  bed.Nested(61, &config::ActivitySeason::ActivityParameterTable,
             "sName,sValue\nstring,string\na,b\n,\nFreeNum,1\nAdsFreeNum,2\n");
  ASSERT_TRUE(bed.LogIn());
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,ItemType\na,b\n,\n1,100\n3002,1\n");
  activity::FlipDigitLotteryData& data = bed.Agent().Get<activity::FlipDigitLotteryData>();
  activity::ActivityServices& s = activity::ActivityServices::Get();
  EXPECT_FALSE(s.play.flipDigitCanDraw(61));
  EXPECT_EQ(s.play.flipDigitRemainAdCount(61), 2);
  ASSERT_TRUE(bed.Deliver("MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 1, "Amount": 150}]})"));
  EXPECT_TRUE(s.play.flipDigitCanDraw(61)) << "a free draw and the stake";
  std::optional<std::int64_t> payout;
  activity::FlipDigitLotteryHelper::RequestDraw(1061, 1, [&](std::int64_t n) { payout = n; });
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return payout.has_value(); }));
  EXPECT_FALSE(s.play.flipDigitCanDraw(61)) << "the free draw is used and no ticket is held";
  activity::FlipDigitLotteryHelper::RequestAddTimes(1061, 1);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return data.AdCount == 1; }));
  EXPECT_EQ(s.play.flipDigitRemainAdCount(61), 1);
  bed.Loop().StepFrames(2);
  EXPECT_FALSE(s.play.flipDigitChanged());
  ASSERT_TRUE(bed.Deliver("ActivityDiamondDoublingInfoNotify",
                          R"({"ActivityID": 1061, "Turn": 1, "Times": 1, "FreeCount": 1, "AdsCount": 2, "TodayPayCount": 0,)"
                          R"( "TotalPayCount": 0, "DisappearTimestamp": 0})"));
  EXPECT_TRUE(s.play.flipDigitChanged());
  EXPECT_EQ(s.play.flipDigitRemainAdCount(61), 0);
  EXPECT_FALSE(s.play.flipDigitCheckedAd());
  data.CheckAd();
  EXPECT_TRUE(s.play.flipDigitCheckedAd());
  // The treasure pot entry sees an opened pot, not the end of the round.
  bed.Agent().Get<activity::TreasureBowlData>();
  EXPECT_FALSE(s.treasureBowl.baseChanged());
  activity::TreasureBowlHelper::DoActivityTreasurePotRequest(71, 2, pbproto::TreasurePotReqType::TreasurePotReqOpen);
  bool changed = false;
  bed.Home().WatchFrames([&] { changed = changed || s.treasureBowl.baseChanged(); });
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return changed; }));
  EXPECT_TRUE(activity::TreasureBowlHelper::CheckIndexIsOpened(2));
  bed.Loop().StepFrames(2);
  ASSERT_TRUE(bed.Deliver("ActivityTreasurePotEndNotify", "{}"));
  EXPECT_FALSE(s.treasureBowl.baseChanged());
  ClearDrawModelSlots();
}

}  // namespace
}  // namespace game
