/*
 * Tests two reward screens of the node-path adventure against small CSV tables: the preview of the
 * bosses' rewards and the congratulation screen. The fixture loads the drop and monster rows. A
 * preview test then adds its boss rows with Bosses() before it opens the dialog, and waits until
 * the dialog is visible before it reads cells. The second fixture derives from the first because
 * the congratulation texts take their names from the same monster rows. Small helpers turn cells
 * into plain values, so that whole lists can be compared, order included.
 */
#include "activity/adventure/nodepath/BeatBossRewardDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/nodepath/SaveAQiuCongratulationsDialog.h"
#include "activity/adventure/nodepath/testing/SaveAQiuRewardTestBed.h"
#include "config/ActivityAQiuBossTable.h"
#include "config/ActivityAQiuMonsterTable.h"
#include "config/DropTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/IdNumItemLists.h"

namespace activity {
namespace beat_boss_reward_dialog_test {

// One drawn item as plain numbers. The defaulted equality lets a whole vector be checked in a
// single EXPECT_EQ.
struct Shown {
  std::int32_t id;
  std::int64_t num;
  std::int64_t max;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// A null list gives an empty vector, just as a list without items does, so a test that must tell
// them apart has to look at the widget itself.
std::vector<Shown> ShownOf(const widget::IdNumItemWrapList* list) {
  std::vector<Shown> out;
  if (list) {
    for (const item::ItemWrapInfo& i : list->dataList) out.push_back({i.ID(), i.Num(), i.MaxNum()});
  }
  return out;
}

// Bosses 8 (drop 60: a sure Key of 3 to 5, and a Bun or 1 to 2 Keys) and 7 (drop 50: two
// single-item groups) in the season's boss table.
class BeatBossRewardDialogTest : public ::testing::Test {
 protected:
  // Rows that share ID and Group are alternatives to one another. Group 2 of drop 60 has two rows
  // and so counts as possible, while a group with a single row is sure.
  void SetUp() override {
    player::LoadCsvText(config::DropTable::Instance(),
                        "ID,Group,ItemID,MinNum,MaxNum\nint32,int32,int32,int32,int32\na,b,c,d,e\n,,,,\n"
                        "50,1,601,1,1\n50,2,2519,2,2\n60,1,601,3,5\n60,2,2519,1,1\n60,2,601,1,2\n");
    bed_.Bed().Nested(NodePathTestBed::kSeason, &config::ActivitySeason::ActivityAQiuMonsterTable,
                      "ID,Icon,Name,Desc,AwardDrop\nint32,string,string,string,int32\na,b,c,d,e\n,,,,\n"
                      "7,wolf.png,Wolf,Grey,50\n8,dragon.png,Dragon,Red,60\n");
  }
  // The drop table is a shared instance that outlives the fixture, so its rows are unloaded here
  // and do not reach the next test.
  void TearDown() override { config::DropTable::Instance().Unload(); }
  // MonsterID refers to the ID column of the monster table. An empty string leaves the header
  // lines alone, which gives a season without bosses.
  void Bosses(const std::string& rows) {
    bed_.Bed().Nested(NodePathTestBed::kSeason, &config::ActivitySeason::ActivityAQiuBossTable,
                      "ID,StartDay,OpenDay,MonsterID\nint32,int32,int32,int32\na,b,c,d\n,,,\n" + rows);
  }

  SaveAQiuRewardTestBed bed_;
};

TEST_F(BeatBossRewardDialogTest, EachBossShowsItsSureAndPossibleRewardsInTableOrder) {
  Bosses("1,1,1,8\n2,3,1,7\n");
  auto d = bed_.Open<BeatBossRewardDialog>("BeatBossRewardDialog");
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->state == ui::State::Visible; }));
  // BossIds holds monster ids in the order of the boss rows: row 1 names 8 and row 2 names 7.
  // Sorting by id would give 7 before 8.
  EXPECT_EQ(d->BossIds, (std::vector<std::int32_t>{8, 7}));
  ASSERT_EQ(d->_list->NumItems(), 2);
  auto* dragon = dynamic_cast<SaveAQiuBossReward*>(d->_list->GetItemAt(0));
  auto* wolf = dynamic_cast<SaveAQiuBossReward*>(d->_list->GetItemAt(1));
  // A cell of another type casts to null, so both are checked before their members are read.
  ASSERT_TRUE(dragon && wolf);
  EXPECT_EQ(dragon->_name->Text(), "Dragon");
  EXPECT_EQ(dragon->_desc->Text(), "Red");
  EXPECT_EQ(dragon->_icon->Url(), "dragon.png");
  // Group 1 of drop 60 has the single row 601 with 3 to 5, hence a sure reward. Both rows of group
  // 2 go to the second list.
  EXPECT_EQ(ShownOf(dragon->_list1.get()), (std::vector<Shown>{{601, 3, 5}}));
  EXPECT_EQ(ShownOf(dragon->_list2.get()), (std::vector<Shown>{{2519, 1, 1}, {601, 1, 2}}));
  // Only single-item groups: nothing possible.
  EXPECT_EQ(ShownOf(wolf->_list1.get()), (std::vector<Shown>{{601, 1, 1}, {2519, 2, 2}}));
  EXPECT_TRUE(ShownOf(wolf->_list2.get()).empty());
  // Counts the cells in the list itself, since ShownOf would also be empty for a null list.
  EXPECT_EQ(wolf->_list2->Content()->NumItems(), 0);
  bed_.Tap(d->_backBtn);
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !NodePathTestBed::IsOpen("BeatBossRewardDialog"); }));
}

