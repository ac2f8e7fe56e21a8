// The arena's screens on the home test bed against the local game server (testdata/server/arena.json):
// the shared challenge check and ticket purchase, the score texts, the main screen's counters,
// track, ranking and records, and the challenge list from its request to the fight's result.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "commerce/BattlePassData.h"
#include "commerce/BattlePassItem.h"
#include "commerce/BuyCommonDialogs.h"
#include "config/ArenaDailyChallengeTable.h"
#include "config/BattlePassTable.h"
#include "config/ConsumeTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "config/rules/Contest.h"
#include "contest/arena/ArenaBattlePassDialog.h"
#include "contest/arena/ArenaChallengeListDialog.h"
#include "contest/arena/ArenaData.h"
#include "contest/arena/ArenaDialog.h"
#include "contest/arena/ArenaScreens.h"
#include "contest/arena/ArenaServices.h"
#include "contest/arena/ArenaViewHelper.h"
#include "contest/testing/ArenaTestBed.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/Replay.h"
#include "devserver/GameScript.h"
#include "home/testing/HomeTestBed.h"
#include "login/testing/LoginTestBed.h"
#include "net/PacketHelper.h"
#include "net/ServerTime.h"
#include "net/messages/arena.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/rank.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/NoticeDialog.h"
#include "replay/CombatData.h"
#include "replay/ui/CombatGameOverDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {
namespace detail_ArenaScreensTest {

constexpr std::int64_t kArenaNow = 1798509000;
// The tickets: item 5, of which the bag holds 37.
constexpr std::int32_t kArenaTicket = 5;

template <class M>
std::vector<M> Sent(home::HomeTestBed& bed, std::string_view name) {
  return net::SentOf<M>(bed.Game(), name);
}

}  // namespace detail_ArenaScreensTest

