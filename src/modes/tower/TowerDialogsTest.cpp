// The tower's rank strip and its award, daily award and floor detail dialogs over the tower
// package, against the local game server.
#include <gtest/gtest.h>

#include "config/PayStoreTable.h"
#include "config/TrialAwardTable.h"
#include "config/TrialTable.h"
#include "core/GameAgent.h"
#include "modes/ModeServices.h"
#include "modes/chapter/MonsterItem.h"
#include "modes/testing/ModeScreensBed.h"
#include "modes/tower/TowerData.h"
#include "modes/tower/TowerDialogs.h"
#include "modes/tower/TowerRankComponent.h"
#include "net/messages/enums.pb.h"
#include "net/messages/rank.pb.h"
#include "net/messages/trial.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace modes {
namespace {

// Each test gets a fresh bed that is logged in before the body runs. Config tables are shared
// instances, so a test that loads rows has to see to it that they are unloaded afterwards.
class TowerDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only texts whose wording matters are loaded. A key without a text comes back as itself,
    // which is why the title is later compared with "TowerAwardTitle".
    player::PlayerTestBed::LoadTexts("TowerDailyAward,Floor {0} award\nTowerDailyNone,Nothing yet\nRankTrial,Floor {0}\n");
    bed_.LogIn();
  }
  void TearDown() override { config::TrialAwardTable::Instance().Unload(); }
  // Sets the cleared floor and the daily flag through a server push, the way the game receives
  // them. CanAward is the negation of isAward, so dailyTaken false means the daily award can be
  // drawn.
  void Tower(std::int32_t trialId, bool dailyTaken) {
    bed_.Modes().Push("TrialNotify", "{\"TrialID\": " + std::to_string(trialId) +
                                         ", \"BattleNum\": 0, \"Lifte\": 3, \"StartTime\": 0, \"isAward\": " +
                                         (dailyTaken ? "true" : "false") + "}");
  }
  ModeScreensBed bed_;
};

TEST_F(TowerDialogsTest, AwardsListInThreeBandsAndEveryRowClaimsTheDueOne) {
  // Num is the floor an award needs and is deliberately not in id order, so sorting by floor or by
  // id would not give the expected list. Award 4 and award 5 have no items.
  player::LoadCsvText(config::TrialAwardTable::Instance(),
                      "ID,Num,Group,PassAward,Name\nint32,int32,int32,list<int32>,string\ni,n,g,p,m\n,,,,\n"
                      "1,5,1,\"2,10\",A1\n2,30,1,\"2,20\",A2\n3,10,2,\"3,1\",A3\n4,40,2,,A4\n5,20,3,,A5\n");
  bed_.Counter(121, 5);  // awards up to floor 5 claimed
  // With floor 20 cleared and 5 claimed, the awards for floors 10 and 20 are claimable, those for
  // 30 and 40 are not reached, and the one for 5 is claimed.
  Tower(20, false);
  auto dialog = bed_.Open<TowerAwardDialog>();
  ASSERT_NE(dialog, nullptr);
  std::vector<std::pair<std::int32_t, std::int32_t>> listed;
  for (const auto& info : dialog->_cacheAwardList) listed.emplace_back(info.chapterId, info.state);
  // Ids 3 and 5 lead as claimable, 2 and 4 follow, and 1 comes last; inside each band the table
  // order holds.
  EXPECT_EQ(listed, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 1}, {5, 1}, {2, 0}, {4, 0}, {1, 2}}));
  // The end of a group: the next row in table order has another group, or none follows.
  EXPECT_TRUE(dialog->_cacheAwardList[0].isEnd == false && dialog->_cacheAwardList[1].isEnd);
  // Award 2 closes group 1 in the table, although the sorted list puts award 4 of another group
  // behind it.
  EXPECT_TRUE(dialog->_cacheAwardList[2].isEnd);
  EXPECT_EQ(dialog->_title->Text(), "TowerAwardTitle");
  // The last row is award 1, already claimed. Using it shows that the button sends the request
  // whatever the row's state.
  auto* row = dynamic_cast<TowerAwardItem*>(dialog->_list->GetItemAt(4));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->state->SelectedIndex(), 2);
  ASSERT_EQ(row->list->NumItems(), 1);
  // The pair 2, 10 of award 1 becomes one cell with the count 10.
  EXPECT_EQ(ModeScreensBed::CellOf(row->list->GetItemAt(0))->num, 10);
  EXPECT_TRUE(ModeScreensBed::CellOf(row->list->GetItemAt(0))->clickDefault) << "a tap on the award shows its tip";
  ModeScreensBed::Tap(row->getBtn);
  bed_.Modes().Hero().WaitRequests("TrialRequest", 1);
  const auto sent = bed_.Modes().Hero().Requests<pbproto::TrialRequest>("TrialRequest");
  ASSERT_EQ(sent.size(), 1u);
  // The id is 0 and not the row's 1, as the request names no particular award.
  EXPECT_EQ(sent[0].Id, 0);
  EXPECT_EQ(sent[0].reqType, pbproto::TrialRequestType::TrialRequestDraw);
  // The counter push redraws the list.
  bed_.Counter(121, 10);
  // Raising the counter to 10 moves award 3 into the claimed band, so award 5 becomes the first
  // row. The redraw comes from an update step, hence the wait.
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->_cacheAwardList.front().chapterId == 5; }));
}

