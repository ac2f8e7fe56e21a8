// The team adventure's rules and requests on the activity test bed against the local game
// server: the phases, strength and its regeneration, the daily window's countdown, the attack
// and help cooldowns, captain-only requests, marks, exploration and the entry's red dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/team/BambooSwordData.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityTeamAdvBoxTable.h"
#include "config/ActivityTeamAdvLayerTable.h"
#include "config/ItemTable.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace activity {
namespace bamboo_sword_helper_test {

using State = BambooSwordState;

// 2025-06-16 00:00 in the server's zone of the test bed (UTC).
constexpr std::int64_t kMidnight = 1750032000;
// The season starts so that the whole of that day lies in the exploration phase.
constexpr std::int64_t kStart = kMidnight - 100000;
// The season closes 600000 seconds after its start, which leaves the last 100000 seconds, from the
// third period offset on, for the show phase.
constexpr std::int64_t kClose = kStart + 600000;
// Noon lies inside the 8 to 22 o'clock window and 53200 seconds into the exploration phase, so a
// test that sets this time is refused for neither phase nor hour.
constexpr std::int64_t kNoon = kMidnight + 12 * 3600;

// Drives the static helper through real pushes. The test bed logs in as player 1001, the small
// methods below deliver server pushes that fill BambooSwordData, and each test then sets the
// clock, calls the helper and looks at the tips collected and the requests recorded.
class BambooSwordHelperTest : public ::testing::Test {
 protected:
  // The node joins the agent before the login, so that the pushes reach it.
  BambooSwordHelperTest() : bed_({"testdata/server/activity.json", "testdata/server/teamadv.json"}) {
    bed_.Agent().Get<BambooSwordData>();
  }
  void SetUp() override {
    // The flag is static and outlives a test, so every test starts with it cleared.
    BambooSwordHelper::ClickCreateTeam = false;
    // The table texts here carry four heading rows (names, types, labels and a blank one) before
    // the first data row.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,GroupType,@Name,Icon\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
                        "2519,1,0,Bun,icon/bun\n2520,1,0,Tribute,icon/tribute\n601,1,0,Key,icon/key\n");
    // Tips are collected in order instead of shown. The hook captures this fixture, so TearDown
    // has to remove it before the fixture is gone.
    player::SystemTipHelper::ShowTip = [this](const std::string& text) { tips_.push_back(text); };
    // Both seasons belong to activity 1020, but only 21 is pushed as running below. Season 22
    // therefore has a row and no record, which the phase test relies on.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n21,1020,1\n22,1020,2\n");
    for (int season : {21, 22}) {
      // The period offsets are seconds from the season's start and the day period is in hours.
      // Quotes keep a list with commas in one cell. The initial stamina of 10 is also the ceiling
      // regeneration stops at, and the member limit of 2 makes a team of two full.
      bed_.Nested(season, &config::ActivitySeason::ActivityParameterTable,
                  "sName,sValue\nstring,string\na,b\n,\nTeamAdvPeriod,\"3600,90000,500000\"\nTeamAdvExploreDayPeriod,\"8,22\"\n"
                  "TeamAdvStaminaInit,10\nTeamAdvStaminaRestoreCD,600\nTeamAdvTeamMemberLimit,2\nTeamAdvTeamCreateFreeTimes,1\n");
    }
    // A step costs 2, 3 or 4 strength by layer. Layer 2 asks for nine of item 601 while layers 1
    // and 3 ask for one, so two held keys pay for layer 1 but not for layer 2.
    bed_.Nested(21, &config::ActivitySeason::ActivityTeamAdvLayerTable,
                "Layer,Stamina,PromoteMonster,PromoteItem\nint32,int32,List<int32>,List<int32>\na,b,c,d\n,,,\n"
                "1,2,\"1,5\",\"601,1\"\n2,3,\"1,5\",\"601,9\"\n3,4,\"1,5\",\"601,1\"\n");
    // Chest 1 costs two of item 601, the number of keys the red dot test later delivers.
    bed_.Nested(21, &config::ActivitySeason::ActivityTeamAdvBoxTable,
                "ID,Cost,Award\nint32,List<int32>,List<int32>\na,b,c\n,,\n1,\"601,2\",\"2519,1\"\n");
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 21,
                                   .ActivityID = 1020,
                                   .StartTime = static_cast<std::uint32_t>(kStart),
                                   .EndTime = static_cast<std::uint32_t>(kClose),
                                   .ClosedTime = static_cast<std::uint32_t>(kClose)}}));
    player::UserLocalStorageHelper::DeleteKey(BambooSwordHelper::kCreatedKey);
    player::UserLocalStorageHelper::DeleteKey(BambooSwordHelper::kExploreTimeKey);
  }
  // The item table is a shared instance and the tip hook a static one, so both are put back for
  // the tests that follow.
  void TearDown() override {
    config::ItemTable::Instance().Unload();
    player::SystemTipHelper::ShowTip = nullptr;
  }
  BambooSwordData& Data() { return bed_.Agent().Get<BambooSwordData>(); }
  // Delivers the whole player record, so values a test leaves out return to the defaults. A failed
  // assertion in this helper ends only the helper, and the test goes on.
  void PlayerPush(int stamina, std::int64_t restore, int layer = 1, int assist = 1, int progress = 0) {
    ASSERT_TRUE(
        bed_.Deliver("TeamAdvPlayerInfoNotify", R"({"Stamina": )" + std::to_string(stamina) + R"(, "NextRestoreTime": )" +
                                                    std::to_string(restore) + R"(, "AssistTimes": )" + std::to_string(assist) +
                                                    R"(, "StaminaTotalCost": 0, "StaminaConvertedAssist": 0, "Layer": )" +
                                                    std::to_string(layer) + R"(, "LayerPromoteProgress": )" +
                                                    std::to_string(progress) + R"(, "TeamCreateTimes": 0, "Tribute": 0})"));
  }
  // Delivers the brief and then the full record of team 5, both with the same members. The leader
  // is given separately, so a test can make player 1001 a plain member.
  void Team(const std::string& leader, const std::vector<std::string>& members) {
    std::string list;
    std::string uids;
    for (const auto& uid : members) {
      if (!list.empty()) list += ",", uids += ",";
      list += R"({"PlayerInfo": {"PlayerUid": ")" + uid + R"("}, "Power": 5, "Score": 0, "Tribute": 0, "Layer": 1})";
      uids += "\"" + uid + "\"";
    }
    ASSERT_TRUE(bed_.Deliver("TeamAdvTeamBriefNotify", R"({"ID": 5, "Name": "Reeds", "MemberIds": [)" + uids + "]}"));
    ASSERT_TRUE(bed_.Deliver("TeamAdvPlayerTeamNotify",
                             R"({"ID": 5, "Name": "Reeds", "LeaderId": ")" + leader + R"(", "Members": [)" + list + "]}"));
  }
  // Delivers the player's own current event, always event 3. The next attack time is in Unix
  // seconds, and 0 means that no cooldown is left.
  void Monster(std::uint32_t nextAttack, bool complete = false) {
    ASSERT_TRUE(bed_.Deliver("TeamAdvEventNotify", R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Complete": )" +
                                                       std::string(complete ? "true" : "false") +
                                                       R"(, "Monster": {"HP": 8, "Power": 10, "NextAttackTime": )" +
                                                       std::to_string(nextAttack) + "}}"));
  }
  // Delivers a mark list with a single mark, so the tests can read it at index 0. A killer's uid
  // marks the enemy as defeated, and an empty one leaves it alive.
  void Mark(const std::string& pid, std::uint32_t nextAttack, const std::string& killer = "") {
    ASSERT_TRUE(bed_.Deliver("TeamAdvMarkNotify",
                             R"({"IsInit": true, "MarkList": [{"MarkPid": ")" + pid +
                                 R"(", "MarkPlayerName": "m", "KillerPid": ")" + killer +
                                 R"(", "KillerName": "", "Score": 0, "ScoreMax": 9, "Type": "TeamAdvEventMonster", "EventId": 3,
                                                      "Monster": {"HP": 8, "Power": 10, "NextAttackTime": )" +
                                 std::to_string(nextAttack) + "}}]}"));
  }
  std::vector<std::string>& Tips() { return tips_; }
  template <class T>
  std::vector<T> SentSoon(const char* name, std::size_t n) {
    // A request is recorded only once the loop has run, so the loop is stepped until n of them are
    // there. The result holds all requests of that name so far, not just the new ones, and callers
    // assert its size before they index it.
    bed_.Loop().StepUntil([&] { return bed_.Sent<T>(name).size() >= n; });
    return bed_.Sent<T>(name);
  }

  ActivityTestBed bed_;
  std::vector<std::string> tips_;
};

