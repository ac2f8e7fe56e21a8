#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clan/ClanRankAward.h"
#include "config/RankAwardTable.h"
#include "core/GameAgent.h"
#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/rank/ClanBossRankDialog.h"
#include "social/rank/ClanRankItem.h"
#include "social/rank/RankData.h"
#include "social/testing/SocialScreenKit.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapListItem.h"
#include "widget/TimeFields.h"

namespace social {
namespace clan_boss_rank_dialog_test {

using RT = pbproto::RankType;

int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

// The clan ranking screens over testdata/ui/ClanRank.json against the local server
// (clan-rank.json): RankMiningPlayer answers five entries with Ann fifth, RankMiningClan one
// entry with Ann unranked.
class ClanBossRankDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_kit::AddHeadPackage();
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/ClanRank.json"));
    platform::UIPackage::AddPackage("RankEmpty")->AddComponentDesc("Empty", platform::ObjectDesc{});
    screen_kit::AddDialogRows(
        bed_, "ClanRank",
        {{"ClanBossRankDialog", "ClanBossRankDialog"}, {"ClanRankRewardListDialog", "ClanRankRewardListDialog"}});
    screen_kit::AddDialogRows(bed_, "RankEmpty", {{"PlayerInfoDialog", "Empty"}});
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<ClanBossRankDialog>("ClanBossRankDialog"),
                                                       ui::MakeDialogType<ClanRankRewardListDialog>("ClanRankRewardListDialog")});
    RegisterClanRankWidgets();
    player::PlayerTestBed::LoadTexts("ServerName,S{0}\nMaxNum,{0}/{1}\n");
    bed_.LogIn("t-ann");
    bed_.Agent().Get<RankData>();
  }
  void TearDown() override {
    for (const char* n : {"ClanBossRankDialog", "ClanRankRewardListDialog"}) ui::UIHelper::CloseDialog(n, true);
    bed_.Loop().StepFrames(2);
    config::RankAwardTable::Instance().Unload();
    widget::TimeFieldClock::Set(nullptr);
  }

  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    auto task = ui::UIHelper::OpenDialog<T>(name);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) << name;
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  std::size_t Asked() { return bed_.Loop().Server().ReceivedOf("RankRequest").size(); }
  static std::vector<clan::RankPageSetting> Pages() {
    return {{std::nullopt, 0, "Damage", RT::RankMiningPlayer}, {std::string("Clans"), 1, "Clan damage", RT::RankMiningClan}};
  }

  player::PlayerTestBed bed_{{"testdata/server/clan-rank.json"}};
};

// A page shows the first three on crowns, the rest as rows and the own row; the tab with a
// title shows it; a second tab asks its own ranking and shows an unranked own row.
TEST_F(ClanBossRankDialogTest, EachPageShowsItsRankingOnCrownsRowsAndTheOwnRow) {
  auto d = Open<ClanBossRankDialog>("ClanBossRankDialog");
  ASSERT_TRUE(d);
  d->Assign(Pages(), 0);
  EXPECT_EQ(d->_btnList->NumItems(), 2);
  EXPECT_EQ(static_cast<platform::GButton*>(d->_btnList->GetItemAt(1))->Title(), "Clans");
  EXPECT_EQ(d->_tribevalue->Text(), "Damage");
  EXPECT_EQ(Page(d->_state), 1);  // waiting for the answer
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->myInfo != nullptr; }));
  EXPECT_EQ(Page(d->_state), 0);
  EXPECT_EQ(Page(d->_isShow), 1);
  EXPECT_EQ(d->_player1->_name->Text(), "P1");
  EXPECT_EQ(d->_player1->_serviceName->Text(), "S3");
  EXPECT_EQ(Page(d->_player3->_isEmpty), 0);
  EXPECT_EQ(Page(d->_player2->_index), 1);
  ASSERT_EQ(d->_rankList->NumItems(), 2);
  auto* row = dynamic_cast<ClanRankItem*>(d->_rankList->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_name->Text(), "Ann");
  EXPECT_EQ(row->_rank->Text(), "5");
  EXPECT_EQ(d->_self->_rank->Text(), "5");
  EXPECT_EQ(Page(d->_self->_state), 1);

  const std::size_t asked = Asked();
  ASSERT_TRUE(ui::testkit::TapListItem(d->_btnList, 1));
  EXPECT_EQ(d->_tribevalue->Text(), "Clan damage");
  EXPECT_EQ(Page(d->_style), 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Asked() == asked + 1 && d->myInfo && d->myInfo->Rank == 0; }));
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(d->_rankList->NumItems(), 0);
  EXPECT_EQ(Page(d->_state), 1);
  EXPECT_EQ(Page(d->_player2->_isEmpty), 1);
  EXPECT_EQ(Page(d->_self->_state), 0);
}

