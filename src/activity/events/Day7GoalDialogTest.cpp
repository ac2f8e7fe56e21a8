// The seven-day goal on the activity test bed against the local game server, over the Day7Goal
// package: locked days, the day countdown label, the day buttons' states, the gift page's limit
// and buy flow, and the gift's first-look mark.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/events/Day7EventsModule.h"
#include "activity/events/Day7GoalDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/BuyDialogs.h"
#include "commerce/PayInfoData.h"
#include "config/ConsumeTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "config/QuestTable.h"
#include "config/SevenDayAwardTable.h"
#include "config/SevenDayQuestTable.h"
#include "config/SystemJumpTable.h"
#include "config/SystemTipTable.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/activity.pb.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/Day7QuestData.h"
#include "quest/model/QuestHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithCost.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace day7_goal_test {

// 2025-06-16 12:00 UTC+8.
constexpr std::int64_t kNoon = 1750046400;

// Each test starts from a fresh login and small config tables written inline, so the expected
// texts can be worked out from the rows loaded in SetUp. A test sends the goal's state with Goal,
// opens the dialog with Open, drives it through Page and TapDay, and then reads the dialog's own
// fields.
class Day7GoalDialogTest : public ::testing::Test {
 protected:
  Day7GoalDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/events7.json"}) {}
  void SetUp() override {
    // The casts to DailyBtn in DayStates and TapDay rely on the components being registered before
    // the dialog is built.
    RegisterDay7Components();
    std::vector<ui::DialogType> types = Day7EventTypes();
    // Tips go to a recording dialog registered under the name of the real one, so a test can
    // compare their texts.
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    types.push_back(ui::MakeDialogType<commerce::BuyDialog>("BuyDialog"));
    bed_.Home().UseDialogs(types);
    ui::UITemplateRow& row = bed_.Home().Row("Day7GoalDialog");
    row.Package = {"Day7Goal"};
    row.Component = "Day7GoalDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Day7Goal.json"));
    // The purchase box of the diamond gifts, built from its shop package over the modal mask.
    ui::UITemplateRow& buyRow = bed_.Home().Row("BuyDialog");
    buyRow.Package = {"Shop"};
    buyRow.Component = "BuyDialog";
    buyRow.MaskType = 1;
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Shop.json"));
    // The recorded texts are static and outlive a test, so they are emptied here; otherwise an
    // earlier test's tip would break the exact comparison for the locked day.
    item::RecordingTipDialog::Texts().clear();
    // Four header rows precede the data in each inline table. Only the limit and discount
    // templates get a row here; the tests expect a key with no row, such as TodayChallengeEnd or
    // Day7LockTip, to come back as its own text.
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nLPL,{0}/{1}\nDiscount,{0} off\n");
    player::LoadCsvText(config::QuestTable::Instance(),
                        "ID,Type,ShowType,SubType,PreQuest,Group,Name,CheckType,CheckParam1,CheckTarget\n"
                        "int32,QuestType,QuestShowType,QuestSubType,int32,int32,string,QuestCheckType,int32,int64\n"
                        "a,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                        "901,9,0,4,0,0,One normal,0,0,1\n902,9,0,5,0,0,One challenge,0,0,1\n903,9,0,4,0,0,Two normal,0,0,1\n");
    // Day 1 sells gift.day1 for cash and has ConsumeID 0. Days 2 to 7 sell for diamonds, and day 4
    // alone uses consume row 8. Day 2 has no challenge quest, and days 3 to 7 have no quests at
    // all.
    player::LoadCsvText(
        config::SevenDayQuestTable::Instance(),
        "Day,NormalQuest,ChallengeQuest,ConsumeID,GoodsId,Desc\nint32,List<int32>,List<int32>,int32,string,string\n"
        "a,b,c,d,e,f\n,,,,,\n1,901,902,0,gift.day1,\n2,903,,7,,\n3,,,7,,\n4,,,8,,\n5,,,7,,\n6,,,7,,\n7,,,7,,\n");
    // Cost is an item ID followed by an amount: row 7 takes 300 of item 1 and can be bought once,
    // row 8 takes 600 and can be bought twice.
    player::LoadCsvText(config::ConsumeTable::Instance(),
                        "ID,@Name,Cost,Value,Max,Discount\nint32,string,List<int32>,List<int32>,int32,int32\na,b,c,d,e,f\n,,,,,\n"
                        "7,Day gift,\"1,300\",\"24,5\",1,3\n8,Big gift,\"1,600\",\"24,9\",2,5\n");
    player::LoadCsvText(
        config::PayStoreTable::Instance(),
        "GoodsID,Name,Price,PayAward,LimitTimes,Discount\nstring,string,int32,List<int32>,int32,float\na,b,c,d,e,f\n,,,,,\n"
        "gift.day1,Cash gift,600,\"24,2\",1,2.5\n");
    player::LoadCsvText(config::SevenDayAwardTable::Instance(),
                        "ID,Value,Award,Desc\nint32,int32,List<int32>,string\na,b,c,d\n,,,\n");
    player::LoadCsvText(config::SystemJumpTable::Instance(), "ID\nint32\na\n,\n");
    // The returned nodes are dropped; the calls matter only for what fetching them does, ahead of
    // the login.
    bed_.Agent().Get<quest::Day7QuestData>();
    bed_.Agent().Get<commerce::PayInfoData>();
    ASSERT_TRUE(bed_.LogIn());
    // Goal sends ExpireTime 1750600000, which is 553600 seconds after kNoon, or about 6.4 days, so
    // the goal is still running in each test.
    bed_.SetNow(kNoon);
  }
  void TearDown() override {
    // The first-look marks live in local storage, outside the test bed. A mark left behind by the
    // cash gift test would make day 1's gift count as seen in the next run.
    for (int day = 1; day <= 7; ++day) player::UserLocalStorageHelper::DeleteKey("Day7Quest_" + std::to_string(day));
    config::SystemTipTable::Instance().Unload();
    config::QuestTable::Instance().Unload();
    config::SevenDayQuestTable::Instance().Unload();
    config::ConsumeTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
    // Only the diamond purchase test loads this table, but it is unloaded here with the shared
    // ones so that no later test finds the Diamond row.
    config::ItemTable::Instance().Unload();
    config::SevenDayAwardTable::Instance().Unload();
    config::SystemJumpTable::Instance().Unload();
  }
  // payList names a day once for each purchase of its gift, so "4, 4" means that day 4's gift was
  // bought twice. A failed assertion leaves only this helper, not the calling test.
  void Goal(int day, const std::string& payList) {
    ASSERT_TRUE(bed_.Deliver("SevenDayNotify", R"({"point": 0, "day": )" + std::to_string(day) +
                                                   R"(, "ExpireTime": 1750600000, "payList": [)" + payList + "]}"));
  }
  // Opening is asynchronous, so the loop is stepped until the task completes. The result is null
  // if it never does, which is why callers assert on it first.
  std::shared_ptr<Day7GoalDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<Day7GoalDialog>("Day7GoalDialog");
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Gives one state page per day button in day order: 0 for an open day, 1 for a day with
  // everything claimed, 2 for a locked day.
  static std::vector<int> DayStates(const Day7GoalDialog& d) {
    std::vector<int> out;
    for (int i = 0; i < d._daylist->NumChildren(); ++i)
      out.push_back(dynamic_cast<DailyBtn*>(d._daylist->GetChildAt(i))->_state->SelectedIndex());
    return out;
  }
  // The page's button tapped (pages 0, 1 and 2: daily, weekly, achievement).
  static void Page(Day7GoalDialog& d, int page) {
    const std::shared_ptr<widget::ButtonWithRedDot> buttons[] = {d._dailyBtn, d._weeklyBtn, d._achievementBtn};
    ASSERT_TRUE(page >= 0 && page < 3 && buttons[page] && buttons[page]->Content());
    buttons[page]->Content()->FireClick();
    EXPECT_EQ(d._page->SelectedIndex(), page);
  }
  // Day `day`'s button tapped.
  static void TapDay(Day7GoalDialog& d, int day) {
    // Days count from 1 and list children from 0, so day 4 is child 3.
    auto* button = dynamic_cast<DailyBtn*>(d._daylist->GetChildAt(day - 1));
    ASSERT_NE(button, nullptr);
    button->FireClick();
  }

  ActivityTestBed bed_;
};

