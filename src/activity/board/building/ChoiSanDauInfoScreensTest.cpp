// The building board's pop-up screens on the activity test bed against the local game server,
// opened by row name as the main screen opens them: the details of a building on the board and of
// a shop offer with the sale behind its confirmation, the handbook's rows and unlock dates, and
// quick build with and without a card and closing by itself when the construction ends, and the
// settlement of the rounds not seen yet.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/board/building/ActChoiSanDetailsDialog.h"
#include "activity/board/building/ActChoiSanHandbookDialog.h"
#include "activity/board/building/ActChoiSanQuickBuildDialog.h"
#include "activity/board/building/ActChoiSanSettlementDialog.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "activity/board/building/ChoiSanDauInfoScreens.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/RecordingMsgBox.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityWealthBuildingTable.h"
#include "config/ActivityWealthRoundTable.h"
#include "config/ItemTable.h"
#include "item/ItemHelper.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/TimeFields.h"

namespace activity {
namespace choisandau_info_screens_test {

// 1 March 2027 02:00 UTC: 1 March in the server zone both at +8 hours and at UTC.
constexpr std::int64_t kStart = 1803866400;
constexpr std::int32_t kSeason = 41;
constexpr const char* kRows[] = {"ActChoiSanDetailsDialog", "ActChoiSanHandbookDialog", "ActChoiSanQuickBuildDialog",
                                 "ActChoiSanSettlementDialog", "MsgDialog"};

using ConfirmBox = RecordingMsgBox;  // the sale confirmation

class ChoiSanDauInfoScreensTest : public ::testing::Test {
 protected:
  ChoiSanDauInfoScreensTest() : bed_({"testdata/server/activity.json", "testdata/server/buildingboard.json"}) {}
  void SetUp() override {
    for (const char* name : kRows) ui::UIHelper::CloseDialog(name, true);  // left open by an earlier test
    RegisterChoiSanDauInfoComponents();
    std::vector<ui::DialogType> types = ChoiSanDauInfoTypes();
    types.push_back(ui::MakeDialogType<ConfirmBox>("MsgDialog"));
    bed_.Home().UseDialogs(std::move(types));
    for (const char* name : kRows) {
      if (std::string(name) == "MsgDialog") continue;
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {"Activity1017_ChoiSanDauInfo", "Activity1017_ChoiSanDau"};
      row.Component = name;
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1017_ChoiSanDau.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1017_ChoiSanDauInfo.json"));
    ConfirmBox::Clear();
    player::PlayerTestBed::LoadTexts("AutoBattleSeconds,{0} s\nDiamondReturnDate,{0}/{1}\nChoiSanDauTitle,Day {0} round {1}\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n"
                        "5001,1,ui://Icons/coin\n5002,1,ui://Icons/point\n6001,1,ui://Icons/card\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1017,3\n");
    // Kind 7 (three levels) unlocks on day 3, kind 8 (one level) at once; rows of kind 7 are not
    // all together, so the handbook groups them by kind in order of first appearance.
    bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityWealthBuildingTable,
                      "ID,BuildingID,Name,Desc,Icon,UnlockDay,Level,BuyScore,Sold,Produce,Add,Add2,TurnRate,BuildTime\n"
                      "int32,int32,string,string,string,int32,int32,List<int32>,List<int32>,int32,float,float,float,int32\n"
                      "a,b,c,d,e,f,g,h,i,j,k,l,m,n\n,,,,,,,,,,,,,\n"
                      "1,7,Hut,A small hut,ui://Icons/hut,3,1,\"5001,40\",\"5001,30\",10,0.2,0.1,0.5,60\n"
                      "2,7,Hut,A small hut,ui://Icons/hut2,3,2,\"5001,80\",\"5001,60\",20,0,0,0,120\n"
                      "3,8,Mill,Grinds,ui://Icons/mill,1,1,\"5001,25\",\"5001,15\",50,0,0,0,30\n"
                      "4,7,Hut,A small hut,ui://Icons/hut3,3,3,\"5001,160\",\"5001,120\",40,0,0,0,240\n");
    bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityWealthRoundTable,
                      "Day,Round,RoundTime,Award\nint32,int32,int32,string\na,b,c,d\n,,,\n1,1,10,\"5001,2\"\n");
    bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityParameterTable,
                      "sName,sValue\nstring,string\na,b\n,\nChoiSanScoreItem,5002\nChoiSanQuickCardId,6001\n"
                      "ChoiSanDauTitle1,Rounds\nChoiSanDauTitle2,Income\nChoiSanDauTitle3,Price\n"
                      "ChoiSanDauSoldDesc,Sell {0} for {1}?\nChoiSanDauMaxSoldDesc,{0} is at its best. Sell?\n");
    bed_.Agent().Get<ChoiSanDauData>();
    ASSERT_TRUE(bed_.LogIn());
    ActivityTemplateData::ActivitySeasonId = kSeason;
    bed_.SetNow(kStart + 3600);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = kSeason,
                                   .ActivityID = 1017,
                                   .Turn = 3,
                                   .StartTime = static_cast<std::uint32_t>(kStart),
                                   .EndTime = static_cast<std::uint32_t>(kStart + 7 * 86400),
                                   .ClosedTime = static_cast<std::uint32_t>(kStart + 8 * 86400)}},
                                 true));
  }
  void TearDown() override {
    for (const char* name : kRows) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    ChoiSanDauHelper::MainCells = nullptr;
    net::ServerTimeHelper::SerTzong = 0;
    ActivityTemplateData::ActivitySeasonId = -1;
    player::PlayerTestBed::LoadTexts();
    config::ItemTable::Instance().Unload();
  }

  // The board as the server pushes it: (position, kind, level, end of construction, rounds).
  void Board(const std::vector<std::array<std::int64_t, 5>>& cells) {
    std::string list;
    for (const auto& c : cells) {
      list += std::string(list.empty() ? "" : ", ") + R"({"Pos": )" + std::to_string(c[0]) + R"(, "ID": )" +
              std::to_string(c[1]) + R"(, "Level": )" + std::to_string(c[2]) + R"(, "EndTime": )" + std::to_string(c[3]) +
              R"(, "Round": )" + std::to_string(c[4]) + "}";
    }
    ASSERT_TRUE(bed_.Deliver("WealthBuildingNotify", R"({"isInit": true, "delList": [], "infoList": [)" + list + "]}"));
  }
  void HoldCards(long long n) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "q", "ItemID": 6001, "Num": )" +
                                               std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  static const config::ActivityWealthBuilding* Level(std::int32_t kind, std::int32_t level) {
    std::int32_t max = 0;
    return ChoiSanDauHelper::GetBuildTable(ActParam(kSeason), kind, level, max);
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(ActParam(kSeason, 2)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  std::vector<pbproto::WealthRequest> Requests() { return bed_.Sent<pbproto::WealthRequest>("WealthRequest"); }
  static platform::GComponent* Row(platform::GList* list, int i) {
    return dynamic_cast<platform::GComponent*>(list->GetChildAt(i));
  }
  static std::string Text(platform::GComponent* row, const char* child) {
    auto* t = dynamic_cast<platform::GTextField*>(row->GetChild(child));
    return t ? t->Text() : "<none>";
  }
  static void Tap(platform::GObject* o) { ui::testkit::Tap(o); }

  ActivityTestBed bed_;
};

// On the board: the rounds stood, the income with the neighbours' bonus and the sale price; in the
// shop the same row shows rounds 0 and no bonus, and the sell button does nothing there.
TEST_F(ChoiSanDauInfoScreensTest, TheDetailsShowABoardBuildingsBonusAndAShopOfferWithoutOne) {
  Board({{10001, 7, 1, 0, 2}, {1, 7, 1, 0, 0}});
  // The main screen's board: a finished hut above the hut (its factors 0.2 and 0.1 count).
  ChoiSanDauHelper::MainCells = [](std::int32_t pos) { return pos == 1 ? Level(7, 1) : nullptr; };
  auto details = Open<ActChoiSanDetailsDialog>("ActChoiSanDetailsDialog");
  ASSERT_TRUE(details);
  details->ShowBuildingInfo(*ChoiSanDauHelper::Data()->GetBuildInfo(10001), Level(7, 1));
  EXPECT_EQ(details->_state->SelectedIndex(), 0);
  EXPECT_EQ(details->_name->Text(), "HutLv.1");
  EXPECT_EQ(details->_desc->Text(), "A small hut");
  EXPECT_EQ(details->_spine->Url(), "ui://Icons/hut");
  ASSERT_EQ(details->_list->NumItems(), 3);
  // 10 + 0.5 × (10 × 2) + (0.2 + 0.1) × 10 = 23: a bonus of 13.
  struct Want {
    const char* title;
    const char* num;
    const char* iconNum;
    int state;
    const char* icon;
  };
  const Want board[] = {
      {"Rounds", "2", "", 0, ""}, {"Income", "10", "+13", 1, "ui://Icons/point"}, {"Price", "30", "", 0, "ui://Icons/coin"}};
  for (int i = 0; i < 3; ++i) {
    platform::GComponent* row = Row(details->_list, i);
    EXPECT_EQ(Text(row, "title"), board[i].title);
    EXPECT_EQ(Text(row, "NumAdd"), board[i].num) << i;
    EXPECT_EQ(Text(row, "iconNum"), board[i].iconNum) << i;
    EXPECT_EQ(row->GetController("state")->SelectedIndex(), board[i].state) << i;
    EXPECT_EQ(dynamic_cast<platform::GLoader*>(row->GetChild("icon"))->Url(), board[i].icon) << i;
  }

  pbproto::WealthBuildingBuyInfo offer;
  offer.ID = 1;
  offer.Index = 2;
  details->ShowShopInfo(offer, Level(7, 1));
  EXPECT_EQ(details->_state->SelectedIndex(), 1);
  EXPECT_EQ(Text(Row(details->_list, 0), "NumAdd"), "0");
  EXPECT_EQ(Text(Row(details->_list, 1), "NumAdd"), "10");
  EXPECT_EQ(Text(Row(details->_list, 1), "iconNum"), "");
  EXPECT_EQ(Row(details->_list, 1)->GetController("state")->SelectedIndex(), 0);
  EXPECT_EQ(Text(Row(details->_list, 2), "NumAdd"), "30");
  Tap(details->_soldBtn);
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("MsgDialog"));
  EXPECT_TRUE(Requests().empty());
}

