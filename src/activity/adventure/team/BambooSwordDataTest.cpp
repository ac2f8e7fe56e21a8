// The team adventure's node on the activity test bed against the local game server: what each
// push raises and keeps, the team's arrival and departure, the paged hall, marks, results,
// the member order and what the login reset clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/team/BambooSwordData.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityTeamAdvEventTable.h"
#include "player/UserLocalStorageHelper.h"

namespace activity {
namespace bamboo_sword_data_test {

using Flag = BambooSwordDataFlag;

// Gives each test its own bed with a logged-in session and one season, 21, whose event table holds
// a monster and a chest. The helpers build push messages in which only the values under test vary.
class BambooSwordDataTest : public ::testing::Test {
 protected:
  // The node joins the agent before the login, so that the pushes reach it.
  BambooSwordDataTest() : bed_({"testdata/server/activity.json", "testdata/server/teamadv.json"}) {
    bed_.Agent().Get<BambooSwordData>();
  }
  void SetUp() override {
    // These flags are static and outlive a single test, so each test starts by putting them back
    // to false.
    BambooSwordHelper::ClickCreateTeam = false;
    BambooSwordHelper::PopGotoNextAreaTips = false;
    // Four heading lines come before the data, so the only season row is the last line: ID 21,
    // activity 1020.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n21,1020,1\n");
    // Event 3 is the monster row with no award, and event 4 is the box row with AwardId 7. The
    // expectations on names, icons and chests rest on these two rows.
    bed_.Nested(21, &config::ActivitySeason::ActivityTeamAdvEventTable,
                "ID,Type,AwardId,Icon,Name,Desc\nint32,TeamAdvEventType,int32,string,string,string\na,b,c,d,e,f\n,,,,,\n"
                "3,2,0,m.png,Wolf,A wolf\n4,4,7,b.png,Chest,A chest\n");
    // Logging in comes after the tables are in place. A fatal failure here keeps the test body
    // from running.
    ASSERT_TRUE(bed_.LogIn());
  }
  BambooSwordData& Data() { return bed_.Agent().Get<BambooSwordData>(); }
  // Ends the frame: the marks of the pushes so far are cleared.
  void NextFrame() { bed_.Loop().StepFrames(1); }
  // Varies only the layer and the assist count, the two values whose change raises a flag of its
  // own. A failed ASSERT inside such a helper ends the helper, not the calling test, though the
  // test is still marked as failed.
  void PlayerPush(int layer, int assist) {
    ASSERT_TRUE(bed_.Deliver("TeamAdvPlayerInfoNotify",
                             R"({"Stamina": 4, "NextRestoreTime": 0, "AssistTimes": )" + std::to_string(assist) +
                                 R"(, "StaminaTotalCost": 0, "StaminaConvertedAssist": 0, "Layer": )" + std::to_string(layer) +
                                 R"(, "LayerPromoteProgress": 0, "TeamCreateTimes": 0, "Tribute": 0})"));
  }
  // An id of 0 stands for having no team; the name and member list are sent unchanged in that case
  // too.
  void Brief(int id) {
    ASSERT_TRUE(bed_.Deliver("TeamAdvTeamBriefNotify",
                             R"({"ID": )" + std::to_string(id) + R"(, "Name": "Reeds", "MemberIds": ["1001"]})"));
  }
  static std::string Row(int id, const std::string& name) {
    return R"({"ID": )" + std::to_string(id) + R"(, "Name": ")" + name +
           R"(", "Leader": {"PlayerUid": "9", "PlayerName": "L", "RegionID": 1}, "Power": 10, "Applied": false, "MemberCount": 2})";
  }
  // Takes rows already joined by commas, so an empty string produces a push with an empty list.
  void Hall(int page, const std::string& rows) {
    ASSERT_TRUE(bed_.Deliver("TeamAdvTeamListNotify", R"({"Page": )" + std::to_string(page) + R"(, "List": [)" + rows + "]}"));
  }
  // Joins id and name into one string per row, so a single comparison covers order, identity and
  // updated names.
  std::vector<std::string> HallNames() {
    std::vector<std::string> out;
    for (const auto& r : Data().HallTeams) out.push_back(std::to_string(r.ID) + ":" + r.Name);
    return out;
  }
  // Power 5 and region 3 are the same for each member, so three members add up to a force of 15
  // and the leader's region is 3 whoever leads.
  static std::string Member(const std::string& uid) {
    return R"({"PlayerInfo": {"PlayerUid": ")" + uid + R"(", "PlayerName": "n)" + uid +
           R"(", "RegionID": 3}, "Power": 5, "Score": 0, "Tribute": 0, "Layer": 1})";
  }

  ActivityTestBed bed_;
};

