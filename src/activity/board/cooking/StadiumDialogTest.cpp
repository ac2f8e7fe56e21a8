// The cooking contest's page on the activity test bed against the local game server
// (testdata/server/boardstates.json, activity 1021, Turn 6 and 7; match "b-70" had the player's dish): the window's pages, the
// seats and the picker, the entry request, and the replay of a decided match with its countdown and ranking.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/board/cooking/CookingBoardModule.h"
#include "activity/board/cooking/CuisineData.h"
#include "activity/board/cooking/CuisineMainDialog.h"
#include "activity/board/cooking/CuisineMatchData.h"
#include "activity/board/cooking/CuisineResultDialogs.h"
#include "activity/board/cooking/StadiumDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityDishTable.h"
#include "config/rules/Activity.h"
#include "item/testing/ItemTestBed.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/EffectProbe.h"
#include "ui/testing/TapControl.h"

namespace activity {
namespace stadium_dialog_test {

// This is 11200 seconds before 1750000000, the end time TheWindowsPages pushes, so a start equal
// to this value is open and a start one second later still waits.
constexpr std::int64_t kNow = 1749988800;  // inside the window the script's match pushes open

// Stands for the ranking popup: it records the argument it was opened with, when, and what the
// first seat showed then.
class PopupProbe : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "StadiumPopupsDialog"; }
  // Runs as the page opens the ranking, so the seat is read at that very moment. If no
  // StadiumDialog is open, firstSeat keeps its -1.
  void OnCreate(const Args& args) override {
    opened.push_back(ActParam::Parse(args).seasonID);
    at = platform::Time::CurrentTimeAsDouble();
    if (auto page = std::dynamic_pointer_cast<StadiumDialog>(ui::UIDialogManager::Instance().GetDialog("StadiumDialog"))) {
      firstSeat = page->_itemDic.at(0)->_state->SelectedIndex();
    }
  }
  // The results are static because the dialog manager creates the probe and the tests never hold
  // an instance. They outlive a test, so SetUp clears the list and the seat; the time has meaning
  // only once opened has an entry.
  static inline std::vector<std::int32_t> opened;
  static inline double at = 0;
  static inline int firstSeat = -1;
};