// Below the top level the confirmation names the level and the price; at the top level it shows
// the top-level text. OK sells the building (the server's push empties its cell) and closes.
TEST_F(ChoiSanDauInfoScreensTest, SellingConfirmsWithThePriceOrTheTopLevelTextAndSendsTheSale) {
  struct Case {
    std::int32_t level;
    std::string content;
    std::int32_t rowId;
  };
  const item::ItemHelper::NeedItems price = {{5001, 60}};
  const Case cases[] = {{2, "Sell HutLv.2 for " + item::ItemHelper::CalCostItemRictText(price) + "?", 2},
                        {3, "Hut is at its best. Sell?", 4}};
  for (const Case& c : cases) {
    Board({{10001, 7, c.level, 0, 0}});
    auto details = Open<ActChoiSanDetailsDialog>("ActChoiSanDetailsDialog");
    ASSERT_TRUE(details);
    details->ShowBuildingInfo(*ChoiSanDauHelper::Data()->GetBuildInfo(10001), Level(7, c.level));
    const std::size_t before = Requests().size();
    Tap(details->_soldBtn);
    ASSERT_TRUE(bed_.Loop().StepUntil([] { return ConfirmBox::onOk != nullptr; }));
    ASSERT_FALSE(ConfirmBox::contents.empty());
    EXPECT_EQ(ConfirmBox::contents.back(), c.content);
    EXPECT_EQ(Requests().size(), before) << "nothing is sold before OK";
    ConfirmBox::onOk();
    ASSERT_TRUE(bed_.Loop().StepUntil([] { return ChoiSanDauHelper::Data()->GetBuildInfo(10001) == nullptr; }));
    ASSERT_EQ(Requests().size(), before + 1);
    const pbproto::WealthRequest sold = Requests().back();
    EXPECT_EQ(sold.ReqType, pbproto::WealthReqType::WealthReqSold);
    EXPECT_EQ(sold.ActivityID, 1017);
    EXPECT_EQ(sold.Turn, 3);
    EXPECT_EQ(sold.Param1(), c.rowId);
    EXPECT_EQ(sold.ToPos(), 10001);
    bed_.Loop().StepFrames(2);
    EXPECT_FALSE(ui::UIHelper::ContainsDialog("ActChoiSanDetailsDialog"));
    ui::UIHelper::CloseDialog("MsgDialog", true);
    ConfirmBox::onOk = nullptr;
    bed_.Loop().StepFrames(2);
  }
}

