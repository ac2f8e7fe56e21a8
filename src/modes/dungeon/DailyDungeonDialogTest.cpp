// The daily dungeon screens over their package against the local game server: the detail
// dialog's level pages, the sweep of the passed level from the next one, sweep all in one
// request, the challenge button's countdown and the challenge it fires, the refused challenge
// without any left, and the list cell of a dungeon at its top level.
#include <gtest/gtest.h>

#include "config/DailySectionTable.h"
#include "core/GameAgent.h"
#include "modes/chapter/ChapterData.h"
#include "modes/dungeon/DailyDungeonData.h"
#include "modes/dungeon/DailyDungeonDialog.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/battle.pb.h"
#include "net/messages/dailysection.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"

namespace modes {
namespace {

// Dungeon 1: levels 1 to 5; dungeon 2: levels 1 to 4; dungeon 3: levels 1 and 2. Every level's
// section is 10; level n sweeps item 100 + n and first clears item 200 + n.
std::string Levels() {
  std::string rows;
  auto add = [&rows](int id, int level, int challenges) {
    const std::string n = std::to_string(level);
    // The quotes keep an item id and its count in one CSV column. add(1, 4, 3) gives
    // 1,0,4,D1L4,10,7004,"204,1","104,4",2,3: two sweeps and three challenges a day.
    rows += std::to_string(id) + ",0," + n + ",D" + std::to_string(id) + "L" + n + ",10," + std::to_string(7000 + level) + ",\"" +
            std::to_string(200 + level) + ",1\",\"" + std::to_string(100 + level) + "," + n + "\",2," +
            std::to_string(challenges) + "\n";
  };
  for (int l = 1; l <= 5; ++l) add(1, l, 3);
  for (int l = 1; l <= 4; ++l) add(2, l, 3);
  // A challenge count of 0 leaves dungeon 3 without a daily limit.
  for (int l = 1; l <= 2; ++l) add(3, l, 0);
  return rows;
}

// Logs in to the test server with a small level table, so that the tests can set progress by
// pushing a notify and then read the requests that were sent.
class DailyDungeonDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::LoadCsvText(config::DailySectionTable::Instance(),
                        "ID,Season,Index,Name,PreSectionID,MapID,PassAward,Award,AwardCount,ChallengeCount\n"
                        "int32,int32,int32,string,int32,int32,list<int32>,list<int32>,int32,int32\n"
                        "i,s,x,n,p,m,pa,a,ac,cc\n,,,,,,,,,\n" +
                            Levels());
    // Section 10 is the one the level rows require.
    ModesTestBed::LoadSections("10,1,0,0,\n20,1,0,0,\n");
    std::string error;
    auto script = devserver::GameScript::LoadFile("testdata/server/dungeon.json", &error);
    ASSERT_TRUE(script) << error;
    // The script is added before the login, so the server can already answer by it when the
    // session starts.
    bed_.Modes().Hero().Player().Loop().Server().AddScript(*script);
    bed_.LogIn();
    // 20 lies past the required section 10, so the section check does not refuse the challenges in
    // these tests.
    bed_.Agent().Get<ChapterData>().lastSectionId = 20;
  }
  // The table is a shared instance; unloading it keeps these rows out of other tests in the same
  // process.
  void TearDown() override { config::DailySectionTable::Instance().Unload(); }
  // Steps the loop after the push so that the message has been handled before the test goes on.
  void Notify(const std::string& fields) {
    bed_.Modes().Push("DailySectionNotify", fields);
    bed_.Step(2);
  }
  DailyDungeonData& Data() { return bed_.Agent().Get<DailyDungeonData>(); }
  // Gives null if the dialog did not open, so the tests assert on the result before they use it.
  std::shared_ptr<DailyDungeonDetailDialog> Detail(std::int32_t id) {
    auto dialog = bed_.Open<DailyDungeonDetailDialog>();
    if (dialog) dialog->Assign(Data().GetModel(id));
    return dialog;
  }
  std::vector<pbproto::DailySectionRequest> Sweeps() {
    return bed_.Modes().Hero().Requests<pbproto::DailySectionRequest>("DailySectionRequest");
  }
  ModeScreensBed bed_;
};