class StadiumDialogTest : public ::testing::Test {
 protected:
  StadiumDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/boardstates.json"}) {}
  void SetUp() override {
    // These parameters are static and shared by every test in the process, so the old values are
    // saved before any ASSERT here can end SetUp, and TearDown puts them back. The expected texts
    // rest on the new ones: 8 seats less 5 taken gives "3", and two of three entries gives "2/3".
    savedMatch_ = config::ParameterTable::CookingMaxMatch;
    savedPlayer_ = config::ParameterTable::CookingMaxPlayer;
    config::ParameterTable::CookingMaxMatch = 8;
    config::ParameterTable::CookingMaxPlayer = 3;
    RegisterCookingBoardComponents();
    std::vector<ui::DialogType> types = CookingBoardTypes();
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    types.push_back(ui::MakeDialogType<PopupProbe>("StadiumPopupsDialog"));
    bed_.Home().UseDialogs(types);
    // Row returns a reference, so these assignments change the bed's own template rows. The
    // ranking probe has no controls to bind and borrows the CountdownDialog component; the other
    // two dialogs use the component of their own name.
    for (const char* name : {"StadiumDialog", "CountdownDialog", "StadiumPopupsDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {kCuisinePackage};
      row.Component = std::string(name) == "StadiumPopupsDialog" ? "CountdownDialog" : name;
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1021_XiaoDangJiaStadium.json"));
    item::RecordingTipDialog::Texts().clear();
    PopupProbe::opened.clear();
    PopupProbe::firstSeat = -1;
    // Four header lines come before the data. Both seasons belong to activity 1021 and differ only
    // in their turn, which lets one test open season 26 and another season 27 without sharing
    // match state.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n26,1021,6\n27,1021,7\n");
    for (int season : {26, 27}) {
      // Dishes hang under a season, so each season gets its own table. The Ids skip 4; the
      // finished dishes the tests deliver use 3 and 5.
      bed_.Nested(season, &config::ActivitySeason::ActivityDishTable,
                  "ID,UnlockNum,Name,Desc,Rate,QuaId,Icon,FinishAnimation\nint32,int32,string,string,double,int32,string,string\n"
                  "a,b,c,d,e,f,g,h\n,,,,,,,\n1,0,Soup,,0,1,ui://dish/1,\n2,0,Stew,,0,1,ui://dish/2,\n3,0,Pie,,0,1,ui://dish/3,\n"
                  "5,0,Cake,,0,1,ui://dish/5,\n");
    }
    bed_.Agent().Get<CuisineData>();
    bed_.Agent().Get<CuisineMatchData>();
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(kNow);
    // The seen marks are stored as permanent local data and could survive from an earlier test.
    // The replay test needs the mark for season 26, match 7 to start at 0, since it checks the
    // moment it turns to 1.
    for (int index : {7, 8}) {
      for (int season : {26, 27}) {
        player::UserLocalStorageHelper::SetInt(CuisineMatchHelper::RecordKey(season, index), 0,
                                               core::DataValidityType::Permanent);
      }
    }
  }
  void TearDown() override {
    // The dialogs are closed and given two frames to go before the limits are restored, so no open
    // page runs on with changed limits.
    for (const char* name : {"StadiumDialog", "CountdownDialog", "StadiumPopupsDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    config::ParameterTable::CookingMaxMatch = savedMatch_;
    config::ParameterTable::CookingMaxPlayer = savedPlayer_;
  }
  // Opens the page and waits until the entrants have arrived, then steps two frames more so the
  // seats are drawn. Returns null when the dialog does not open in time, which is why callers
  // assert on the result first. If the entrants never come, the page is still returned, with its
  // seats unfilled.
  std::shared_ptr<StadiumDialog> Open(int season) {
    auto task = ui::UIHelper::OpenDialog<StadiumDialog>("StadiumDialog", std::any(ActParam(season)));
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    std::shared_ptr<StadiumDialog> page = task.Result();
    if (page) bed_.Loop().StepUntil([&] { return !page->_data->Entrant.empty(); });
    bed_.Loop().StepFrames(2);
    return page;
  }
  static std::string Value(platform::GTextField* t) { return t->Text(); }
  static void Tap(platform::GObject* o) { ui::testkit::Tap(o); }
  // Picker row i shows dishData[i], so the tests use one index for both. Gives null when the item
  // is of another type.
  CuisineResultItem* Row(StadiumDialog& page, int i) { return dynamic_cast<CuisineResultItem*>(page._list->GetItemAt(i)); }
  // Counts all state requests since the bed was made, including those from opening the page. A
  // test therefore takes a count first and compares later counts with it.
  int MatchStateRequests() {
    int n = 0;
    for (const auto& r : bed_.Sent<pbproto::CookingRequest>("CookingRequest"))
      n += r.ReqType == pbproto::CookingReqType::CookingReqRefreshMatchState;
    return n;
  }

  ActivityTestBed bed_;
  std::int32_t savedMatch_ = 0;
  std::int32_t savedPlayer_ = 0;
};

TEST_F(StadiumDialogTest, TheSeatsAndThePickerWithoutABoundOfItsOwn) {
  // Sorted by Id and then Score, both descending, these become b (5, 10), c (3, 70), a (3, 50).
  // The two seated dishes of the player follow, which makes five rows, with rows 3 and 4 marked
  // entered.
  ASSERT_TRUE(bed_.Deliver("DishNotify", R"({"InfoList": [{"Uid": "a", "Id": 3, "Score": 50}, {"Uid": "b", "Id": 5, "Score": 10},
                                          {"Uid": "c", "Id": 3, "Score": 70}], "Num": 3, "isInit": true, "Score": 0})"));
  auto page = Open(26);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_state->SelectedIndex(), 0);
  EXPECT_EQ(Value(page->_index), "7");
  EXPECT_EQ(Value(page->_desc), "3") << "8 seats, 5 taken";
  EXPECT_EQ(Value(page->_num), "4") << "the player and three others";
  EXPECT_EQ(Value(page->_times), "2/3");
  EXPECT_TRUE(page->_itemDic.at(0)->Visible());
  EXPECT_EQ(page->_itemDic.at(0)->_isMe->SelectedIndex(), 1);
  EXPECT_EQ(page->_itemDic.at(2)->_isMe->SelectedIndex(), 0);
  // Seats are keyed from 0, so with five taken, key 5 is the first empty one.
  EXPECT_FALSE(page->_itemDic.at(5)->Visible()) << "an empty seat";
  // Finished dishes by Id, then Score, descending; the seated ones are marked entered.
  ASSERT_EQ(page->dishData.size(), 5u);
  EXPECT_EQ(page->dishData[0].info.Uid, "b");
  EXPECT_EQ(page->dishData[1].info.Uid, "c");
  EXPECT_EQ(page->dishData[2].info.Uid, "a");
  EXPECT_TRUE(page->dishData[3].isSelect);
  ASSERT_TRUE(page->_join->FireClick());
  EXPECT_EQ(page->_tips->SelectedIndex(), 1);
  // A picker row shows state 2 when its dish is already entered and state 1 while it is picked.
  EXPECT_EQ(Row(*page, 3)->_state->SelectedIndex(), 2);
  Tap(Row(*page, 3));
  EXPECT_TRUE(page->chooseData.empty()) << "an entered dish is not picked";
  // Two seats are the player's and the limit is three, yet the page sets no bound of its own:
  // both picks are kept and sent; the server alone refuses entries over the limit.
  Tap(Row(*page, 0));
  Tap(Row(*page, 1));
  ASSERT_EQ(page->chooseData.size(), 2u);
  EXPECT_EQ(Row(*page, 1)->_state->SelectedIndex(), 1);
  Tap(Row(*page, 0));
  Tap(Row(*page, 1));
  EXPECT_TRUE(page->chooseData.empty()) << "a second tap takes the pick back";
  // Nothing is picked at this point, so the tap must lead to a tip and no entry request. Settle
  // lets the tip dialog open before its texts are read.
  ASSERT_TRUE(page->_up->FireClick());
  bed_.Loop().Settle();
  EXPECT_EQ(item::RecordingTipDialog::Texts(), (std::vector<std::string>{"NoChooseDish"}));
  ASSERT_TRUE(page->_join->FireClick());
  // Picked in the reverse of the row order on purpose: the request must list c before b, the order
  // of the taps.
  Tap(Row(*page, 1));
  Tap(Row(*page, 0));
  ASSERT_TRUE(page->_up->FireClick());
  // The picker closes and the picks are cleared at once, without waiting for the server, while the
  // request still carries both dishes.
  EXPECT_EQ(page->_tips->SelectedIndex(), 0);
  EXPECT_TRUE(page->chooseData.empty());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::CookingMatchRequest>("CookingMatchRequest").empty(); }));
  const auto sent = bed_.Sent<pbproto::CookingMatchRequest>("CookingMatchRequest");
  ASSERT_EQ(sent[0].infoList.size(), 2u);
  EXPECT_EQ(sent[0].infoList[0].Uid, "c");
  EXPECT_EQ(sent[0].infoList[1].Uid, "b");
}

