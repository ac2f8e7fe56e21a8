// The central castle's commendation against the local game server: seats,
// rewards and searches from the pushes, the table questions, the drop of a
// player on a seat and the requests.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ClanGrade.h"
#include "config/ClanGradeTable.h"
#include "config/SlgCentralCastleNobilityTable.h"
#include "config/SlgVersion.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "data/ReadStream.h"
#include "net/messages/slgcentralcastle.pb.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "player/PlayerData.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/testing/WorldMapTestBed.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/hud/SlgCommendationUIDragManager.h"

namespace {

using worldmap::SlgCommendationData;
using worldmap::SlgCommendationHelper;

// Turns CSV text into a byte stream, so that a table's LoadCsv can read rows written in the test
// instead of a file.
data::ReadStream CommendationCsv(const std::string& s) {
  return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end()));
}

// Builds the JSON of one seat for a push. An empty player leaves the Player key out altogether,
// which is how a test expresses an emptied seat. The id is pasted in unescaped, so it must hold no
// quotes or backslashes.
std::string Seat(int nobility, int index, const std::string& player, bool ennobled) {
  const std::string who =
      player.empty() ? std::string()
                     : R"(, "Player": {"PlayerId": ")" + player +
                           R"(", "Name": "", "Decoration": "", "regionID": 1, "RegionName": "", "power": 1, "WorshipTimes": 0})";
  return R"({"Nobility": )" + std::to_string(nobility) + R"(, "Index": )" + std::to_string(index) + who + R"(, "Ennobled": )" +
         (ennobled ? "true" : "false") + "}";
}

// Gives each test a small nobility table and a logged-in account. The table helper is handed the
// address of version_, so TearDown resets it while version_ still exists: gtest runs TearDown
// before the members are destroyed. bed_ is declared last and therefore goes first.
class SlgCommendationDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The header line is followed by three blank lines before the first row, and the other CSV
    // texts here keep the same layout. Title 1 is the lord's with one seat, title 2 has two seats,
    // title 3 has a Count of 0.
    version_.SlgCentralCastleNobilityTable()->LoadCsv(CommendationCsv(
        "Nobility,Count,IsLord,Title,Name,Worship,MailID\n\n\n\n1,1,true,100,Lord,false,0\n2,2,false,200,Duke,true,0\n"
        "3,0,false,300,Earl,true,0\n"));
    worldmap::SlgTableHelper::SetVersion(&version_);
    // Logging in comes after SetVersion, so whatever the login triggers already finds the table.
    bed_.LogIn("t-ann");
  }
  void TearDown() override { worldmap::SlgTableHelper::Reset(); }
  SlgCommendationData& Seats() { return bed_.Agent().Get<SlgCommendationData>(); }
  std::string Self() { return bed_.Agent().Get<player::PlayerData>().info.playerUid; }

  config::SlgVersion version_;
  worldmap::WorldMapTestBed bed_;
};