TEST_F(BambooSwordDataTest, PlayerPushRaisesAreaAndHelpsOnlyWhenTheyChange) {
  // Sets the baseline: going from the default 0 to layer 1 and 2 assists raises both change flags,
  // which the next frame clears before the cases begin.
  PlayerPush(1, 2);
  NextFrame();
  BambooSwordHelper::PopGotoNextAreaTips = true;
  struct Case {
    int layer, assist;
    bool area, help;
  };
  // The cases build on one another, since each push is compared with the one before. The first
  // repeats 1 and 2 and changes nothing, the second moves the layer from 1 to 2, and the third
  // moves the assists from 2 to 5.
  for (const Case& c : std::vector<Case>{{1, 2, false, false}, {2, 2, true, false}, {2, 5, false, true}}) {
    PlayerPush(c.layer, c.assist);
    EXPECT_TRUE(Data().IsDirty(Flag::Player));
    EXPECT_EQ(Data().IsDirty(Flag::Area), c.area) << c.layer;
    EXPECT_EQ(Data().IsDirty(Flag::HelpCount), c.help) << c.assist;
    EXPECT_FALSE(Data().IsDirty(Flag::Event));
    // The tip flag was set to true before the loop, so finding it false shows that the layer
    // change cleared it.
    if (c.area) {
      EXPECT_FALSE(BambooSwordHelper::PopGotoNextAreaTips);
    }
    NextFrame();
  }
  EXPECT_EQ(Data().Player().AreaId, 2);
  EXPECT_EQ(Data().Player().HelpCount, 5);
}

TEST_F(BambooSwordDataTest, TeamBriefTellsACreationFromAJoin) {
  // The creation goes to the local server, whose brief push names team 5.
  ASSERT_TRUE(
      bed_.Deliver("TeamAdvPlayerInfoNotify", R"({"Stamina": 4, "NextRestoreTime": 0, "AssistTimes": 0, "StaminaTotalCost": 0,
      "StaminaConvertedAssist": 0, "Layer": 1, "LayerPromoteProgress": 0, "TeamCreateTimes": 0, "Tribute": 0})"));
  bed_.Nested(21, &config::ActivitySeason::ActivityParameterTable,
              "sName,sValue\nstring,string\na,b\n,\nTeamAdvPeriod,\"3600,90000,500000\"\nTeamAdvTeamCreateFreeTimes,1\n");
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 21, .ActivityID = 1020, .StartTime = 100000, .EndTime = 900000, .ClosedTime = 900000}}));
  bed_.SetNow(100000 + 4000);
  // Sending the request sets ClickCreateTeam, which the handler reads when the server's brief push
  // arrives. The season, its parameters and the clock are all prepared beforehand.
  BambooSwordHelper::SendCreateTeam("Reeds", 21);
  EXPECT_TRUE(BambooSwordHelper::ClickCreateTeam);
  bool created = false, joined = false;
  // Flags last for one frame and the reply may come in any of the frames stepped below, so a
  // watcher collects them. Checking IsDirty after the wait could miss them.
  bed_.Home().WatchFrames([&] {
    created |= Data().IsDirty(Flag::CreateTeam);
    joined |= Data().IsDirty(Flag::JoinTeam);
  });
  bed_.Loop().StepUntil([&] { return Data().TeamId == 5; });
  EXPECT_TRUE(created);
  EXPECT_FALSE(joined);
  EXPECT_FALSE(BambooSwordHelper::ClickCreateTeam);
  EXPECT_EQ(Data().TeamId, 5);
  EXPECT_EQ(Data().TeamName, "Reeds");
  // Checks the outgoing side as well: exactly one request left the client, carrying the season id
  // and the chosen name.
  const auto sent = bed_.Sent<pbproto::TeamAdvTeamCreateRequest>("TeamAdvTeamCreateRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].TplID, 21);
  EXPECT_EQ(sent[0].Name, "Reeds");

  // Without the creation flag the same arrival is a join.
  Brief(0);
  // The push of 0 brings TeamId back to none, because a second push of 5 while in team 5 would be
  // no arrival at all. Ending the frame clears the flags of that departure.
  NextFrame();
  Brief(5);
  EXPECT_TRUE(Data().IsDirty(Flag::JoinTeam));
  EXPECT_FALSE(Data().IsDirty(Flag::CreateTeam));
}