// One row per kind in order of first appearance, the level-1 price and build time, every level's
// income (one level: no slash) and the lock by day; the unlock date follows the server zone.
TEST_F(ChoiSanDauInfoScreensTest, TheHandbookListsEachKindWithItsIncomesLockAndUnlockDate) {
  struct Zone {
    int offset;
    const char* date;
  };
  for (const Zone z : {Zone{28800, "Unlocks 3/3"}, Zone{0, "Unlocks 3/4"}}) {
    net::ServerTimeHelper::SerTzong = z.offset;
    auto book = Open<ActChoiSanHandbookDialog>("ActChoiSanHandbookDialog");
    ASSERT_TRUE(book);
    EXPECT_EQ(book->CurrentDay, 1);
    EXPECT_EQ(book->keyList, (std::vector<std::int32_t>{7, 8}));
    ASSERT_EQ(book->_list->NumItems(), 2);
    auto* hut = dynamic_cast<ChoiSanDauHandbookItem*>(book->_list->GetChildAt(0));
    auto* mill = dynamic_cast<ChoiSanDauHandbookItem*>(book->_list->GetChildAt(1));
    ASSERT_TRUE(hut && mill);
    EXPECT_EQ(hut->_name->Text(), "Hut");
    EXPECT_EQ(hut->_desc->Text(), "A small hut");
    EXPECT_EQ(hut->_spine->Url(), "ui://Icons/hut");
    EXPECT_EQ(hut->_buyicon->Url(), "ui://Icons/coin");
    EXPECT_EQ(hut->_buynum->Text(), "40");
    EXPECT_EQ(hut->_time->Text(), "60 s");
    EXPECT_EQ(hut->_produce->Text(), "10/20/40");
    EXPECT_EQ(hut->_state->SelectedIndex(), 1) << "day 1 is before its day 3";
    EXPECT_EQ(hut->_unlockTime->Text(), z.date) << z.offset;
    EXPECT_EQ(mill->_produce->Text(), "50");
    EXPECT_EQ(mill->_state->SelectedIndex(), 0);
    ui::UIHelper::CloseDialog("ActChoiSanHandbookDialog", true);
    bed_.Loop().StepFrames(2);
  }
}