TEST_F(SlgCommendationDataTest, SeatsComeByTitleAndUpdatesResetThem) {
  bed_.Push("SlgCentralCastleNobilityNotify",
            R"({"List": [)" + Seat(1, 1, "lord", true) + "," + Seat(2, 1, "p1", true) + "," + Seat(2, 2, "p2", false) + "]}");
  // Three seats were pushed but under two titles, so the size counts titles, not seats.
  ASSERT_EQ(Seats().DicNobilityID2NobilityPlayer.size(), 2u);
  ASSERT_EQ(Seats().GetNobilityInfoByID(2)->size(), 2u);
  // Position 1 in the vector holds seat Index 2: vector positions start at 0, while the seat
  // indexes pushed here start at 1.
  EXPECT_EQ((*Seats().GetNobilityInfoByID(2))[1].Player->PlayerId, "p2");
  EXPECT_TRUE(Seats().IsKing("lord"));
  EXPECT_EQ(Seats().GetNobilityByPlayerID("p2"), std::make_pair(2, 2));
  EXPECT_EQ(Seats().GetNobilityByPlayerID("nobody"), std::make_pair(0, 0));
  // The screens' lookups read the same seats.
  ASSERT_NE(worldmap::SlgCommendationUtil::GetNobilityPlayerByIndex(2, 2), nullptr);
  EXPECT_EQ(worldmap::SlgCommendationUtil::GetNobilityPlayerByIndex(2, 2)->Player->PlayerId, "p2");
  // Compares pointers, not contents: both lookups must reach the very same vector in the node, so
  // a copy would fail here.
  EXPECT_EQ(worldmap::SlgCommendationUtil::GetNobilityPlayersByNobilityId(2), Seats().GetNobilityInfoByID(2));
  // Title 3 has no seat list at all: not full, though its count is 0.
  EXPECT_FALSE(Seats().IsFull());
  // A seat updated without a player is emptied.
  bed_.Push("SlgCentralCastleNobilityUpdateNotify", R"({"List": [)" + Seat(2, 2, "", false) + R"(], "UpdateType": 1})");
  // The emptied seat leaves the list instead of staying with no player: title 2 goes from two
  // seats to one, and p1 keeps seat 1.
  EXPECT_EQ(Seats().GetPerson(2, 2), nullptr);
  EXPECT_EQ(Seats().GetNobilityInfoByID(2)->size(), 1u);
}

