// The seven-day rank event screen on the activity test bed against the local game server, over the
// Day7Rank package: the tabs of a group, the ranking with its podium and own row, the reward page
// and the claim state of the results phase, the countdown's two formats, the target pass keys and
// the join request of a tab not yet joined.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityData.h"
#include "activity/events/Day7EventsModule.h"
#include "activity/events/Day7RankCells.h"
#include "activity/events/Day7RankDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/InstantVideoAd.h"
#include "clan/ClanRankAward.h"
#include "commerce/BattlePassItem.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityTable.h"
#include "config/BeautyTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "config/RankAwardTable.h"
#include "config/SevenRankGiftTable.h"
#include "config/SystemTipTable.h"
#include "data/params/ActivityEvents.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/activity.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "sdk/ADSDKHelper.h"
#include "social/profile/UnitHead.h"
#include "social/rank/RankData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace day7_rank_test {

// Lies 10000 seconds after the start of the events sent by Events() and 390000 seconds before
// their ClosedTime of 1750400000. Event 901, closed at 1740400000, is already past at this moment.
constexpr std::int64_t kNow = 1750010000;

// The confirmation box: keeps the last content and its confirm action.
class ConfirmBox : public ui::UIDialog, public ui::IMsgDialog {
 public:
  // Keeps only the text and the confirm action; the title and the cancel action are dropped. A
  // test presses OK by calling the kept action itself.
  void Setup(const std::string&, const std::string& content, std::function<void()> ok, std::function<void()>) override {
    Content() = content;
    Ok() = std::move(ok);
  }
  // Forwards to Setup with an empty title, so a box opened through either entry leaves the same
  // content and confirm action behind.
  void SetupWithHook(const std::string&, const std::string& content, const std::string&, std::function<void()> ok,
                     std::function<void()>, std::function<void(bool)>) override {
    Setup("", content, std::move(ok), {});
  }
  void SetSilenceCountDown(std::int64_t) override {}
  // Static because the dialog system creates the box and the tests hold no pointer to it. The text
  // outlives the box and the test, so SetUp has to clear it.
  static std::string& Content() {
    static std::string content;
    return content;
  }
  // Empty until a box has been set up, which is how tests notice that the screen asked for
  // confirmation. Calling it while empty throws std::bad_function_call, so wait for it first.
  static std::function<void()>& Ok() {
    static std::function<void()> ok;
    return ok;
  }
};