// The season table and its dishes loaded again while the page is open (dish 3 with a new icon):
// the picker drawn by the join tap shows the new load's dish, not the first load's.
TEST_F(StadiumDialogTest, ThePickerDrawnAfterAReloadShowsTheNewDishRows) {
  ASSERT_TRUE(
      bed_.Deliver("DishNotify", R"({"InfoList": [{"Uid": "a", "Id": 3, "Score": 50}], "Num": 1, "isInit": true, "Score": 0})"));
  auto page = Open(26);
  ASSERT_TRUE(page);
  // The same seasons are loaded again, which replaces the rows the page was opened with. A row
  // pointer kept from the first load would miss the dish table set below.
  bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n26,1021,6\n27,1021,7\n");
  bed_.Nested(26, &config::ActivitySeason::ActivityDishTable,
              "ID,UnlockNum,Name,Desc,Rate,QuaId,Icon,FinishAnimation\nint32,int32,string,string,double,int32,string,string\n"
              "a,b,c,d,e,f,g,h\n,,,,,,,\n3,0,Pie,,0,1,ui://dish/3b,\n");
  ASSERT_TRUE(page->_join->FireClick());
  ASSERT_EQ(page->dishData[0].info.Uid, "a");
  CuisineResultItem* pie = Row(*page, 0);
  ASSERT_TRUE(pie && pie->_icon);
  EXPECT_EQ(pie->_icon->Url(), "ui://dish/3b");
}