namespace {

using detail_ArenaScreensTest::kArenaNow;
using detail_ArenaScreensTest::kArenaTicket;
using detail_ArenaScreensTest::Sent;

class ArenaScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto script = devserver::GameScript::LoadFile("testdata/server/arena.json", &error);
    ASSERT_TRUE(script) << error;
    bed_.Game().AddScript(*script);
    const std::int64_t ns = kArenaNow * 1000000000LL;
    bed_.Game().SetClock([ns] { return ns; });
    bed_.Agent().Get<ArenaData>();  // made at the game's preload, as the pass records are
    bed_.Agent().Get<commerce::BattlePassData>();
    RegisterArenaScreens();
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<quest::NoticeDialog>("NoticeDialog"),
                                                       ui::MakeDialogType<commerce::BuyCommonDialog>("BuyCommonDialog"),
                                                       ui::MakeDialogType<replay::ArenaGameOverDialog>("ArenaGameOverDialog")});
    saved_ = {config::ParameterTable::ArenaFreeNumPerDay, config::ParameterTable::ArenaConsumeId,
              config::ParameterTable::ArenaConsumeMaxDaily, config::ParameterTable::ArenaCombatTksMaxNum,
              config::ParameterTable::ArenaCombatCost};
    config::ParameterTable::ArenaFreeNumPerDay = 2;
    config::ParameterTable::ArenaConsumeId = 7001;
    config::ParameterTable::ArenaConsumeMaxDaily = 40;
    config::ParameterTable::ArenaCombatTksMaxNum = 50;
    config::ParameterTable::ArenaCombatCost = {kArenaTicket, 37};
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,Type,Quality,Values\nint32,string,ItemType,int32,List<int32>\n"
                        "id,name,type,quality,values\n,,,,\n5,Ticket,2,4,\n1001,Gold,1,2,\n");
    ArenaTestBed::LoadDailyChallenges("3,\"1001,5\"\n6,\"1001,10\"\n10,\"1001,20\"\n");
    // Three price pairs of item 1001 for the day's purchases; one purchase gives two tickets.
    player::LoadCsvText(config::ConsumeTable::Instance(),
                        "ID,Cost,Value\nint32,list<int32>,list<int32>\ni,c,c\n,,\n7001,\"1001;10;1001;20;1001;30\",\"5;2\"\n");
    ArenaServices::Reset();
    ArenaServices::Get().assignRankItem = [this](platform::GObject* cell, pbproto::RankType, const pbproto::RankInfo* info,
                                                 std::int32_t) {
      rankCells.push_back({cell, info ? info->PlayerName : "-"});
    };
    ASSERT_TRUE(bed_.LogInToHome());
    bed_.Agent().Get<net::ServerTime>().SetServerTime(ns);
    bed_.Push("ItemNotify", R"({"isInit": false, "infoList": [{"ItemUid": "tk1", "ItemID": 5, "Num": 37, "IsNew": false,
                                                                "ExtarParam": 0, "ExtraParam2": 0}]})");
    for (const char* key : {ArenaViewHelper::kSkipKey, ArenaViewHelper::kCheckPlanKey, ArenaViewHelper::kBuyConfirmKey}) {
      player::UserLocalStorageHelper::DeleteKey(key);
    }
    home::HomeTestBed::Tips().clear();
  }
  void TearDown() override {
    config::ParameterTable::ArenaFreeNumPerDay = saved_.free;
    config::ParameterTable::ArenaConsumeId = saved_.consume;
    config::ParameterTable::ArenaConsumeMaxDaily = saved_.maxDaily;
    config::ParameterTable::ArenaCombatTksMaxNum = saved_.tksMax;
    config::ParameterTable::ArenaCombatCost = saved_.cost;
    config::ArenaDailyChallengeTable::Instance().Unload();
    config::ConsumeTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
    ArenaServices::Reset();
  }
  ArenaData& Arena() { return bed_.Agent().Get<ArenaData>(); }
  // The arena turn around kArenaNow: started an hour ago, ends in an hour.
  void PushArena(std::int32_t challenges, std::int32_t points = 0, std::int32_t claimed = 0,
                 std::int64_t start = kArenaNow - 3600) {
    bed_.Push("ArenaInfoNotify",
              "{\"ArenaInfo\": {\"TodayChallengeNum\": " + std::to_string(challenges) +
                  ", \"Score\": 1000, \"ReadyDrawID\": " + std::to_string(claimed) + ", \"StartTime\": " + std::to_string(start) +
                  ", \"EndTime\": " + std::to_string(kArenaNow + 3600) +
                  ", \"EndShowTime\": " + std::to_string(kArenaNow + 7200) + ", \"ChallengePoint\": " + std::to_string(points) +
                  ", \"RegionList\": [1, 2], \"Turn\": 1}}");
  }
  void PurchasesToday(std::int32_t n) {
    bed_.Push("PlayerValueNotify",
              "{\"isInit\": false, \"infoList\": [{\"Type\": 142, \"SubType\": 0, \"Value\": " + std::to_string(n) + "}]}");
  }
  template <class T>
  std::shared_ptr<T> Visible(const char* name) {
    std::shared_ptr<T> dialog;
    bed_.StepUntil([&] {
      dialog = bed_.Dialog<T>(name);
      return dialog && dialog->state == ui::State::Visible;
    });
    return dialog;
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    ui::UIHelper::OpenDialog<T>(name).Forget();
    return Visible<T>(name);
  }
  // The last tip, once the tip list has shown it.
  std::string LastTip() {
    bed_.StepUntil([] { return !home::HomeTestBed::Tips().empty(); });
    return home::HomeTestBed::Tips().empty() ? std::string() : home::HomeTestBed::Tips().back();
  }
  void Profile(std::int32_t season) {
    bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "level": 12, "seasonID": )" +
                                      std::to_string(season) + R"(, "force": 1000}})");
  }

  struct Params {
    std::int32_t free = 0, consume = 0, maxDaily = 0, tksMax = 0;
    std::vector<std::int32_t> cost;
  };
  home::HomeTestBed bed_;
  Params saved_;
  std::vector<std::pair<platform::GObject*, std::string>> rankCells;
};