// An answer that arrives after the screen has closed and been freed is dropped: the request's
// callback must not reach the freed screen (the sanitizers stop the program if it does).
TEST_F(ClanBossRankDialogTest, AnAnswerAfterTheScreenClosedIsDropped) {
  auto d = Open<ClanBossRankDialog>("ClanBossRankDialog");
  ASSERT_TRUE(d);
  d->Assign(Pages(), 0);
  std::weak_ptr<ui::UIDialog> gone = d;
  d.reset();
  ui::UIHelper::CloseDialog("ClanBossRankDialog", true);
  ui::UIDialogManager::Instance().Update();
  ASSERT_TRUE(gone.expired()) << "the closed screen is still held: the answer would not test a freed screen";
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return RankHelper::GetMyRank(bed_.Agent(), RT::RankMiningPlayer) != nullptr; }));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Asked(), 1u);
}

// A closed screen still held somewhere takes no answer either.
TEST_F(ClanBossRankDialogTest, AnAnswerAfterTheScreenClosedIsDroppedWhileItIsStillHeld) {
  auto d = Open<ClanBossRankDialog>("ClanBossRankDialog");
  ASSERT_TRUE(d);
  d->Assign(Pages(), 0);
  ui::UIHelper::CloseDialog("ClanBossRankDialog", true);
  // The manager's next step takes the closed screen off the stack and disposes it.
  ui::UIDialogManager::Instance().Update();
  ASSERT_EQ(d->state, ui::State::Close);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return RankHelper::GetMyRank(bed_.Agent(), RT::RankMiningPlayer) != nullptr; }));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->myInfo, nullptr);
  EXPECT_EQ(d->list, nullptr);
}

// A crown's head opens the profile (in the championship module with the championship flag)
// only while its style is 0; an empty crown opens nothing.
TEST_F(ClanBossRankDialogTest, AHeadTapOpensTheProfileOnlyOnStyleZero) {
  auto crown = std::dynamic_pointer_cast<ClanRankCrown>(platform::UIPackage::CreateObject("ClanRank", "Unit_RankCrown"));
  ASSERT_TRUE(crown);
  pbproto::RankInfo info;
  info.Rank = 1;
  info.PlayerUid = "2001";
  info.PlayerName = "Cid";
  info.Value = 700;
  info.SetParam2(20);
  info.SetRegionID(3);
  crown->Assign(&info, 0, RT::RankNone);
  EXPECT_EQ(crown->_value->Text(), "700");
  EXPECT_EQ(crown->_value2->Text(), "20");
  auto requests = [&] { return bed_.Loop().Server().ReceivedOf("PlayerDetailInfoRequest").size(); };
  crown->SetState(1);
  EXPECT_TRUE(crown->_head->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(requests(), 0u);
  crown->SetState(0);
  crown->isChampData = true;
  EXPECT_TRUE(crown->_head->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return requests() == 1; }));
  pbproto::PlayerDetailInfoRequest req;
  const auto* frame = bed_.Loop().Server().ReceivedOf("PlayerDetailInfoRequest").back();
  ASSERT_TRUE(net::DecodeSent(*frame, req));
  EXPECT_EQ(req.ModuleType(), pbproto::SystemModuleType::SystemModuleChamp);
  crown->Assign(nullptr, 2, RT::RankNone);
  EXPECT_TRUE(crown->_head->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(requests(), 1u);

  // The bet-rate texts of a row, and their empty form.
  auto row = std::dynamic_pointer_cast<ClanRankItem>(platform::UIPackage::CreateObject("ClanRank", "Unit_RankItem"));
  ASSERT_TRUE(row);
  info.Value = 6650;
  info.SetParam1(9);
  info.SetParam2(6);
  row->AssignWithBetRate(&info);
  EXPECT_EQ(row->_value->Text(), "66.5%");
  EXPECT_EQ(row->_value2->Text(), "6/9");
  row->SetBetRateNullInfo();
  EXPECT_EQ(row->_value->Text(), "0%");
  EXPECT_EQ(row->_value2->Text(), "0/0");
}

