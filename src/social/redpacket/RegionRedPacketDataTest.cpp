/*
 * Exercises the red-packet rules of RegionRedPacketHelper, first through a scripted login and
 * grab, then on packet lists handed straight to the data node. Tests get a fresh agent and a
 * three-row packet table; LogIn brings an account in, SetPackets puts a whole list in place and
 * PopUpUid turns the pop-up decision into a string to compare. A login has to come before
 * SetPackets, because it resets the agent's data. The table, hooks, lock and hour parameters are
 * process-wide, so a test's changes there have to be put back.
 */
#include <gtest/gtest.h>

#include "config/RegionRedPacketTable.h"
#include "config/SystemTipTable.h"
#include "config/rules/Social.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoDispatcherNode.h"
#include "net/SessionHooks.h"
#include "net/messages/player.pb.h"
#include "net/testing/NetTestLoop.h"
#include "player/PlayerData.h"
#include "player/SessionPlayer.h"
#include "player/testing/PlayerTestBed.h"
#include "social/friends/FriendsData.h"
#include "social/redpacket/RegionRedPacketData.h"
#include "unlock/UnlockServices.h"

namespace social {
namespace {

using RPH = RegionRedPacketHelper;

// The local game server on the red-packet script: Ann (1001) logs in to region 1 with
// regions 3, 1 and 2 and two normal packets (p1 of packet 501, p2 of 502) in their wave;
// a grab answers the packet with Ann's 7 diamonds. Region 2 brings nothing.
class RegionRedPacketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    net::RegisterNetModule();
    // Nodes join the module before the agent is created from it, and agents left by an earlier
    // test are destroyed before the new one becomes the default.
    module_.AddNode<player::PlayerData>();
    RegisterSocialNodes(module_);
    core::GameAgentBase::DestroyAll();
    agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
    agent_->SetDefault();
    player::SessionPlayer::Install();
    // 501 and 502 normal (100 diamonds, two grabs each, three waves), 601 of activity 9.
    player::LoadCsvText(config::RegionRedPacketTable::Instance(),
                        "ID,Name,Type,ActivityID,Desc,Wave,Num,Max,DrawMax\n"
                        "int32,string,RegionRedPacktType,int32,string,int32,int32,int32,int32\n"
                        "id,name,type,act,desc,wave,num,max,drawmax\n,,,,,,,,\n"
                        "501,Small,1,0,d,3,100,10,2\n502,Big,1,0,d,3,100,10,2\n601,New year,2,9,d,3,100,10,2\n");
    RPH::lockDialog = false;
    unlock::UnlockServices::Get().findSeasonId = nullptr;
    RPH::newYearGetRedPacketLimit = nullptr;
  }

  void TearDown() override {
    RPH::lockDialog = false;
    unlock::UnlockServices::Get().findSeasonId = nullptr;
    RPH::newYearGetRedPacketLimit = nullptr;
    net::SessionHooks::SetPlayer(nullptr);
    core::GameAgentBase::DestroyAll();
    loop_.StepFrames(1);
    config::RegionRedPacketTable::Instance().Unload();
  }

  // Waits until PlayerData holds the uid that belongs to the token: 1001 for t-ann, 1002 for any
  // other. The reset beforehand drops the previous account's data, so two logins in one test do
  // not mix.
  void LogIn(const std::string& token, std::int32_t region) {
    core::GameAgentBase::ResetDatas();
    const std::string uid = token == "t-ann" ? "1001" : "1002";
    ASSERT_TRUE(loop_.LogIn(agent_->Get<net::NetClientNode>().mainConn, token, region,
                            [&] { return agent_->Get<player::PlayerData>().GetPlayerUID() == uid; }));
  }

  // Makes a packet from player 2001, neither Ann nor Bob, that is in its wave at any time up to
  // 2000000000. Each number in grabs becomes a draw by another player: {100, 5} gives uid 900 with
  // 100 diamonds and 901 with 5.
  static pbproto::RegionRedPacketInfo Packet(std::string uid, std::int32_t id, std::vector<std::int32_t> grabs = {},
                                             std::int32_t extraValue = 0) {
    pbproto::RegionRedPacketInfo p;
    p.Uid = std::move(uid);
    p.RedPacketID = id;
    p.PlayerUid = "2001";
    p.StartTime = 0;
    p.NextStartTime = 2000000000u;
    p.Index = 1;
    p.ExtraValue = extraValue;
    int n = 0;
    for (auto num : grabs) {
      auto& d = p.drawList.emplace_back();
      d.Uid = "90" + std::to_string(n++);
      d.Num = num;
    }
    return p;
  }

