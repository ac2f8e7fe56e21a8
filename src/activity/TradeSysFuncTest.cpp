// The trade entry on the feature entries' test bed: a season entry whose dot is the trade quests'
// or the ship's pay award.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "activity/ActBaseSysFunc.h"
#include "activity/TradeSysFunc.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "companion/CompanionServices.h"
#include "companion/trade/TradeHelper.h"
#include "config/ActivitySeasonTable.h"
#include "config/SystemUnlockTable.h"
#include "home/HomeServices.h"
#include "home/testing/EntryTestBed.h"
#include "player/testing/PlayerTestBed.h"
#include "unlock/SysFuncHelper.h"
#include "widget/testing/TapFuncButton.h"

namespace activity {
namespace {

TEST(TradeSysFuncTest, TheTradeDotTakesQuestsThenTheShipsPayAward) {
  home::EntryTestBed bed;
  // The slots below read this test's locals: they leave with it.
  struct ResetTrade {
    ~ResetTrade() { home::HomeServices::Get().trade = {}; }
  } resetTrade;
  RegisterEntryHandlers();
  unlock::SysFuncHelper::ClearALL();  // the handlers made before the activity classes joined
  // No trade season runs: the season table is there, empty.
  player::LoadCsvText(config::ActivitySeasonTable::Instance(), "ID,ActivityID\nint32,int32\nid,activityid\n,\n");
  bool quests = false;
  std::optional<std::int32_t> payAward;
  home::HomeServices::Get().trade.taskRedDot = [&] { return quests; };
  home::HomeServices::Get().trade.payAwardCount = [&] { return payAward; };
  bed.Handler(config::SystemUnlockID::Trade)->LoadConfig(true);
  auto trade = bed.Loaded(config::SystemUnlockID::Trade);
  ASSERT_NE(trade, nullptr);
  EXPECT_NE(dynamic_cast<TradeSysFunc*>(trade.get()), nullptr);
  struct Case {
    bool quests;
    std::optional<std::int32_t> payAward;
    bool dot;
  };
  EXPECT_FALSE(widget::testkit::TapFuncButton(trade)) << "no trade season: nothing opens";
  for (const Case& c :
       std::vector<Case>{{false, std::nullopt, false}, {true, std::nullopt, true}, {false, 0, false}, {false, 2, true}}) {
    quests = c.quests, payAward = c.payAward;
    trade->UpdateRedPoint(true);
    EXPECT_EQ(trade->RDValueSelf, c.dot);
  }
}

// At start-up the entry's dot is taken before the trade hub has ever opened: it reads the quests of
// the running trade season (11 here), not those of the helper's start value.
class TradeEntrySeasonTest : public SeasonEntryFixture {
 protected:
  void TearDown() override {
    SeasonEntryFixture::TearDown();
    companion::CompanionServices::Reset();
    home::HomeServices::Get().trade = {};
    companion::TradeHelper::ActSeasonID = 100100;
  }
};

TEST_F(TradeEntrySeasonTest, TheDotBeforeTheHubOpensReadsTheRunningTradeSeasonsQuests) {
  PrepareSeason("Name,SubID,Dialog\nstring,int32,string\na,b,c\n,,\n");
  player::LoadCsvText(config::SystemUnlockTable::Instance(),
                      "Name,Param,PlatformTags,Desc\nstring,List<int32>,List<PlatformFlag>,string\n"
                      "name,param,platformtags,desc\n,,,\nActivityTemplate1,100,All,\nTrade,100,All,\n");
  StartHome();
  companion::TradeHelper::ActSeasonID = 100100;  // the helper's start value: the hub never opened
  std::vector<std::int32_t> asked;
  companion::CompanionServices::Get().seasonQuests = [&](std::int32_t, std::int32_t seasonId) {
    asked.push_back(seasonId);
    std::vector<pbproto::QuestInfo> quests(1);
    quests[0].State = seasonId == 11 ? pbproto::QuestStateType::QuestStateComplete : pbproto::QuestStateType::QuestStateInProcess;
    return quests;
  };
  // As the start-up wires it.
  home::HomeServices::Get().trade.taskRedDot = [] { return companion::TradeHelper::GetTaskRedDot(); };
  At(100);
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900}}, true));
  bed_.Loop().StepFrames(2);
  auto trade = Handler<TradeSysFunc>(config::SystemUnlockID::Trade);
  ASSERT_NE(trade, nullptr);
  asked.clear();
  trade->UpdateRedPoint(true);
  EXPECT_TRUE(trade->RDValueSelf);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), 11);
  EXPECT_EQ(companion::TradeHelper::ActSeasonID, 11);
}

}  // namespace
}  // namespace activity