TEST_F(SlgCommendationDataTest, ResultSeatsNeverGiveTitleOneOrConfirmedSeats) {
  // Four seats, each a different case: the lord is left out for title 1 although not ennobled, p1
  // because already ennobled, while p2 and p3 remain. Title 3 has a Count of 0 in the table, yet
  // its seat is still given, so the count does not limit the result.
  bed_.Push("SlgCentralCastleNobilityNotify", R"({"List": [)" + Seat(1, 1, "lord", false) + "," + Seat(2, 1, "p1", true) + "," +
                                                  Seat(2, 2, "p2", false) + "," + Seat(3, 1, "p3", false) + "]}");
  const std::vector<pbproto::EnnobleTargetSeat> seats = Seats().GetResultSeats();
  ASSERT_EQ(seats.size(), 2u);
  EXPECT_EQ(seats[0].PlayerId, "p2");
  EXPECT_EQ(seats[1].PlayerId, "p3");
  EXPECT_EQ(seats[1].Nobility, 3);
  SlgCommendationHelper::RequestConfirmCommendation(seats);
  // The request travels to the server asynchronously, so the test waits for its arrival before
  // reading what was sent. Both seats go in one message.
  ASSERT_TRUE(bed_.WaitFor("SlgCentralCastleEnnobleConfirmRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::SlgCentralCastleEnnobleConfirmRequest>("SlgCentralCastleEnnobleConfirmRequest")[0].Seats.size(),
            2u);
}

TEST_F(SlgCommendationDataTest, DroppingTheLordSendsNothingAndAnotherPlayerAsksForTheSeat) {
  // The lord is known from this push, so it has to come before the drops. Title 2 has no seats
  // yet, and a drop on it is still accepted.
  bed_.Push("SlgCentralCastleNobilityNotify", R"({"List": [)" + Seat(1, 1, "lord", true) + "]}");
  EXPECT_FALSE(SlgCommendationHelper::DropOnSeat("lord", 2, 1));
  EXPECT_TRUE(SlgCommendationHelper::DropOnSeat("p5", 2, 1));
  ASSERT_TRUE(bed_.WaitFor("SlgCentralCastleEnnobleRequest", 1));
  const auto sent = bed_.Sent<pbproto::SlgCentralCastleEnnobleRequest>("SlgCentralCastleEnnobleRequest");
  ASSERT_EQ(sent.size(), 1u);
  // Had the lord's drop gone out as well, it would have come first and this would read "lord".
  EXPECT_EQ(sent[0].Seat->PlayerId, "p5");
  EXPECT_EQ(sent[0].Seat->Nobility, 2);
}

TEST_F(SlgCommendationDataTest, RewardUpdatesReplaceByPlayerOrAppendAlsoBeforeAFullList) {
  auto& rewards = bed_.Agent().Get<worldmap::SlgCommendationCentralCastleRewardData>();
  bed_.Push("SlgCentralCastleRewardNotify1",
            R"({"List": [{"RewardId": 1, "PlayerId": "a", "Name": "", "Grade": 1}], "IsUpdate": true})");
  // An update before any full list is appended, marked changed.
  ASSERT_TRUE(rewards.CentralCastleRewardList);
  ASSERT_EQ(rewards.CentralCastleRewardList->size(), 1u);
  EXPECT_EQ((*rewards.CentralCastleRewardList)[0].Info.PlayerId, "a");
  EXPECT_TRUE((*rewards.CentralCastleRewardList)[0].IsDirty);
  // A full list between the two updates: it starts the list again from one entry, so the next push
  // is tested against known content.
  bed_.Push("SlgCentralCastleRewardNotify1",
            R"({"List": [{"RewardId": 1, "PlayerId": "a", "Name": "", "Grade": 1}], "IsUpdate": false})");
  bed_.Push(
      "SlgCentralCastleRewardNotify1",
      R"({"List": [{"RewardId": 2, "PlayerId": "a", "Name": "", "Grade": 1}, {"RewardId": 2, "PlayerId": "b", "Name": "", "Grade": 1}],
                "IsUpdate": true})");
  // Player a is matched by id and changes from reward 1 to reward 2 in place; b has no entry and
  // is appended. That makes two entries, where appending both would make three.
  ASSERT_EQ(rewards.CentralCastleRewardList->size(), 2u);
  EXPECT_EQ((*rewards.CentralCastleRewardList)[0].Info.RewardId, 2);
  EXPECT_TRUE((*rewards.CentralCastleRewardList)[0].IsDirty);
  // By now both a and b hold reward 2. SetUp's CSV has no reward rows, so the expected number also
  // depends on reward data set elsewhere.
  EXPECT_EQ(worldmap::SlgCommendationUtil::GetRewardLeftAmount(2), 2);
  EXPECT_TRUE(worldmap::SlgCommendationUtil::GetCurMemberHasGetReward("b"));
  EXPECT_EQ(worldmap::SlgCommendationUtil::GetNobilityCount(2), 2);
  EXPECT_EQ(worldmap::SlgCommendationUtil::GetTitleIDByNobilityID(3), 300);
  // The table has three rows but two come back, so one is left out; the size alone does not tell
  // which.
  EXPECT_EQ(worldmap::SlgCommendationUtil::GetCommendationNobility().size(), 2u);
}

TEST_F(SlgCommendationDataTest, TheLordPopupUnlocksAndTheLoginResetForgetsEverything) {
  // Checked before the push, so the later true result can come from the popup and not from the
  // login.
  EXPECT_FALSE(SlgCommendationHelper::IsUnlock());
  bed_.Push("SlgCentraCastleLordPopupNotify",
            R"({"Lord": {"PlayerUid": "lord", "PlayerName": "L", "decoration": "", "LastOnlineTime": 0, "Force": 1,
                         "RegionID": 1, "RegionName": ""}})");
  EXPECT_TRUE(SlgCommendationHelper::IsUnlock());
  // History, alliance members and seats are filled first, so that finding them empty after the
  // reset proves something.
  bed_.Push("SlgCentralCastleHistoryNotify", R"({"List": [{"Round": 1}]})");
  bed_.Push("SlgCentralCastleUnionRewardTargetNotify", R"({"List": [{"Grade": 1}]})");
  bed_.Push("SlgCentralCastleNobilityNotify", R"({"List": [)" + Seat(1, 1, "lord", true) + "]}");
  core::GameAgentBase::ResetDatas();
  EXPECT_FALSE(SlgCommendationHelper::IsUnlock());
  EXPECT_TRUE(Seats().CentralCastleHistoryList.empty());
  EXPECT_TRUE(Seats().DicNobilityID2NobilityPlayer.empty());
  // The arrow reads through an optional, so the reset must leave an empty list here and not an
  // optional without a value.
  EXPECT_TRUE(bed_.Agent().Get<worldmap::SlgCommendationSearchData>().CentralCastleUnionMemberNotifyList->empty());
}