// Dungeon 1 has 3 of 5 levels passed, so the page opens on 4 and may move only between 3 and 4.
TEST_F(DailyDungeonDialogTest, OnlyThePassedLevelAndTheNextOneCanBeShown) {
  Notify(R"({"isInit": true, "infoList": [{"ID": 1, "Index": 3, "AwardCount": 0}, {"ID": 2, "Index": 3, "AwardCount": 0}]})");
  auto dialog = Detail(1);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_txtLevel->Text(), "4");
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  // The designed texts keep their words around the variables.
  EXPECT_EQ(dialog->_txtTimes->Text(), "Sweeps 2/2");
  EXPECT_EQ(dialog->_txtCondition->Text().rfind("Unlock: ", 0), 0u) << dialog->_txtCondition->Text();
  // The text has to be longer than its fixed words, which shows that a section name was filled in.
  EXPECT_GT(dialog->_txtCondition->Text().size(), std::string("Unlock: ").size());
  EXPECT_EQ(dialog->_awards, (std::vector<config::ItemEntity>{{204, 1}}));  // first-clear awards above the passed level
  ModeScreensBed::Tap(dialog->_btnPrevious);
  EXPECT_EQ(dialog->_txtLevel->Text(), "3");
  EXPECT_EQ(dialog->_state->SelectedIndex(), 2);
  EXPECT_EQ(dialog->_awards, (std::vector<config::ItemEntity>{{103, 3}}));
  // Level 2 would be below the passed level 3, so the page stays and a tip appears.
  ModeScreensBed::Tap(dialog->_btnPrevious);
  EXPECT_EQ(dialog->_txtLevel->Text(), "3");
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"DailyDungeonPreviousInvalid"}));
  ModeScreensBed::Tap(dialog->_btnNext);
  // The first tap goes from 3 to 4; this one asks for 5. That level exists in dungeon 1, so it is
  // refused for lying beyond the next level, not for being past the top.
  ModeScreensBed::Tap(dialog->_btnNext);
  EXPECT_EQ(dialog->_txtLevel->Text(), "4");
  EXPECT_EQ(bed_.Tips().back(), "DailyDungeonNextInvalid");

  // Dungeon 2 tops out at level 4: next from 4 does nothing.
  dialog->Assign(Data().GetModel(2));
  EXPECT_EQ(dialog->_txtLevel->Text(), "4");
  EXPECT_FALSE(dialog->_btnNext->Visible());
  bed_.Tips().clear();
  // Called directly because the button is hidden. The tips were cleared first, so an empty list
  // shows that the top level ends the step silently.
  dialog->Next();
  EXPECT_EQ(dialog->_txtLevel->Text(), "4");
  EXPECT_TRUE(bed_.Tips().empty());
}

// The page opens on level 4 while 3 is passed, so the sweep has to go through the confirmation,
// and that must list level 3's item 103 instead of 204.
TEST_F(DailyDungeonDialogTest, ASweepFromTheNextLevelConfirmsThePassedLevelsAwards) {
  Notify(R"({"isInit": true, "infoList": [{"ID": 1, "Index": 3, "AwardCount": 0}]})");
  auto dialog = Detail(1);
  ASSERT_NE(dialog, nullptr);
  ModeScreensBed::Tap(dialog->_btnSweep);
  auto confirm = std::dynamic_pointer_cast<SweepConfirmDialog>(bed_.WaitOpen("SweepConfirmDialog"));
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->_awards, (std::vector<config::ItemEntity>{{103, 3}}));
  ModeScreensBed::Tap(confirm->_btnSweep);
  bed_.Modes().Hero().WaitRequests("DailySectionRequest", 1);
  ASSERT_EQ(Sweeps().size(), 1u);
  EXPECT_EQ(Sweeps()[0].Id, (std::vector<std::int32_t>{1}));
}

TEST_F(DailyDungeonDialogTest, SweepAllSendsOneRequestWithTheIdsAscending) {
  // No progress has been pushed yet, so the first tap finds nothing to sweep and gives the tip.
  Data().Warmup();
  auto list = bed_.Open<DailyDungeonDialog>();
  ASSERT_NE(list, nullptr);
  ModeScreensBed::Tap(list->_btnSweep);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"DailyDungeonLockSweep"}));
  // The ids arrive as 3, 1, 2. Dungeon 2 has used 2 of 2 sweeps and drops out, which leaves 1 and
  // 3 in ascending order. The list stays open meanwhile, so the second tap must read the new
  // progress.
  Notify(R"({"isInit": false, "infoList": [{"ID": 3, "Index": 1, "AwardCount": 0}, {"ID": 1, "Index": 2, "AwardCount": 0},
                                           {"ID": 2, "Index": 1, "AwardCount": 2}]})");
  ModeScreensBed::Tap(list->_btnSweep);
  auto all = std::dynamic_pointer_cast<SweepAllDialog>(bed_.WaitOpen("SweepAllDialog"));
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->_listData, (std::vector<std::int32_t>{1, 3}));
  ModeScreensBed::Tap(all->_btnSweep);
  bed_.Modes().Hero().WaitRequests("DailySectionRequest", 1);
  ASSERT_EQ(Sweeps().size(), 1u);
  EXPECT_EQ(Sweeps()[0].Id, (std::vector<std::int32_t>{1, 3}));
}