TEST_F(StadiumDialogTest, TheWindowsPages) {
  auto page = Open(26);
  ASSERT_TRUE(page);
  ASSERT_TRUE(bed_.Deliver("ActivityCookingNotify",
                           R"({"TplID": 26, "ActivityID": 1021, "Turn": 6, "StartTime": 0, "EndTime": 1750000000})"));
  struct Case {
    long long start;
    int page;
  };
  // In order: no start time gives page 2; a start one second past the end gives page 2; a start
  // one second ahead gives page 1; a start equal to now gives page 0, so the start second itself
  // counts as open.
  for (const Case& c : {Case{0, 2}, Case{1750000001, 2}, Case{kNow + 1, 1}, Case{kNow, 0}}) {
    // Set again for each case, because the one-second cases hold only if time has not moved on
    // since the last one.
    bed_.SetNow(kNow);
    ASSERT_TRUE(
        bed_.Deliver("CookingBattleMatchSimpleNotify",
                     R"({"Index": 7, "CookNum": 5, "EndTime": 1750000000, "StarTime": )" + std::to_string(c.start) + "}"));
    page->Refresh();
    EXPECT_EQ(page->_state->SelectedIndex(), c.page) << c.start;
  }
  // One second before the start the page waits; when the start comes it refreshes to the open page.
  ASSERT_TRUE(bed_.Deliver("CookingBattleMatchSimpleNotify",
                           R"({"Index": 7, "CookNum": 5, "EndTime": 1750000000, "StarTime": )" + std::to_string(kNow + 1) + "}"));
  page->Refresh();
  ASSERT_EQ(page->_state->SelectedIndex(), 1);
  ASSERT_TRUE(page->_join->FireClick());
  bed_.Loop().Settle();
  EXPECT_EQ(item::RecordingTipDialog::Texts(), (std::vector<std::string>{"NOStartCooking"}));
  // Refresh is not called here: the page has to notice by itself, within a few frames, that its
  // countdown ran out.
  bed_.SetNow(kNow + 1);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(page->_state->SelectedIndex(), 0);
}