// The reward pages list the ranking's rows of the page's season and reward period, with the
// place badge on the first three, and count down to the page's end.
TEST_F(ClanBossRankDialogTest, RewardPagesListTheirSeasonsRowsAndCountDown) {
  player::LoadCsvText(config::RankAwardTable::Instance(),
                      "ID,Type,Season,AwardTimeType,RankMin,RankMax,Award\n"
                      "int32,RankType,List<int32>,RankAwardTimeType,int32,int32,List<int32>\na,b,c,d,e,f,g\n,,,,,,\n"
                      "1,22,\"1,3\",1,1,1,\"24,50\"\n2,22,\"1,3\",1,2,3,\"24,30\"\n3,22,\"1,3\",2,1,1,\"24,90\"\n"
                      "4,22,\"4,9\",1,1,1,\"24,1\"\n5,22,\"1,3\",1,4,10,\"24,10\"\n6,22,\"1,3\",1,11,20,\"24,5\"\n");
  widget::TimeFieldClock::Set([] { return 1000; });
  auto d = Open<ClanRankRewardListDialog>("ClanRankRewardListDialog");
  ASSERT_TRUE(d);
  d->Assign({{"Daily", RT::RankArenaScore, pbproto::RankAwardTimeType::RankAwardTimeDaily, 4600, 2},
             {"Weekly", RT::RankArenaScore, pbproto::RankAwardTimeType::RankAwardTimeWeekly, 90000, 2}},
            0);
  ASSERT_EQ(d->_list->NumItems(), 4);
  auto* cell = dynamic_cast<clan::ClanRankAward*>(d->_list->GetItemAt(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->_rank->Text(), "2-3");
  EXPECT_EQ(Page(cell->_state), 2);
  EXPECT_EQ(Page(dynamic_cast<clan::ClanRankAward*>(d->_list->GetItemAt(3))->_state), 0);
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(d->_time->Content()->Text().empty());
  ASSERT_TRUE(ui::testkit::TapListItem(d->_btnList, 1));
  ASSERT_EQ(d->_list->NumItems(), 1);
  EXPECT_EQ(Page(d->_type), 1);
}

// The reward table loaded again while a page is shown: the list's next drawing shows the new load's
// places, and a row the reload took away leaves its cell as it is.
TEST_F(ClanBossRankDialogTest, RewardRowsReadAReloadedRewardTableAfresh) {
  const std::string header =
      "ID,Type,Season,AwardTimeType,RankMin,RankMax,Award\n"
      "int32,RankType,List<int32>,RankAwardTimeType,int32,int32,List<int32>\na,b,c,d,e,f,g\n,,,,,,\n";
  player::LoadCsvText(config::RankAwardTable::Instance(),
                      header + "1,22,\"1,3\",1,1,1,\"24,50\"\n2,22,\"1,3\",1,2,3,\"24,30\"\n");
  widget::TimeFieldClock::Set([] { return 1000; });
  auto d = Open<ClanRankRewardListDialog>("ClanRankRewardListDialog");
  ASSERT_TRUE(d);
  d->Assign({{"Daily", RT::RankArenaScore, pbproto::RankAwardTimeType::RankAwardTimeDaily, 4600, 2}}, 0);
  ASSERT_EQ(d->_list->NumItems(), 2);
  player::LoadCsvText(config::RankAwardTable::Instance(), header + "1,22,\"1,3\",1,1,2,\"24,50\"\n");
  d->_list->RefreshVirtualList();
  EXPECT_EQ(dynamic_cast<clan::ClanRankAward*>(d->_list->GetItemAt(0))->_rank->Text(), "1-2");
  EXPECT_EQ(dynamic_cast<clan::ClanRankAward*>(d->_list->GetItemAt(1))->_rank->Text(), "2-3")
      << "no row any more: the cell is left as it is";
}

}  // namespace clan_boss_rank_dialog_test
}  // namespace social
