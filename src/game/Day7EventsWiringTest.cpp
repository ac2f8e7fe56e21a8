/*
 * Checks the seven-day wiring at three depths. The first test only looks up registrations after a
 * full start-up. The second runs a purchase from table rows through the opened dialog to the
 * sold-out state, and the third follows pushed days into the service slots. The last two use
 * ActivityTestBed and call Install themselves. Tables and user storage are shared beyond a single
 * test, so the purchase test ends by clearing what it used.
 */
#include "game/Day7EventsWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activity/ActivityServices.h"
#include "activity/events/Day7EventsModule.h"
#include "activity/events/Day7GoalDialog.h"
#include "activity/events/SeasonPreviewData.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/PayInfoData.h"
#include "commerce/SeasonData.h"
#include "config/PayStoreTable.h"
#include "config/SevenDayQuestTable.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/Day7QuestData.h"
#include "ui/UIHelper.h"

namespace game {
namespace detail_Day7EventsWiringTest {

// After the real start-up the seven-day screens open by their row names and their cells are made
// as their classes.
TEST(Day7EventsWiringTest, TheStartUpRegistersTheSevenDayScreensAndTheirCells) {
  BootTestBed bed;  // GameStartup::Install
  // These checks are non-fatal and print the name, so one run reports all the missing entries.
  for (const char* name : {"Day7GoalDialog", "Day7SignInDialog", "Day7RankDialog", "CitRankDialog", "DirectAdvDialog",
                           "DirectTipsDialog", "ReportDialog", "RelicRankDialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  for (const char* url :
       {"ui://Day7Goal/Btn_Daily", "ui://Day7Goal/Unit_QuestItem", "ui://Bonus/Unit_ItemSignIn",
        "ui://Day7Rank/Unit_Day7RankRankCell", "ui://Day7Rank/Unit_Day7RankSelf", "ui://Day7Rank/Unit_RankAward",
        "ui://Day7Rank/Unit_NINIPass_List", "ui://Day7Rank/Unit_HuntBox2", "ui://Common/Unit_ReportText"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
}

// The seven-day goal as the start-up registers it, over the local game server: the day's cash
// gift is paid and the purchase push sells it out.
TEST(Day7EventsWiringTest, TheGoalsCashGiftIsPaidAndThePushSellsItOut) {
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/events7.json"});
  Day7EventsWiring::Install();
  bed.Home().UseDialogs(activity::Day7EventTypes());
  // The row is held by reference, so the edits below land in the bed's own table. They must be
  // made before the open, as must the package load.
  ui::UITemplateRow& row = bed.Home().Row("Day7GoalDialog");
  row.Package = {"Day7Goal"};
  row.Component = "Day7GoalDialog";
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Day7Goal.json"));
  // The data line is day 1 with no quests, ConsumeID 0 and the goods gift.day1. The day has to
  // match the pushed day, and the goods name the pay store row below.
  player::LoadCsvText(config::SevenDayQuestTable::Instance(),
                      "Day,NormalQuest,ChallengeQuest,ConsumeID,GoodsId,Desc\nint32,List<int32>,List<int32>,int32,string,string\n"
                      "a,b,c,d,e,f\n,,,,,\n1,,,0,gift.day1,\n");
  // The quotes keep "24,2" in one CSV field, as a two-number list. LimitTimes is 1, so a single
  // purchase is enough to sell the gift out.
  player::LoadCsvText(config::PayStoreTable::Instance(),
                      "GoodsID,Name,Price,PayAward,LimitTimes\nstring,string,int32,List<int32>,int32\na,b,c,d,e\n,,,,\n"
                      "gift.day1,Cash gift,600,\"24,2\",1\n");
  // The results are dropped: both calls are made for their effect, ahead of the login and the
  // push.
  bed.Agent().Get<quest::Day7QuestData>();
  bed.Agent().Get<commerce::PayInfoData>();
  ASSERT_TRUE(bed.LogIn());
  ASSERT_TRUE(bed.Deliver("SevenDayNotify", R"({"point": 0, "day": 1, "ExpireTime": 1750600000})"));
  auto task = ui::UIHelper::OpenDialog<activity::Day7GoalDialog>("Day7GoalDialog");
  // The open is asynchronous, so the loop has to be stepped until the task completes before its
  // result is read.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto dialog = task.Result();
  ASSERT_TRUE(dialog);
  dialog->_page->SetSelectedIndex(activity::Day7GoalDialog::kPageGift);
  ASSERT_TRUE(dialog->_canBuy);
  // Starting the purchase does not finish it. The flag, true just above, drops only as the loop
  // runs, so the next line waits for it.
  dialog->BugGift();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return !dialog->_canBuy; }));
  // Exactly one request shows that the purchase went out through the server and was not sent
  // twice.
  EXPECT_EQ(bed.Sent<pbproto::PayStartRequest>("PayStartRequest").size(), 1u);
  player::UserLocalStorageHelper::DeleteKey("Day7Quest_1");
  config::SevenDayQuestTable::Instance().Unload();
  config::PayStoreTable::Instance().Unload();
}

// The season preview's received days as the start-up hands them to the season and entry slots,
// from the push of the local game server.
TEST(Day7EventsWiringTest, TheSeasonPreviewSlotsReadThePushedDays) {
  activity::ActivityTestBed bed;
  Day7EventsWiring::Install();
  bed.Agent().Get<activity::SeasonPreviewData>();
  ASSERT_TRUE(bed.LogIn());
  const auto& days = commerce::SeasonServices::Get().previewReceivedDays;
  const auto& changed = activity::ActivityServices::Get().variants.seasonPreviewChanged;
  ASSERT_TRUE(days && changed);
  // Tests whether the optional holds a list, not whether the list has entries: before the push
  // there is none.
  EXPECT_FALSE(days());
  ASSERT_TRUE(bed.Push("ActivitySeasonPreviewInfoNotify", R"({"ActivityID": 1008, "Turn": 1, "ReceivedDayList": [1, 2]})"));
  ASSERT_TRUE(days());
  EXPECT_EQ(*days(), (std::vector<std::int32_t>{1, 2}));
  ASSERT_TRUE(bed.Deliver("ActivitySeasonPreviewInfoNotify", R"({"ActivityID": 1008, "Turn": 1, "ReceivedDayList": [3]})"));
  // Read straight after the delivery, with no loop step in between here, because this slot reports
  // a dirty flag and not the days themselves.
  EXPECT_TRUE(changed());
}

}  // namespace detail_Day7EventsWiringTest
}  // namespace game
