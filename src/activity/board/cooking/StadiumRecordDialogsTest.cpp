// The contest's records and the ranking popup on the activity test bed against the local game
// server (testdata/server/cookingrecords.json, activity 1021 Turn 8: three past matches, and the
// bouts of match "b-71", four dishes of which two are the player's): the ranking rows with their
// points and titles, the bouts page with its counting bars, the records list's order, its seen
// marks and the records button's dot, and the popup opened by a tapped record.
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
#include "activity/board/cooking/StadiumRecordDialogs.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityDishTable.h"
#include "config/DecorationTable.h"
#include "config/SystemTipTable.h"
#include "config/rules/Activity.h"
#include "core/testing/LogCapture.h"
#include "data/params/ActivityBoard.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace activity {
namespace stadium_record_dialogs_test {

constexpr std::int64_t kNow = 1749988800;
constexpr int kSeason = 28;

class StadiumRecordDialogsTest : public ::testing::Test {
 protected:
  StadiumRecordDialogsTest() : bed_({"testdata/server/activity.json", "testdata/server/cookingrecords.json"}) {}
  void SetUp() override {
    // No text rows: the server names show their key (an earlier suite's texts may be loaded).
    config::SystemTipTable::Instance().Unload();
    savedScores_ = config::ParameterTable::CookingMatchScore;
    savedTitles_ = config::ClientParameterTable::MatchTitle;
    config::ParameterTable::CookingMatchScore = {1, 100, 2, 60, 4, 20};
    config::ClientParameterTable::MatchTitle = {"1", "Champion", "2", "Runner-up", "4", "Semi-finalist"};
    RegisterCookingBoardComponents();
    social::UnitHead::Register();
    bed_.Home().UseDialogs(CookingBoardTypes());
    for (const char* name : {"StadiumDialog", "StadiumPopupsDialog", "StadiumRecordsDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {kCuisinePackage, "IconHead"};
      row.Component = name;
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1021_XiaoDangJiaStadium.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/IconHead.json"));
    player::LoadCsvText(
        config::DecorationTable::Instance(),
        "ID,Type,Desc,SeasonId,Icon\nint32,DecorationType,string,int32,string\na,b,c,d,e\n,,,,\n11,1,Head,1,ui://Head/h11\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n28,1021,8\n");
    bed_.Nested(kSeason, &config::ActivitySeason::ActivityDishTable,
                "ID,UnlockNum,Name,Desc,Rate,QuaId,Icon,FinishAnimation\nint32,int32,string,string,double,int32,string,string\n"
                "a,b,c,d,e,f,g,h\n,,,,,,,\n1,0,Soup,,0,1,ui://dish/1,\n2,0,Stew,,0,1,ui://dish/2,\n3,0,Pie,,0,1,ui://dish/3,\n"
                "5,0,Cake,,0,1,ui://dish/5,\n");
    bed_.Agent().Get<CuisineMatchData>();
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(kNow);
    for (int index : {5, 7}) {
      player::UserLocalStorageHelper::SetInt(CuisineMatchHelper::RecordKey(kSeason, index), 0, core::DataValidityType::Permanent);
    }
    CuisineMatchHelper::ShowBattleUID.clear();
  }
  void TearDown() override {
    for (const char* name : {"StadiumPopupsDialog", "StadiumRecordsDialog", "StadiumDialog"})
      ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    config::DecorationTable::Instance().Unload();
    config::ParameterTable::CookingMatchScore = savedScores_;
    config::ClientParameterTable::MatchTitle = savedTitles_;
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(ActParam(kSeason)));
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    bed_.Loop().StepFrames(1);
    return task.Result();
  }
  template <class T>
  std::shared_ptr<T> Shown(const char* name) {
    return std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
  }
  // Asks for the match state as the contest page does; the answer brings the player's matches.
  void LoadBattles() {
    CuisineHelper::SendCookingRequest(1021, 8, pbproto::CookingReqType::CookingReqRefreshMatchState);
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return CuisineMatchHelper::Data()->BattleRecord.size() == 3; }));
  }
  // The bouts of match b-71 as the records list's tap asks for them.
  void LoadBouts() {
    CuisineMatchHelper::SendShowRecordRequest(1021, 8, "b-71");
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !CuisineMatchHelper::Data()->Record.empty(); }));
  }
  static StadiumPlayerItem* Rank(StadiumPopupsDialog& d, int i) {
    return dynamic_cast<StadiumPlayerItem*>(d._list->GetItemAt(i));
  }
  static RecordItem* Bout(StadiumPopupsDialog& d, int i) { return dynamic_cast<RecordItem*>(d._recordList->GetItemAt(i)); }
  static std::string Value(platform::GTextField* t) { return t ? t->Text() : "<none>"; }

  ActivityTestBed bed_;
  std::vector<std::int32_t> savedScores_;
  std::vector<std::string> savedTitles_;
};