// Builds the JSON of one clan member. Grade belongs to the member, outside Player, and the id key
// is PlayerUid, where a seat's player uses PlayerId.
std::string Member(int grade, const std::string& uid) {
  return R"({"Grade": )" + std::to_string(grade) + R"(, "Player": {"PlayerUid": ")" + uid +
         R"(", "PlayerName": "", "decoration": "", "LastOnlineTime": 0, "Force": 1, "RegionID": 1, "RegionName": ""}})";
}

// The reward screen: it asks for the commendation and the clan's members (outside alliance
// seasons), offers the members not yet rewarded by grade, and lists the clan grades last first.
TEST_F(SlgCommendationDataTest, TheRewardScreenAsksForTheClansMembersAndGroupsThoseNotRewardedByGrade) {
  bed_.Agent().Get<player::PlayerData>().info.ClanUid = "c-9";
  // The season parameter is static and outlives the test, so its value is kept here and put back
  // on the last line.
  const auto savedUnionSeason = config::ParameterTable::SlgUnionSeason;
  config::ParameterTable::SlgUnionSeason = 99;  // a clan season
  SlgCommendationHelper::OpenCommendationRewardDialog();
  ASSERT_TRUE(bed_.WaitFor("SlgCentralCastleClanMemberRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::SlgCentralCastleClanMemberRequest>("SlgCentralCastleClanMemberRequest")[0].ClanId, "c-9");
  EXPECT_TRUE(bed_.WaitFor("SlgCentralCastleRewardInfoRequest", 1));

  // Grade 2 has a, c and d, grade 1 has b. The next push rewards c and the exclude list names d,
  // which leaves a for grade 2 and b for grade 1.
  bed_.Push("SlgCentralCastleClanMemberNotify",
            R"({"List": [)" + Member(2, "a") + "," + Member(1, "b") + "," + Member(2, "c") + "," + Member(2, "d") + "]}");
  bed_.Push("SlgCentralCastleRewardNotify1",
            R"({"List": [{"RewardId": 1, "PlayerId": "c", "Name": "", "Grade": 2}], "IsUpdate": false})");
  pbproto::SlgClanMemberInfo excluded;
  // Player is optional and must be given a value before its PlayerUid can be written. Grade is not
  // set, so the exclusion has to work by the player's id.
  excluded.Player = pbproto::SlgPlayerBriefInfo();
  excluded.Player->PlayerUid = "d";
  const std::vector<pbproto::SlgClanMemberInfo> exclude = {excluded};
  const auto byGrade = worldmap::SlgCommendationUtil::GetSlgClanMemberInfosMapNoGetReward(&exclude);
  ASSERT_EQ(byGrade.size(), 2u);
  ASSERT_EQ(byGrade.at(2).size(), 1u);
  EXPECT_EQ(byGrade.at(2)[0].Player->PlayerUid, "a");
  EXPECT_EQ(byGrade.at(1)[0].Player->PlayerUid, "b");

  // Instance returns the one shared table as const; the cast allows the test to load rows of its
  // own into it.
  auto& grades = const_cast<config::ClanGradeTable&>(config::ClanGradeTable::Instance());
  grades.LoadCsv(CommendationCsv("ID\n\n\n\n1\n2\n3\n"));
  std::vector<std::int32_t> ids;
  for (const config::ClanGrade* row : worldmap::SlgCommendationUtil::GetAllClanTitle()) ids.push_back(row->ID);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 2, 1}));
  // Loads the header alone, so the three test rows do not stay in the shared table for later
  // tests.
  grades.LoadCsv(CommendationCsv("ID\n\n\n\n"));

  // An alliance season: the members of the alliance are asked for only by a lord.
  config::ParameterTable::SlgUnionSeason = 0;
  // The first opening already sent a clan member request and a reward request. Without clearing
  // them, the wait below would end at once and the check for no clan request would fail.
  bed_.Loop().Server().ClearReceived();
  SlgCommendationHelper::OpenCommendationRewardDialog();
  ASSERT_TRUE(bed_.WaitFor("SlgCentralCastleRewardInfoRequest", 1));
  // Absence can be checked only after pending traffic has arrived, so the loop settles before the
  // two lists are expected to be empty.
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Loop().Server().ReceivedOf("SlgCentralCastleUnionRewardTargetRequest").empty());
  EXPECT_TRUE(bed_.Loop().Server().ReceivedOf("SlgCentralCastleClanMemberRequest").empty());
  config::ParameterTable::SlgUnionSeason = savedUnionSeason;
}