TEST_F(BambooSwordDataTest, LeavingTheTeamDropsItsStateAndKeepsThePlayersOwn) {
  PlayerPush(2, 1);
  Brief(5);
  // Stores 5 beforehand so that the 0 read later must have been written by the departure. The
  // default of -1 in that read tells a missing key from a stored 0.
  player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kCreatedKey, 5, core::DataValidityType::Permanent);
  ASSERT_TRUE(bed_.Deliver("TeamAdvBoxNotify", R"({"Boxes": [{"BoxId": 1, "Count": 2}]})"));
  ASSERT_TRUE(bed_.Deliver("TeamAdvMarkNotify", R"({"IsInit": true, "MarkList": [{"MarkPid": "1001", "MarkPlayerName": "Ann",
      "KillerPid": "", "KillerName": "", "Score": 0, "ScoreMax": 9, "Type": "TeamAdvEventMonster", "EventId": 3}]})"));
  ASSERT_TRUE(bed_.Deliver("TeamAdvHistoryNotify", R"({"List": [{"Win": true, "EnemyName": "Wolf", "Buff": 0, "Tribute": 1}]})"));
  // Clears the flags raised by the setup pushes, so those checked next come from the departure
  // alone.
  NextFrame();
  Brief(0);
  EXPECT_TRUE(Data().IsDirty(Flag::OutTeam));
  EXPECT_TRUE(Data().IsDirty(Flag::Team)) << "the flags raised before the drop stay";
  EXPECT_TRUE(Data().Boxs.empty());
  EXPECT_TRUE(Data().Marks.empty());
  EXPECT_TRUE(Data().Historys.empty());
  EXPECT_EQ(Data().TeamId, 0);
  EXPECT_EQ(Data().Player().AreaId, 2) << "the player's own values stay";
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(BambooSwordHelper::kCreatedKey, -1), 0);

  // No team before and none after: only the three flags and the copied fields.
  NextFrame();
  Brief(0);
  EXPECT_TRUE(Data().IsDirty(Flag::Team));
  EXPECT_TRUE(Data().IsDirty(Flag::EnterRed));
  EXPECT_FALSE(Data().IsDirty(Flag::OutTeam));
  EXPECT_FALSE(Data().IsDirty(Flag::JoinTeam));
}

TEST_F(BambooSwordDataTest, HallPagesFillAppendThenUpdateInPlace) {
  // Fills the search result directly, without a search push, with the ID of a team that later
  // shows up in the hall.
  Data().SearchTeam.emplace();
  Data().SearchTeam->ID = 3;
  Hall(1, Row(1, "a") + "," + Row(2, "b"));
  EXPECT_EQ(Data().HallPage, 1);
  NextFrame();
  // Page 2 is above the held page 1, so this is a further page: team 2 is updated where it stands
  // and team 3 is appended. Team 3 is also the searched team, yet its copy stays unchanged on this
  // path.
  Hall(2, Row(3, "c") + "," + Row(2, "b2"));
  EXPECT_EQ(HallNames(), (std::vector<std::string>{"1:a", "2:b2", "3:c"}));
  EXPECT_FALSE(Data().IsDirty(Flag::Search)) << "a new page does not refresh the search";
  NextFrame();
  // Page 2 again is no longer above HallPage, so the push counts as a refresh. This time the new
  // name also reaches SearchTeam.
  Hall(2, Row(3, "c2"));
  EXPECT_EQ(HallNames(), (std::vector<std::string>{"1:a", "2:b2", "3:c2"}));
  EXPECT_EQ(Data().HallPage, 2);
  EXPECT_TRUE(Data().IsDirty(Flag::Search));
  EXPECT_EQ(Data().SearchTeam->Name, "c2");
  NextFrame();
  // An empty page 3 leaves HallPage at 2, but TeamHall is still raised, so screens learn that an
  // answer came.
  Hall(3, "");
  EXPECT_EQ(Data().HallPage, 2) << "an empty new page changes nothing";
  EXPECT_TRUE(Data().IsDirty(Flag::TeamHall));
}

