/*
 * Opens the championship's award dialogs by name against a test bed with a set clock and a
 * scripted server, and compares their texts, pages and rows with small tables loaded from CSV
 * text. The base fixture covers the reward row and the advert; the derived one adds the previews
 * and the invitation, which need a second package and more tables. Dialogs open asynchronously, so
 * a test steps the loop until the dialog is there before it reads anything. The tables are
 * singletons, so what a test loads has to be unloaded again in TearDown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ChampDegreeRewardTable.h"
#include "config/ChampRoundRewardTable.h"
#include "config/RankAwardTable.h"
#include "config/SystemTipTable.h"
#include "contest/champ/ChampBaseADDialog.h"
#include "contest/champ/ChampGameOverDialog.h"
#include "contest/champ/ChampPreviewScreens.h"
#include "contest/champ/ChampRoundsGameOverDialog.h"
#include "contest/champ/RankAwardItemTemplate.h"
#include "contest/testing/ChampTestBed.h"
#include "home/DialogByName.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/rank/RankData.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapListItem.h"
#include "widget/IdNumItemLists.h"

namespace contest {
namespace detail_ChampAwardScreensTest {

// The clock and the season's times are all given as offsets from this moment, so no result depends
// on the real time.
constexpr std::int64_t kNow = 1798509600;

// Logs a player in and pushes a season whose four phase ends lie 100 seconds apart, with the clock
// standing in the first phase.
class ChampAwardScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The row class has to be registered before Row() creates the resource; otherwise the cast
    // there would find a plain component.
    RankAwardItemTemplate::Register("ui://ChampAward/Unit_RankAwardItem");
    // A package loaded by an earlier test is still known, so the file is read only when the name
    // is missing.
    ASSERT_TRUE(platform::UIPackage::GetByName("ChampAward") ||
                platform::UIPackage::AddPackageFromFile("testdata/ui/ChampAward.json"));
    // Opening by name needs two things under the same name: this template row, which says what to
    // load and on which layer, and the dialog type added below, which says which class to make.
    ui::UITemplateRow& row = bed_.Items().Player().Rows()["ChampBaseADDialog"];
    row.Name = "ChampBaseADDialog";
    row.Package = {"ChampAward"};
    row.Component = "ChampBaseADDialog";
    row.Layer = ui::DialogLayer::Popop;
    bed_.Items().AddDialogTypes({ui::MakeDialogType<ChampBaseADDialog>("ChampBaseADDialog")});
    bed_.LogIn("t-ann");
    bed_.SetNow(kNow);
    // Sign-up until kNow + 100, the qualifier until + 200, preparation until + 300, the knockout
    // until + 400.
    bed_.PushInfo(
        "{\"QualifyStartTime\": " + std::to_string(kNow + 100) + ", \"PrepareStartTime\": " + std::to_string(kNow + 200) +
        ", \"RoundStartTime\": " + std::to_string(kNow + 300) + ", \"FinishedTime\": " + std::to_string(kNow + 400) + "}");
  }
  // Texts left loaded would reach the next test, and the placing test depends on "RoundNum" being
  // absent at its start.
  void TearDown() override { config::SystemTipTable::Instance().Unload(); }
  // The open task is not awaited; the loop is stepped until the manager knows the dialog. The
  // result is null if it never appears or is of another class, so callers assert on it first.
  std::shared_ptr<ChampBaseADDialog> OpenAd() {
    home::DialogByName::Open("ChampBaseADDialog").Forget();
    auto& dialogs = ui::UIDialogManager::Instance();
    if (!bed_.Loop().StepUntil([&] { return dialogs.GetDialog("ChampBaseADDialog") != nullptr; })) return nullptr;
    bed_.Step();
    return std::dynamic_pointer_cast<ChampBaseADDialog>(dialogs.GetDialog("ChampBaseADDialog"));
  }
  static std::shared_ptr<RankAwardItemTemplate> Row() {
    return std::dynamic_pointer_cast<RankAwardItemTemplate>(
        platform::UIPackage::CreateObject("ChampAward", "Unit_RankAwardItem"));
  }

  ChampTestBed bed_;
};

TEST_F(ChampAwardScreensTest, ARankRangeShowsItsEndsOrTheOpenTop) {
  // Different ends give a range, equal ends a single number, and 999 for both the open top.
  const struct {
    std::int32_t min, max;
    const char* text;
  } cases[] = {{4, 10, "4-10"}, {999, 999, "999+"}, {1, 1, "1"}};
  auto row = Row();
  ASSERT_TRUE(row && row->_rankNum && row->_list1);
  for (const auto& c : cases) {
    // Rewards come as one flat list of id and count in turn, so these four numbers make two cells.
    row->Assign(c.min, c.max, {2001, 3, 2002, 5});
    EXPECT_EQ(row->_rankNum->Text(), c.text) << c.min << ".." << c.max;
  }
  ASSERT_NE(row->_list1->Content(), nullptr);
  EXPECT_EQ(row->_list1->Content()->NumItems(), 2) << "one cell per pair";
  row->SetState(2);
  EXPECT_EQ(row->_state->SelectedIndex(), 2);
}

// Placing row 2 is the fourth place; a missing text row shows its key.
TEST_F(ChampAwardScreensTest, APlacingRowShowsTwoToThePowerOfItsIndex) {
  auto row = Row();
  ASSERT_TRUE(row && row->_rankNum);
  row->AssignWithRound(2, {2001, 1});
  EXPECT_EQ(row->_rankNum->Text(), "RoundNum");
  // Four heading lines come before the data in these tables, so the first real row is the fifth
  // line.
  player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nRoundNum,Top {0}\n");
  // The index is the exponent: 0 gives 1, and 3 gives 2 * 2 * 2 = 8.
  for (const auto& [index, text] :
       std::vector<std::pair<int, std::string>>{{0, "Top 1"}, {1, "Top 2"}, {2, "Top 4"}, {3, "Top 8"}}) {
    row->AssignWithRound(index, {2001, 1});
    EXPECT_EQ(row->_rankNum->Text(), text) << index;
  }
}

// A row of another package (the world-map season rewards) gets the same text and cells.
TEST_F(ChampAwardScreensTest, ARowOfAnotherPackageIsDrawnByName) {
  // Any component that is not a RankAwardItemTemplate will do as the view; the dialog's own
  // resource is simply at hand. AssignOn has to find the two children added below by their names,
  // "rankNum" and "list1".
  auto plain =
      std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("ChampAward", "ChampBaseADDialog"));
  ASSERT_TRUE(plain);
  auto text = std::make_shared<platform::GTextField>();
  text->SetName("rankNum");
  plain->AddChild(text);
  auto list = std::make_shared<platform::GList>();
  list->SetName("list1");
  list->SetDefaultItem("ui://ChampAward/Unit_Award");
  plain->AddChild(list);
  RankAwardItemTemplate::AssignOn(plain.get(), 11, 20, {2001, 1, 2002, 2, 2003, 3});
  EXPECT_EQ(text->Text(), "11-20");
  EXPECT_EQ(list->NumItems(), 3);
  // A null view must be let pass; the check is simply that the call returns.
  RankAwardItemTemplate::AssignOn(nullptr, 1, 1, {});
}

// Between the qualifier's end and the rounds' start: page 2, the countdown to the rounds, jump 59;
// after the finish: page 4, no end, jump 61.
TEST_F(ChampAwardScreensTest, TheAdvertFollowsTheSeasonPhase) {
  // Each phase ends just before its closing time: at exactly kNow + 400 the season already counts
  // as finished, and the end time is 0 because nothing is left to count down to.
  const struct {
    std::int64_t now;
    int page;
    std::int64_t end;
    std::int32_t jump;
  } cases[] = {{kNow, 0, kNow + 100, 58},       {kNow + 150, 1, kNow + 200, 55}, {kNow + 250, 2, kNow + 300, 59},
               {kNow + 350, 3, kNow + 400, 60}, {kNow + 400, 4, 0, 61},          {kNow + 500, 4, 0, 61}};
  auto dialog = OpenAd();
  ASSERT_TRUE(dialog && dialog->_state);
  for (const auto& c : cases) {
    // One dialog serves all cases: Assgin works out the phase afresh from the current clock, so
    // moving the clock and calling it again is enough.
    bed_.SetNow(c.now);
    dialog->Assgin();
    EXPECT_EQ(dialog->_state->SelectedIndex(), c.page) << c.now - kNow;
    EXPECT_EQ(dialog->EndTime(), c.end) << c.now - kNow;
    EXPECT_EQ(dialog->JumpId(), c.jump) << c.now - kNow;
  }
  EXPECT_EQ(dialog->DailyRecordName(), "ChampAD");
}

// The four times are taken when the dialog is made: a later season push is not seen.
TEST_F(ChampAwardScreensTest, TheAdvertKeepsTheTimesItWasMadeWith) {
  // The clock is moved before opening, so the dialog starts in the preparation phase, whose end is
  // the rounds' start.
  bed_.SetNow(kNow + 250);
  auto dialog = OpenAd();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->EndTime(), kNow + 300);
  // Moves the rounds' start from + 300 to + 900; if Assgin read the season again, the end below
  // would follow it.
  bed_.PushInfo("{\"RoundStartTime\": " + std::to_string(kNow + 900) + "}");
  dialog->Assgin();
  EXPECT_EQ(dialog->EndTime(), kNow + 300);
}

// The previews and the invitation, on their package rows ("ChampAward" with the degree rows of "Champ").
class ChampPreviewScreensTest : public ChampAwardScreensTest {
 protected:
  // The base set-up runs first because it brings the login and the "ChampAward" package that these
  // dialogs also use.
  void SetUp() override {
    ChampAwardScreensTest::SetUp();
    ASSERT_TRUE(platform::UIPackage::GetByName("Champ") || platform::UIPackage::AddPackageFromFile("testdata/ui/Champ.json"));
    // The cells in the degree list are checked as UnitDegreeItem, so their classes must be
    // registered before a dialog builds its list.
    RegisterChampGameOverComponents();
    for (const char* name : {"ChampAwardPreviewDialog", "ChampDegreePreviewDialog", "ChampInviteDialog"}) {
      ui::UITemplateRow& row = bed_.Items().Player().Rows()[name];
      row.Name = name;
      row.Package = {"ChampAward", "Champ"};
      row.Component = name;
      row.Layer = ui::DialogLayer::Popop;
    }
    bed_.Items().AddDialogTypes({ui::MakeDialogType<ChampAwardPreviewDialog>("ChampAwardPreviewDialog"),
                                 ui::MakeDialogType<ChampDegreePreviewDialog>("ChampDegreePreviewDialog"),
                                 ui::MakeDialogType<ChampInviteDialog>("ChampInviteDialog")});
    // Season 3 selects the rows whose season cell is "1,5" and leaves out "6,9": the two numbers
    // are the ends of a range, since 3 itself is not listed.
    bed_.PushInfo(R"({"Season": 3})");
  }
  // Unloads this fixture's own tables first, then lets the base drop the texts.
  void TearDown() override {
    config::RankAwardTable::Instance().Unload();
    config::ChampRoundRewardTable::Instance().Unload();
    config::ChampDegreeRewardTable::Instance().Unload();
    ChampAwardScreensTest::TearDown();
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    // Waits for the dialog to be visible and not merely known to the manager. The lookup comes
    // first in the condition because the dialog may not exist yet on the early steps.
    home::DialogByName::Open(name).Forget();
    auto& dialogs = ui::UIDialogManager::Instance();
    if (!bed_.Loop().StepUntil([&] { return dialogs.GetDialog(name) && dialogs.GetDialog(name)->state == ui::State::Visible; })) {
      return nullptr;
    }
    bed_.Step();
    return std::dynamic_pointer_cast<T>(dialogs.GetDialog(name));
  }
  // A missing row or text gives a marker no expected text equals, so the comparison fails with a
  // readable message instead of crashing; RowState does the same with -1.
  static std::string RankText(platform::GList& list, int i) {
    auto* row = dynamic_cast<RankAwardItemTemplate*>(list.GetItemAt(i));
    return row && row->_rankNum ? row->_rankNum->Text() : "<none>";
  }
  static int RowState(platform::GList& list, int i) {
    auto* row = dynamic_cast<RankAwardItemTemplate*>(list.GetItemAt(i));
    return row && row->_state ? row->_state->SelectedIndex() : -1;
  }
};

// Season 3's rows of each page; the score page shows first, its first three rows on their own
// state page and the fourth on page 0; the placing page numbers its rows 1, 2, 4 and puts the
// first two on their own page; the win-rate page lists its ranges.
TEST_F(ChampPreviewScreensTest, TheAwardPreviewShowsTheSeasonsRowsOfTheTappedPage) {
  // Type 29 feeds the first page and type 31 the third. Row 5 has the right type but the seasons 6
  // to 9, so the first page must show four rows, not five.
  player::LoadCsvText(config::RankAwardTable::Instance(),
                      "ID,Type,Season,AwardTimeType,RankMin,RankMax,Award\n"
                      "int32,RankType,List<int32>,RankAwardTimeType,int32,int32,List<int32>\na,b,c,d,e,f,g\n,,,,,,\n"
                      "1,29,\"1,5\",0,1,1,\"2001,50\"\n2,29,\"1,5\",0,2,2,\"2001,40\"\n3,29,\"1,5\",0,3,3,\"2001,30\"\n"
                      "4,29,\"1,5\",0,4,10,\"2001,20\"\n5,29,\"6,9\",0,1,1,\"2001,99\"\n"
                      "6,31,\"1,5\",0,1,1,\"2002,5\"\n7,31,\"1,5\",0,999,999,\"2002,1\"\n");
  // The middle page takes its rows from this table instead of the rank awards.
  player::LoadCsvText(config::ChampRoundRewardTable::Instance(),
                      "ID,Season,Min,Max,Awards\nint32,List<int32>,int32,int32,List<int32>\na,b,c,d,e\n,,,,\n"
                      "1,\"1,5\",1,1,\"2003,9\"\n2,\"1,5\",2,2,\"2003,8\"\n3,\"1,5\",3,4,\"2003,7\"\n");
  player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nRoundNum,Top {0}\n");
  auto dialog = Open<ChampAwardPreviewDialog>("ChampAwardPreviewDialog");
  ASSERT_TRUE(dialog && dialog->_rankList && dialog->_btnList);
  platform::GList& list = *dialog->_rankList;
  ASSERT_EQ(list.NumItems(), 4) << "the score page of season 3 on opening";
  EXPECT_EQ(RankText(list, 0), "1");
  EXPECT_EQ(RankText(list, 3), "4-10");
  // The second row stands on state page 2, while the fourth, past the first three, falls back to
  // page 0.
  EXPECT_EQ(RowState(list, 1), 2);
  EXPECT_EQ(RowState(list, 3), 0);

  // Tapping a tab refills the same list, so the reference taken above stays good for all three
  // pages.
  ASSERT_TRUE(ui::testkit::TapListItem(dialog->_btnList, 1));
  ASSERT_EQ(list.NumItems(), 3);
  EXPECT_EQ(RankText(list, 0), "Top 1");
  // The third row covers places 3 to 4, but its text is made from its index: 2 to the power 2 is
  // 4.
  EXPECT_EQ(RankText(list, 2), "Top 4");
  EXPECT_EQ(RowState(list, 1), 2);
  EXPECT_EQ(RowState(list, 2), 0) << "two placing rows stand on their own page";

  ASSERT_TRUE(ui::testkit::TapListItem(dialog->_btnList, 2));
  ASSERT_EQ(list.NumItems(), 2);
  EXPECT_EQ(RankText(list, 1), "999+");
}

// The season's degrees only, highest score first, each with its score, icon and reward.
TEST_F(ChampPreviewScreensTest, TheDegreePreviewListsTheSeasonsDegreesHighestFirst) {
  // The degree of seasons 6 to 9 has the highest score, 5000, so it would take the first place if
  // the season were not checked. The rows are given lowest first, so the order shown has to come
  // from sorting.
  ChampTestBed::LoadDegrees(
      "1,\"1,5\",Bronze,icon-b,0,\"2001,1\"\n2,\"1,5\",Silver,icon-s,300,\"2001,2\"\n"
      "3,\"1,5\",Gold,icon-g,900,\"2001,3,2002,1\"\n4,\"6,9\",Other,icon-o,5000,\"2001,9\"\n");
  auto dialog = Open<ChampDegreePreviewDialog>("ChampDegreePreviewDialog");
  ASSERT_TRUE(dialog && dialog->_rankList);
  ASSERT_EQ(dialog->_rankList->NumItems(), 3);
  auto* first = dynamic_cast<UnitDegreeItem*>(dialog->_rankList->GetItemAt(0));
  auto* last = dynamic_cast<UnitDegreeItem*>(dialog->_rankList->GetItemAt(2));
  ASSERT_TRUE(first && last && first->num && first->levelIcon && first->list1 && first->list1->Content() && last->num);
  EXPECT_EQ(first->num->Text(), "900");
  EXPECT_EQ(first->levelIcon->Url(), "icon-g");
  // Gold's reward cell holds two id and count pairs, hence two cells.
  EXPECT_EQ(first->list1->Content()->NumItems(), 2);
  EXPECT_EQ(last->num->Text(), "0");
}

// The award and degree tables loaded again while the previews are open: a row drawn again reads
// the new load's row, and a row the new load no longer has leaves its cell as it is.
TEST_F(ChampPreviewScreensTest, APreviewRowDrawnAfterAReloadReadsTheNewRow) {
  const std::string head =
      "ID,Type,Season,AwardTimeType,RankMin,RankMax,Award\n"
      "int32,RankType,List<int32>,RankAwardTimeType,int32,int32,List<int32>\na,b,c,d,e,f,g\n,,,,,,\n";
  player::LoadCsvText(config::RankAwardTable::Instance(),
                      head + "1,29,\"1,5\",0,1,1,\"2001,50\"\n2,29,\"1,5\",0,2,3,\"2001,40\"\n");
  auto awards = Open<ChampAwardPreviewDialog>("ChampAwardPreviewDialog");
  ASSERT_TRUE(awards && awards->_rankList);
  platform::GList& list = *awards->_rankList;
  ASSERT_EQ(list.NumItems(), 2);
  ASSERT_EQ(RankText(list, 1), "2-3");
  // The same ID comes back with RankMax 8 in place of 3, so a cell still showing "2-3" would be
  // holding on to the old row.
  player::LoadCsvText(config::RankAwardTable::Instance(),
                      head + "1,29,\"1,5\",0,1,1,\"2001,50\"\n2,29,\"1,5\",0,2,8,\"2001,40\"\n");
  // Draws the cells again without opening the dialog anew, so the list keeps the entries chosen at
  // opening and only their contents can change.
  list.RefreshVirtualList();
  EXPECT_EQ(RankText(list, 1), "2-8");
  player::LoadCsvText(config::RankAwardTable::Instance(), head + "1,29,\"1,5\",0,1,1,\"2001,50\"\n");
  list.RefreshVirtualList();
  EXPECT_EQ(RankText(list, 1), "2-8") << "gone from the new load: left as it was";

  ChampTestBed::LoadDegrees("1,\"1,5\",Bronze,icon-b,0,\"2001,1\"\n3,\"1,5\",Gold,icon-g,900,\"2001,3\"\n");
  auto degrees = Open<ChampDegreePreviewDialog>("ChampDegreePreviewDialog");
  ASSERT_TRUE(degrees && degrees->_rankList);
  // Fetches the cell on each call, so no cell pointer is carried across a refresh.
  const auto score = [&](int i) {
    auto* cell = dynamic_cast<UnitDegreeItem*>(degrees->_rankList->GetItemAt(i));
    return cell && cell->num ? cell->num->Text() : std::string("<none>");
  };
  ASSERT_EQ(score(0), "900");
  ChampTestBed::LoadDegrees("1,\"1,5\",Bronze,icon-b,0,\"2001,1\"\n3,\"1,5\",Gold,icon-g,1200,\"2001,3\"\n");
  degrees->_rankList->RefreshVirtualList();
  EXPECT_EQ(score(0), "1200");
  // Only Bronze is left in the table, yet it keeps cell 1 with score 0. A lookup by position would
  // have put it into cell 0, where Gold's last drawn 1200 must remain.
  ChampTestBed::LoadDegrees("1,\"1,5\",Bronze,icon-b,0,\"2001,1\"\n");
  degrees->_rankList->RefreshVirtualList();
  EXPECT_EQ(score(0), "1200") << "gone from the new load: left as it was";
  EXPECT_EQ(score(1), "0");
}

// The own championship score rank from the server's answer (12 in the script); go closes.
TEST_F(ChampPreviewScreensTest, TheInvitationShowsTheOwnScoreRank) {
  // Loaded before opening, so the text is there when the rank is written into it.
  player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nRankNum,Rank {0}\n");
  auto dialog = Open<ChampInviteDialog>("ChampInviteDialog");
  ASSERT_TRUE(dialog && dialog->_rank && dialog->_goBtn);
  // The rank arrives with the server's answer some steps after the dialog is visible, so the text
  // is waited for and, on failure, printed.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_rank->Text() == "Rank 12"; })) << dialog->_rank->Text();
  EXPECT_TRUE(dialog->_goBtn->FireClick());
  bed_.Step();
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("ChampInviteDialog"), nullptr);
}

// The invitation closed while its rank request waits: the answer comes after the view (and the
// rank text in it) has gone, the dialog object still held as a task may hold it; the answer is
// taken and leaves the gone text alone.
TEST_F(ChampPreviewScreensTest, AnInvitationClosedBeforeItsRankAnswerLeavesTheGoneTextAlone) {
  player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nRankNum,Rank {0}\n");
  devserver::GameServer& server = bed_.Loop().Server();
  // Must come before the dialog opens; otherwise the answer could arrive before the close and the
  // case under test would not occur.
  server.StallAnswers(true);
  auto dialog = Open<ChampInviteDialog>("ChampInviteDialog");
  ASSERT_TRUE(dialog && dialog->_rank && dialog->_close);
  // Makes sure the request is really on its way before the dialog is closed.
  ASSERT_TRUE(bed_.WaitSent("RankPlayerRankRequest", 1));
  EXPECT_TRUE(dialog->_close->FireClick());
  // Waits for the view itself to be disposed, not only for the manager to forget the dialog; the
  // local pointer keeps the dialog object alive meanwhile. From here on the test no longer touches
  // the text in it.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->Content && dialog->Content->IsDisposed(); }));
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("ChampInviteDialog"), nullptr);
  server.StallAnswers(false);
  // The stored rank shows that the late answer was processed. The step after it gives whatever
  // waits on that answer a chance to run while the text is gone.
  ASSERT_TRUE(bed_.Loop().StepUntil(
      [&] { return social::RankHelper::GetMyRank(bed_.Agent(), pbproto::RankType::RankChampScore) != nullptr; }));
  bed_.Step();
  EXPECT_EQ(social::RankHelper::GetMyRank(bed_.Agent(), pbproto::RankType::RankChampScore)->Rank, 12);
}

}  // namespace detail_ChampAwardScreensTest
}  // namespace contest