TEST_F(Day7GoalDialogTest, LaterDaysAreLockedAndThePastDaysChallengeHasEnded) {
  Goal(3, "");
  // The second number is the quest's state: 4 is claimed, 3 is claimable, and 1, used in the next
  // test, is neither.
  ASSERT_TRUE(bed_.PushQuests({{901, 4, 1}, {902, 4, 1}, {903, 3, 1}}));
  auto d = Open();
  ASSERT_TRUE(d);
  // Day 1 all claimed, day 2 one claimable, day 3 has no quests (counts as claimed), 4..7 locked.
  EXPECT_EQ(DayStates(*d), (std::vector<int>{1, 0, 1, 2, 2, 2, 2}));
  auto* day2 = dynamic_cast<DailyBtn*>(d->_daylist->GetChildAt(1));
  EXPECT_EQ(day2->_redDot->SelectedIndex(), 1);

  struct Case {
    int day;
    const char* label;
    bool counting;
  };
  // With the server on day 3, days 1 and 2 are over and show no countdown text, while day 3 shows
  // the time remaining.
  for (const Case& c :
       std::vector<Case>{{1, "TodayChallengeEnd", false}, {2, "TodayChallengeEnd", false}, {3, "ChallengeRemainingTime", true}}) {
    TapDay(*d, c.day);
    EXPECT_EQ(d->_curDay, c.day);
    EXPECT_EQ(d->_daytime->Text(), c.label) << c.day;
    EXPECT_EQ(d->_daytime2->Content()->Text().empty(), !c.counting) << c.day;
  }
  TapDay(*d, 4);
  // The tip opens as a dialog of its own, so it needs a few frames before its text is recorded.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(d->_curDay, 3) << "a locked day changes nothing";
  EXPECT_EQ(item::RecordingTipDialog::Texts(), std::vector<std::string>{"Day7LockTip"});
}