TEST_F(ArenaScreensTest, ScoreTextsAndThePassTypeOfTheFirstTurn) {
  EXPECT_EQ(ArenaViewHelper::FormatScoreDelta(0), "(+0)");
  EXPECT_EQ(ArenaViewHelper::FormatScoreDelta(12), "(+12)");
  EXPECT_EQ(ArenaViewHelper::FormatScoreDelta(-5), "(-5)");
  EXPECT_EQ(ArenaViewHelper::FormatScore(1010), "1010");
  auto view = std::make_shared<platform::GComponent>();
  auto num = std::make_shared<platform::GTextField>();
  num->SetName("num");
  auto num2 = std::make_shared<platform::GTextField>();
  num2->SetName("num2");
  view->AddChild(num);
  view->AddChild(num2);
  pbproto::CombatRecordPlayerInfo info;
  info.Value = 990;
  info.ValueDelta = -10;
  ArenaViewHelper::OnScoreValueRender(info, *view);
  EXPECT_EQ(num->Text(), "990");
  EXPECT_EQ(num2->Text(), "(-10)");

  // The first turn of the first season has its own pass; a later season or turn the general one.
  PushArena(0);
  Profile(1);
  EXPECT_EQ(ArenaViewHelper::PassType(Arena()), pbproto::BattlePassType::BattlePassArenaTurnOne);
  Profile(2);
  EXPECT_EQ(ArenaViewHelper::PassType(Arena()), pbproto::BattlePassType::BattlePassArena);
  Profile(1);
  bed_.Push("ArenaInfoNotify", R"({"ArenaInfo": {"TodayChallengeNum": 0, "Score": 0, "ReadyDrawID": 0, "StartTime": 1,
                                   "EndTime": 2, "EndShowTime": 3, "ChallengePoint": 0, "Turn": 2}})");
  EXPECT_EQ(ArenaViewHelper::PassType(Arena()), pbproto::BattlePassType::BattlePassArena);
}

TEST_F(ArenaScreensTest, TheChallengeCheckRefusesInItsOrder) {
  // Before any push the arena has ended; before its start it is not open either.
  EXPECT_FALSE(ArenaViewHelper::CheckChallenge(Arena(), true, false, {}));
  EXPECT_EQ(LastTip(), "ArenaChallengeEnd");
  home::HomeTestBed::Tips().clear();
  PushArena(0, 0, 0, kArenaNow + 60);
  EXPECT_FALSE(ArenaViewHelper::CheckChallenge(Arena(), true, false, {}));
  EXPECT_EQ(LastTip(), "ArenaChallengeEnd");
  home::HomeTestBed::Tips().clear();

  // Free challenges left, then none but exactly the tickets one challenge costs: both go ahead.
  PushArena(1);
  EXPECT_TRUE(ArenaViewHelper::CheckChallenge(Arena(), true, false, {}));
  PushArena(2);
  EXPECT_TRUE(ArenaViewHelper::CheckChallenge(Arena(), true, false, {}));
  EXPECT_TRUE(home::HomeTestBed::Tips().empty());

  // One ticket short: no tip, the purchase opens, on the first price pair.
  config::ParameterTable::ArenaCombatCost = {kArenaTicket, 38};
  EXPECT_FALSE(ArenaViewHelper::CheckChallenge(Arena(), true, false, {}));
  auto buy = Visible<commerce::BuyCommonDialog>("BuyCommonDialog");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->_costId, 1001);
  EXPECT_EQ(buy->_costNum, 10);
  EXPECT_EQ(buy->_awardId, kArenaTicket);
  EXPECT_EQ(buy->_awardNum, 2);
  EXPECT_EQ(buy->_maxNum, 40);
  EXPECT_EQ(buy->_remainNum, 40);
  EXPECT_TRUE(home::HomeTestBed::Tips().empty());
  buy->Close();
  // Without tips nothing opens and nothing is said.
  EXPECT_FALSE(ArenaViewHelper::CheckChallenge(Arena(), false, false, {}));
  config::ParameterTable::ArenaCombatCost = {kArenaTicket, 37};

  // An incomplete line-up: asked once, OK goes on; "not again today" skips the question.
  ASSERT_FALSE(ArenaHelper::CheckPlan());
  int goOn = 0;
  EXPECT_TRUE(ArenaViewHelper::CheckChallenge(Arena(), false, true, [&] { ++goOn; }) == false);
  EXPECT_FALSE(ArenaViewHelper::CheckChallenge(Arena(), true, true, [&] { ++goOn; }));
  auto notice = Visible<quest::NoticeDialog>("NoticeDialog");
  ASSERT_NE(notice, nullptr);
  notice->ClickOk();
  EXPECT_EQ(goOn, 1);
  ArenaViewHelper::SetSelect(true);
  EXPECT_TRUE(ArenaViewHelper::GetSelect());
  EXPECT_TRUE(ArenaViewHelper::CheckChallenge(Arena(), true, true, [&] { ++goOn; }));
  EXPECT_EQ(goOn, 1);
  ArenaViewHelper::SetSelect(false);

  // A fight request still waiting refuses the next.
  const float timeout = config::ClientParameterTable::CombatRequestTimeout;
  config::ClientParameterTable::CombatRequestTimeout = 10;
  bed_.Agent().Get<replay::CombatData>().RequestCombat([](const auto&, const auto&) {});
  EXPECT_FALSE(ArenaViewHelper::CheckChallenge(Arena(), true, false, {}));
  EXPECT_EQ(LastTip(), "ArenaChallengeRequesting");
  config::ClientParameterTable::CombatRequestTimeout = timeout;
}