TEST_F(DailyDungeonDialogTest, TheChallengeButtonCountsDownThenTheChallengeFires) {
  Notify(R"({"isInit": true, "infoList": [{"ID": 1, "Index": 1, "AwardCount": 0}]})");
  auto dialog = Detail(1);
  ASSERT_NE(dialog, nullptr);
  ModeScreensBed::Tap(dialog->_btnAuto);
  ASSERT_TRUE(dialog->_btnAuto->Selected());
  bed_.Step(2);
  // Two steps take little time, so the rounded countdown still reads 5.
  EXPECT_EQ(dialog->_btnChallenge->Title(), "Challenge(5)");
  // Nobody taps the challenge button; the wait lets the countdown run out and send the request
  // itself.
  bed_.Modes().Hero().WaitRequests("BattleStartRequest", 1);
  EXPECT_EQ(dialog->_btnChallenge->Title(), "Challenge");
  const auto starts = bed_.Modes().Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest");
  // One start only, although updates went on after the countdown reached zero.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].battleType, pbproto::BattleType::BattleDailySection);
  // A challenge was sent: closing keeps the loop on.
  dialog->Close();
  bed_.Step(2);
  EXPECT_TRUE(Data().autoChallenge);
}

TEST_F(DailyDungeonDialogTest, NoChallengeLeftSendsNothingAndEndsTheLoopAndClosingEndsItToo) {
  // Dungeon 1 has used 3 of its 3 challenges, while dungeon 3 has no limit to use up.
  Notify(R"({"isInit": true, "infoList": [{"ID": 1, "Index": 1, "AwardCount": 0, "BattleCount": 3},
                                          {"ID": 3, "Index": 1, "AwardCount": 0}]})");
  auto dialog = Detail(1);
  ASSERT_NE(dialog, nullptr);
  ModeScreensBed::Tap(dialog->_btnAuto);
  ASSERT_TRUE(Data().autoChallenge);
  // The tap is refused for lack of challenges, and the refusal also switches auto-challenge and
  // its toggle off.
  ModeScreensBed::Tap(dialog->_btnChallenge);
  EXPECT_FALSE(Data().autoChallenge);
  EXPECT_FALSE(dialog->_btnAuto->Selected());
  // Dungeon 3 sets no daily count: its challenge goes out as given.
  dialog->Assign(Data().GetModel(3));
  ModeScreensBed::Tap(dialog->_btnChallenge);
  bed_.Modes().Hero().WaitRequests("BattleStartRequest", 1);
  // A total of one also proves that the earlier tap on dungeon 1 sent nothing.
  EXPECT_EQ(bed_.Modes().Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest").size(), 1u);

  auto other = Detail(1);
  ASSERT_NE(other, nullptr);
  // Sets the flag directly instead of through the toggle. This dialog has sent no challenge, so
  // closing it must clear the flag.
  Data().autoChallenge = true;
  other->Close();
  bed_.Step(2);
  EXPECT_FALSE(Data().autoChallenge);
}

TEST_F(DailyDungeonDialogTest, AListCellAtTheTopLevelOffersTheSweepOrSaysNoneIsLeft) {
  // Dungeon 3 is at its top level with both sweeps used; dungeon 1 has no level passed. They are
  // sent in reverse order, and the cells below come out sorted by id.
  Notify(R"({"isInit": true, "infoList": [{"ID": 3, "Index": 2, "AwardCount": 2}, {"ID": 1, "Index": 0, "AwardCount": 0}]})");
  auto list = bed_.Open<DailyDungeonDialog>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->_dungeons.size(), 2u);
  auto* first = dynamic_cast<DailyDungeonItem*>(list->_list->GetChildAt(0));
  auto* top = dynamic_cast<DailyDungeonItem*>(list->_list->GetChildAt(1));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(first->_txtLevel->Text(), "Lv.1");
  EXPECT_EQ(first->_txtTimes->Text(), "Sweeps 0/0");  // no level passed: no sweeps yet
  EXPECT_EQ(first->_state->SelectedIndex(), 1);
  // The cell stays on level 2, since dungeon 3 has no level 3 to offer.
  EXPECT_EQ(top->_txtLevel->Text(), "Lv.2");
  EXPECT_EQ(top->_state->SelectedIndex(), 3);
  // At the top level with 2 of 2 sweeps used, the tap gives a tip instead of opening a dialog.
  ModeScreensBed::Tap(top->_btnEntry);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"DailyDungeonNoneSweep"}));
}

}  // namespace
}  // namespace modes