// Without a card nothing is sent and the screen stays; with one the speed-up goes out, the screen
// closes and the server's push finishes the building.
TEST_F(ChoiSanDauInfoScreensTest, QuickBuildNeedsACardAndSendsTheSpeedUp) {
  Board({{20002, 7, 1, kStart + 7200, 0}});
  HoldCards(0);
  auto quick = Open<ActChoiSanQuickBuildDialog>("ActChoiSanQuickBuildDialog");
  ASSERT_TRUE(quick);
  quick->ShowBuildingInfo(*ChoiSanDauHelper::Data()->GetBuildInfo(20002), Level(7, 1));
  EXPECT_EQ(quick->_name->Text(), "HutLv.1");
  EXPECT_EQ(quick->_spine->Url(), "ui://Icons/hut");
  ASSERT_TRUE(quick->_item && quick->_item->num);
  EXPECT_EQ(quick->_item->num->Text(), "0") << "the cards owned";
  Tap(quick->_enterBtn);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ActChoiSanQuickBuildDialog"));

  HoldCards(2);
  Tap(quick->_enterBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ChoiSanDauHelper::Data()->GetBuildInfo(20002)->EndTime == 0; }));
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].ReqType, pbproto::WealthReqType::WealthReqSpeedUp);
  EXPECT_EQ(Requests()[0].Param1(), 1);
  EXPECT_EQ(Requests()[0].ToPos(), 20002);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ActChoiSanQuickBuildDialog"));
}