TEST_F(BambooSwordDataTest, MarkPushMergesByMarkerAndRemovesTheListed) {
  // A template in which % stands for the marker's uid and # for the score. The enemy's uid is the
  // marker's with an e in front, so marker c has enemy ec.
  const std::string mark =
      R"({"MarkPid": "%", "MarkPlayerName": "n", "KillerPid": "", "KillerName": "", "Score": #, "ScoreMax": 9,
      "Type": "TeamAdvEventPlayer", "EventId": 0, "Player": {"PlayerInfo": {"PlayerUid": "e%"}, "HP": 50, "Power": 60, "NextAttackTime": 0}})";
  auto make = [&](const std::string& pid, int score) {
    std::string s = mark;
    // Replaces each % in turn until none is left, so the uid passed in must not contain a % itself
    // or the loop would not end.
    for (std::size_t at; (at = s.find('%')) != std::string::npos;) s.replace(at, 1, pid);
    s.replace(s.find('#'), 1, std::to_string(score));
    return s;
  };
  ASSERT_TRUE(bed_.Deliver("TeamAdvMarkNotify",
                           R"({"IsInit": true, "MarkList": [)" + make("a", 1) + "," + make("b", 1) + "," + make("c", 1) + "]}"));
  // Updates a, deletes b and does not mention c. What remains is a with score 7, still in first
  // place, and then c, which shows that an unmentioned mark survives an update.
  ASSERT_TRUE(bed_.Deliver("TeamAdvMarkNotify", R"({"IsInit": false, "MarkList": [)" + make("a", 7) + R"(], "DelList": ["b"]})"));
  ASSERT_EQ(Data().Marks.size(), 2u);
  EXPECT_EQ(Data().Marks[0].MarkPid, "a");
  EXPECT_EQ(Data().Marks[0].Score, 7);
  EXPECT_EQ(Data().Marks[1].MarkPid, "c");
  NextFrame();
  // An enemy's fight values reach the marks of that enemy; an unknown uid still raises both flags.
  ASSERT_TRUE(bed_.Deliver("TeamAdvEnemyFightInfoNotify", R"({"Pid": "ec", "Power": 70, "HP": 20})"));
  // The raw mark is wrapped to read its hit points the way a screen would. Marks[1] is marker c,
  // whose enemy ec was named; a's enemy keeps its 50.
  EXPECT_EQ(BambooSwordMarkWrapInfo(Data().Marks[1]).Hp(), 20);
  EXPECT_EQ(BambooSwordMarkWrapInfo(Data().Marks[0]).Hp(), 50);
  NextFrame();
  ASSERT_TRUE(bed_.Deliver("TeamAdvEnemyFightInfoNotify", R"({"Pid": "nobody", "Power": 1, "HP": 1})"));
  EXPECT_TRUE(Data().IsDirty(Flag::Event));
  EXPECT_TRUE(Data().IsDirty(Flag::Mark));
}

TEST_F(BambooSwordDataTest, ResultAwardsAreFlatPairsAndBoxEventsGiveTheirChest) {
  ASSERT_TRUE(
      bed_.Deliver("TeamAdvEventResultNotify",
                   R"({"EventID": 4, "Damage": 30, "Award": [{"ItemID": 2519, "Num": 3}, {"ItemID": 2520, "Num": 10}]})"));
  EXPECT_TRUE(Data().IsDirty(Flag::Result));
  const BambooSwordEventResultWrapInfo result = Data().Result();
  EXPECT_EQ(result.GetAward(21), (std::vector<std::int32_t>{2519, 3, 2520, 10}));
  EXPECT_FALSE(result.Played);
  EXPECT_EQ(result.GetBoxAward(21), (std::vector<std::int32_t>{7, 1}));
  // Works on copies, so other event ids can be tried without further pushes and without touching
  // the node. Event 3 exists but is no box, and event 99 has no row; both give nullopt.
  BambooSwordEventResultWrapInfo monster = result;
  monster.EventId = 3;
  EXPECT_FALSE(monster.GetBoxAward(21).has_value());
  monster.EventId = 99;
  EXPECT_FALSE(monster.GetBoxAward(21).has_value()) << "a missing row";
  // Empties the node's record only; the local result taken earlier is a separate copy.
  Data().ClearResult();
  EXPECT_EQ(Data().Result().EventId, 0);
}