// The purchases left are read again when the purchase dialog is assigned, after the price
// table's load and the dialog's opening: a purchase counted meanwhile shows in the dialog.
TEST_F(ArenaScreensTest, ThePurchaseDialogShowsThePurchasesLeftOfTheMomentItIsAssigned) {
  PurchasesToday(5);
  ArenaViewHelper::BuyTickets().Forget();
  pbproto::PlayerValueNotify counted;
  counted.isInit = false;
  pbproto::PlayerValueInfo info;
  info.Type = pbproto::PlayerValueType::PlayerValueArenaCombatTktDailyExchangeTimes;
  info.SubType = 0;
  info.Value = 6;
  counted.infoList.push_back(info);
  bed_.Agent().Get<player::PlayerValueData>().HandlePlayerInfoNotify(counted);
  auto buy = Visible<commerce::BuyCommonDialog>("BuyCommonDialog");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->_costNum, 30);  // purchase 6, past the three pairs
  EXPECT_EQ(buy->_remainNum, 34);
  buy->Close();
}

TEST_F(ArenaScreensTest, TheTicketPurchaseStopsAtTheDailyLimitsAndPricesPastTheListAtTheLastPair) {
  // Purchases today equal to the maximum.
  PurchasesToday(40);
  ArenaViewHelper::BuyTickets().Forget();
  bed_.StepFrames(2);
  EXPECT_EQ(LastTip(), "ArenaRefreshNoMorePurchases");
  home::HomeTestBed::Tips().clear();
  // Tickets owned equal to the same maximum (not the counter's ceiling of 50).
  PurchasesToday(0);
  config::ParameterTable::ArenaConsumeMaxDaily = 37;
  ArenaViewHelper::BuyTickets().Forget();
  bed_.StepFrames(2);
  EXPECT_EQ(LastTip(), "ArenaCombatTktLimit");
  config::ParameterTable::ArenaConsumeMaxDaily = 40;
  EXPECT_EQ(ArenaViewHelper::TicketCeiling(), 50);

  // The fifth purchase of the day is past the three pairs: the last pair's price.
  PurchasesToday(5);
  home::HomeTestBed::Tips().clear();
  ArenaViewHelper::BuyTickets().Forget();
  auto buy = Visible<commerce::BuyCommonDialog>("BuyCommonDialog");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->_costNum, 30);
  EXPECT_EQ(buy->_remainNum, 35);
  ASSERT_TRUE(buy->_onClickBuy);
  buy->_onClickBuy();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Received("ConsumeRequest") == 1; }));
  const auto sent = Sent<pbproto::ConsumeRequest>(bed_, "ConsumeRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Id, 7001);
  EXPECT_EQ(sent[0].Num, 2);
  buy->Close();

  // No Consume row: one error line and nothing else.
  config::ParameterTable::ArenaConsumeId = 7999;
  core::LogCapture log;
  ArenaViewHelper::BuyTickets().Forget();
  bed_.StepFrames(3);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "找不到Consume配置：7999"), 1u);
  EXPECT_EQ(bed_.Dialog<commerce::BuyCommonDialog>("BuyCommonDialog"), nullptr);
}

