// The trade entry on the feature entries' test bed: a season entry whose dot is the trade quests'
// or the ship's pay award.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "activity/ActBaseSysFunc.h"
#include "activity/TradeSysFunc.h"
#include "config/ActivitySeasonTable.h"
#include "home/HomeServices.h"
#include "home/testing/EntryTestBed.h"
#include "player/testing/PlayerTestBed.h"
#include "unlock/SysFuncHelper.h"

namespace activity {
namespace {

TEST(TradeSysFuncTest, TheTradeDotTakesQuestsThenTheShipsPayAward) {
  home::EntryTestBed bed;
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
  EXPECT_FALSE(trade->OnClicked({})) << "no trade season: nothing opens";
  for (const Case& c : std::vector<Case>{{false, std::nullopt, false}, {true, std::nullopt, true}, {false, 0, false}, {false, 2, true}}) {
    quests = c.quests, payAward = c.payAward;
    trade->UpdateRedPoint(true);
    EXPECT_EQ(trade->RDValueSelf, c.dot);
  }
}

}  // namespace
}  // namespace activity