// Each test sends its events with Events(), opens the screen with Open(), switches pages with
// Page() and then reads the widgets or the requests recorded by the bed. The config tables, the
// video advert and the pay wait are process-wide, so SetUp puts test values in and TearDown takes
// them out again.
class Day7RankDialogTest : public ::testing::Test {
 protected:
  Day7RankDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/events7.json"}) {}
  // Dialog types, packages and tables are in place before LogIn, and the clock is set last. A
  // failed ASSERT here ends SetUp and skips the test body, while TearDown still runs.
  void SetUp() override {
    social::UnitHead::Register();
    RegisterDay7Components();
    // The recording tip dialog and ConfirmBox are added under the names SystemTipDialog and
    // MsgDialog, so a tip or a confirmation raised by the screen can be read back by the test.
    std::vector<ui::DialogType> types = Day7EventTypes();
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    types.push_back(ui::MakeDialogType<ConfirmBox>("MsgDialog"));
    bed_.Home().UseDialogs(types);
    // These recorders are static. A confirm action left by an earlier test would end a later wait
    // for ConfirmBox::Ok() at once, before that test's own box had opened.
    item::RecordingTipDialog::Texts().clear();
    ConfirmBox::Content().clear();
    ConfirmBox::Ok() = nullptr;
    // The old advert provider is kept before the test one replaces it, because the SDK object
    // outlives the fixture.
    savedAd_ = sdk::AdSDK::Instance().videoAd;
    sdk::AdSDK::Instance().videoAd = ad_;
    // The taps of one test come faster than the pay buttons' repeat-tap wait.
    savedPayWait_ = config::ClientParameterTable::TimePayWait;
    config::ClientParameterTable::TimePayWait = 0;
    // Both dialog names are pointed at the same component and packages, so the group 2 screen is
    // drawn from the layout used for group 1.
    for (const char* name : {"Day7RankDialog", "CitRankDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {"Day7Rank", "IconHead"};
      row.Component = "Day7RankDialog";
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/IconHead.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Day7Rank.json"));
    // Each table text has four header lines before its data. The templates differ on purpose: "{0}
    // of {1}" and "today {0}/{1}" let a test tell which limit text was chosen. GiftLockDesc and
    // NoEnoughBuyNum have no row, and the tests expect those tips as the bare key.
    player::LoadCsvText(
        config::SystemTipTable::Instance(),
        "Name,Content\nstring,string\nn,c\n,\nRankSevenForce,power {0}\nServerName,S{0}\nAnnouTime,results {0}\n"
        "Dailyoffer_1,{0} of {1}\nDailyoffer_2,today {0}/{1}\nFreeName,Free\nBuyCommonTip,pay {0} for {1}\nPrice,${0}\n");
    // 701 and 702 share group 1 and differ in ShowType, which the tests expect as the page of the
    // layout. Param1 ties an event to its ranking: 12 has rows in the award and gift tables below,
    // 14 has none.
    player::LoadCsvText(config::ActivityTable::Instance(),
                        "ID,Name,Title,RankTitle,Season,GroupId,ShowType,ShowStateMenu,Param1,Award,QuestList\n"
                        "int32,string,string,string,int32,int32,int32,List<int32>,int32,List<int32>,List<int32>\n"
                        "a,b,c,d,e,f,g,h,i,j,k\n,,,,,,,,,,\n"
                        "701,Power,Power race,Power rank,1,1,1,\"0,1,2,3,4\",12,\"24,1\",\n"
                        "702,Draws,Draw race,Draw rank,1,1,2,\"0,1,2\",14,\"24,1\",\n"
                        "801,City,City race,City rank,1,2,0,\"0,2\",12,\"24,1\",\n");
    // For a season 1 event, rows 1 to 3 cover the ranks 1, 2-3 and 4-100. Row 4 has the same type
    // but seasons 4 and 9; if it were taken in, the last place would be 500 instead of 100.
    player::LoadCsvText(
        config::RankAwardTable::Instance(),
        "ID,Type,Season,RankMin,RankMax,Award\nint32,RankType,List<int32>,int32,int32,List<int32>\na,b,c,d,e,f\n,,,,,\n"
        "1,12,\"1,3\",1,1,\"24,50\"\n2,12,\"1,3\",2,3,\"24,30\"\n3,12,\"1,3\",4,100,\"24,10\"\n4,12,\"4,9\",1,500,\"24,1\"\n");
    // Rows 31 to 33 have gift type 3 and make up the target page, grouped by DrawLimit; the others
    // fill the gift page. BuyType 1 rows carry a diamond cost, 100 for gift 34 and 0 for gift 35,
    // while BuyType 2 rows are sold through the store row with the same ID.
    player::LoadCsvText(
        config::SevenRankGiftTable::Instance(),
        "ID,RankType,Season,GiftType,Name,DrawLimit,BuyType,Cost,Award,Count\n"
        "int32,RankType,List<int32>,SevenRankGiftType,string,int32,SevenGiftBuyType,List<int32>,List<int32>,int32\n"
        "a,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
        "31,12,\"0,99\",3,Pass a,10,2,,\"24,1\",0\n32,12,\"0,99\",3,Pass b,10,2,,\"24,2\",0\n"
        "33,12,\"0,99\",3,Pass c,50,2,,\"24,3\",0\n34,12,\"0,99\",1,Week gift,0,1,\"1,100\",\"24,4\",1\n"
        "35,12,\"0,99\",2,Free day gift,0,1,\"1,0\",\"24,5\",1\n41,12,\"0,99\",2,Cash gift,0,2,,\"24,6\",0\n"
        "42,12,\"0,99\",2,Video gift,0,2,,\"24,7\",0\n");
    // GoodsID is the gift ID as text. Goods 31 cost nothing and 32 cost 1200, which gives one
    // target both a free and a paid reward. Goods 41 allow one purchase and two adverts, three in
    // all; goods 42 have no price and one advert.
    player::LoadCsvText(
        config::PayStoreTable::Instance(),
        "GoodsID,StoreType,@Name,Price,AdCount,LimitTimes,WxAdUid\nstring,PayStoreType,string,int32,int32,int32,string\n"
        "a,b,c,d,e,f,g\n,,,,,,\n31,28,Pass a,0,0,1,\n32,28,Pass b,1200,0,1,\n41,28,Cash gift,600,2,1,ad-41\n"
        "42,28,Video gift,0,1,-1,ad-42\n");
    // Item 1 is the currency in the gift costs, as in "1,100", and item 24 is the award used
    // throughout the tables.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,GroupType,@Name,Icon\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
                        "1,1,1,Diamond,icon/diamond\n24,1,0,Scroll,icon/scroll\n");
    // Only the four header lines and no data: the table counts as filled in but holds no row.
    player::LoadCsvText(config::BeautyTable::Instance(), "ID,Name\nint32,string\na,b\n,\n");
    bed_.Agent().Get<ActivityData>();
    bed_.Agent().Get<social::RankData>();
    bed_.Agent().Get<commerce::PayInfoData>();
    bed_.Agent().Get<commerce::MonthCardData>();
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(kNow);
  }
  // The tables are singletons and some tests load changed rows halfway through, so they are
  // unloaded here and the next SetUp starts from its own rows.
  void TearDown() override {
    sdk::AdSDK::Instance().videoAd = savedAd_;
    config::ClientParameterTable::TimePayWait = savedPayWait_;
    config::PayStoreTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
    config::ActivityTable::Instance().Unload();
    config::RankAwardTable::Instance().Unload();
    config::SevenRankGiftTable::Instance().Unload();
    config::BeautyTable::Instance().Unload();
  }
  // 701 and 702 of group 1 (702 not joined), 801 of group 2, 901 of group 1 already closed.
  void Events(std::int64_t end701, bool drawn701, int value701 = 20) {
    // 702 is sent ahead of 701, so a sorted tab list cannot come from the order of arrival. An
    // end701 before kNow puts 701 in its results phase, since its ClosedTime is still ahead.
    // value701 is the progress compared with the DrawLimit of the target rows.
    ASSERT_TRUE(
        bed_.Deliver("ActivityNotify", R"({"isInit": true, "infoList": [
        {"ID": 702, "StartTime": 1750000000, "EndTime": 1750300000, "ClosedTime": 1750400000, "IsJoin": false, "IsDraw": false},
        {"ID": 701, "StartTime": 1750000000, "EndTime": )" +
                                           std::to_string(end701) + R"(, "ClosedTime": 1750400000, "IsJoin": true, "IsDraw": )" +
                                           (drawn701 ? "true" : "false") + R"(, "Value": )" + std::to_string(value701) + R"(},
        {"ID": 801, "StartTime": 1750000000, "EndTime": 1750300000, "ClosedTime": 1750400000, "IsJoin": true, "IsDraw": false},
        {"ID": 901, "StartTime": 1740000000, "EndTime": 1740300000, "ClosedTime": 1740400000, "IsJoin": true, "IsDraw": false}]})"));
  }
  // Steps the loop until the open task completes. The result is null if it never does, so callers
  // assert on it before use. The type and the name go together: CitRankDialog needs both given.
  template <class T = Day7RankDialog>
  std::shared_ptr<T> Open(const char* name = "Day7RankDialog") {
    auto task = ui::UIHelper::OpenDialog<T>(name);
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Goes through the tab button as a player would, and the click itself must be accepted, so a
  // page that cannot be tapped fails the test here.
  void Page(Day7RankDialog& d, int page) { EXPECT_TRUE(d.tabList2->GetChildAt(page)->FireClick()); }

  // Null when the item at that index is not a Cell, so callers check before they dereference.
  template <class Cell>
  static Cell* CellOf(platform::GList* list, int index) {
    return dynamic_cast<Cell*>(list->GetItemAt(index));
  }
  // Searches by gift ID because the position changes: a bought-out gift moves to the end. A frame
  // may also hand the list other cells, so fetch the box again after stepping the loop instead of
  // keeping the pointer.
  static Day7RankUnitHuntBox* Box(Day7RankDialog& d, int id) {
    for (int i = 0; i < d.giftList->NumChildren(); ++i) {
      auto* box = dynamic_cast<Day7RankUnitHuntBox*>(d.giftList->GetChildAt(i));
      if (box && box->_giftId == id) return box;
    }
    return nullptr;
  }
  // Three frames give a request set off by the last tap time to go out. The result holds all pay
  // requests of the test so far, so tests look at the last one or compare counts.
  std::vector<pbproto::PayStartRequest> Starts() {
    bed_.Loop().StepFrames(3);
    return bed_.Sent<pbproto::PayStartRequest>("PayStartRequest");
  }

  ActivityTestBed bed_;
  std::shared_ptr<InstantVideoAd> ad_ = std::make_shared<InstantVideoAd>();
  // This and the next field hold the process-wide values replaced in SetUp; TearDown writes them
  // back.
  std::shared_ptr<sdk::VideoAd> savedAd_;
  decltype(config::ClientParameterTable::TimePayWait) savedPayWait_{};
};

TEST_F(Day7RankDialogTest, EachGroupGetsATabPerRunningEventSortedById) {
  Events(1750300000, false);
  auto group1 = Open();
  ASSERT_TRUE(group1);
  // Four events were sent: 801 belongs to group 2 and 901 is closed, which leaves two.
  ASSERT_EQ(group1->_activityInfo.size(), 2u);
  EXPECT_EQ(group1->_activityInfo[0].ID, 701);
  EXPECT_EQ(group1->_activityInfo[1].ID, 702);
  EXPECT_EQ(group1->tabList->NumItems(), 2);
  EXPECT_EQ(dynamic_cast<platform::GButton*>(group1->tabList->GetItemAt(0))->Title(), "Power");
  EXPECT_EQ(group1->_page->SelectedIndex(), 1) << "the first event's layout";
  auto group2 = Open<CitRankDialog>("CitRankDialog");
  ASSERT_TRUE(group2);
  ASSERT_EQ(group2->_activityInfo.size(), 1u);
  EXPECT_EQ(group2->_activityInfo[0].ID, 801);
  // Opening asks for the first event's ranking.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::RankRequest>("RankRequest").empty(); }));
  // Requests are kept in sending order, so the first one comes from the group 1 screen, opened
  // before group 2.
  EXPECT_EQ(bed_.Sent<pbproto::RankRequest>("RankRequest")[0].rankType, pbproto::RankType::RankSevenForce);
}

TEST_F(Day7RankDialogTest, TheRankingFillsThePodiumAndAnUnrankedOwnRowShowsTheLastPlacePlus) {
  Events(1750300000, false);
  auto d = Open();
  ASSERT_TRUE(d);
  // The ranking arrives from the server after the screen has opened, so the labels are checked
  // only once its three entries are in.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_list.size() == 3; }));
  // The highest RankMax among the season 1 rows, from the row for ranks 4 to 100. The own row has
  // no rank and therefore shows this number with a plus.
  EXPECT_EQ(d->_RankMax, 100);
  EXPECT_EQ(d->self->_rankNum->Text(), "100+");
  EXPECT_EQ(d->_playerInfos[0]->_name->Text(), "Bea");
  EXPECT_EQ(d->_playerInfos[0]->_serviceName->Text(), "S3");
  // The expected text is built with the same formatting helper as the screen, so the test pins the
  // score 8000 and the "power {0}" template but not the number format.
  EXPECT_EQ(d->_playerInfos[1]->_num->Text(),
            "power " + social::RankHelper::GetContentByType(pbproto::RankType::RankSevenForce, 8000));
  EXPECT_EQ(d->_playerInfos[2]->_name->Text(), "Eve");
  // Page 0 is a filled place and page 1 an empty one, as the draw event's tab shows further down.
  for (const auto& figure : d->_playerInfos) EXPECT_EQ(figure->_isEmpty->SelectedIndex(), 0);
  EXPECT_EQ(d->ranklist->NumItems(), 3);
  // Each podium place's button opens its own player's profile.
  for (std::size_t i = 0; i < std::size(d->_playerInfos); ++i) {
    d->_playerInfos[i]->_infoBtn->FireClick();
    bed_.Loop().StepFrames(2);
    const auto asked = bed_.Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest");
    // The record of sent requests grows over the loop, so after the click on place i there must be
    // i + 1 of them, the newest last.
    ASSERT_EQ(asked.size(), i + 1);
    EXPECT_EQ(asked.back().PlayerUid, d->_list[i].PlayerUid);
  }
  EXPECT_EQ(dynamic_cast<Day7RankItem*>(d->ranklist->GetItemAt(0))->_rankNum->Text(), "1");
  EXPECT_EQ(d->_empty->SelectedIndex(), 0);

  // The draw event's tab: not joined yet, so the join goes out; its ranking is empty.
  d->ClickTab(1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::ActivityRequest>("ActivityRequest").empty(); }));
  EXPECT_EQ(bed_.Sent<pbproto::ActivityRequest>("ActivityRequest")[0].ID, 702);
  EXPECT_EQ(bed_.Sent<pbproto::ActivityRequest>("ActivityRequest")[0].reqType, pbproto::ActivityRequestType::ActivityRequestJoin);
  // Both conditions are needed: the list must have lost the three entries of the power ranking,
  // and the rank type must already be that of the new tab.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_list.empty() && d->_rankType == pbproto::RankType::RankSevenDraw; }));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->_empty->SelectedIndex(), 1);
  EXPECT_EQ(d->_page->SelectedIndex(), 2);
  for (const auto& figure : d->_playerInfos) EXPECT_EQ(figure->_isEmpty->SelectedIndex(), 1);
  EXPECT_EQ(d->self->_rankNum->Text(), "0+") << "no reward row of the draw ranking: the last place is unknown";
}