// Four dishes: two bouts of rank 4, the final. Row 0 is the champion (key 1), row 1 the final's
// loser (key 2), rows 2 and 3 the rank-4 losers (key 4), the second of one round on page 1. The
// player lost the final and a rank-4 bout: both rows count, the first row's title is the best.
TEST_F(StadiumRecordDialogsTest, TheRankingOfAFourDishMatch) {
  LoadBouts();
  auto popup = Open<StadiumPopupsDialog>("StadiumPopupsDialog");
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->_list->NumItems(), 4);
  struct Row {
    int rank, state;
    const char* points;
    const char* title;
    const char* dish;
    int isMe;
  };
  const Row rows[] = {{0, 0, "100", "Champion", "ui://dish/5", 0},
                      {1, 0, "60", "Runner-up", "ui://dish/1", 1},
                      {2, 0, "20", "Semi-finalist", "ui://dish/2", 0},
                      {2, 1, "20", "Semi-finalist", "ui://dish/3", 1}};
  for (int i = 0; i < 4; ++i) {
    StadiumPlayerItem* row = Rank(*popup, i);
    ASSERT_TRUE(row) << i;
    EXPECT_EQ(row->_rank->SelectedIndex(), rows[i].rank) << i;
    EXPECT_EQ(row->_state->SelectedIndex(), rows[i].state) << i;
    EXPECT_EQ(Value(row->_num), rows[i].points) << i;
    EXPECT_EQ(Value(row->_Name), rows[i].title) << i;
    EXPECT_EQ(row->_item->_icon->Url(), rows[i].dish) << i;
    EXPECT_EQ(row->_item->_isMe->SelectedIndex(), rows[i].isMe) << i;
  }
  EXPECT_EQ(Value(popup->_myscore), "80");
  EXPECT_EQ(Value(popup->_myrank), "Runner-up");
  EXPECT_EQ(popup->_winicon->Url(), "ui://dish/5");
  EXPECT_EQ(Value(Rank(*popup, 0)->_serviceName), "ServerName") << "no tip row: the key itself";
  // Another player's name is escaped in a rich-text field; a decoration reads only as table ids.
  EXPECT_EQ(Value(Rank(*popup, 2)->_tribeName), platform::EscapeRichText("[color=#ff0000]Bo[/color]"));
  EXPECT_EQ(Rank(*popup, 1)->_player->_icon->Url(), "ui://Head/h11");
  EXPECT_EQ(Rank(*popup, 0)->_player->_icon->Url(), "") << "a decoration that names no row leaves the default";
}

// The bouts page: tabs map to the rounds from the first; the bar runs from CurHp to LeftHp in
// one second with the count beside it; the winner's side sets the state.
TEST_F(StadiumRecordDialogsTest, TheBoutsPageCountsTheBarsDown) {
  LoadBouts();
  auto popup = Open<StadiumPopupsDialog>("StadiumPopupsDialog");
  ASSERT_TRUE(popup);
  popup->_state->SetSelectedIndex(1);
  ASSERT_EQ(popup->_recordList->NumItems(), 2) << "tab 0: the two rank-4 bouts";
  RecordItem* bout = Bout(*popup, 0);
  ASSERT_TRUE(bout);
  EXPECT_EQ(bout->_left->Max(), 120);
  EXPECT_EQ(bout->_left->Value(), 100);
  EXPECT_EQ(Value(bout->_score1), "100");
  EXPECT_EQ(bout->_state->SelectedIndex(), 1) << "the first dish won";
  EXPECT_EQ(Value(bout->_playername1), "me");
  EXPECT_EQ(Value(bout->_playername2), "[color=#ff0000]Bo[/color]") << "plain text stays as it is";
  EXPECT_EQ(bout->item1->_icon->Url(), "ui://dish/1");
  EXPECT_EQ(bout->item1->_isMe->SelectedIndex(), 1);
  EXPECT_EQ(Bout(*popup, 1)->_state->SelectedIndex(), 0);
  bed_.Loop().StepFrames(30);
  const double half = bout->_left->Value();
  EXPECT_GT(half, 37);
  EXPECT_LT(half, 100);
  const int shown = std::stoi(Value(bout->_score1));
  EXPECT_LE(std::abs(shown - half), 0.5);
  bed_.Loop().StepFrames(40);
  EXPECT_EQ(bout->_left->Value(), 37);
  EXPECT_EQ(Value(bout->_score1), "37");
  EXPECT_EQ(bout->_right->Value(), 0);
  EXPECT_EQ(Value(bout->_score2), "0");
  // Tab 1: the final; tab 2: no round there.
  ASSERT_TRUE(dynamic_cast<platform::GButton*>(popup->_tabList2->GetChildAt(1))->FireClick());
  ASSERT_EQ(popup->_recordList->NumItems(), 1);
  EXPECT_EQ(Bout(*popup, 0)->item2->_icon->Url(), "ui://dish/5");
  ASSERT_TRUE(dynamic_cast<platform::GButton*>(popup->_tabList2->GetChildAt(2))->FireClick());
  EXPECT_EQ(popup->_recordList->NumItems(), 0);
  // The popup keeps its copy when the node's bouts change.
  CuisineMatchHelper::Data()->Record.clear();
  popup->_state->SetSelectedIndex(0);
  EXPECT_EQ(popup->_list->NumItems(), 4);
}

