/*
 * Drives the feed node end to end against a scripted local server: pushes go in as JSON, and the
 * checks read the shown types, the entries and the requests the server received. The fixture logs
 * in one account before each test with its own small order table. The tests cover sorting and the
 * cap, building jumps, merging of successive pushes, read requests, the chat count and the reset
 * between accounts.
 */
#include <gtest/gtest.h>

#include "config/InfoFlowTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "data/params/SocialFeed.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoDispatcherNode.h"
#include "net/SessionHooks.h"
#include "net/messages/player.pb.h"
#include "net/testing/NetTestLoop.h"
#include "player/PlayerData.h"
#include "player/SessionPlayer.h"
#include "player/testing/PlayerTestBed.h"
#include "social/chat/ChatData.h"
#include "social/feed/InfoFlowData.h"
#include "social/friends/FriendsData.h"

namespace social {
namespace {

using FT = InfoFlowType;

// The local game server on the feed script: a read request of any kind answers that the
// scout message 31 was read.
class InfoFlowDataTest : public ::testing::Test {
 protected:
  // The nodes are registered in module_ before the agent is created from it, and the order table
  // is loaded before the login, so it is in place when the first push is handled.
  void SetUp() override {
    net::RegisterNetModule();
    module_.AddNode<player::PlayerData>();
    RegisterSocialNodes(module_);
    core::GameAgentBase::DestroyAll();
    agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
    agent_->SetDefault();
    player::SessionPlayer::Install();
    player::PlayerTestBed::LoadTexts();
    // Orders by type; MainCityFull (8) has no row.
    player::LoadCsvText(config::InfoFlowTable::Instance(),
                        "ID,Icon,Order\nint32,string,int32\nid,icon,order\n,,\n"
                        "0,c,5\n1,s,1\n2,a,2\n3,h,6\n4,b,3\n5,ac,4\n6,r,7\n7,t,8\n9,f,9\n");
    LogIn("t-ann");
  }

  // Undoes what lives outside the fixture (the static jump target, the player hook, the agents and
  // the config table), so that the next test doesn't inherit it.
  void TearDown() override {
    InfoFlowHelper::PointToID = 0;
    net::SessionHooks::SetPlayer(nullptr);
    core::GameAgentBase::DestroyAll();
    loop_.StepFrames(1);
    config::InfoFlowTable::Instance().Unload();
  }

  // ResetDatas runs first, as before a real game login, and clears the feed; the wait ends once
  // the player node holds the uid that belongs to the token.
  void LogIn(const std::string& token) {
    core::GameAgentBase::ResetDatas();
    const std::string uid = token == "t-ann" ? "1001" : "1002";
    ASSERT_TRUE(loop_.LogIn(agent_->Get<net::NetClientNode>().mainConn, token, 1,
                            [&] { return agent_->Get<player::PlayerData>().GetPlayerUID() == uid; }));
  }

  // Settling lets the pushed message reach the node before the test looks at it. A failed ASSERT
  // here leaves this helper only, not the calling test.
  void Push(std::string_view fields) {
    ASSERT_TRUE(loop_.Server().PushJson(loop_.LastSession(), "MessageReadNotify", fields));
    loop_.Settle();
  }

  std::vector<FT> Shown() {
    std::vector<FT> out;
    for (const auto& e : Feed().GetInfosList()) out.push_back(e->Type);
    return out;
  }

  // Counts over everything the server has received since the fixture was built, so later checks in
  // a test see a running total.
  std::size_t ReadRequests() {
    std::size_t n = 0;
    for (const auto& f : loop_.Server().Received()) n += f.messageName == "MessageReadRequest";
    return n;
  }

  InfoFlowData& Feed() { return agent_->Get<InfoFlowData>(); }

  net::NetTestLoop loop_{{"testdata/server/feed.json"}};
  // The agent is given a pointer to this module; TearDown destroys the agents before the members
  // go, so the module outlives them.
  core::AgentModule module_{"InfoFlowDataTest"};
  core::GameAgent* agent_ = nullptr;
};

TEST_F(InfoFlowDataTest, TheFeedShowsTheFirstEntriesByOrderAndTypesWithoutARowLast) {
  // By the table, the attack has order 2, the building 3, the academy 4 and the hospital 6, which
  // fills the cap of four. Researsh (7) and MainCityFull (no row) are cut off, and the soldier
  // message is already read and therefore hidden.
  Push(R"({"IsInit": true, "infoList": [
    {"MessageType": "MessageCity", "ID": 1, "Param2": 0, "State": "MessageStateUnRead"},
    {"MessageType": "MessageTalentFinish", "ID": 2, "Param2": 0, "State": "MessageStateUnRead"},
    {"MessageType": "MessageHospital", "ID": 3, "Param2": 0, "State": "MessageStateUnRead"},
    {"MessageType": "MessageAcademyFinish", "ID": 4, "Param2": 0, "State": "MessageStateUnRead"},
    {"MessageType": "MessageAttack", "ID": 5, "Param2": 0, "State": "MessageStateUnRead"},
    {"MessageType": "MessageBuildingEnd", "ID": 0, "Param2": 0, "State": "MessageStateUnRead", "ParamList": [7, 8, 9]},
    {"MessageType": "MessageCampSoldierFinish", "ID": 6, "Param2": 0, "State": "MessageStateRead"}]})");
  // Seven kinds, six showable; four shown, lowest Order first.
  EXPECT_EQ(Shown(), (std::vector<FT>{FT::Attack, FT::Building, FT::Academy, FT::hospital}));
  // An ASSERT, since the next line dereferences the entry.
  ASSERT_NE(Feed().GetInfoFlow(FT::Building), nullptr);
  EXPECT_EQ(*Feed().GetInfoFlow(FT::Building)->ParamList(), (std::vector<std::int32_t>{7, 8, 9}));
  EXPECT_EQ(Feed().GetInfoFlow(FT::hospital)->ParamValue(), 3);