TEST_F(Day7RankDialogTest, TheResultsPhaseRewardPageClaimsUntilTheServerMarksTheRewardTaken) {
  // 701 ended ten seconds ago but closes only at 1750400000, so the event is over while its
  // rewards can still be claimed.
  Events(kNow - 10, false);
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_list.size() == 3; }));
  EXPECT_EQ(d->self->_state->SelectedIndex(), 0) << "the ranking page shows no claim";
  Page(*d, Day7RankDialog::kPageAward);
  // Three award rows match the event. The fourth entry is added behind them, from rank 100 on, and
  // carries the event's own award of item 24, count 1.
  ASSERT_EQ(d->_awardlist.size(), 4u);
  EXPECT_EQ(d->_awardlist[3].RankMin, 100);
  EXPECT_EQ(d->_awardlist[3].Award, (std::vector<std::int32_t>{24, 1}));
  auto* third = dynamic_cast<clan::ClanRankAward*>(d->awardlist->GetItemAt(2));
  auto* fourth = dynamic_cast<clan::ClanRankAward*>(d->awardlist->GetItemAt(3));
  ASSERT_TRUE(third && fourth);
  EXPECT_EQ(third->_rank->Text(), "4-100");
  // Page 3 is the plain range text, here "4-100"; the added last entry uses page 0 instead.
  EXPECT_EQ(third->_state->SelectedIndex(), 3);
  EXPECT_EQ(fourth->_state->SelectedIndex(), 0);
  // The own row's state is 0 without a claim, 1 when the reward can be claimed and 2 once it is
  // taken.
  EXPECT_EQ(d->self->_state->SelectedIndex(), 1);
  // rfind with position 0 tests only the start of the text, so the remaining time after the
  // "results " prefix is left open.
  EXPECT_EQ(d->time->Content()->Text().rfind("results ", 0), 0u) << d->time->Content()->Text();
  // The target and gift pages are gone once the contest has ended.
  EXPECT_FALSE(d->tabList2->GetChildAt(Day7RankDialog::kPageTarget)->Visible());
  EXPECT_TRUE(d->tabList2->GetChildAt(Day7RankDialog::kPageAward)->Visible());
  d->self->_getBtn->FireClick();
  // The tap alone does not end this wait. The state reaches 2 when the server has marked the
  // reward as drawn, which the loop needs some steps for.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->self->_state->SelectedIndex() == 2; }));
  EXPECT_EQ(bed_.Sent<pbproto::ActivityRequest>("ActivityRequest").back().reqType,
            pbproto::ActivityRequestType::ActivityRequestDraw);
  Page(*d, Day7RankDialog::kPageQuest);
  EXPECT_EQ(d->self->_state->SelectedIndex(), 0) << "other pages show no claim";
}