TEST_F(Day7GoalDialogTest, TheQuestPagesListTheSelectedDaysQuests) {
  Goal(2, "");
  ASSERT_TRUE(bed_.PushQuests({{901, 3, 1}, {902, 1, 0}, {903, 1, 0}}));
  auto d = Open();
  ASSERT_TRUE(d);
  // The dialog opens on day 1 although the server is on day 2: the one row is quest 901, whose
  // claimable state also lights the daily button's dot. Quest 902 is unfinished, so the weekly dot
  // stays off.
  EXPECT_EQ(d->_questlist->NumItems(), 1);
  EXPECT_EQ(d->_dailyBtn->redDot->SelectedIndex(), 1);
  EXPECT_EQ(d->_weeklyBtn->redDot->SelectedIndex(), 0);
  Page(*d, Day7GoalDialog::kPageChallenge);
  ASSERT_EQ(d->_questList.size(), 1u);
  EXPECT_EQ(d->_questList[0].QuestID, 902);
  // Changing the day keeps the challenge page selected, and day 2 has no challenge quest, so the
  // list becomes empty.
  TapDay(*d, 2);
  EXPECT_EQ(d->_questList.size(), 0u);
}

TEST_F(Day7GoalDialogTest, ADiamondGiftBoughtToItsMaximumHidesBothButtons) {
  Goal(4, "4, 4");
  auto d = Open();
  ASSERT_TRUE(d);
  TapDay(*d, 4);
  Page(*d, Day7GoalDialog::kPageGift);
  EXPECT_EQ(d->_gifttype->SelectedIndex(), 1);
  // Row 8 allows two purchases and both are used: 2 - 2 = 0, written through the LPL template as
  // 0/2.
  EXPECT_EQ(d->_limit->Text(), "0/2");
  EXPECT_EQ(d->_giftname->Text(), "Big gift");
  EXPECT_EQ(d->_discount->Text(), "5 off");
  EXPECT_FALSE(d->_canBuy);
  EXPECT_FALSE(d->_diamondGet->Visible());
  EXPECT_FALSE(d->_get->Content()->Visible());
  EXPECT_EQ(d->_buy->SelectedIndex(), 1);
  // The hidden buttons can't be tapped, so the handler is called directly to show that it also
  // refuses a sold-out gift. The frames that follow give a wrongly opened purchase box time to
  // appear.
  d->BugGift();
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("BuyDialog"));
}