TEST_F(BeatBossRewardDialogTest, ASeasonWithoutBossesShowsAnEmptyPreviewAndAMissingMonsterAnEmptyCell) {
  Bosses("");
  auto d = bed_.Open<BeatBossRewardDialog>("BeatBossRewardDialog");
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->state == ui::State::Visible; }));
  EXPECT_TRUE(d->BossIds.empty());
  EXPECT_EQ(d->_list->NumItems(), 0);
  // The first preview is closed and a frame is run before the same dialog name is opened again.
  ui::UIHelper::CloseDialog("BeatBossRewardDialog", true);
  bed_.NextFrame();

  // Monster 99 has no row, as the fixture loads only 7 and 8. The boss still gets its cell, with
  // an empty name and no rewards.
  Bosses("1,1,1,99\n");
  d = bed_.Open<BeatBossRewardDialog>("BeatBossRewardDialog");
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->state == ui::State::Visible; }));
  auto* missing = dynamic_cast<SaveAQiuBossReward*>(d->_list->GetItemAt(0));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->_name->Text(), "");
  EXPECT_TRUE(ShownOf(missing->_list1.get()).empty());
  EXPECT_TRUE(ShownOf(missing->_list2.get()).empty());
}

// The season table loaded again while the preview shows, with the season's monster table of the
// new load: the next render of the list draws the new load's boss.
TEST_F(BeatBossRewardDialogTest, ARenderAfterAReloadOfTheSeasonTableDrawsTheNewLoadsBoss) {
  Bosses("1,1,1,8\n");
  auto d = bed_.Open<BeatBossRewardDialog>("BeatBossRewardDialog");
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->state == ui::State::Visible; }));
  bed_.ReloadSeasons();
  // Nested tables belong to one load of the season table, so the monster rows are set after the
  // reload. The row keeps ID 8 but moves from drop 60 to drop 50, so the reward check below also
  // tells the two loads apart.
  bed_.Bed().Nested(NodePathTestBed::kSeason, &config::ActivitySeason::ActivityAQiuMonsterTable,
                    "ID,Icon,Name,Desc,AwardDrop\nint32,string,string,string,int32\na,b,c,d,e\n,,,,\n8,wyrm.png,Wyrm,Gold,50\n");
  d->_list->RefreshVirtualList();
  auto* boss = dynamic_cast<SaveAQiuBossReward*>(d->_list->GetItemAt(0));
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->_name->Text(), "Wyrm");
  EXPECT_EQ(ShownOf(boss->_list1.get()), (std::vector<Shown>{{601, 1, 1}, {2519, 2, 2}}));
}

// Each pair is an item id and its first parameter; the amount is fixed at 1.
std::vector<pbproto::ItemShowInfo> Rewards(const std::vector<std::pair<std::int32_t, std::int32_t>>& idAndParam) {
  std::vector<pbproto::ItemShowInfo> out;
  for (auto [id, param] : idAndParam) {
    pbproto::ItemShowInfo r;
    r.ItemID = id;
    r.Num = 1;
    r.SetParam1(param);
    out.push_back(r);
  }
  return out;
}

// Returns -1 when the list, the cell or its controller is missing, so a failed lookup shows as a
// mismatch with the expected page.
int BeatPage(platform::GList* list, int index) {
  auto* cell = list ? dynamic_cast<platform::GComponent*>(list->GetItemAt(index)) : nullptr;
  platform::Controller* beat = cell ? cell->GetController("beat") : nullptr;
  return beat ? beat->SelectedIndex() : -1;
}