// Each offset belongs to the phase it begins: 3600 is already Team, 90000 Explore and 500000 Show.
// The last second before the close is still Show, and the close itself is End.
TEST_F(BambooSwordHelperTest, PhasesFollowThePeriodOffsets) {
  struct Case {
    std::int64_t at;
    State state;
  };
  for (const Case& c : std::vector<Case>{{kStart, State::None},
                                         {kStart + 10, State::None},
                                         {kStart + 3600, State::Team},
                                         {kStart + 90000, State::Explore},
                                         {kStart + 500000, State::Show},
                                         {kClose - 1, State::Show},
                                         {kClose, State::End}}) {
    // The same season is read again at each time with no new push between, so the phase has to
    // come from the clock alone.
    bed_.SetNow(c.at);
    EXPECT_EQ(BambooSwordHelper::GetState(21), c.state) << c.at - kStart;
  }
  // A season with a row but no running record reads as over.
  bed_.SetNow(kNoon);
  EXPECT_EQ(BambooSwordHelper::GetState(22), State::End);
  // A fourth offset is never a phase.
  bed_.Nested(21, &config::ActivitySeason::ActivityParameterTable,
              "sName,sValue\nstring,string\na,b\n,\nTeamAdvPeriod,\"3600,90000,500000,550000\"\n");
  // 520000 is past the third offset and short of both the fourth and the close, so the answer
  // stays Show.
  bed_.SetNow(kStart + 520000);
  EXPECT_EQ(BambooSwordHelper::GetState(21), State::Show);
  // An id without a season row gives None, unlike season 22 above, whose row exists and which
  // reads as End.
  EXPECT_EQ(BambooSwordHelper::GetState(99), State::None) << "no season row";
}