// The building table loaded again while each screen shows: the details and the handbook draw
// their next render from the new load's rows, and a speed-up whose row the reload took away
// sends nothing.
TEST_F(ChoiSanDauInfoScreensTest, ARenderOrTapAfterAReloadOfTheBuildingTableReadsTheNewRows) {
  const std::string cols =
      "ID,BuildingID,Name,Desc,Icon,UnlockDay,Level,BuyScore,Sold,Produce,Add,Add2,TurnRate,BuildTime\n"
      "int32,int32,string,string,string,int32,int32,List<int32>,List<int32>,int32,float,float,float,int32\n"
      "a,b,c,d,e,f,g,h,i,j,k,l,m,n\n,,,,,,,,,,,,,\n";
  const std::string newHuts = cols +
                              "1,7,Hut,A small hut,ui://Icons/hut,3,1,\"5001,40\",\"5001,35\",11,0,0,0,60\n"
                              "2,7,Hut,A small hut,ui://Icons/hut2,3,2,\"5001,80\",\"5001,60\",20,0,0,0,120\n";
  Board({{10001, 7, 1, 0, 0}, {20002, 7, 1, kStart + 7200, 0}});
  HoldCards(2);
  auto details = Open<ActChoiSanDetailsDialog>("ActChoiSanDetailsDialog");
  auto book = Open<ActChoiSanHandbookDialog>("ActChoiSanHandbookDialog");
  auto quick = Open<ActChoiSanQuickBuildDialog>("ActChoiSanQuickBuildDialog");
  ASSERT_TRUE(details && book && quick);
  details->ShowBuildingInfo(*ChoiSanDauHelper::Data()->GetBuildInfo(10001), Level(7, 1));
  quick->ShowBuildingInfo(*ChoiSanDauHelper::Data()->GetBuildInfo(20002), Level(7, 1));
  ASSERT_EQ(Text(Row(details->_list, 2), "NumAdd"), "30");
  bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityWealthBuildingTable, newHuts);
  details->_list->RefreshVirtualList();
  EXPECT_EQ(Text(Row(details->_list, 1), "NumAdd"), "11");
  EXPECT_EQ(Text(Row(details->_list, 2), "NumAdd"), "35");
  book->_list->RefreshVirtualList();
  auto* hut = dynamic_cast<ChoiSanDauHandbookItem*>(book->_list->GetChildAt(0));
  ASSERT_TRUE(hut);
  EXPECT_EQ(hut->_produce->Text(), "11/20");

  bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityWealthBuildingTable,
                    cols + "3,8,Mill,Grinds,ui://Icons/mill,1,1,\"5001,25\",\"5001,15\",50,0,0,0,30\n");
  Tap(quick->_enterBtn);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Requests().empty()) << "the hut's row is gone: no speed-up";
}

TEST_F(ChoiSanDauInfoScreensTest, QuickBuildClosesItselfWhenTheConstructionEnds) {
  Board({{20002, 7, 1, kStart + 3600 + 5, 0}});
  auto quick = Open<ActChoiSanQuickBuildDialog>("ActChoiSanQuickBuildDialog");
  ASSERT_TRUE(quick);
  quick->ShowBuildingInfo(*ChoiSanDauHelper::Data()->GetBuildInfo(20002), Level(7, 1));
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ActChoiSanQuickBuildDialog"));
  bed_.SetNow(kStart + 3600 + 6);
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::ContainsDialog("ActChoiSanQuickBuildDialog"); }));
  EXPECT_TRUE(Requests().empty());
}