  // With room for all, the type without a row comes last.
  const auto cap = config::ClientParameterTable::InfoFlowMaxCount;
  // The cap is a static shared with other tests. The check that follows is an EXPECT, which
  // doesn't leave the test on failure, so the old value is put back either way.
  config::ClientParameterTable::InfoFlowMaxCount = 10;
  EXPECT_EQ(Shown(), (std::vector<FT>{FT::Attack, FT::Building, FT::Academy, FT::hospital, FT::Researsh, FT::MainCityFull}));
  config::ClientParameterTable::InfoFlowMaxCount = cap;

  // Building jumps cycle through the finished buildings.
  auto building = Feed().GetInfoFlow(FT::Building);
  std::vector<std::int32_t> targets;
  // Three ids and four calls: idx goes 0, 1, 2, and (2 + 1) % 3 brings it back to 0, so the last
  // target is 7 again.
  for (int i = 0; i < 4; ++i) targets.push_back(InfoFlowHelper::NextBuildingTarget(*building));
  EXPECT_EQ(targets, (std::vector<std::int32_t>{7, 8, 9, 7}));

  // A read building message empties and hides the building entry; the other kinds are
  // set again, so the node is still marked changed.
  pbproto::MessageReadNotify read;
  auto& m = read.infoList.emplace_back();
  m.MessageType = pbproto::MessageType::MessageBuildingEnd;
  m.State = pbproto::MessageStateType::MessageStateRead;
  // The id is there on purpose: a read message has to empty the list even though it names a
  // building.
  m.ParamList = {7};
  // One frame clears the changed mark left by the earlier pushes; otherwise the final IsDirty
  // check would prove nothing.
  loop_.StepFrames(1);
  ASSERT_FALSE(Feed().IsDirty());
  Feed().OnInfoFlowNotify(read);
  EXPECT_EQ(Feed().GetInfoFlow(FT::Building)->ParamList(), nullptr);
  EXPECT_FALSE(InfoFlowHelper::CanShow(*Feed().GetInfoFlow(FT::Building)));
  EXPECT_TRUE(Feed().IsDirty());
}

TEST_F(InfoFlowDataTest, AScoutEntryStaysAfterAnAttackPushAndViewingSendsWhatIsHeld) {
  Push(
      R"({"IsInit": true, "infoList": [{"MessageType": "MessageScout", "ID": 31, "Param2": 0, "State": "MessageStateUnRead"}]})");
  // This push doesn't mention the scout. Its entry stays because messages are merged by kind, even
  // with IsInit set.
  Push(
      R"({"IsInit": true, "infoList": [{"MessageType": "MessageAttack", "ID": 32, "Param2": 0, "State": "MessageStateUnRead"}]})");
  EXPECT_EQ(Shown(), (std::vector<FT>{FT::Scouted, FT::Attack}));

  // No hospital entry: nothing is sent.
  InfoFlowHelper::ViewHospital(*agent_);
  // Gives a wrongly sent request time to arrive before the count is taken.
  loop_.Settle(std::chrono::milliseconds(60));
  EXPECT_EQ(ReadRequests(), 0u);
  // The warning screen marks both; the server answers the scout as read.
  InfoFlowHelper::ViewWarning(*agent_);
  ASSERT_TRUE(loop_.StepUntil([&] { return !Feed().GetInfoFlow(FT::Scouted)->UnRead; }));
  // One request per kind, Scouted and Attack. The script answers both with the scout message, so
  // the attack stays unread and shown.
  EXPECT_EQ(ReadRequests(), 2u);
  EXPECT_EQ(Shown(), (std::vector<FT>{FT::Attack}));
}

TEST_F(InfoFlowDataTest, TheChatEntryCountsUnreadPrivateMessagesOfOthers) {
  InfoFlowHelper::ChatOp(*agent_);
  ASSERT_NE(Feed().GetInfoFlow(FT::Chat), nullptr);
  EXPECT_TRUE(Feed().GetInfoFlow(FT::Chat)->UnRead);
  EXPECT_TRUE(Shown().empty());  // a count of 0 is hidden

  auto& chat = agent_->Get<ChatData>();
  // Two unread messages from 2003 and one from 1001, the player's own uid, which isn't counted:
  // the result is 2.
  chat.ChatJsonDic["2003"] = {{"hi", "2003", 1, false}, {"there", "2003", 1, false}, {"mine", "1001", 1, false}};
  InfoFlowHelper::ChatOp(*agent_);
  EXPECT_EQ(Feed().GetInfoFlow(FT::Chat)->ParamValue(), 2);
  EXPECT_EQ(Shown(), (std::vector<FT>{FT::Chat}));
  // Reading the conversation recounts at once.
  chat.SetPrivateChatRead("2003", "2003");
  EXPECT_EQ(Feed().GetInfoFlow(FT::Chat)->ParamValue(), 0);
}

TEST_F(InfoFlowDataTest, ASecondAccountStartsWithAnEmptyFeed) {
  Push(
      R"({"IsInit": true, "infoList": [{"MessageType": "MessageHospital", "ID": 3, "Param2": 0, "State": "MessageStateUnRead"}]})");
  ASSERT_EQ(Shown().size(), 1u);
  LogIn("t-bob");
  EXPECT_TRUE(Shown().empty());
  // Null means the entry is gone, not merely hidden by CanShow.
  EXPECT_EQ(Feed().GetInfoFlow(FT::hospital), nullptr);
}

}  // namespace
}  // namespace social
