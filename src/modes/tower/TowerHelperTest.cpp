/*
 * Drives TowerHelper through a logged-in test bed: floors, hearts, line-ups and awards arrive as
 * pushed server messages, and the tests read back the helper's answers, the tips shown and the
 * requests sent. The fixture loads small config tables before the login and pushes five heroes
 * after it. Battle results enter through the trial battle's exit hook, so the loss count is tested
 * along the same path as a finished battle. Hooks such as the money count and the skip dialog are
 * replaced by lambdas that the tests can steer or record.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/modes/BattleSetting.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "config/ConsumeTable.h"
#include "config/TrialTable.h"
#include "config/rules/Modes.h"
#include "core/GameAgent.h"
#include "hero/data/HeroServices.h"
#include "modes/ModeServices.h"
#include "modes/chapter/ChapterData.h"
#include "modes/testing/ModesTestBed.h"
#include "modes/tower/TowerData.h"
#include "modes/tower/TowerHelper.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/playervalue.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace modes {
namespace {

using HT = hero::HeroTestBed;
using BT = pbproto::BattleType;

// The common start is ten floors, 100 diamonds against a heart price of 50, and five heroes whose
// forces add up to 60 + 50 + 40 + 30 + 20 = 200.
class TowerHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HT::LoadHeroes(
        "101,1,0,3,6,1,,A,,,\n102,1,0,3,6,1,,B,,,\n103,2,0,3,6,1,,C,,,\n104,2,0,3,6,1,,D,,,\n"
        "105,2,0,3,6,1,,E,,,\n");
    std::string trials;
    // Each row holds floor, map id and skip force, so floor 3 becomes "3,903,100". Floor 3 is thus
    // the only one within reach of a 200-force line-up.
    for (int f = 1; f <= 10; ++f)
      trials += std::to_string(f) + "," + std::to_string(900 + f) + "," + (f == 3 ? "100" : "99999") + "\n";
    ModesTestBed::LoadTrials(trials);
    // The limit of 99 lies far above the ten rows, yet the tests expect floor 10 to be the top.
    config::TrialTable::Instance().SetMaxTrail(99);
    ModesTestBed::LoadTrialAwards("1,5,1\n2,8,1\n3,10,1\n4,15,2\n");
    player::LoadCsvText(config::ConsumeTable::Instance(), "ID,Cost\nint32,list<int32>\ni,c\n,\n2001,\"2;50\"\n");
    // The purchase limit is a static that outlives the test, so its old value is kept here and put
    // back in TearDown.
    savedBuys_ = config::ParameterTable::TrialLifeBuyCount;
    config::ParameterTable::TrialLifeBuyCount = 5;
    // The lambda reads the member at each call, so a test can change `diamonds` midway and the
    // next price check sees it. Only money id 2, the one in the "2;50" cost, has a balance.
    hero::HeroServices::Get().moneyNum = [this](std::int32_t id) -> std::int64_t { return id == 2 ? diamonds : 0; };
    bed_.LogIn();
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 0, 60) + ", " +
                           HT::Hero("b", 102, 5, 0, 50) + ", " + HT::Hero("c", 103, 5, 0, 40) + ", " +
                           HT::Hero("d", 104, 5, 0, 30) + ", " + HT::Hero("e", 105, 5, 0, 20) + "]}");
  }
  void TearDown() override {
    config::ConsumeTable::Instance().Unload();
    config::ParameterTable::TrialLifeBuyCount = savedBuys_;
  }
  // `t` is the highest cleared floor, not the one to fight: with 8, floor 9 is the one to
  // challenge. `life` is the number of hearts.
  void Trial(std::int32_t t, std::int32_t life) {
    bed_.Push("TrialNotify", "{\"TrialID\": " + std::to_string(t) + ", \"BattleNum\": 0, \"Lifte\": " + std::to_string(life) +
                                 ", \"StartTime\": 0, \"isAward\": false}");
  }
  // The text goes into the JSON list as it is, so callers must pass uids already quoted and
  // separated by commas.
  void Plan(const std::string& uids) {
    bed_.Push("PlanNotify", "{\"isInit\": true, \"infoList\": [{\"PlanID\": 1, \"HeroUidList\": [" + uids + "]}]}");
  }
  // Ends a trial battle without playing it: the result is set on a freshly built world and the
  // trial setting's OnExit does the rest. In these tests 1 stands for a win and -1 for a loss.
  void LeaveTrial(std::int32_t result) {
    battle::testkit::BattleWorldBuilder builder;
    builder.Type(BT::BattleTrial);
    battle::testkit::BattleHarness h = builder.Build();
    h.world->result = result;
    battle::BattleSetting::GetSetting(BT::BattleTrial).OnExit(*h.world);
  }
  TowerData& Tower() { return bed_.Agent().Get<TowerData>(); }
  ModesTestBed bed_;
  std::int64_t diamonds = 100;
  std::int32_t savedBuys_ = 0;
};

TEST_F(TowerHelperTest, FloorWindowsAndChapterFloors) {
  using V = std::vector<std::int32_t>;
  // With floor 5 cleared, the level window runs from 9 to 5 and the pre window sits one lower, 8
  // to 4. At 7 the level window would reach 11, so it slides down to 10 to 6; at 0 there is no
  // floor below 1, leaving four entries. The chapter list is filled here only when the next floor
  // carries an award, as after 4 (floor 5) and after 7 (floor 8).
  const struct {
    std::int32_t t;
    V level, pre, chapter;
  } cases[] = {
      {0, {4, 3, 2, 1}, {4, 3, 2, 1}, {}},
      {5, {9, 8, 7, 6, 5}, {8, 7, 6, 5, 4}, {}},
      {7, {10, 9, 8, 7, 6}, {10, 9, 8, 7, 6}, {10, 8, 5}},
      {4, {8, 7, 6, 5, 4}, {7, 6, 5, 4, 3}, {10, 8, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    Trial(c.t, 1);
    EXPECT_EQ(TowerHelper::GetLevelList(), c.level);
    EXPECT_EQ(TowerHelper::GetPreLevelList(), c.pre);
    EXPECT_EQ(TowerHelper::GetChapterLevelList(), c.chapter);
  }
  // The server's floor at the int's end: the last floors' windows, no next floor.
  Trial(2147483647, 1);
  EXPECT_EQ(TowerHelper::GetLevelList(), (V{10, 9, 8, 7, 6}));
  EXPECT_EQ(TowerHelper::GetPreLevelList(), (V{10, 9, 8, 7, 6}));
  EXPECT_TRUE(TowerHelper::GetChapterLevelList().empty());
  EXPECT_EQ(TowerHelper::TrailState(10), 1);
  // The lowest int is spelled as a subtraction because 2147483648 does not fit an int before the
  // minus applies. Taking 1 from this id would overflow.
  EXPECT_FALSE(TowerHelper::Unlock(-2147483647 - 1));
  Trial(8, 1);
  EXPECT_TRUE(TowerHelper::GetChapterLevelList().empty());
  EXPECT_EQ(TowerHelper::TrailState(9), 3);
  EXPECT_EQ(TowerHelper::TrailState(10), 0);
  EXPECT_EQ(TowerHelper::TrailState(6), 1);
  EXPECT_TRUE(TowerHelper::HasAward());  // floor 8's award is due
  // A claimed value of 8 covers the floors up to 8: floor 6 turns from due to claimed and award 2,
  // at floor 8, reads claimed, while award 3 at floor 10 is still out of reach.
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 121, "SubType": 0, "Value": 8}]})");
  EXPECT_EQ(TowerHelper::TrailState(6), 2);
  EXPECT_EQ(TowerHelper::TowerRewardState(2), 2);
  EXPECT_EQ(TowerHelper::TowerRewardState(3), 0);
  EXPECT_FALSE(TowerHelper::HasAward());
}

TEST_F(TowerHelperTest, TheFightButtonChecksSeatsHeartsAndTheTopAndOffersTheSkip) {
  std::vector<std::int32_t> skips;
  ModeServices::Get().openSkipDialog = [&](std::int32_t mapId, std::int32_t, std::function<void()>, std::function<void()>) {
    skips.push_back(mapId);
  };
  Trial(2, 0);
  Plan(R"("a", "b", "", "d", "e")");
  EXPECT_FALSE(TowerHelper::OnFightClicked());
  Plan(R"("a", "b", "c", "d", "e")");
  EXPECT_FALSE(TowerHelper::OnFightClicked());
  Trial(10, 1);
  EXPECT_FALSE(TowerHelper::OnFightClicked());
  // One tip per refused click, in order. The first click lacked both a seat and a heart, so the
  // seat check must come first.
  EXPECT_EQ(bed_.tips, (std::vector<std::string>{"GroupLack", "TowerHeartFail", "TrialMax"}));
  Trial(2, 1);  // floor 3: SkipForce 100 <= 200 of the line-up
  EXPECT_TRUE(TowerHelper::OnFightClicked());
  EXPECT_EQ(skips, (std::vector<std::int32_t>{903}));
  Trial(3, 1);  // floor 4 must be fought
  EXPECT_TRUE(TowerHelper::OnFightClicked());
  bed_.Hero().WaitRequests("BattleStartRequest", 1);
  // The first recorded start being floor 4 also proves that the skip offer for floor 3 sent no
  // start of its own.
  const auto start = bed_.Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest").at(0);
  EXPECT_EQ(start.battleType, BT::BattleTrial);
  EXPECT_EQ(start.param1(), 4);
  EXPECT_EQ(start.heroPlan.size(), 5u);
}

TEST_F(TowerHelperTest, AFloorAtTheIntsTopIsTheTopAndForcesAtTheInt64sTopHold) {
  // A plain 64-bit sum would wrap: the two maxima give -2, and adding 40 + 30 + 20 makes 88, just
  // under floor 3's 100, so the skip would wrongly be withheld.
  bed_.Hero().PushHeroes(
      "{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 0, std::numeric_limits<std::int64_t>::max()) + ", " +
      HT::Hero("b", 102, 5, 0, std::numeric_limits<std::int64_t>::max()) + ", " + HT::Hero("c", 103, 5, 0, 40) + ", " +
      HT::Hero("d", 104, 5, 0, 30) + ", " + HT::Hero("e", 105, 5, 0, 20) + "]}");
  Plan(R"("a", "b", "c", "d", "e")");
  Trial(std::numeric_limits<std::int32_t>::max(), 1);
  // The next floor would be the int's maximum plus one, so the top must be recognised without that
  // addition.
  EXPECT_FALSE(TowerHelper::OnFightClicked());
  EXPECT_EQ(bed_.tips, (std::vector<std::string>{"TrialMax"}));
  std::vector<std::int32_t> skips;
  ModeServices::Get().openSkipDialog = [&](std::int32_t mapId, std::int32_t, std::function<void()>, std::function<void()>) {
    skips.push_back(mapId);
  };
  Trial(2, 1);  // floor 3: the held force passes its SkipForce
  EXPECT_TRUE(TowerHelper::OnFightClicked());
  EXPECT_EQ(skips, (std::vector<std::int32_t>{903}));
}

TEST_F(TowerHelperTest, AutoChallengeBuysHeartsAndEndsAfterTwoLossesInARow) {
  Trial(3, 0);
  Tower().autoBuy = true;
  ASSERT_TRUE(TowerHelper::TrySetAutoChallenge(true));
  bed_.Hero().WaitRequests("ConsumeRequest", 1);  // bought at once
  // Re-arming after a battle buys 0.3 s later.
  EXPECT_TRUE(TowerHelper::CheckAutoChallenge(true));
  bed_.Step(1);
  // Still one request after a step, which shows that the second purchase is waiting for its delay.
  EXPECT_EQ(bed_.Hero().Player().Loop().Server().ReceivedOf("ConsumeRequest").size(), 1u);
  bed_.Hero().WaitRequests("ConsumeRequest", 2);
  const auto buys = bed_.Hero().Requests<pbproto::ConsumeRequest>("ConsumeRequest");
  EXPECT_EQ(buys[1].Id, 2001);
  EXPECT_EQ(buys[1].Num, 1);

  Trial(3, 2);
  // The loss count goes 1, 0, 1: the win in between clears it, so the loop is still on. The next
  // loss makes it 2, which ends the loop and shows the tip.
  LeaveTrial(-1);
  LeaveTrial(1);
  LeaveTrial(-1);
  EXPECT_TRUE(TowerHelper::IsInAutoMode(BT::BattleTrial));
  EXPECT_EQ(TowerHelper::FailTime(BT::BattleTrial), 1);
  LeaveTrial(-1);
  EXPECT_FALSE(TowerHelper::IsInAutoMode(BT::BattleTrial));
  EXPECT_EQ(bed_.tips, (std::vector<std::string>{"DailyDungeonTurnOffAutoChallengeWhenFail"}));

  // Without diamonds and no heart the loop does not start.
  Trial(3, 0);
  diamonds = 0;
  EXPECT_FALSE(TowerHelper::TrySetAutoChallenge(true));
  EXPECT_EQ(bed_.tips.back(), "TowerAutoNoCostTip");
}

// The hard track is answered from ChapterData's flag, and clearing it there leaves the normal
// track off too. A type without an auto mode, here BattleGlacier, ignores SetAuto and stays false.
TEST_F(TowerHelperTest, TheBattleScreensAutoModeCoversBothChapterTracks) {
  bed_.Agent().Get<ChapterData>().autoChallenge = true;
  EXPECT_TRUE(TowerHelper::IsInAutoMode(BT::BattleHardSection));
  TowerHelper::SetAuto(false, BT::BattleHardSection);
  EXPECT_FALSE(bed_.Agent().Get<ChapterData>().autoChallenge);
  EXPECT_FALSE(TowerHelper::IsInAutoMode(BT::BattleSection));
  TowerHelper::SetAuto(true, BT::BattleGlacier);
  EXPECT_FALSE(TowerHelper::IsInAutoMode(BT::BattleGlacier));
  Tower().autoChallenge = true;
  // The count goes 1, back to 0 by ResetTime, then 1 again, so the flag survives two failures that
  // are not in a row; the third call makes it 2 and clears the flag.
  TowerHelper::TurnOffAutoChallengeWhenFail();
  TowerHelper::ResetTime();
  TowerHelper::TurnOffAutoChallengeWhenFail();
  EXPECT_TRUE(Tower().autoChallenge);
  TowerHelper::TurnOffAutoChallengeWhenFail();
  EXPECT_FALSE(Tower().autoChallenge);
}

}  // namespace
}  // namespace modes