  // An initial push replaces the list rather than adding to it; the pop-up test relies on this
  // when its second call leaves only the full packet.
  void SetPackets(std::vector<pbproto::RegionRedPacketInfo> list) {
    pbproto::RegionRedPacketNotify push;
    push.isInit = true;
    push.infoList = std::move(list);
    agent_->Get<RegionRedPacketData>().OnRegionRedPacketNotify(push);
  }

  std::string PopUpUid(bool after = false) {
    auto p = RPH::FindPopUp(*agent_, after);
    return p ? p->dialogName + ":" + p->info.Uid : "none";
  }

  net::NetTestLoop loop_{{"testdata/server/redpacket.json"}};
  core::AgentModule module_{"RegionRedPacketTest"};
  // Not owned here: DestroyAll in TearDown ends the agent while module_ and loop_ are still alive.
  core::GameAgent* agent_ = nullptr;
};

TEST_F(RegionRedPacketTest, TheLoginBringsRegionsAndPacketsAndAGrabUpdatesThePacket) {
  // With no regions loaded both bounds read 0, yet 0 is no region.
  EXPECT_EQ(agent_->Get<RegionData>().GetMin(), 0);
  EXPECT_EQ(agent_->Get<RegionData>().GetMax(), 0);
  EXPECT_FALSE(agent_->Get<RegionData>().Contains(0));
  LogIn("t-ann", 1);
  const auto& regions = agent_->Get<RegionData>();
  EXPECT_EQ(regions.GetMin(), 1);
  EXPECT_EQ(regions.GetMax(), 3);
  EXPECT_TRUE(regions.Contains(2));
  EXPECT_FALSE(regions.Contains(4));
  ASSERT_EQ(agent_->Get<RegionRedPacketData>().infolist.size(), 2u);
  // The bigger packet of the same wave comes first.
  auto grabbable = RPH::GetHandleRegionRedPacketInfo(*agent_);
  ASSERT_EQ(grabbable.size(), 2u);
  EXPECT_EQ(grabbable[0].Uid, "p2");

  RPH::RequestRegionPacket(*agent_, pbproto::RegionRedPacketReqType::RegionRedPacketReqDraw, "p1");
  // The answer arrives through the network loop, so frames are stepped until the grab has been
  // merged into p1.
  ASSERT_TRUE(loop_.StepUntil([&] { return RPH::GetSelfGettedRedPacketDiamondCount(*agent_, "p1") == 7; }));
  EXPECT_EQ(RPH::GetSelfGettedRedPacketCount(*agent_, "p1"), 1);
  EXPECT_EQ(RPH::GetAllGettedRedPacketDiamondCount(*agent_, "p1"), 7);
  EXPECT_EQ(agent_->Get<RegionRedPacketData>().infolist.size(), 2u);  // replaced in place
  EXPECT_EQ(RPH::GetSelfGettedRedPacketCount(*agent_, "nope"), 0);

  // A delete list naming an unknown uid changes nothing; a known one goes.
  pbproto::RegionRedPacketNotify del;
  del.delList = {"nope"};
  agent_->Get<RegionRedPacketData>().OnRegionRedPacketNotify(del);
  EXPECT_EQ(agent_->Get<RegionRedPacketData>().infolist.size(), 2u);
  del.delList = {"p2"};
  agent_->Get<RegionRedPacketData>().OnRegionRedPacketNotify(del);
  EXPECT_EQ(RPH::GetRegionRedPacketInfoByUid(*agent_, "p2"), nullptr);

  // The next account sees neither the regions nor the packets.
  LogIn("t-bob", 2);
  EXPECT_TRUE(agent_->Get<RegionData>().RegionList().empty());
  EXPECT_TRUE(agent_->Get<RegionRedPacketData>().infolist.empty());
}

// The hours are static parameters, saved first and put back at the end; the checks are EXPECTs, so
// a failed one still lets the body reach the restoring lines.
TEST_F(RegionRedPacketTest, SendingHoursIncludeTheStartAndExcludeTheEnd) {
  const auto start = config::ParameterTable::RegionRedPacketStartTime;
  const auto end = config::ParameterTable::RegionRedPacketEndTime;
  config::ParameterTable::RegionRedPacketStartTime = 10;
  config::ParameterTable::RegionRedPacketEndTime = 22;
  EXPECT_FALSE(RPH::IsInTime(9));
  EXPECT_TRUE(RPH::IsInTime(10));
  EXPECT_TRUE(RPH::IsInTime(21));
  EXPECT_FALSE(RPH::IsInTime(22));
  // Hours do not wrap past midnight: from 23 to 2 neither 0 nor 23 is in time.
  config::ParameterTable::RegionRedPacketStartTime = 23;
  config::ParameterTable::RegionRedPacketEndTime = 2;
  EXPECT_FALSE(RPH::IsInTime(0));
  EXPECT_FALSE(RPH::IsInTime(23));
  config::ParameterTable::RegionRedPacketStartTime = start;
  config::ParameterTable::RegionRedPacketEndTime = end;
}