// The first point arrives at the pushed restore time itself and one more every 600 seconds after
// it. At r + 1199 that is 3 + 1 + 1 = 5, and one second later 3 + 1 + 2 = 6.
TEST_F(BambooSwordHelperTest, StrengthRegeneratesAPointPerCooldown) {
  const std::int64_t r = kNoon;
  PlayerPush(3, r);
  struct Case {
    std::int64_t at;
    int strength;
  };
  // In the last case 3 + 1 + 166 would make 170 points, and the ceiling of 10 holds it down.
  for (const Case& c : std::vector<Case>{{r - 1, 3}, {r, 4}, {r + 599, 4}, {r + 1199, 5}, {r + 1200, 6}, {r + 100000, 10}}) {
    bed_.SetNow(c.at);
    EXPECT_EQ(BambooSwordHelper::GetStrength(21), c.strength) << c.at - r;
  }
  // The points of r and r + 600 have been gained by now, so the next instant is r + 1200. Before r
  // the pushed time itself is the answer.
  bed_.SetNow(r + 1199);
  EXPECT_EQ(BambooSwordHelper::GetNextRestoreTime(21), static_cast<std::uint32_t>(r + 1200));
  bed_.SetNow(r - 5);
  EXPECT_EQ(BambooSwordHelper::GetNextRestoreTime(21), static_cast<std::uint32_t>(r));
  bed_.SetNow(r + 100000);
  EXPECT_EQ(BambooSwordHelper::GetNextRestoreTime(21), 0u) << "full";
}