TEST_F(Day7RankDialogTest, TheCountdownTakesTheDayFormatFromOneDayLeft) {
  struct Case {
    std::int64_t left;
    bool dayFormat;
  };
  // Exactly 86400 seconds left still counts as a day and uses the day format. One second less is
  // 23 * 3600 + 59 * 60 + 59 = 86399, shown as 23:59:59.
  for (const Case& c : std::vector<Case>{{86400, true}, {86399, false}}) {
    Events(kNow + c.left, false);
    auto d = Open();
    ASSERT_TRUE(d);
    Page(*d, Day7RankDialog::kPageRank);
    const std::string text = d->time->Content()->Text();
    EXPECT_EQ(text.find("天") != std::string::npos, c.dayFormat) << c.left << ": " << text;
    if (!c.dayFormat) {
      EXPECT_EQ(text, "23:59:59");
    }
    // The screen is closed and a frame stepped, so the second case opens it anew with its own end
    // time.
    d->Close();
    bed_.Loop().StepFrames(1);
  }
}

TEST_F(Day7RankDialogTest, TargetRowsGroupByDrawLimitAndTheFirstUnreachedIsCurrent) {
  Events(1750300000, false, 20);
  auto d = Open();
  ASSERT_TRUE(d);
  Page(*d, Day7RankDialog::kPageTarget);
  // The three pass rows have draw limits 10, 10 and 50, which gives two keys with two rows and one
  // row.
  EXPECT_EQ(d->targetKeyList, (std::vector<std::int32_t>{10, 50}));
  EXPECT_EQ(d->TargetDic[10].size(), 2u);
  EXPECT_EQ(d->TargetDic[50].size(), 1u);
  EXPECT_EQ(d->targetList->NumItems(), 2);
  // With a value of 20 the target 10 is reached and 50 is not, so index 1 is the current one.
  EXPECT_EQ(d->CurTagetIndex, 1);
  Page(*d, Day7RankDialog::kPageGift);
  std::vector<std::int32_t> ids = d->GiftList;
  // The pass rows 31 to 33 are left out and the rest stand in ID order.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{34, 35, 41, 42}));
  // A bought-out gift moves behind the others.
  ASSERT_TRUE(bed_.Deliver("SevenRankGiftNotify", R"({"isInit": true, "infoList": [{"ID": 34, "Count": 1}]})"));
  bed_.Loop().StepFrames(1);
  ids = d->GiftList;
  EXPECT_EQ(ids, (std::vector<std::int32_t>{35, 41, 42, 34}));
}

