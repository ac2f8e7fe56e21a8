#include "game/Carrot2048Wiring.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "activity/ActivityServices.h"
#include "activity/CombinedSeasonEntries.h"
#include "activity/board/game2048/Carrot2048Data.h"
#include "activity/testing/ActivityTestBed.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "net/TimeHelper.h"

namespace game {
namespace {

// Through the real start-up: the 2048 node is preloaded with the game's nodes (its push handlers
// are attached before anything asks for it) and the board entry's new-game question is filled.
TEST(Carrot2048WiringTest, TheStartUpMakesTheBoardNodeAndFillsTheNewGameQuestion) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  EXPECT_TRUE(PreloadedGameNode(std::type_index(typeid(activity::Carrot2048Data))));
  EXPECT_EQ(agent->Get<activity::Carrot2048Data>().SelectCost, 1);
  ASSERT_TRUE(activity::ActivityServices::Get().combined.boardHasNewGame);
  EXPECT_FALSE(activity::ActivityServices::Get().combined.boardHasNewGame());
  EXPECT_TRUE(DialogRegistry::Has("Carrot2048BookDialog"));
  EXPECT_TRUE(DialogRegistry::Has("Carrot2048ScoreBoardDialog"));
  EXPECT_TRUE(DialogRegistry::Has("Carrot2048MainPlayDialog"));
}

// Over the local game server: after 22:00 a board the server marks new lifts the board entry's
// evening block; the login reset keeps the mark until the login's board push replaces it.
TEST(Carrot2048WiringTest, ANewBoardOfTheServerLiftsTheEveningBlock) {
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/game2048.json"});
  Carrot2048Wiring::Install();
  ASSERT_TRUE(bed.LogIn());
  bed.Agent().Get<activity::Carrot2048Data>();
  bed.SetNow(1798509600);
  bed.SetNow(net::TimeHelper::BJTimeHour(22) + 60);
  EXPECT_TRUE(activity::InBoardEveningBlock());
  ASSERT_TRUE(bed.Deliver("Game2048Notify", R"({"IsInit": true, "Info": {"CostStamina": 1, "InputID": 4, "board": [
      {"input": 4, "Score": 0, "MaxScore": 0, "GameOver": false, "TotalScore": 0, "IsNew": true, "TileInfo": []}]}})"));
  EXPECT_FALSE(activity::InBoardEveningBlock());
  core::GameAgentBase::ResetDatas();
  EXPECT_FALSE(activity::InBoardEveningBlock());
  ASSERT_TRUE(bed.Deliver("Game2048Notify", R"({"IsInit": true, "Info": {"CostStamina": 1, "InputID": 4, "board": [
      {"input": 4, "Score": 0, "MaxScore": 0, "GameOver": false, "TotalScore": 0, "IsNew": false, "TileInfo": []}]}})"));
  EXPECT_TRUE(activity::InBoardEveningBlock());
}

}  // namespace
}  // namespace game