// During exploration the countdown aims at the next edge of the window: at 7:59 today's opening at
// 8:00, at noon the closing at 22:00, and at 23:00 the opening on the following day.
TEST_F(BambooSwordHelperTest, CountdownEndsAtTheWindowsEdges) {
  struct Case {
    std::int64_t at, end;
    bool open;
  };
  for (const Case& c : std::vector<Case>{{kMidnight + 7 * 3600 + 59 * 60, kMidnight + 8 * 3600, false},
                                         {kNoon, kMidnight + 22 * 3600, true},
                                         {kMidnight + 23 * 3600, kMidnight + 86400 + 8 * 3600, false}}) {
    bed_.SetNow(c.at);
    EXPECT_EQ(BambooSwordHelper::GetCurTime(21), c.end) << c.at - kMidnight;
    EXPECT_EQ(BambooSwordHelper::IsOpen(21), c.open) << c.at - kMidnight;
  }
  // In the other phases the daily window plays no part. Ten seconds after the start the countdown
  // runs to the team phase at 3600, and on show it runs to the season's close.
  bed_.SetNow(kStart + 10);
  EXPECT_EQ(BambooSwordHelper::GetCurTime(21), kStart + 3600) << "outside exploration: the phase's end";
  bed_.SetNow(kStart + 500010);
  EXPECT_EQ(BambooSwordHelper::GetCurTime(21), kClose) << "on show: the close";
}

// The two cooldown checks differ by one second. With the next attack at t, the own event may be
// attacked at t, while help on a mark is refused at t and allowed from t + 1.
TEST_F(BambooSwordHelperTest, OwnEventAtItsCooldownIsAttackedAMarkOnlyAfterIt) {
  const std::uint32_t t = static_cast<std::uint32_t>(kNoon + 30);
  Team("L", {"L", "1001"});
  PlayerPush(5, 0);
  Monster(t);
  // The mark belongs to teammate L and has the same cooldown as the own event, so the different
  // outcomes below come from the kind of target and not from the time.
  Mark("L", t);
  bed_.SetNow(t);
  EXPECT_TRUE(BambooSwordHelper::SendAttack(21));
  BambooSwordHelper::SendHelp(BambooSwordMarkWrapInfo(Data().Marks[0]), 21);
  EXPECT_EQ(Tips(), std::vector<std::string>{"BambooSwordAttackCDTips"});
  auto sent = SentSoon<pbproto::TeamAdvAttackRequest>("TeamAdvAttackRequest", 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].TplID, 21);
  // An empty Pid means the player's own event. Help on a mark goes out as the same request with
  // the uid of the mark's owner.
  EXPECT_EQ(sent[0].Pid(), "");
  bed_.SetNow(t + 1);
  BambooSwordHelper::SendHelp(BambooSwordMarkWrapInfo(Data().Marks[0]), 21);
  sent = SentSoon<pbproto::TeamAdvAttackRequest>("TeamAdvAttackRequest", 2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].Pid(), "L");
  // Before the cooldown the own event is refused too.
  tips_.clear();
  // The clock stands at t + 1, 99 seconds short of the new cooldown, so the attack returns false
  // and gives the same tip as help did.
  Monster(t + 100);
  EXPECT_FALSE(BambooSwordHelper::SendAttack(21));
  EXPECT_EQ(Tips(), std::vector<std::string>{"BambooSwordAttackCDTips"});
}