TEST_F(ArenaScreensTest, TheMainScreenShowsTheCountersTrackRankingAndRecordDot) {
  PushArena(1, 4, 3);
  auto dialog = Open<ArenaDialog>(ArenaDialog::DialogName);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_txtFreeCount->Text(), "1/2");
  EXPECT_EQ(dialog->_ctrlChallenge->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_challengeRedDot->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_groupRedDot->SelectedIndex(), 1);  // no arena line-up yet
  // The track: a blank start and the three milestones; 3 claimed, 6 not reached.
  ASSERT_NE(dialog->_rewardCamp, nullptr);
  ASSERT_EQ(dialog->_rewardCamp->_list->NumItems(), 4);
  EXPECT_EQ(dialog->_rewardCamp->BoxState(1), RewardBoxState::Received);
  EXPECT_EQ(dialog->_rewardCamp->BoxState(2), RewardBoxState::Normal);
  EXPECT_EQ(dialog->_rewardCamp->_num->Text(), "4");

  // The ranking answer fills the list and the own row; the record answer lights the record dot
  // (a new fight in which the player defended).
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->rankAnswers == 1 && !dialog->combatRecordInfos.empty(); }));
  const auto ranks = Sent<pbproto::RankRequest>(bed_, "RankRequest");
  ASSERT_EQ(ranks.size(), 1u);
  EXPECT_EQ(ranks[0].rankType, pbproto::RankType::RankArenaScore);
  EXPECT_EQ(dialog->rankListData.size(), 2u);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  ASSERT_NE(dialog->myRankData, nullptr);
  EXPECT_EQ(dialog->myRankData->Rank, 2);
  EXPECT_EQ(rankCells.back().first, dialog->_myRankItem);
  const auto records = Sent<pbproto::CombatRecordRequest>(bed_, "CombatRecordRequest");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].CombatType, pbproto::CombatType::Arena);
  EXPECT_EQ(records[0].Len(), 20);
  EXPECT_EQ(dialog->_btnRecord->redDot->SelectedIndex(), 1);

  // A challenge elsewhere: the counters follow in the same frame and the ranking is asked again.
  PushArena(2, 5, 3);
  bed_.StepFrames(1);
  EXPECT_EQ(dialog->_ctrlChallenge->SelectedIndex(), 2);
  EXPECT_EQ(dialog->_challengeRedDot->SelectedIndex(), 0);
  ASSERT_NE(dialog->_challengeCost->_title, nullptr);
  EXPECT_EQ(dialog->_challengeCost->_title->Text(), "37");
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->rankAnswers == 2; }));

  // The dialog's challenge button never asks about the line-up: it opens the list.
  dialog->_btnChallenge->FireClick();
  auto list = Visible<ArenaChallengeListDialog>(ArenaChallengeListDialog::DialogName);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(bed_.Dialog<quest::NoticeDialog>("NoticeDialog"), nullptr);
  list->Close();
  // The jump to the list checks the line-up without asking, so it opens nothing here.
  bed_.StepFrames(2);
  dialog->JumpIndex("1");
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.Dialog<ArenaChallengeListDialog>(ArenaChallengeListDialog::DialogName), nullptr);
  EXPECT_EQ(bed_.Dialog<quest::NoticeDialog>("NoticeDialog"), nullptr);
}