// A bought count at the int's minimum from the server: the gift's count text is worked out in
// 64 bits (it overflowed the int) and the gift stays on sale.
TEST_F(Day7RankDialogTest, AGiftsBoughtCountAtTheIntsEndStillShowsItsAllowance) {
  Events(1750300000, false);
  // The allowance left is 1 - (-2147483648) = 2147483649, two more than a 32-bit int can hold.
  ASSERT_TRUE(bed_.Deliver("SevenRankGiftNotify", R"({"isInit": true, "infoList": [{"ID": 34, "Count": -2147483648}]})"));
  auto d = Open();
  ASSERT_TRUE(d);
  Page(*d, Day7RankDialog::kPageGift);
  Day7RankUnitHuntBox* box = Box(*d, 34);
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->_costNum->Text().empty());
  EXPECT_EQ(box->_sold->SelectedIndex(), 0);
}

TEST_F(Day7RankDialogTest, AClosedGroupClosesTheScreen) {
  Events(1750300000, false);
  auto d = Open();
  ASSERT_TRUE(d);
  // This is exactly the ClosedTime of both events in group 1, so the test also fixes that an event
  // no longer runs in its closing second.
  bed_.SetNow(1750400000);
  // The message carries no event, so the group is empty through the moved clock alone.
  ASSERT_TRUE(bed_.Deliver("ActivityNotify", R"({"isInit": false, "infoList": []})"));
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("Day7RankDialog"));
}