// Bouts of fewer than two players and no final: the rows stay unfilled, no champion icon, and
// pairs the parameters cannot give (a title list too short, an odd length) are left out.
TEST_F(StadiumRecordDialogsTest, BrokenBoutsAndParametersLeaveRowsUnfilled) {
  core::LogCapture log;
  config::ParameterTable::CookingMatchScore = {1, 100, 4, 20, 8};
  config::ClientParameterTable::MatchTitle = {"1", "Champion", "x", "Bad"};
  ASSERT_TRUE(
      bed_.Deliver("CookingRecordNotify", R"({"activityID": 1021, "turn": 8, "Index": 3, "BattleUid": "b-3", "roundList": [
      {"rank": 4, "winnerUid": "s-1", "battleTime": 0, "playerList": [
        {"Pid": "p-1", "Name": "A", "Decoration": "", "ID": 1, "Uid": "s-1", "Score": 0, "LeftHp": 0}]},
      {"rank": 4, "winnerUid": "s-9", "battleTime": 0, "playerList": [
        {"Pid": "p-2", "Name": "B", "Decoration": "", "ID": 2, "Uid": "s-2", "Score": 0, "LeftHp": 0},
        {"Pid": "p-3", "Name": "C", "Decoration": "", "ID": 3, "Uid": "s-3", "Score": 0, "LeftHp": 0}]}]})"));
  auto popup = Open<StadiumPopupsDialog>("StadiumPopupsDialog");
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->_list->NumItems(), 3);
  EXPECT_EQ(Value(Rank(*popup, 0)->_tribeName), "") << "a one-player bout fills nothing";
  EXPECT_EQ(Value(Rank(*popup, 2)->_tribeName), "B") << "no winner named: the second wins, the first is shown";
  EXPECT_EQ(Value(Rank(*popup, 2)->_num), "20");
  EXPECT_EQ(Value(Rank(*popup, 2)->_Name), "") << "the title pair past the list is left out";
  EXPECT_EQ(popup->_winicon->Url(), "");
  EXPECT_EQ(Rank(*popup, 2)->matchTitle.size(), 1u);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Cuisine] CookingMatchScore has a rank without points at 4"));
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Cuisine] MatchTitle rank is no number: x"));
  // No bouts at all: no ranking row (row 0 would read a bout that is not there).
  popup->Close();
  bed_.Loop().StepFrames(2);
  ASSERT_TRUE(
      bed_.Deliver("CookingRecordNotify", R"({"activityID": 1021, "turn": 8, "Index": 3, "BattleUid": "b-3", "roundList": []})"));
  popup = Open<StadiumPopupsDialog>("StadiumPopupsDialog");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->_list->NumItems(), 0);
}