// The team already has two members with a limit of 2. Agreeing to C would make three and is
// refused with a tip, while rejecting needs no room and is sent.
TEST_F(BambooSwordHelperTest, CaptainRequestsAreTheLeadersAndAgreeNeedsRoom) {
  bed_.SetNow(kNoon);
  Team("1001", {"1001", "B"});
  BambooSwordHelper::SendOptApply("C", pbproto::TeamAdvApplyHandleType::TeamAdvApplyHandleAgree, 21);
  EXPECT_EQ(Tips(), std::vector<std::string>{"BambooSwordMemberMax"});
  BambooSwordHelper::SendOptApply("C", pbproto::TeamAdvApplyHandleType::TeamAdvApplyHandleReject, 21);
  auto sent = SentSoon<pbproto::TeamAdvTeamApplyHandleRequest>("TeamAdvTeamApplyHandleRequest", 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Type, pbproto::TeamAdvApplyHandleType::TeamAdvApplyHandleReject);
  EXPECT_EQ(sent[0].Pid(), "C");
  EXPECT_EQ(sent[0].TplID, 21);
  // A member who is not the leader sends neither a handling nor a kick nor an application list.
  Team("B", {"1001", "B"});
  BambooSwordHelper::SendOptApply("C", pbproto::TeamAdvApplyHandleType::TeamAdvApplyHandleReject, 21);
  BambooSwordHelper::SendRequestApplys(21);
  // 4000 seconds after the start is inside the team phase, so the phase cannot be what stops this
  // kick. Player 1001 not being the leader is.
  bed_.SetNow(kStart + 4000);
  BambooSwordHelper::SendKick("B", 21);
  // A few frames give a wrongly sent request the time to be recorded. Without them the checks for
  // absence below would pass too early.
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(bed_.Sent<pbproto::TeamAdvTeamApplyHandleRequest>("TeamAdvTeamApplyHandleRequest").size(), 1u);
  EXPECT_TRUE(bed_.Sent<pbproto::TeamAdvTeamKickRequest>("TeamAdvTeamKickRequest").empty());
  EXPECT_TRUE(bed_.Sent<pbproto::TeamAdvTeamApplyListRequest>("TeamAdvTeamApplyListRequest").empty());
  // Kicks and leaving belong to the team phase.
  tips_.clear();
  // At noon the season is in exploration. B is still the leader, yet the kick brings its phase
  // tip, so that tip appears for a plain member too.
  bed_.SetNow(kNoon);
  BambooSwordHelper::SendKick("B", 21);
  BambooSwordHelper::SendExitTeam(21);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"BambooSwordKickTips", "BambooSwordExitTeamTips"}));
}

// Without the replace flag an own mark stops the request silently: the call returns false and
// gives no tip. With the flag the request goes out, unless the event is already complete.
TEST_F(BambooSwordHelperTest, AnOwnMarkIsReplacedNeverMarkedTwice) {
  bed_.SetNow(kNoon);
  Team("1001", {"1001"});
  Monster(0);
  Mark("1001", 0);
  EXPECT_FALSE(BambooSwordHelper::SendMark(false, 21));
  EXPECT_TRUE(Tips().empty());
  EXPECT_TRUE(BambooSwordHelper::SendMark(true, 21));
  const auto sent = SentSoon<pbproto::TeamAdvMarkRequest>("TeamAdvMarkRequest", 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].Replace);
  EXPECT_EQ(sent[0].TplID, 21);
  Monster(0, true);
  EXPECT_FALSE(BambooSwordHelper::SendMark(true, 21)) << "a defeated event is not marked";
}

// The refusals come first, each with its own tip: strength 1 is below layer 1's cost of 2, and
// 23:00 is outside the window although the phase is still Explore.
TEST_F(BambooSwordHelperTest, ExploreIsSentAndTheServersEventEndsIt) {
  Team("1001", {"1001"});
  PlayerPush(1, 0);
  bed_.SetNow(kNoon);
  EXPECT_FALSE(BambooSwordHelper::CanExplore(21, true));
  EXPECT_EQ(Tips(), std::vector<std::string>{"BambooSwordStrengthTips"});
  PlayerPush(5, 0);
  bed_.SetNow(kMidnight + 23 * 3600);
  tips_.clear();
  BambooSwordHelper::SendExplore(21);
  EXPECT_EQ(Tips(), std::vector<std::string>{"BambooSwordExploreTips"});
  bed_.SetNow(kNoon);
  BambooSwordHelper::SendExplore(21);
  // The helper does not create the event itself. The test waits for the local server's push, which
  // also brings the new strength.
  bed_.Loop().StepUntil([&] { return BambooSwordHelper::HasExploreEvent(); });
  ui::UIHelper::SetDisableInput(false);
  EXPECT_TRUE(BambooSwordHelper::HasExploreEvent());
  const auto sent = bed_.Sent<pbproto::TeamAdvExploreRequest>("TeamAdvExploreRequest");
  // Exactly one request shows that the refused call at 23:00 sent nothing.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].TplID, 21);
  EXPECT_FALSE(sent[0].Skip);
  // The step cost 2 in layer 1, so 5 became 3. That would pay for another step at this hour, so
  // the refusal below is due to the event alone.
  EXPECT_EQ(Data().Player().Strength, 3);
  EXPECT_FALSE(BambooSwordHelper::CanExplore(21, true)) << "an event is met";
}