// A seat card: (title, index), the player it shows, and whether players may be dropped on it.
class SeatCard : public platform::GComponent, public worldmap::ISlgCommendationCard {
 public:
  // The fixed size of 100 by 40 is what the drag test's touch points are worked out from.
  SeatCard(std::int32_t nobility, std::int32_t index, bool player) : seat_(nobility, index), player_(player) { SetSize(100, 40); }
  std::pair<std::int32_t, std::int32_t> GetNobility() const override { return seat_; }
  void SetNobilityInfo(std::int32_t nobilityID, std::int32_t index) override { seat_ = {nobilityID, index}; }
  void TempAssign(const pbproto::NobilityPlayerInfo& info, std::int32_t nobilityID, std::int32_t index) override {
    info_ = info;
    seat_ = {nobilityID, index};
  }
  // Null until TempAssign has stored a player. The pointer leads into the card itself, so it must
  // not outlive the card.
  const pbproto::NobilityPlayerInfo* PlayerInfo() const override { return info_ ? &*info_ : nullptr; }
  bool IsPlayerCard() const override { return player_; }

 private:
  std::pair<std::int32_t, std::int32_t> seat_;
  bool player_;
  std::optional<pbproto::NobilityPlayerInfo> info_;
};

class TitleRow : public platform::GComponent, public worldmap::ISlgNobilityRow {
 public:
  // The row keeps shared ownership of the list and also adds it as a child, so the raw pointer
  // from ListMember stays valid as long as the row lives.
  TitleRow() : members_(std::make_shared<platform::GList>()) { AddChild(members_); }
  platform::GList* ListMember() const override { return members_.get(); }

 private:
  std::shared_ptr<platform::GList> members_;
};