TEST_F(BambooSwordDataTest, EventRecordReadsItsEnemyAndRow) {
  ASSERT_TRUE(bed_.Deliver(
      "TeamAdvEventNotify",
      R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Monster": {"HP": 80, "Power": 100, "NextAttackTime": 55}})"));
  const BambooSwordEventWrapInfo e = Data().Event();
  // The message has no maximum, so MaxHp returns the monster's power: 80 of 100 hit points.
  EXPECT_EQ(e.Hp(), 80);
  EXPECT_EQ(e.MaxHp(), 100);
  EXPECT_EQ(e.NextAttackTime(), 55u);
  EXPECT_FALSE(e.Complete);
  EXPECT_EQ(e.GetName(21), std::optional<std::string>("Wolf"));
  EXPECT_EQ(e.GetIcon(21), std::optional<std::string>("m.png"));
  // The 99 here is the season, not the event: the event id is still 3, and the lookup already
  // fails at the season.
  EXPECT_EQ(e.GetDesc(99), std::nullopt) << "no season row";
}

TEST_F(BambooSwordDataTest, SortMembersPutsTheLeaderThenThePlayerFirst) {
  struct Case {
    std::string leader;
    std::vector<std::string> order;
  };
  // Members arrive as A, L, 1001, and 1001 is the logged-in player. In the first case the weights
  // are 0, 100 and 10; in the second the player leads with 110, and A and L tie at 0 and keep
  // their pushed order.
  for (const Case& c : std::vector<Case>{{"L", {"L", "1001", "A"}}, {"1001", {"1001", "A", "L"}}}) {
    ASSERT_TRUE(bed_.Deliver("TeamAdvPlayerTeamNotify", R"({"ID": 5, "Name": "Reeds", "LeaderId": ")" + c.leader +
                                                            R"(", "Members": [)" + Member("A") + "," + Member("L") + "," +
                                                            Member("1001") + "]}"));
    std::vector<std::string> order;
    // SortMembers returns a vector of its own, which the loop keeps alive although the temporary
    // Team() copy is already gone.
    for (const auto& m : Data().Team().SortMembers()) order.push_back(m.PlayerInfo->PlayerUid);
    EXPECT_EQ(order, c.order) << c.leader;
    EXPECT_EQ(Data().Team().Force(), 15);
    EXPECT_EQ(Data().Team().LeaderRegionID(), 3);
    // The pointer is only compared with null. It points into a temporary copy that ends with this
    // statement, so it must not be stored or read afterwards.
    ASSERT_NE(Data().Team().Self(), nullptr);
  }
}

TEST_F(BambooSwordDataTest, ApplicationUpdatesRemoveTheWithdrawn) {
  ASSERT_TRUE(bed_.Deliver("TeamAdvApplyNotify", R"({"ApplyList": [{"PlayerInfo": {"PlayerUid": "x"}, "Power": 1},
      {"PlayerInfo": {"PlayerUid": "y"}, "Power": 2}]})"));
  // The update withdraws x, which is held, and z, which the same message adds. The record of x
  // goes, z never stays in AddApplys, and y remains in both lists.
  ASSERT_TRUE(bed_.Deliver("TeamAdvApplyUpdateNotify", R"({"Add": ["y", "z"], "Del": ["x", "z"]})"));
  ASSERT_EQ(Data().Applys.size(), 1u);
  EXPECT_EQ(Data().Applys[0].PlayerInfo->PlayerUid, "y");
  EXPECT_EQ(Data().AddApplys, std::vector<std::string>{"y"});
  EXPECT_TRUE(Data().IsDirty(Flag::EnterRed));
}

TEST_F(BambooSwordDataTest, LoginResetEmptiesThePlayersOwnValuesToo) {
  PlayerPush(3, 4);
  ASSERT_TRUE(bed_.Deliver("TeamAdvPlayerFightInfoNotify", R"({"Power": 900, "HP": 800, "Lives": 2})"));
  // Puts the player in a team first, so the TeamId of 0 checked after the reset is a real change
  // and not just the default.
  Brief(5);
  EXPECT_EQ(Data().PlayerFight().HpBarCount, 2);
  // Unlike the departure test, this one expects the layer, assist count and fight values to fall
  // back to 0 together with the team.
  bed_.Home().ResetForLogin();
  EXPECT_EQ(Data().TeamId, 0);
  EXPECT_EQ(Data().Player().AreaId, 0);
  EXPECT_EQ(Data().Player().HelpCount, 0);
  EXPECT_EQ(Data().PlayerFight().Power, 0);
  EXPECT_FALSE(Data().IsInited());
}

}  // namespace bamboo_sword_data_test
}  // namespace activity