class SaveAQiuCongratulationsDialogTest : public BeatBossRewardDialogTest {};

TEST_F(SaveAQiuCongratulationsDialogTest, RewardsShowHighestFirstParameterFirstEachOnItsBeatPage) {
  auto d = bed_.Open<SaveAQiuCongratulationsDialog>(SaveAQiuData::kCongratulationsDialog);
  ASSERT_TRUE(d);
  // The parameters go in as 0, 2, 1 and must come out as 2, 1, 0, which is why cell i is expected
  // on page 2 - i in both lists.
  d->Assign(Rewards({{601, 0}, {2519, 2}, {601, 1}}), pbproto::ItemShowType::ItemShowSaveAQiuBeat, 8, 123456);
  ASSERT_EQ(d->_itemInfos.size(), 3u);
  for (platform::GList* list : {d->_list->Content(), d->_list1->Content()}) {
    ASSERT_EQ(list->NumItems(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BeatPage(list, i), 2 - i) << i;
  }
  EXPECT_EQ(d->_itemInfos[0].ID(), 2519);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_txtMsg->Text(), "Dragon took " + player::UITextHelper::GetFight(std::int64_t{123456}));
  EXPECT_EQ(d->_txtMsg1->Text(), "Dragon");
  // A parameter beyond the cell's pages leaves the page as it is.
  d->Assign(Rewards({{601, 7}}), pbproto::ItemShowType::ItemShowSaveAQiuBeat, 8, 1);
  // Page 2 is left over from the first Assign, whose top reward had parameter 2.
  EXPECT_EQ(BeatPage(d->_list->Content(), 0), 2);
  d->Assign({}, pbproto::ItemShowType::ItemShowSaveAQiuBeat, 8, 1);
  EXPECT_EQ(d->_list->Content()->NumItems(), 0);
}

TEST_F(SaveAQiuCongratulationsDialogTest, TheStatePageFollowsTheShowTypeAndNoMonsterLeavesTheNamesEmpty) {
  auto d = bed_.Open<SaveAQiuCongratulationsDialog>(SaveAQiuData::kCongratulationsDialog);
  ASSERT_TRUE(d);
  // Monster 0 has no row, so the name is empty and the message begins with the blank before
  // "took".
  d->Assign(Rewards({{601, 0}}), pbproto::ItemShowType::ItemShowSaveAQiu, 0, 0);
  EXPECT_EQ(d->_state->SelectedIndex(), 2);
  EXPECT_EQ(d->_txtMsg->Text(), " took " + player::UITextHelper::GetFight(std::int64_t{0}));
  EXPECT_EQ(d->_txtMsg1->Text(), "");
  d->Assign(Rewards({{601, 0}}), static_cast<pbproto::ItemShowType>(3), 7, 5);
  // A type other than the two adventure types falls back to page 0, yet the monster's name is
  // still filled in.
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_txtMsg1->Text(), "Wolf");
}

// The node's reward display over the local server: a box opened on the server brings an item
// show of type 26, and the real screen opens with its rewards.
TEST_F(SaveAQiuCongratulationsDialogTest, AnItemShowOfTheAdventureOpensTheScreenWithItsRewards) {
  ASSERT_TRUE(bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowSaveAQiu",
      "infoList": [{"ItemID": 601, "Num": 2, "Param1": 0}, {"ItemID": 2519, "Num": 1, "Param1": 1}]})"));
  // Declared outside the lambda to keep the dialog for the checks. The wait asks for both rewards
  // too, so a dialog that is found before they are assigned does not end it early.
  std::shared_ptr<SaveAQiuCongratulationsDialog> d;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    d = std::dynamic_pointer_cast<SaveAQiuCongratulationsDialog>(
        ui::UIDialogManager::Instance().GetDialog(SaveAQiuData::kCongratulationsDialog));
    return d && d->_itemInfos.size() == 2;
  }));
  // 2519 was sent second but has the higher parameter, so it comes first.
  EXPECT_EQ(d->_itemInfos[0].ID(), 2519);
  EXPECT_EQ(d->_state->SelectedIndex(), 2);
  bed_.Tap(d->_close);
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !NodePathTestBed::IsOpen(SaveAQiuData::kCongratulationsDialog); }));
}

}  // namespace beat_boss_reward_dialog_test
}  // namespace activity