TEST_F(ArenaScreensTest, BeforeTheTurnTheChallengeButtonTipsThatTheArenaIsNotOpen) {
  PushArena(0, 0, 0, kArenaNow + 600);
  auto dialog = Open<ArenaDialog>(ArenaDialog::DialogName);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_ctrlChallenge->SelectedIndex(), 0);
  dialog->_btnChallenge->FireClick();
  bed_.StepFrames(2);
  EXPECT_EQ(LastTip(), "ArenaChallengeEnd");
  EXPECT_EQ(bed_.Dialog<ArenaChallengeListDialog>(ArenaChallengeListDialog::DialogName), nullptr);
}

TEST_F(ArenaScreensTest, TheChallengeListAsksWithTheOwnUidSortsByScoreAndLimitsRefreshes) {
  PushArena(0);
  auto list = Open<ArenaChallengeListDialog>(ArenaChallengeListDialog::DialogName);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(bed_.StepUntil([&] { return list->listData.size() == 2; }));
  EXPECT_EQ(list->listData[0].PlayerName, "Cid");  // 1200 before 1100
  EXPECT_EQ(list->listData[1].PlayerName, "Dee");
  EXPECT_EQ(list->_state->SelectedIndex(), 0);
  ASSERT_EQ(list->_list->NumItems(), 2);
  auto* row = dynamic_cast<ArenaChallengeListItem*>(list->_list->GetChildAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_name->Text(), "Cid");
  EXPECT_EQ(row->_txtFreeCount->Text(), "2/2");
  EXPECT_EQ(row->_state->SelectedIndex(), 0);  // 1000 against 5000
  auto firstAsk = Sent<pbproto::ArenaUpdateCombatPlayerListRequest>(bed_, "ArenaUpdateCombatPlayerListRequest");
  ASSERT_EQ(firstAsk.size(), 1u);
  EXPECT_EQ(firstAsk[0].PlayerUidList, (std::vector<std::string>{"1001"}));

  // A refresh within the interval is refused; exactly at it, the list is asked with the shown uids.
  list->lastRefreshTime = platform::Time::CurrentTimeAsDouble() - 4.5;
  list->_btnRefresh->FireClick();
  EXPECT_EQ(LastTip(), "ArenaRefreshTooFrequently");
  list->lastRefreshTime = platform::Time::CurrentTimeAsDouble() - 5.0;
  list->_btnRefresh->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Received("ArenaUpdateCombatPlayerListRequest") == 2; }));
  const auto again = Sent<pbproto::ArenaUpdateCombatPlayerListRequest>(bed_, "ArenaUpdateCombatPlayerListRequest");
  EXPECT_EQ(again[1].PlayerUidList, (std::vector<std::string>{"1001", "2001", "2002"}));
}

TEST_F(ArenaScreensTest, ARowChallengeAsksAboutTheLineUpThenTheSkippedFightShowsItsResult) {
  PushArena(0);
  player::UserLocalStorageHelper::SetInt(ArenaViewHelper::kSkipKey, 1, core::DataValidityType::Permanent);
  auto list = Open<ArenaChallengeListDialog>(ArenaChallengeListDialog::DialogName);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->skip);
  EXPECT_TRUE(list->_btnSkip->Selected());
  ASSERT_TRUE(bed_.StepUntil([&] { return list->_list->NumItems() == 2; }));
  auto* row = dynamic_cast<ArenaChallengeListItem*>(list->_list->GetChildAt(0));
  ASSERT_NE(row, nullptr);
  row->_btnChallenge->FireClick();
  auto notice = Visible<quest::NoticeDialog>("NoticeDialog");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(bed_.Received("ArenaCombatRequest"), 0);
  notice->ClickOk();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Received("ArenaCombatRequest") == 1; }));
  const auto fights = Sent<pbproto::ArenaCombatRequest>(bed_, "ArenaCombatRequest");
  EXPECT_EQ(fights[0].TargetPlayerUid, "2001");
  EXPECT_EQ(fights[0].TargetPlayerRegionId, 3);
  // With the skip setting on, the result dialog opens at once and a new list is asked.
  auto result = Visible<replay::ArenaGameOverDialog>("ArenaGameOverDialog");
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Received("ArenaUpdateCombatPlayerListRequest") == 2; }));
  // Toggling the skip off is remembered.
  list->_btnSkip->FireClick();
  EXPECT_FALSE(list->skip);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(ArenaViewHelper::kSkipKey, -1), 0);
}