// A frame's step of the screen reads the countdown's clock once: the countdown is stepped with the
// screen's wrapped controls and not a second time by the screen itself.
TEST_F(ChoiSanDauInfoScreensTest, TheQuickBuildCountdownIsSteppedOnceAFrame) {
  Board({{20002, 7, 1, kStart + 7200, 0}});
  auto quick = Open<ActChoiSanQuickBuildDialog>("ActChoiSanQuickBuildDialog");
  ASSERT_TRUE(quick);
  quick->ShowBuildingInfo(*ChoiSanDauHelper::Data()->GetBuildInfo(20002), Level(7, 1));
  int reads = 0;
  widget::TimeFieldClock::Set([&reads] {
    ++reads;
    return static_cast<std::int64_t>(net::ServerTimeHelper::unixTime());
  });
  quick->Update();
  widget::TimeFieldClock::Set(nullptr);
  EXPECT_EQ(reads, 1);
}

// The settled rounds of the node not shown yet, each once: a round pushed twice shows once, a
// second opening with nothing new closes at once, and after a new login the rounds seen stay
// seen while a new one shows alone.
TEST_F(ChoiSanDauInfoScreensTest, SettledRoundsShowOnceAlsoAfterANewLogin) {
  const std::string rounds = R"({"activityID": 1017, "turn": 3, "isInit": false, "roundList": [
      {"DayRank": 4, "Day": 1, "Round": 1, "Score": 120, "TotalScore": 120, "TotalRank": 9},
      {"DayRank": 2, "Day": 1, "Round": 2, "Score": 300, "TotalScore": 420, "TotalRank": 5}]})";
  ASSERT_TRUE(bed_.Deliver("WealthRoundNotify", rounds));
  ASSERT_TRUE(bed_.Deliver("WealthRoundNotify", R"({"activityID": 1017, "turn": 3, "isInit": false, "roundList": [
      {"DayRank": 4, "Day": 1, "Round": 1, "Score": 120, "TotalScore": 120, "TotalRank": 9}]})"));
  ASSERT_EQ(ChoiSanDauHelper::Data()->GetRoundInfos().size(), 3u);
  auto settle = Open<ActChoiSanSettlementDialog>("ActChoiSanSettlementDialog");
  ASSERT_TRUE(settle);
  ASSERT_EQ(settle->_list->NumItems(), 2);
  platform::GComponent* second = Row(settle->_list, 1);
  EXPECT_EQ(Text(Row(settle->_list, 0), "title"), "Day 1 round 1");
  EXPECT_EQ(Text(second, "title"), "Day 1 round 2");
  EXPECT_EQ(Text(second, "score1"), "2");
  EXPECT_EQ(Text(second, "score2"), "5");
  EXPECT_EQ(Text(second, "score3"), "300");
  EXPECT_EQ(Text(second, "score4"), "420");
  ui::UIHelper::CloseDialog("ActChoiSanSettlementDialog", true);
  bed_.Loop().StepFrames(2);

  Open<ActChoiSanSettlementDialog>("ActChoiSanSettlementDialog");
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ActChoiSanSettlementDialog")) << "nothing new: closed at once";

  // A new game login: the node is emptied and the server sends the rounds again, with one more.
  bed_.Home().ResetForLogin();
  ASSERT_TRUE(bed_.LogIn());
  ASSERT_TRUE(bed_.Deliver("WealthRoundNotify", R"({"activityID": 1017, "turn": 3, "isInit": true, "roundList": [
      {"DayRank": 4, "Day": 1, "Round": 1, "Score": 120, "TotalScore": 120, "TotalRank": 9},
      {"DayRank": 2, "Day": 1, "Round": 2, "Score": 300, "TotalScore": 420, "TotalRank": 5},
      {"DayRank": 1, "Day": 2, "Round": 1, "Score": 80, "TotalScore": 500, "TotalRank": 3}]})"));
  auto later = Open<ActChoiSanSettlementDialog>("ActChoiSanSettlementDialog");
  ASSERT_TRUE(later);
  ASSERT_EQ(later->ShowRound.size(), 1u);
  EXPECT_EQ(later->ShowRound[0].Day, 2);
  EXPECT_EQ(Text(Row(later->_list, 0), "title"), "Day 2 round 1");
}

}  // namespace choisandau_info_screens_test
}  // namespace activity