TEST_F(StadiumDialogTest, ADecidedMatchIsReplayedAfterTheCountdownThenItsRankingOpens) {
  auto page = Open(26);
  ASSERT_TRUE(page);
  ASSERT_TRUE(bed_.Deliver("CookingRecordSimpleNotify", R"({"BattleUid": "b-70", "Index": 7})"));
  // The replay starts in the frame the bouts arrive.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_data->Record.empty(); }));
  // The replay's zero point; the times below are measured from it.
  const double start = platform::Time::CurrentTimeAsDouble();
  EXPECT_TRUE(page->startShow());
  EXPECT_EQ(page->_showresult->SelectedIndex(), 1);
  // Dialogs open asynchronously, so in this frame the countdown may be open or still opening.
  EXPECT_TRUE(ui::UIDialogManager::Instance().GetDialog("CountdownDialog") || ui::UIHelper::IsOpeningUI());
  const int asked = MatchStateRequests();
  // Made before the frames run so that it sees the effect's first start.
  const ui::testkit::EffectProbe grey(page->_itemDic.at(2)->_grey);
  // At 60 frames a second, 168 frames are 2.8 s, just short of the 3 s countdown. The 24 frames
  // stepped later bring it to 3.2 s, 0.2 s into the first round.
  bed_.Loop().StepFrames(168);
  EXPECT_EQ(page->_raise->SelectedIndex(), 0) << "2.8 s: still counting down";
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(CuisineMatchHelper::RecordKey(26, 7), 0), 0);
  bed_.Loop().StepFrames(24);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(CuisineMatchHelper::RecordKey(26, 7), 0), 1) << "the match is marked seen";
  EXPECT_EQ(page->_raise->SelectedIndex(), 1) << "the first round is raised";
  EXPECT_EQ(page->_itemDic.at(0)->_state->SelectedIndex(), 1) << "the player's dish won its first bout";
  EXPECT_EQ(page->_itemDic.at(2)->_state->SelectedIndex(), 2);
  EXPECT_EQ(page->_itemDic.at(2)->_greyPlays, 1);
  EXPECT_EQ(grey.Starts(), 1) << "the loser effect plays from its start";
  const int first = std::stoi(page->_score->Text());
  EXPECT_TRUE(first >= 5 && first <= 9);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !PopupProbe::opened.empty(); }));
  // Three rounds end at 3.0 + 4.5 = 7.5 s; the tolerance of 0.04 s is a little over two frames.
  EXPECT_NEAR(PopupProbe::at - start, 3.0 + 3 * 1.5, 0.04) << "then 1.5 s a round";
  EXPECT_EQ(PopupProbe::opened, (std::vector<std::int32_t>{26}));
  // Seat 0 showed 1 after its first bout and must show 2 here, so the ranking opens only after the
  // last round has been drawn.
  EXPECT_EQ(PopupProbe::firstSeat, 2) << "the final was lost";
  EXPECT_EQ(MatchStateRequests(), asked) << "no state request while the replay runs";
  EXPECT_FALSE(page->startShow());
  // The state request held back during the replay goes out once it is over.
  bed_.Loop().Settle();
  EXPECT_GT(MatchStateRequests(), asked);
}

// Closing the page mid-replay stops the replay: its seats and texts went with the page, and no
// ranking opens for a closed page.
TEST_F(StadiumDialogTest, AReplayStopsWhenThePageClosesMidway) {
  auto page = Open(26);
  ASSERT_TRUE(page);
  ASSERT_TRUE(bed_.Deliver("CookingRecordSimpleNotify", R"({"BattleUid": "b-70", "Index": 7})"));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_data->Record.empty(); }));
  bed_.Loop().StepFrames(200);  // past the countdown, into the first round
  // The test still holds the page through its shared pointer, so the object outlives the closing.
  // The replay has to stop because the page closed, not because it was destroyed.
  ui::UIHelper::CloseDialog("StadiumDialog", true);
  // 200 and 600 frames make about 13.3 s, while an unbroken replay would open its ranking at 7.5
  // s.
  bed_.Loop().StepFrames(600);  // well past the last round
  EXPECT_TRUE(PopupProbe::opened.empty());
}

TEST_F(StadiumDialogTest, AMatchWithoutThePlayersDishIsNotReplayed) {
  auto page = Open(27);
  ASSERT_TRUE(page);
  const int asked = MatchStateRequests();
  ASSERT_TRUE(bed_.Push("CookingRecordSimpleNotify", R"({"BattleUid": "b-8", "Index": 8})"));
  // The new state request shows that the page has handled the push. Without this wait the checks
  // below could pass simply because nothing had happened yet.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return MatchStateRequests() > asked; }));
  bed_.Loop().Settle();
  EXPECT_FALSE(page->startShow());
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("CountdownDialog"));
  EXPECT_TRUE(PopupProbe::opened.empty());
  // A match that is not replayed is not marked as seen either.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(CuisineMatchHelper::RecordKey(27, 8), 0), 0);
}

}  // namespace stadium_dialog_test
}  // namespace activity