TEST_F(TowerDialogsTest, TheDailyAwardNamesItsFloorAndAddsTheBonus) {
  // Floor 1 has one item pair and floor 7 has two, so the cell count shows whose award is listed.
  player::LoadCsvText(config::TrialTable::Instance(),
                      "ID,MapId,SkipForce,DailyAward\nint32,int32,int64,list<int32>\ni,m,f,d\n,,,\n"
                      "1,1,0,\"3,10\"\n7,7,0,\"3,10,4,1\"\n");
  // The bonus is for item 3 only and has a fraction, to show that the fraction is dropped.
  bed_.Modes().Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 401, "additionID": 3, "value": 2.7}]})");
  Tower(1, false);
  auto dialog = bed_.Open<DailyAwardDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(1);
  // Floor 1 is the case where the number shown differs from the id; floor 7 below is shown
  // unchanged.
  EXPECT_EQ(dialog->_content->Text(), "Floor 2 award");
  ASSERT_EQ(dialog->_list->NumItems(), 1);
  auto* cell = ModeScreensBed::CellOf(dialog->_list->GetItemAt(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->num, 12);  // 10 and the whole part of 2.7
  EXPECT_TRUE(cell->clickDefault);
  dialog->Assign(7);
  EXPECT_EQ(dialog->_content->Text(), "Floor 7 award");
  EXPECT_EQ(dialog->_list->NumItems(), 2);
  dialog->Assign(0);
  EXPECT_EQ(dialog->_content->Text(), "Nothing yet");
  // The page follows the daily flag and not the id, so it stays 0 even for an id without an award.
  EXPECT_EQ(dialog->_reward->SelectedIndex(), 0);
  // Taken already: the tip, nothing sent.
  Tower(1, true);
  // Assigned again because the page is chosen only when the dialog draws.
  dialog->Assign(1);
  EXPECT_EQ(dialog->_reward->SelectedIndex(), 1);
  ModeScreensBed::Tap(dialog->_okBtn);
  // The whole list of tips is compared, so a second tip would fail here too.
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"TowerTip"}));
  Tower(1, false);
  dialog->Assign(1);
  ModeScreensBed::Tap(dialog->_okBtn);
  bed_.Modes().Hero().WaitRequests("TrialRequest", 1);
  const auto sent = bed_.Modes().Hero().Requests<pbproto::TrialRequest>("TrialRequest");
  // The tap that was refused sent nothing, so the first request recorded is the one from the
  // second tap.
  EXPECT_EQ(sent[0].reqType, pbproto::TrialRequestType::TrialRequestDrawDaily);
  EXPECT_EQ(sent[0].Id, 1);
  // The tap only starts the closing, so the test steps until the dialog is gone.
  EXPECT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("DailyAwardDialog"); }));
  // TearDown unloads the award table alone, so this table is unloaded by the test that filled it.
  config::TrialTable::Instance().Unload();
}

TEST_F(TowerDialogsTest, TheDetailListsTheGivenEnemies) {
  auto dialog = bed_.Open<TowerDetailDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(std::vector<std::int32_t>{9001, 9002});
  EXPECT_EQ(dialog->_monsterList->NumItems(), 2);
  // The renderer fills a cell only if it is a MonsterItem, so the type of the cell is checked as
  // well as the count.
  EXPECT_NE(dynamic_cast<MonsterItem*>(dialog->_monsterList->GetItemAt(1)), nullptr);
  // Assigned after a filled list, to show that nullopt clears the earlier enemies.
  dialog->Assign(std::nullopt);
  EXPECT_EQ(dialog->_monsterList->NumItems(), 0);
}