// The pass screen: pass 3100 of kind 7 and 3200 of kind 8 (levels 1 to 8 of season 1, one level of
// season 2), the default pass 3000 (levels 1 to 3 of season 1, one of season 2) and two goods of 3100.
class ArenaPassScreenTest : public ArenaScreensTest {
 protected:
  void SetUp() override {
    ArenaScreensTest::SetUp();
    std::string rows = "ID,Type,Season,Index,Value\nint32,BattlePassType,int32,int32,int32\nid,type,season,index,value\n,,,,\n";
    for (int pass : {3100, 3200}) {
      for (int level = 1; level <= 8; ++level) {
        rows += std::to_string(pass) + "," + (pass == 3100 ? "7" : "8") + ",1," + std::to_string(level) + "," +
                std::to_string(level * 100) + "\n";
      }
      rows += std::to_string(pass) + "," + (pass == 3100 ? "7" : "8") + ",2,9,900\n";
    }
    for (int level = 1; level <= 3; ++level)
      rows += "3000,6,1," + std::to_string(level) + "," + std::to_string(level * 50) + "\n";
    rows += "3000,6,2,4,200\n";
    player::LoadCsvText(config::BattlePassTable::Instance(), rows);
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,StoreType,@Name,Price,Param1\nstring,PayStoreType,string,int32,int32\n"
                        "goodsid,storetype,name,price,param1\n,,,,\n"
                        "bp_a,7,Arena pass,1200,3100\nbp_b,7,Arena pass,3000,3100\n");
    commerce::BattlePassItem::RegisterItems();
  }
  void TearDown() override {
    config::BattlePassTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
    ArenaScreensTest::TearDown();
  }
  void Progress(std::int32_t id, std::int32_t level, std::int32_t points) {
    bed_.Push("BattlePassNotify", "{\"isInit\": false, \"info\": [{\"Id\": " + std::to_string(id) +
                                      ", \"Index\": " + std::to_string(level) + ", \"Value\": " + std::to_string(points) +
                                      ", \"Level2Unlock\": false, \"ExpireTime\": 0}]}");
  }
  void Turn(std::int32_t turn) {
    bed_.Push("ArenaInfoNotify", "{\"ArenaInfo\": {\"TodayChallengeNum\": 0, \"Score\": 0, \"ReadyDrawID\": 0, \"StartTime\": " +
                                     std::to_string(kArenaNow - 60) + ", \"EndTime\": " + std::to_string(kArenaNow + 60) +
                                     ", \"EndShowTime\": " + std::to_string(kArenaNow + 120) +
                                     ", \"ChallengePoint\": 0, \"Turn\": " + std::to_string(turn) + "}}");
  }
  static std::vector<std::int32_t> Levels(const ArenaBattlePassComp& comp) {
    std::vector<std::int32_t> out;
    for (const config::BattlePass& row : comp.battlePasses) out.push_back(row.ID * 100 + row.Index);
    return out;
  }
};