TEST_F(RegionRedPacketTest, TheGrabbableListSkipsSpentPacketsAndSortsByWave) {
  LogIn("t-bob", 2);
  auto late = Packet("a", 501);
  late.NextStartTime = 5000;
  auto early = Packet("b", 501);
  early.NextStartTime = 4000;
  // Index 3 equals the row's Wave of 3, which keeps this packet out of the list.
  auto lastWave = Packet("c", 502);
  lastWave.Index = 3;
  auto spent = Packet("d", 502);
  auto& mine = spent.DrawTotalList.emplace_back();
  // Bob's two grabs use up the row's DrawMax of 2.
  mine.PlayerUid = "1002";
  mine.Count = 2;
  auto activity = Packet("e", 601);
  // Same wave time and same row as b, but added after it: it still comes first, so the uid settles
  // the tie.
  auto tie = Packet("0", 501);
  tie.NextStartTime = 4000;
  // Packet f has no table row and e is an activity packet; neither reaches the list.
  SetPackets({late, early, lastWave, spent, activity, tie, Packet("f", 999)});
  std::vector<std::string> uids;
  for (const auto& p : RPH::GetHandleRegionRedPacketInfo(*agent_)) uids.push_back(p.Uid);
  EXPECT_EQ(uids, (std::vector<std::string>{"0", "b", "a"}));
}

TEST_F(RegionRedPacketTest, ThePopUpPicksTheFirstPacketStillWorthGrabbing) {
  LogIn("t-bob", 2);
  // 100 + 5 diamonds: 104 grabbed still pops, 105 does not.
  SetPackets({Packet("full", 501, {100, 5}, 5), Packet("open", 502, {100, 4}, 5)});
  EXPECT_EQ(PopUpUid(), "RegionRedPacketDownDialog:open");
  SetPackets({Packet("full", 501, {100, 5}, 5)});
  EXPECT_EQ(PopUpUid(), "none");

  // A packet the player grabbed from never pops again.
  auto grabbed = Packet("mine", 501);
  auto& d = grabbed.drawList.emplace_back();
  d.Uid = "1002";
  d.Num = 1;
  SetPackets({grabbed, Packet("next", 501)});
  EXPECT_EQ(PopUpUid(), "RegionRedPacketDownDialog:next");

  // None while a grab result is up; closing it checks again at once.
  RPH::lockDialog = true;
  EXPECT_EQ(PopUpUid(), "none");
  EXPECT_EQ(PopUpUid(true), "RegionRedPacketDownDialog:next");
}

TEST_F(RegionRedPacketTest, AnActivityPacketWithoutSeasonEndsTheWholeCheck) {
  LogIn("t-bob", 2);
  // The order matters: the check stops at the activity packet and does not get to the normal one,
  // which would pop by itself.
  SetPackets({Packet("act", 601), Packet("normal", 501)});
  EXPECT_EQ(PopUpUid(), "none");
  unlock::UnlockServices::Get().findSeasonId = [](std::int32_t activityId) { return activityId == 9 ? 4 : 0; };
  // Limit 0 and another's packet: skipped, the normal one pops.
  EXPECT_EQ(PopUpUid(), "RegionRedPacketDownDialog:normal");
  // Season 4 now allows 3, and Bob's count is below that, so another player's packet may pop.
  RPH::newYearGetRedPacketLimit = [](std::int32_t season) { return season == 4 ? 3 : 0; };
  EXPECT_EQ(PopUpUid(), "NewYearRedPacketDownDialog:act");
  // Outside its wave a packet does not pop.
  auto waiting = Packet("act", 601);
  // The wave starts later than the current time; unlike a season below 1, that only skips this
  // packet.
  waiting.StartTime = 1990000000u;
  SetPackets({waiting, Packet("normal", 501)});
  EXPECT_EQ(PopUpUid(), "RegionRedPacketDownDialog:normal");
}

}  // namespace
}  // namespace social