// The parts of the entry dot are switched on and off one at a time. Each has to be quiet before
// the next is raised, or the entry dot would prove nothing about it.
TEST_F(BambooSwordHelperTest, EntryDotTakesTheFourDotsInTheirOrder) {
  bed_.SetNow(kNoon);
  PlayerPush(1, 0);
  EXPECT_TRUE(BambooSwordHelper::CheckTeamRedNum(21)) << "no team";
  EXPECT_TRUE(BambooSwordHelper::CheckBambooSwordRedNum(21));
  Team("1001", {"1001"});
  EXPECT_TRUE(BambooSwordHelper::CheckTeamRedNum(21)) << "the notice not seen";
  // 5 is the id of the team that Team() delivers.
  player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kCreatedKey, 5, core::DataValidityType::Permanent);
  EXPECT_FALSE(BambooSwordHelper::CheckTeamRedNum(21));
  // Not entered today: the exploration entry dot.
  EXPECT_TRUE(BambooSwordHelper::CheckExploreEnterRedNum(21));
  // A stored time that is not a number gives no dot, whereas a missing one gives a dot.
  player::UserLocalStorageHelper::SetString(BambooSwordHelper::kExploreTimeKey, "soon", core::DataValidityType::Permanent);
  EXPECT_FALSE(BambooSwordHelper::CheckExploreEnterRedNum(21)) << "unreadable";
  player::UserLocalStorageHelper::SetString(BambooSwordHelper::kExploreTimeKey, std::to_string(kNoon),
                                            core::DataValidityType::Permanent);
  EXPECT_FALSE(BambooSwordHelper::CheckExploreEnterRedNum(21));
  EXPECT_FALSE(BambooSwordHelper::CheckBambooSwordRedNum(21));
  // An own mark whose enemy was defeated is a reward to claim.
  Mark("1001", 0, "K");
  EXPECT_TRUE(BambooSwordHelper::CheckMarkRedNum(21));
  EXPECT_TRUE(BambooSwordHelper::CheckBambooSwordRedNum(21));
  // The marks go first, so the entry dot further down can only come from the chest.
  Data().ClearMarks();
  // A chest whose key is held.
  ASSERT_TRUE(bed_.Deliver("TeamAdvBoxNotify", R"({"Boxes": [{"BoxId": 1, "Count": 1}]})"));
  // The chest alone is not enough. The dot needs its cost of two keys in the bag, which the next
  // push delivers.
  EXPECT_FALSE(BambooSwordHelper::CheckTreasureBoxRedNum(21));
  ASSERT_TRUE(
      bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "k", "ItemID": 601, "Num": 2, "IsNew": false,
      "ExtarParam": 0, "ExtraParam2": 0}]})"));
  EXPECT_TRUE(BambooSwordHelper::CheckTreasureBoxRedNum(21));
  EXPECT_TRUE(BambooSwordHelper::CheckBambooSwordRedNum(21));
  // The move to the next layer: the task done or the item held; never from the third.
  EXPECT_TRUE(BambooSwordHelper::CheckGotoNextAreaRedNum(21, 0)) << "layer 1 costs one key";
  // With the player in layer 1, area 2 gives no dot even though the keys held would pay for the
  // move that area 0 reports.
  EXPECT_FALSE(BambooSwordHelper::CheckGotoNextAreaRedNum(21, 2));
  // In layer 3 both the progress of 9 and the keys would be enough, and the dot still stays off.
  PlayerPush(1, 0, 3, 1, 9);
  EXPECT_FALSE(BambooSwordHelper::CheckGotoNextAreaRedNum(21, 0));
  // Two keys are short of the nine layer 2 asks for, so the progress of 5 alone turns the dot on.
  PlayerPush(1, 0, 2, 1, 5);
  EXPECT_TRUE(BambooSwordHelper::CheckGotoNextAreaRedNum(21, 0));
}

}  // namespace bamboo_sword_helper_test
}  // namespace activity