TEST_F(TowerDialogsTest, TheRankStripFillsTwoPlacesAndEscapesNames) {
  std::vector<std::pair<std::string, std::int64_t>> rows = {{"[color=#ff0000]Ann[/color]", 41}, {"Bo", 40}};
  // The hook captures rows by reference, so the row added further down is visible to it without
  // setting the hook again. Other rank types get an empty list.
  ModeServices::Get().rankList = [&](std::int32_t type) {
    return type == static_cast<std::int32_t>(pbproto::RankType::RankTrial) ? rows
                                                                           : std::vector<std::pair<std::string, std::int64_t>>{};
  };
  auto host = platform::UIPackage::CreateObjectFromURL("ui://Tower/TowerRank");
  auto strip = ui::UIObjectWrap<platform::GComponent>::Create<TowerRankComponent>(host.get());
  strip->Show(pbproto::RankType::RankTrial);
  bed_.Modes().Hero().WaitRequests("RankRequest", 1);
  EXPECT_EQ(bed_.Modes().Hero().Requests<pbproto::RankRequest>("RankRequest")[0].rankType, pbproto::RankType::RankTrial);
  // The strip has three places and the data two rows, so the last place must show its empty page.
  ASSERT_TRUE(strip->_rankItems[0] && strip->_rankItems[2]);
  EXPECT_EQ(strip->_rankItems[0]->_isEmpty->SelectedIndex(), 0);
  EXPECT_NE(strip->_rankItems[0]->_name->Text().find("Ann"), std::string::npos);
  // The name carries colour markup. The readable part has to remain while the tag must not appear
  // as such in the text.
  EXPECT_EQ(strip->_rankItems[0]->_name->Text().find("[color"), std::string::npos);
  EXPECT_EQ(strip->_rankItems[0]->_score->Text(), "Floor 41");
  EXPECT_EQ(strip->_rankItems[1]->_name->Text(), "Bo");
  EXPECT_EQ(strip->_rankItems[2]->_isEmpty->SelectedIndex(), 1);
  // Another ranking shows its own (empty) list, never the rows shown before.
  strip->Show(pbproto::RankType::RankBabelTower);
  EXPECT_EQ(strip->_rankItems[0]->_isEmpty->SelectedIndex(), 1);
  // A push of the rank node redraws.
  bool changed = false;
  ModeServices::Get().rankChanged = [&] { return changed; };
  strip->Show(pbproto::RankType::RankTrial);
  rows.push_back({"Cy", 1});
  strip->Update();
  // The new row is already in the data, but without a reported change Update must leave the strip
  // as it was.
  EXPECT_EQ(strip->_rankItems[2]->_isEmpty->SelectedIndex(), 1);
  changed = true;
  strip->Update();
  EXPECT_EQ(strip->_rankItems[2]->_isEmpty->SelectedIndex(), 0);
}

TEST_F(TowerDialogsTest, TheCardOfferShowsTheTowerCardOfItsGoods) {
  // Two goods are loaded so that picking the wrong row would show: the offer must take the card of
  // 504 and not that of 600.
  player::LoadCsvText(config::PayStoreTable::Instance(), "GoodsID,Param1\nstring,int32\ng,p\n,\n504,31\n600,32\n");
  std::vector<std::pair<std::int32_t, std::string>> shown;
  ModeServices::Get().assignMonthCard = [&](platform::GComponent&, std::int32_t card, const std::string& goods) {
    shown.emplace_back(card, goods);
  };
  bool changed = false;
  ModeServices::Get().payInfoChanged = [&] { return changed; };
  auto dialog = bed_.Open<TowerVIPBuyDialog>();
  ASSERT_NE(dialog, nullptr);
  // Opening assigns the card exactly once, since no change is reported yet.
  EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, std::string>>{{31, "504"}}));
  changed = true;
  bed_.Step(1);
  // At least two, not exactly two: the flag stays true, so every further update assigns again.
  EXPECT_GE(shown.size(), 2u);
  config::PayStoreTable::Instance().Unload();
}

}  // namespace
}  // namespace modes