// ---- target passes and gift boxes ----

TEST_F(Day7RankDialogTest, ATargetReachedExactlyIsCollectedByItsGoodsAndItsPaidRewardIsOnSale) {
  // The value equals the first draw limit of 10, which must already count as reached, while 50
  // stays out of reach.
  Events(1750300000, false, 10);
  auto d = Open();
  ASSERT_TRUE(d);
  Page(*d, Day7RankDialog::kPageTarget);
  auto* reached = CellOf<Day7RankTargetItem>(d->targetList, 0);
  auto* below = CellOf<Day7RankTargetItem>(d->targetList, 1);
  ASSERT_TRUE(reached && below);
  EXPECT_TRUE(reached->isFinish);
  EXPECT_EQ(reached->_state->SelectedIndex(), 0);
  // The free reward is goods 31 with price 0, and the buy button beside it sells goods 32 for
  // 1200, so one target row stands for two separate purchases.
  EXPECT_EQ(reached->_item1->_state->SelectedIndex(), 1) << "collectable";
  EXPECT_FALSE(reached->_buyBtn->Content()->Grayed());
  EXPECT_EQ(reached->_buyBtn->Content()->Title(), widget::CashPriceText(1200));
  EXPECT_EQ(reached->_limit->Text(), "1 of 1");
  EXPECT_EQ(reached->_giftlist->NumItems(), 1);
  EXPECT_EQ(reached->_pro2->_text->Text(), player::UITextHelper::GetMoney(10));
  EXPECT_FALSE(below->isFinish);
  EXPECT_EQ(below->_state->SelectedIndex(), 1);
  EXPECT_EQ(below->_value->Text(), player::UITextHelper::GetMoney(10));
  EXPECT_TRUE(d->CurTagetIndex == 1 && below->_isCurIndex);

  // Collecting is the goods' purchase; the pushed count marks it collected in that frame.
  EXPECT_TRUE(reached->_item1->Content()->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return reached->_item1->_state->SelectedIndex() == 2; }));
  const auto sent = Starts();
  // Exactly one request proves that collecting the free reward does not also buy the paid one.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].goodsID, "31");
  EXPECT_EQ(sent[0].payType, pbproto::PayType::PayDefault);
}

TEST_F(Day7RankDialogTest, ABuyBelowTheTargetTellsTheLockAndBuysNothing) {
  Events(1750300000, false, 5);
  auto d = Open();
  ASSERT_TRUE(d);
  Page(*d, Day7RankDialog::kPageTarget);
  auto* pass = CellOf<Day7RankTargetItem>(d->targetList, 0);
  ASSERT_TRUE(pass);
  // The button looks disabled but still takes the click, which is what lets the screen answer with
  // the lock tip instead of staying silent.
  EXPECT_TRUE(pass->_buyBtn->Content()->Grayed());
  EXPECT_EQ(pass->_item1->_state->SelectedIndex(), 0);
  pass->_buyBtn->Content()->FireClick();
  EXPECT_TRUE(Starts().empty());
  EXPECT_EQ(item::RecordingTipDialog::Texts(), std::vector<std::string>{"GiftLockDesc"});
}