TEST_F(ArenaPassScreenTest, WithoutProgressTheDefaultPassOfTheSeasonShowsWithoutABuyButton) {
  Turn(2);  // season 1, turn 2: the general arena pass
  auto dialog = Open<ArenaBattlePassDialog>(ArenaBattlePassDialog::DialogName);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_battlePassComp, nullptr);
  const ArenaBattlePassComp& comp = *dialog->_battlePassComp;
  EXPECT_EQ(comp.type, pbproto::BattlePassType::BattlePassArena);
  EXPECT_EQ(comp.id, 3100);
  EXPECT_EQ(Levels(comp), (std::vector<std::int32_t>{300001, 300002, 300003}));
  EXPECT_EQ(comp._list->NumItems(), 3);
  EXPECT_EQ(comp._curLevel->Text(), "0");
  EXPECT_EQ(comp._nextLevel->Text(), "1");
  const platform::GProgressBar untouched;
  EXPECT_EQ(comp._proBar->Max(), untouched.Max());
  EXPECT_EQ(comp._proBar->Value(), untouched.Value());
  EXPECT_EQ(comp._state->SelectedIndex(), 1);
  EXPECT_EQ(comp._isMax->SelectedIndex(), 0);
  EXPECT_FALSE(comp._buyBtn->visible());
  EXPECT_FALSE(comp._buy->Visible());
  EXPECT_EQ(comp._levelNum->Text(), player::UITextHelper::GetStr("BpBuyAwardLevel", 0));
  EXPECT_EQ(dialog->_tips->SelectedIndex(), 1);
}

// A level at the int's end has its next level held there.
TEST_F(ArenaPassScreenTest, ALevelAtTheIntsEndShowsItsNextLevelHeld) {
  Turn(2);
  Progress(3100, std::numeric_limits<std::int32_t>::max(), 250);
  auto dialog = Open<ArenaBattlePassDialog>(ArenaBattlePassDialog::DialogName);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_battlePassComp->_nextLevel->Text(), "2147483647");
}

TEST_F(ArenaPassScreenTest, ProgressShowsThePassOwnLevelsBarPriceAndLevelsToBuy) {
  Turn(2);
  Progress(3100, 2, 250);
  auto dialog = Open<ArenaBattlePassDialog>(ArenaBattlePassDialog::DialogName);
  ASSERT_NE(dialog, nullptr);
  const ArenaBattlePassComp& comp = *dialog->_battlePassComp;
  EXPECT_EQ(Levels(comp).size(), 8u);  // season 1's, never the level of season 2
  EXPECT_EQ(comp._curLevel->Text(), "2");
  EXPECT_EQ(comp._nextLevel->Text(), "3");
  EXPECT_EQ(comp._progressNum->Text(), "250/300");
  EXPECT_EQ(comp._proBar->Max(), 300);
  EXPECT_EQ(comp._proBar->Value(), 250);
  EXPECT_EQ(comp._state->SelectedIndex(), 0);
  EXPECT_TRUE(comp._buyBtn->visible());
  EXPECT_EQ(comp._buyBtn->Content()->Title(), widget::CashPriceText(3000));  // the last goods of the pass
  // Six levels left: the purchase adds BpBuyLevelUp (5).
  EXPECT_EQ(comp._levelNum->Text(), player::UITextHelper::GetStr("BpBuyAwardLevel", 5));
  // A pass push at the last level redraws in its frame: the top page, nothing left to buy.
  Progress(3100, 8, 800);
  bed_.StepFrames(1);
  EXPECT_EQ(comp._isMax->SelectedIndex(), 1);
  EXPECT_EQ(comp._curLevel->Text(), "8");
  EXPECT_EQ(comp._levelNum->Text(), player::UITextHelper::GetStr("BpBuyAwardLevel", 0));
}

TEST_F(ArenaPassScreenTest, TheFirstTurnOfTheFirstSeasonShowsItsOwnPass) {
  Turn(1);
  Progress(3200, 1, 120);
  auto dialog = Open<ArenaBattlePassDialog>(ArenaBattlePassDialog::DialogName);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_battlePassComp->type, pbproto::BattlePassType::BattlePassArenaTurnOne);
  EXPECT_EQ(dialog->_battlePassComp->id, 3200);
  EXPECT_EQ(dialog->_battlePassComp->_progressNum->Text(), "120/200");
}

}  // namespace
}  // namespace contest
