/*
 * Checks the board wiring in two steps. The first test boots the program and looks only at whether
 * the nodes are preloaded and the slots filled. The second installs the wiring on an activity test
 * bed, pushes server messages and calls the slots, mostly before and after a push, so that a
 * change in the answer can come only from the state just delivered. The slots are shared by the
 * whole process, which is why the second test empties them at its end.
 */
#include "game/BoardStatesWiring.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "activity/ActivityServices.h"
#include "activity/board/cooking/CuisineData.h"
#include "activity/board/cooking/CuisineMatchData.h"
#include "activity/board/dice/MillionaireData.h"
#include "activity/board/digging/DigTreasureData.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/rules/Activity.h"
#include "core/AgentModule.h"
#include "game/testing/BootTestBed.h"
#include "item/ItemShowData.h"

namespace game {
namespace board_states_wiring_test {

// Mirrors the assignments in BoardStatesWiring::Install, so a slot added there needs a line here
// too. Otherwise its function would stay behind for later tests in the same process.
void EmptyTheSlots() {
  activity::ActivityServices& s = activity::ActivityServices::Get();
  s.dots.millionaireRedPoint = nullptr;
  s.dots.treasureFloor = nullptr;
  s.tab.digOnAutoDig = nullptr;
  s.play.cookingWindow = nullptr;
  s.play.cookingRedDot = nullptr;
  s.play.cookingMatchRedDot = nullptr;
  s.play.cookingChanged = nullptr;
  item::ItemShowData::treasureAutoDig = nullptr;
  item::ItemShowServices& show = item::ItemShowServices::Get();
  show.addAutoDigItems = nullptr;
  show.autoDigItems = nullptr;
  show.clearAutoDigItems = nullptr;
}

// After the real start-up the board states are preloaded with the game's nodes, so that their push
// handlers are attached before the first login, and their slots are filled.
TEST(BoardStatesWiringTest, TheStartUpPreloadsTheBoardStatesAndFillsTheirSlots) {
  BootTestBed bed;  // GameStartup::Install
  for (const std::type_index type :
       {std::type_index(typeid(activity::CuisineData)), std::type_index(typeid(activity::CuisineMatchData)),
        std::type_index(typeid(activity::GoldenCarrotTrackingData)), std::type_index(typeid(activity::MillionaireData)),
        std::type_index(typeid(activity::DigTreasureData))}) {
    // The type's name is added to the message because all five checks share this line.
    EXPECT_TRUE(PreloadedGameNode(type)) << type.name();
  }
  // Only tests that each slot holds a function; none is called here, since no player has logged
  // in.
  const activity::ActivityServices& s = activity::ActivityServices::Get();
  EXPECT_TRUE(s.dots.millionaireRedPoint);
  EXPECT_TRUE(s.dots.treasureFloor);
  EXPECT_TRUE(s.tab.digOnAutoDig);
  EXPECT_TRUE(s.play.cookingWindow);
  EXPECT_TRUE(s.play.cookingRedDot);
  EXPECT_TRUE(s.play.cookingMatchRedDot);
  EXPECT_TRUE(s.play.cookingChanged);
  EXPECT_TRUE(item::ItemShowData::treasureAutoDig);
  EXPECT_TRUE(item::ItemShowServices::Get().addAutoDigItems);
  EXPECT_TRUE(item::ItemShowServices::Get().autoDigItems);
  EXPECT_TRUE(item::ItemShowServices::Get().clearAutoDigItems);
}

// The filled slots over the local game server: the pushed cooking, contest, dice and dig states
// reach the entries' windows and dots, the tab bar's cover and the reward display's hand-over.
TEST(BoardStatesWiringTest, PushedStatesReachTheEntriesAndTheRewardDisplay) {
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/boardstates.json"});
  BoardStatesWiring::Install();
  // One season row: season 41 belongs to activity 1041, turn 1. The pushes below repeat these ids,
  // so they have to change together.
  bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1041,1\n");
  ASSERT_TRUE(bed.LogIn());
  // The nodes are asked for before the first push so that they are there to receive it. The
  // golden-carrot node is left out because no slot reads it.
  bed.Agent().Get<activity::CuisineData>();
  bed.Agent().Get<activity::CuisineMatchData>();
  bed.Agent().Get<activity::MillionaireData>();
  bed.Agent().Get<activity::DigTreasureData>();
  // The clock stands 3200 seconds after the season's start at 1750000000 and 86800 seconds before
  // its end at 1750090000, so the season is running in all the checks below.
  bed.SetNow(1750003200);
  ASSERT_TRUE(bed.PushSeasons(
      {{.ID = 41, .ActivityID = 1041, .StartTime = 1750000000, .EndTime = 1750090000, .ClosedTime = 1750099000}}, true));
  activity::ActivityServices& s = activity::ActivityServices::Get();

  // The player is logged in but no cooking push has come, so this takes the branch without cooking
  // info.
  EXPECT_FALSE(s.play.cookingWindow().has_value());
  ASSERT_TRUE(bed.Deliver("ActivityCookingNotify",
                          R"({"TplID": 41, "ActivityID": 1041, "Turn": 1, "StartTime": 1750000000, "EndTime": 1750090000})"));
  ASSERT_TRUE(s.play.cookingWindow().has_value());
  // The end time comes from the cooking push. The season was given the same value, so this check
  // alone does not tell the two apart.
  EXPECT_EQ(s.play.cookingWindow()->endTime, 1750090000u);
  EXPECT_TRUE(s.play.cookingChanged());
  // The stamina asked for again through the server lights the cooking dot.
  EXPECT_FALSE(s.play.cookingRedDot());
  // The dot depends on the server's answer, so the loop is stepped until it lights instead of
  // being checked straight after the request.
  activity::CuisineHelper::SendCookingRequest(1041, 1, pbproto::CookingReqType::CookingReqRefreshPower);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return s.play.cookingRedDot(); }));
  // A dish in hand and no seat taken: the contest's dot.
  const std::int32_t savedMax = config::ParameterTable::CookingMaxPlayer;
  // The parameter is a static value shared with other tests, so the old one is kept and put back
  // once the contest's dot has been checked.
  config::ParameterTable::CookingMaxPlayer = 3;
  ASSERT_TRUE(
      bed.Deliver("DishNotify", R"({"InfoList": [{"Uid": "d", "Id": 1, "Score": 5}], "Num": 1, "isInit": true, "Score": 0})"));
  ASSERT_TRUE(bed.Deliver("CookingBattleMatchSimpleNotify",
                          R"({"Index": 1, "CookNum": 2, "EndTime": 1750090000, "StarTime": 1750000000})"));
  EXPECT_TRUE(s.play.cookingMatchRedDot(41));
  config::ParameterTable::CookingMaxPlayer = savedMax;
  // No seat free but a battle not yet seen: the record's dot.
  ASSERT_TRUE(bed.Deliver("DishNotify", R"({"InfoList": [], "Num": 1, "isInit": true, "Score": 0})"));
  // With the dish list empty and no record pushed, both halves of the slot's test are false. This
  // makes sure that the next push alone lights the dot.
  EXPECT_FALSE(s.play.cookingMatchRedDot(41));
  ASSERT_TRUE(
      bed.Deliver("CookingBattleRecordNotify",
                  R"({"TplID": 41, "isInit": true, "infoList": [{"Uid": "b", "Index": 1, "Rank": 1, "CookeID": 1, "Pos": 1}]})"));
  // The dish list is still empty, so only the record half, which is asked with season 41, can give
  // this answer.
  EXPECT_TRUE(s.play.cookingMatchRedDot(41));

  // Dark before the dice state arrives; the push below, with two free times, is the only change
  // before the second check.
  EXPECT_FALSE(s.dots.millionaireRedPoint(41));
  ASSERT_TRUE(bed.Deliver("MillionaireNotify",
                          R"({"ActivityID": 1041, "Turn": 1, "GameTurn": 1, "ID": 3, "FreeTimes": 2, "DoubleTimes": 0})"));
  EXPECT_TRUE(s.dots.millionaireRedPoint(41));

  ASSERT_TRUE(bed.Deliver(
      "TreasureNotify",
      R"({"Index": 4, "SelectId": 1, "NextTimes": 0, "isInit": true, "infoList": [], "selectEnd": [], "openInfo": []})"));
  // The floor is the Index of the push, 4, which also tells it apart from the 0 given when there
  // is no agent.
  EXPECT_EQ(s.dots.treasureFloor(), 4);
  activity::DigTreasureData& dig = bed.Agent().Get<activity::DigTreasureData>();
  // The flag is set directly on the node, so both slots that read it, the tab bar's and the reward
  // display's, must turn true without a further push.
  dig.DigTreasureOnAutoDig = true;
  EXPECT_TRUE(s.tab.digOnAutoDig());
  EXPECT_TRUE(item::ItemShowData::treasureAutoDig());
  pbproto::ItemShowInfo reward;
  reward.ItemID = 2001;
  reward.Num = 3;
  // The task is taken before the rewards are added, so that it belongs to the source this
  // hand-over completes. No loop step follows, so the status check also shows that adding
  // completes it at once.
  platform::Task<std::vector<pbproto::ItemShowInfo>> wait = dig.ItemRewardTcs.GetTask();
  item::ItemShowServices::Get().addAutoDigItems({reward});
  EXPECT_EQ(wait.Status(), platform::TaskStatus::Succeeded);
  // The reward is still listed after the waiting task has finished; only the clear call below
  // removes it.
  ASSERT_EQ(item::ItemShowServices::Get().autoDigItems().size(), 1u);
  item::ItemShowServices::Get().clearAutoDigItems();
  EXPECT_TRUE(item::ItemShowServices::Get().autoDigItems().empty());
  EmptyTheSlots();
}

}  // namespace board_states_wiring_test
}  // namespace game