TEST_F(Day7RankDialogTest, ACashGiftIsBoughtThenTakenByAdvertsUntilItsAllowanceIsUsed) {
  Events(1750300000, false);
  auto d = Open();
  ASSERT_TRUE(d);
  Page(*d, Day7RankDialog::kPageGift);
  Day7RankUnitHuntBox* box = Box(*d, 41);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->_adState->SelectedIndex(), 0);
  // The allowance adds the one purchase and the two adverts of store row 41, hence three.
  EXPECT_EQ(box->_costNum->Text(), "today 3/3");
  EXPECT_EQ(box->_btnBuy->Content()->Title(), widget::CashPriceText(600));
  box->_btnBuy->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Box(*d, 41)->_adState->SelectedIndex() == 1; }));
  // The box is looked up again because the redraw after the purchase may have moved the gift to
  // another cell.
  box = Box(*d, 41);
  EXPECT_EQ(box->_costNum->Text(), "today 2/3");
  EXPECT_EQ(box->_sold->SelectedIndex(), 0);
  EXPECT_EQ(Starts().back().payType, pbproto::PayType::PayDefault);

  // The next taps watch a video each, whose reward is the advert purchase.
  box->_btnAd->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Box(*d, 41)->_costNum->Text() == "today 1/3"; }));
  EXPECT_EQ(ad_->shows, 1);
  EXPECT_EQ(Starts().back().payType, pbproto::PayType::PayAd);
  Box(*d, 41)->_btnAd->FireClick();
  // The second advert brings the count from 1 to 0, and the box turns to sold.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Box(*d, 41)->_sold->SelectedIndex() == 1; }));
  const std::size_t starts = Starts().size();
  Box(*d, 41)->_btnAd->FireClick();
  EXPECT_EQ(Starts().size(), starts) << "every advert used: nothing";
  EXPECT_EQ(ad_->shows, 2);
}

TEST_F(Day7RankDialogTest, AMonthCardHolderTakesAnAdvertsOnlyGiftWithoutAVideo) {
  ASSERT_TRUE(bed_.Deliver("MonthCardNotify",
                           R"({"isInit": true, "infoList": [{"ID": 2, "ExpireDay": 1, "ExpireTime": 0, "IsDraw": false}]})"));
  // The one paid purchase of goods 41 is already used, so its box is at the advert stage, where
  // the month card makes a difference.
  ASSERT_TRUE(bed_.Deliver("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "41", "Count": 1, "ADCount": 0}]})"));
  Events(1750300000, false);
  auto d = Open();
  ASSERT_TRUE(d);
  Page(*d, Day7RankDialog::kPageGift);
  EXPECT_EQ(Box(*d, 41)->_adState->SelectedIndex(), 2) << "free without video for a month-card holder";
  Day7RankUnitHuntBox* video = Box(*d, 42);
  ASSERT_TRUE(video);
  // Goods 42 have no price, only an advert, so the card turns the button into a free one.
  EXPECT_EQ(video->_btnBuy->Content()->Title(), "Free");
  video->_btnBuy->Content()->FireClick();
  const auto sent = Starts();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].goodsID, "42");
  EXPECT_EQ(sent[0].payType, pbproto::PayType::PayAd) << "adverts only: never a money purchase";
  EXPECT_EQ(ad_->shows, 0);
}

TEST_F(Day7RankDialogTest, AFreeDiamondGiftStillAsksBeforeItsRequestAndTheDailyLimitText) {
  Events(1750300000, false);
  auto d = Open();
  ASSERT_TRUE(d);
  Page(*d, Day7RankDialog::kPageGift);
  Day7RankUnitHuntBox* free = Box(*d, 35);
  ASSERT_TRUE(free);
  EXPECT_EQ(free->_btnBuy->Content()->Title(), "Free");
  EXPECT_EQ(free->_btnBuy->redDot->SelectedIndex(), 1);
  EXPECT_EQ(free->_costNum->Text(), "today 1/1");
  EXPECT_EQ(Box(*d, 34)->_costNum->Text(), "1 of 1");
  EXPECT_EQ(Box(*d, 34)->_btnBuy->Content()->Title(), "100");
  EXPECT_EQ(Box(*d, 34)->_btnBuy->Content()->GetController("state")->SelectedIndex(), 1) << "short of diamonds";
  free->_btnBuy->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return static_cast<bool>(ConfirmBox::Ok()); }));
  // Checked while the box is open: even at a cost of 0, nothing may be sent before the player
  // confirms.
  EXPECT_TRUE(bed_.Sent<pbproto::SevenRankGiftRequest>("SevenRankGiftRequest").empty());
  EXPECT_NE(ConfirmBox::Content().find("Free day gift"), std::string::npos) << ConfirmBox::Content();
  // The first pair of parentheses fetches the kept action, the second runs it.
  ConfirmBox::Ok()();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Box(*d, 35) && Box(*d, 35)->_sold->SelectedIndex() == 1; }));
  ASSERT_EQ(bed_.Sent<pbproto::SevenRankGiftRequest>("SevenRankGiftRequest").size(), 1u);
  EXPECT_EQ(bed_.Sent<pbproto::SevenRankGiftRequest>("SevenRankGiftRequest")[0].ID, 35);
  // Gift 35 allows one purchase a day, now used, so another tap only brings the tip.
  Box(*d, 35)->_btnBuy->Content()->FireClick();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(item::RecordingTipDialog::Texts(), std::vector<std::string>{"NoEnoughBuyNum"});
}