// The appointment screen's drag: a drop on a player card asks for its seat (a later row's hit
// wins), a drop on an empty cell or on the search panel below its top 50 units sends nothing,
// and the lord is never moved.
TEST_F(SlgCommendationDataTest, DraggingAPlayerOntoASeatCardAsksForThatSeat) {
  bed_.Push("SlgCentralCastleNobilityNotify", R"({"List": [)" + Seat(1, 1, "lord", true) + "," + Seat(2, 1, "p1", false) + "]}");
  auto root = std::make_shared<platform::GComponent>();
  auto list = std::make_shared<platform::GComponent>();
  root->AddChild(list);
  // Row 1 at y 0 holds seat (2, 1) at x 0 and an empty cell at x 100; row 2 at y 20 overlaps it
  // and holds seat (3, 1) at x 0.
  auto row1 = std::make_shared<TitleRow>(), row2 = std::make_shared<TitleRow>();
  // Cards are 40 high, so row 1 covers y 0 to 40 and row 2 covers y 20 to 60; both are hit between
  // 20 and 40.
  row2->SetXY(0, 20);
  list->AddChild(row1);
  list->AddChild(row2);
  auto seat21 = std::make_shared<SeatCard>(2, 1, true), empty = std::make_shared<SeatCard>(2, 2, false);
  empty->SetXY(100, 0);
  auto seat31 = std::make_shared<SeatCard>(3, 1, true);
  row1->ListMember()->AddChild(seat21);
  row1->ListMember()->AddChild(empty);
  row2->ListMember()->AddChild(seat31);
  auto floating = std::make_shared<SeatCard>(0, 0, true);
  root->AddChild(floating);
  auto panel = std::make_shared<platform::GComponent>();
  // With its centre at (600, 300) the panel spans x 500 to 700 and y 200 to 400, so its top 50
  // units are y 200 to 250.
  panel->SetSize(200, 200);
  panel->SetXY(600, 300);  // its centre
  root->AddChild(panel);

  worldmap::SlgCommendationUIDragManager drag;
  drag.SetDragItemUI(floating);
  drag.SetList(list);
  drag.SetDialogUI(panel);
  pbproto::NobilityPlayerInfo p1;
  p1.PlayerId = "p1";
  int ended = 0;
  auto dropAt = [&](float x, float y) {
    // The touch position must be set before StartDrag, which is given the same touch id, 4, and
    // places the floating card there at once. The card is 100 wide, so centring it puts its X 50
    // left of the finger.
    platform::Stage::Inst().SetTouchPosition(4, x, y);
    drag.StartDrag(p1, 2, 1, 4, [&] { ++ended; });
    EXPECT_TRUE(floating->Visible());
    EXPECT_FLOAT_EQ(floating->X(), x - 50);
    floating->EndDrag();
    EXPECT_FALSE(floating->Visible());
  };
  dropAt(50, 30);  // inside both rows' first cards: the later row's seat
  ASSERT_TRUE(bed_.WaitFor("SlgCentralCastleEnnobleRequest", 1));
  const auto sent = bed_.Sent<pbproto::SlgCentralCastleEnnobleRequest>("SlgCentralCastleEnnobleRequest");
  EXPECT_EQ(sent[0].Seat->PlayerId, "p1");
  EXPECT_EQ(sent[0].Seat->Nobility, 3);
  // The floating card has also taken over the seat it was dropped on, in place of its initial (0,
  // 0).
  EXPECT_EQ(floating->GetNobility(), (std::pair<std::int32_t, std::int32_t>(3, 1)));
  // The point lies above row 2, which starts at y 20, so the empty cell at x 100 to 200 is the one
  // card under it.
  dropAt(150, 10);   // the empty cell
  dropAt(600, 320);  // the search panel, below its top 50 units
  EXPECT_TRUE(drag.CheckSearchPanel({600, 320}));
  EXPECT_FALSE(drag.CheckSearchPanel({600, 220}));  // its top 50 units
  EXPECT_FALSE(drag.CheckSearchPanel({750, 320}));
  bed_.Loop().Settle();
  // Still the one request from the first drop: neither the empty cell nor the panel added another.
  EXPECT_EQ(bed_.Loop().Server().ReceivedOf("SlgCentralCastleEnnobleRequest").size(), 1u);
  pbproto::NobilityPlayerInfo lord;
  lord.PlayerId = "lord";
  // This point is on seat (2, 1) alone, a card that accepts players, so it is the lord rule that
  // stops the request.
  platform::Stage::Inst().SetTouchPosition(4, 50, 10);
  drag.StartDrag(lord, 1, 1, 4, nullptr);
  floating->EndDrag();
  bed_.Loop().Settle();
  EXPECT_EQ(bed_.Loop().Server().ReceivedOf("SlgCentralCastleEnnobleRequest").size(), 1u);
  // The end callback ran for all three dropAt calls, with or without a request. The lord's drag
  // passed no callback and adds nothing.
  EXPECT_EQ(ended, 3);
}

}  // namespace