TEST_F(Day7GoalDialogTest, ADiamondGiftIsBoughtThroughTheBuyDialogAndThePushSellsItOut) {
  Goal(3, "4, 4");
  // The player holds the gift's 300 diamonds and more.
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,@Name,Type,Quality\nint32,string,ItemType,int32\nid,name,type,quality\n,,,\n1,Diamond,100,5\n");
  // The balance of 500 covers the price of 300, so the tap leads to the purchase box.
  ASSERT_TRUE(bed_.Deliver("MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 1, "Amount": 500}]})"));
  auto d = Open();
  ASSERT_TRUE(d);
  TapDay(*d, 2);
  Page(*d, Day7GoalDialog::kPageGift);
  // The two purchases in payList belong to day 4, so day 2's gift still has its single purchase
  // left.
  EXPECT_EQ(d->_limit->Text(), "1/1");
  EXPECT_EQ(d->_diamondGet->Title(), "300");
  EXPECT_TRUE(d->_diamondGet->Visible());
  d->_diamondGet->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("BuyDialog") != nullptr; }));
  auto buy = std::dynamic_pointer_cast<commerce::BuyDialog>(ui::UIDialogManager::Instance().GetDialog("BuyDialog"));
  ASSERT_TRUE(buy && buy->onOkClick);
  EXPECT_TRUE(bed_.Sent<pbproto::SevenDayRequest>("SevenDayRequest").empty()) << "nothing before the confirmation";
  ASSERT_TRUE(buy->_okBtn && buy->_okBtn->Content());
  buy->_okBtn->Content()->FireClick();
  // The confirmation only sends the request; _canBuy turns false once the server's answer has come
  // back, so the loop is stepped until then.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !d->_canBuy; }));
  const auto sent = bed_.Sent<pbproto::SevenDayRequest>("SevenDayRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::SevenDayType::SevenDayBuy);
  // The request carries the day, 2, and not the consume row's ID, 7.
  EXPECT_EQ(sent[0].prama1(), 2);
  EXPECT_EQ(d->_limit->Text(), "0/1");
}

TEST_F(Day7GoalDialogTest, ACashGiftPaysItsGoodsAndLookingAtTheGiftClearsItsDot) {
  Goal(1, "");
  auto d = Open();
  ASSERT_TRUE(d);
  // The dot depends on the stored mark alone here: opening the gift page writes Day7Quest_1, and
  // the dot goes out without a purchase.
  EXPECT_TRUE(quest::QuestHelper::Day7QuestGiftRedTime(1));
  EXPECT_EQ(d->_achievementBtn->redDot->SelectedIndex(), 1);
  Page(*d, Day7GoalDialog::kPageGift);
  EXPECT_FALSE(player::UserLocalStorageHelper::GetString("Day7Quest_1", "").empty());
  EXPECT_FALSE(quest::QuestHelper::Day7QuestGiftRedTime(1)) << "seen, though not bought";
  // The button's dot is redrawn on the next frame, not at the moment the mark is written.
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(d->_achievementBtn->redDot->SelectedIndex(), 0);
  // Page 0 is the cash layout, used because day 1 has a GoodsId, and page 1 is the diamond layout.
  EXPECT_EQ(d->_gifttype->SelectedIndex(), 0);
  EXPECT_EQ(d->_get->Content()->Title(), widget::CashPriceText(600));
  EXPECT_EQ(d->_discount->Text(), "2.5 off");
  // A cash gift goes straight to payment, with no purchase box to confirm first.
  d->_get->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !d->_canBuy; }));
  const auto sent = bed_.Sent<pbproto::PayStartRequest>("PayStartRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].goodsID, "gift.day1");
  EXPECT_EQ(d->_buy->SelectedIndex(), 1);
}

}  // namespace day7_goal_test
}  // namespace activity