// The gift and store tables loaded again between the drawing of the gift boxes and a tap: the tap
// acts on the rows of the new load (the free gift renamed, the cash gift's store row gone).
TEST_F(Day7RankDialogTest, AGiftBoxTapAfterAReloadReadsTheNewRows) {
  Events(1750300000, false);
  auto d = Open();
  ASSERT_TRUE(d);
  Page(*d, Day7RankDialog::kPageGift);
  ASSERT_TRUE(Box(*d, 35) && Box(*d, 41));
  // Only rows 35 and 41 remain, and 35 has a new name, so the confirmation text shows whether the
  // tap read the old row or the new one.
  player::LoadCsvText(config::SevenRankGiftTable::Instance(),
                      "ID,RankType,Season,GiftType,Name,DrawLimit,BuyType,Cost,Award,Count\n"
                      "int32,RankType,List<int32>,SevenRankGiftType,string,int32,SevenGiftBuyType,List<int32>,List<int32>,int32\n"
                      "a,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                      "35,12,\"0,99\",2,Renamed day gift,0,1,\"1,0\",\"24,5\",1\n41,12,\"0,99\",2,Cash gift,0,2,,\"24,6\",0\n");
  // Goods 41 are gone here while gift row 41 still exists, so its tap finds a gift but nothing to
  // sell.
  player::LoadCsvText(
      config::PayStoreTable::Instance(),
      "GoodsID,StoreType,@Name,Price,AdCount,LimitTimes,WxAdUid\nstring,PayStoreType,string,int32,int32,int32,string\n"
      "a,b,c,d,e,f,g\n,,,,,,\n42,28,Video gift,0,1,-1,ad-42\n");
  // The taps come before the next frame, which redraws the list; the boxes are found again before
  // each, as a frame may give the list other cells.
  Box(*d, 35)->_btnBuy->Content()->FireClick();
  Box(*d, 41)->_btnBuy->Content()->FireClick();
  // This box comes from the tap on gift 35. Gift 41 is paid through the store and must leave no
  // pay request.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return static_cast<bool>(ConfirmBox::Ok()); }));
  EXPECT_NE(ConfirmBox::Content().find("Renamed day gift"), std::string::npos) << ConfirmBox::Content();
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Starts().empty()) << "no store row any more: nothing to pay";
}

// The gift table loaded again without the pass's bought row, before the next frame: the pass's buy
// tap finds no row and buys nothing.
TEST_F(Day7RankDialogTest, ATargetPassTapAfterAReloadWithoutItsRowBuysNothing) {
  // The value of 10 reaches the target, so the lock cannot be the reason that nothing is bought.
  Events(1750300000, false, 10);
  auto d = Open();
  ASSERT_TRUE(d);
  Page(*d, Day7RankDialog::kPageTarget);
  ASSERT_TRUE(CellOf<Day7RankTargetItem>(d->targetList, 0) && CellOf<Day7RankTargetItem>(d->targetList, 0)->isFinish);
  // Row 32, the one behind the buy button, is missing, while its store row is still loaded. The
  // tap must therefore stop at the gift row.
  player::LoadCsvText(config::SevenRankGiftTable::Instance(),
                      "ID,RankType,Season,GiftType,Name,DrawLimit,BuyType,Cost,Award,Count\n"
                      "int32,RankType,List<int32>,SevenRankGiftType,string,int32,SevenGiftBuyType,List<int32>,List<int32>,int32\n"
                      "a,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                      "31,12,\"0,99\",3,Pass a,10,2,,\"24,1\",0\n33,12,\"0,99\",3,Pass c,50,2,,\"24,3\",0\n");
  CellOf<Day7RankTargetItem>(d->targetList, 0)->_buyBtn->Content()->FireClick();
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Starts().empty());
}

}  // namespace day7_rank_test
}  // namespace activity