// Records 5/2, 7/1, 5/1 list as 7/1, 5/1, 5/2 (the node's own list), each row with its title,
// icon and placing page; showing them marks every match seen, and the contest page's records
// dot goes out.
TEST_F(StadiumRecordDialogsTest, TheRecordsListInOrderAndTheirDotClearsOnceSeen) {
  auto page = Open<StadiumDialog>("StadiumDialog");
  ASSERT_TRUE(page);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return CuisineMatchHelper::Data()->BattleRecord.size() == 3; }));
  bed_.Loop().StepFrames(2);
  ASSERT_TRUE(page->_collection && page->_collection->redDot);
  EXPECT_EQ(page->_collection->redDot->SelectedIndex(), 1);
  ASSERT_TRUE(page->_collection->Content()->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Shown<StadiumRecordsDialog>("StadiumRecordsDialog") != nullptr; }));
  auto records = Shown<StadiumRecordsDialog>("StadiumRecordsDialog");
  const auto& list = CuisineMatchHelper::Data()->BattleRecord;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Uid, "b-71");
  EXPECT_EQ(list[1].Uid, "b-51");
  EXPECT_EQ(list[2].Uid, "b-52");
  ASSERT_EQ(records->_list->NumItems(), 3);
  struct Row {
    const char* index;
    const char* title;
    const char* icon;
    int page;
  };
  const Row rows[] = {{"7", "Champion", "ui://dish/1", 0}, {"5", "Champion", "", 0}, {"5", "Runner-up", "ui://dish/2", 1}};
  for (int i = 0; i < 3; ++i) {
    auto* row = records->_list->GetItemAt(i)->AsCom();
    EXPECT_EQ(Value(dynamic_cast<platform::GTextField*>(row->GetChild("tribeName"))), rows[i].index) << i;
    EXPECT_EQ(Value(dynamic_cast<platform::GTextField*>(row->GetChild("rank"))), rows[i].title) << i;
    EXPECT_EQ(dynamic_cast<platform::GLoader*>(row->GetChild("icon"))->Url(), rows[i].icon) << i;
    EXPECT_EQ(row->GetController("rank")->SelectedIndex(), rows[i].page) << i;
  }
  EXPECT_FALSE(CuisineMatchHelper::ShowRecordRed(kSeason));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->_collection->redDot->SelectedIndex() == 0; }));
}

// A tapped record asks for its bouts; the popup opens once those very bouts arrived, and bouts
// nobody tapped for open nothing.
TEST_F(StadiumRecordDialogsTest, ATappedRecordOpensItsPopupWhenItsBoutsArrive) {
  LoadBattles();
  auto records = Open<StadiumRecordsDialog>("StadiumRecordsDialog");
  ASSERT_TRUE(records);
  ASSERT_TRUE(
      bed_.Deliver("CookingRecordNotify", R"({"activityID": 1021, "turn": 8, "Index": 3, "BattleUid": "b-3", "roundList": []})"));
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(records->_popups, 0) << "no record was tapped";
  // Match b-52 is not answered: nothing opens.
  EXPECT_TRUE(records->_list->GetItemAt(2)->FireClick());
  EXPECT_EQ(records->showUID, "b-52");
  bed_.Loop().StepFrames(10);
  EXPECT_EQ(records->_popups, 0);
  EXPECT_TRUE(records->_list->GetItemAt(0)->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Shown<StadiumPopupsDialog>("StadiumPopupsDialog") != nullptr; }));
  EXPECT_EQ(records->_popups, 1);
  const auto sent = bed_.Sent<pbproto::CookingRecordRequest>("CookingRecordRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].BattleUid, "b-71");
  EXPECT_EQ(sent[1].ActivityID, 1021);
  EXPECT_EQ(sent[1].Turn, 8);
  auto popup = Shown<StadiumPopupsDialog>("StadiumPopupsDialog");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(popup->_list->NumItems(), 4);
  EXPECT_EQ(popup->_actParam.seasonID, kSeason);
}

// The season table loaded again while the records and the popup show, with a dish table of the
// new load: the next render of either list draws the new load's dish.
TEST_F(StadiumRecordDialogsTest, ARenderAfterAReloadOfTheSeasonTableDrawsTheNewLoadsDishes) {
  LoadBattles();
  LoadBouts();
  auto records = Open<StadiumRecordsDialog>("StadiumRecordsDialog");
  auto popup = Open<StadiumPopupsDialog>("StadiumPopupsDialog");
  ASSERT_TRUE(records && popup);
  auto recordIcon = [&] {
    return dynamic_cast<platform::GLoader*>(records->_list->GetItemAt(0)->AsCom()->GetChild("icon"))->Url();
  };
  ASSERT_EQ(recordIcon(), "ui://dish/1");
  ASSERT_TRUE(Rank(*popup, 1));
  ASSERT_EQ(Rank(*popup, 1)->_item->_icon->Url(), "ui://dish/1");
  bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n28,1021,8\n");
  bed_.Nested(kSeason, &config::ActivitySeason::ActivityDishTable,
              "ID,UnlockNum,Name,Desc,Rate,QuaId,Icon,FinishAnimation\nint32,int32,string,string,double,int32,string,string\n"
              "a,b,c,d,e,f,g,h\n,,,,,,,\n1,0,Soup,,0,1,ui://dish/1b,\n");
  records->_list->RefreshVirtualList();
  EXPECT_EQ(recordIcon(), "ui://dish/1b");
  popup->_list->RefreshVirtualList();
  ASSERT_TRUE(Rank(*popup, 1));
  EXPECT_EQ(Rank(*popup, 1)->_item->_icon->Url(), "ui://dish/1b");
}

}  // namespace stadium_record_dialogs_test
}  // namespace activity
