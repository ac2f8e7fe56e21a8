/*
 * Drives the mailbox end to end: a scripted local server answers logins and mail requests, and the
 * assertions read the outcome through the node, its store and its channels. Cases that need mail
 * log in first, then step the loop until the expected change shows; where timing matters, a push
 * is handed straight to a handler instead. The fixture builds the agent and its tables for each
 * case and tears them down again, because both are reached through process-wide statics.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/SlgMailTable.h"
#include "config/SystemTipTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "core/SubjectDispatcher.h"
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
#include "social/mail/MailData2.h"

namespace social {
namespace {

using MR = pbproto::MailRequestType;

// The local game server on the mail script: Ann (1001) logs in to region 1 with two
// normal mails (n1 unread, n2 read with an unclaimed attachment) and four world-map
// mails (s1 a scout report, s2 a battle report, s3 of an unknown SlgMail id, s4 of a row
// with an unknown kind); a login to region 2 brings no mail.
class MailData2Test : public ::testing::Test {
 protected:
  // The node types go into the module before the agent is created from it. DestroyAll comes first
  // so that no agent of an earlier case is left beside the new one.
  void SetUp() override {
    net::RegisterNetModule();
    module_.AddNode<player::PlayerData>();
    RegisterSocialNodes(module_);
    core::GameAgentBase::DestroyAll();
    agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
    agent_->SetDefault();
    player::SessionPlayer::Install();
    player::PlayerTestBed::LoadTexts();
    // Data starts at the fifth row, after names, types, captions and a blank row. Mail ids 1 and 4
    // give the battle and scout models; row 9 has a kind that no model serves, and s3 names an id
    // that has no row here at all.
    player::LoadCsvText(config::SlgMailTable::Instance(),
                        "ID,MailType,Icon,Title,SubTitle,Content,ExpireTime\n"
                        "int32,SlgMailType,string,string,string,string,int32\n"
                        "id,type,icon,title,sub,content,expire\n,,,,,,\n"
                        "1,1,i,Battle,vs {0},,0\n"
                        "4,4,i,Scout,scouted,,0\n"
                        "9,0,i,Odd,odd,,0\n");
  }

  // The session's player hook is cleared before the agents go, so it cannot reach into a destroyed
  // one. The tables are singletons: rows left loaded would be visible to the next case.
  void TearDown() override {
    net::SessionHooks::SetPlayer(nullptr);
    core::GameAgentBase::DestroyAll();
    loop_.StepFrames(1);
    config::SystemTipTable::Instance().Unload();
    config::SlgMailTable::Instance().Unload();
  }

  // Resets the data nodes as before a real login, then waits until the player data carries the uid
  // that belongs to the token. A failed assertion in here only leaves this helper; the calling
  // case runs on.
  void LogIn(const std::string& token, std::int32_t region) {
    core::GameAgentBase::ResetDatas();
    ASSERT_TRUE(loop_.LogIn(agent_->Get<net::NetClientNode>().mainConn, token, region,
                            [&] { return agent_->Get<player::PlayerData>().GetPlayerUID() == Uid(token); }));
  }

  // Any token other than t-ann maps to 1002, so a third account would need its own branch.
  static std::string Uid(const std::string& token) { return token == "t-ann" ? "1001" : "1002"; }

  MailData2& Mail() { return agent_->Get<MailData2>(); }

  // Sorted, so that the comparisons do not depend on the order in which the channel copies its
  // mails.
  std::vector<std::string> Uids(MailChannelKey key) {
    std::vector<std::shared_ptr<MailModel>> mails;
    Mail().GetChannel(key)->CopyTo(mails);
    std::vector<std::string> out;
    for (const auto& m : mails) out.push_back(m->MailUid());
    std::sort(out.begin(), out.end());
    return out;
  }

  net::NetTestLoop loop_{{"testdata/server/mail.json"}};
  core::AgentModule module_{"MailData2Test"};
  core::GameAgent* agent_ = nullptr;
};

using Uids_ = std::vector<std::string>;

TEST_F(MailData2Test, TheLoginFillsBothChannelsAndLeavesOutUnknownWorldMapMails) {
  LogIn("t-ann", 1);
  EXPECT_EQ(Uids(MailChannelKey::Normal), (Uids_{"n1", "n2"}));
  EXPECT_EQ(Uids(MailChannelKey::Slg), (Uids_{"s1", "s2"}));
  // n1, n2, s1 and s2: the two unknown mails never enter the store, they are not merely hidden by
  // the channel.
  EXPECT_EQ(Mail().MailStore.Count(), 4);
  EXPECT_EQ(Mail().GetChannel<SlgMailChannel>(), Mail().GetChannel(MailChannelKey::Slg));
  EXPECT_NE(std::dynamic_pointer_cast<SlgMailScoutModel>(Mail().MailStore.FindElement("s1")), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<SlgMailBattleModel>(Mail().MailStore.FindElement("s2")), nullptr);
  // n2's attachment is unclaimed, so it still counts as unread; s2 was read.
  auto unread = Mail().MailStore.GetGroup<MailModel>(MailMatchers::Unread());
  // The three are n1, n2 and s1.
  EXPECT_EQ(unread->Count(), 3);
  EXPECT_TRUE(Mail().GetChannel(MailChannelKey::Normal)->HasUnread());
  EXPECT_TRUE(Mail().GetChannel(MailChannelKey::Slg)->HasUnread());
  EXPECT_TRUE(Mail().GetChannel(MailChannelKey::Normal)->IsUnlock());
}

TEST_F(MailData2Test, PushesMergeByKindAndByUid) {
  LogIn("t-ann", 1);
  // Holding the pointer across the update lets the case tell an object updated in place from a new
  // one with the same uid.
  const auto s1 = Mail().MailStore.FindElement("s1");
  const auto version = s1->DataVersion();
  // A known uid keeps its model object and takes the new record.
  Mail().GetChannel(MailChannelKey::Slg)->Request(MR::MailReqRead, std::string("s1"));
  ASSERT_TRUE(loop_.StepUntil([&] { return s1->IsRead(); }));
  EXPECT_EQ(Mail().MailStore.FindElement("s1"), s1);
  EXPECT_GT(s1->DataVersion(), version);
  // s1 has just been read and s2 already was, so nothing unread is left in this channel.
  EXPECT_FALSE(Mail().GetChannel(MailChannelKey::Slg)->HasUnread());

  // A normal delete names a world-map mail: that mail goes too.
  Mail().GetChannel(MailChannelKey::Normal)->Request(MR::MailReqDelete, std::string("s2"));
  ASSERT_TRUE(loop_.StepUntil([&] { return Mail().MailStore.FindElement("s2") == nullptr; }));

  // A full normal list that is empty keeps the world-map mails.
  ASSERT_TRUE(loop_.Server().PushJson(loop_.LastSession(), "MailNotify", R"({"isInit": true})"));
  // n1 and n2 were still listed before the push, so the empty list proves that it was handled
  // before the world-map mails are compared.
  ASSERT_TRUE(loop_.StepUntil([&] { return Uids(MailChannelKey::Normal).empty(); }));
  EXPECT_EQ(Uids(MailChannelKey::Slg), (Uids_{"s1"}));
  EXPECT_FALSE(Mail().GetChannel(MailChannelKey::Normal)->HasUnread());
}

TEST_F(MailData2Test, BattleReportsPutThePlayersSideFirst) {
  LogIn("t-ann", 1);
  auto* slg = Mail().GetChannel<SlgMailChannel>();
  std::vector<SlgMailBattleReportInfo> got;
  slg->RequestBattleReport("r1", [&](const SlgMailBattleReportInfo& r) { got.push_back(r); });
  ASSERT_TRUE(loop_.StepUntil([&] { return got.size() == 1; }));
  // The player, 1001, is on the defending side of r1, so the defender's values must land in the
  // Self fields.
  EXPECT_FALSE(got[0].IsAttacker);
  EXPECT_EQ(got[0].SelfInfo.Pid, "1001");
  EXPECT_EQ(got[0].SelfNum, (std::array<std::int32_t, 6>{300, 40, 0, 0, 0, 260}));
  EXPECT_EQ(got[0].OpponentNum, (std::array<std::int32_t, 6>{500, 0, 40, 0, 0, 0}));
  // Packed tiles with x above the low 16 bits: 65538 is 65536 + 2, thus 1:2, and 65537 is 1:1.
  EXPECT_EQ(got[0].TileIndex, 65538);
  EXPECT_EQ(got[0].StartTileIndex, 65537);

  // Neither side lists the player: the attacker is shown as the player's side.
  slg->RequestBattleReport("r2", [&](const SlgMailBattleReportInfo& r) { got.push_back(r); });
  ASSERT_TRUE(loop_.StepUntil([&] { return got.size() == 2; }));
  EXPECT_TRUE(got[1].IsAttacker);
  EXPECT_EQ(got[1].SelfInfo.Pid, "2002");
  EXPECT_EQ(got[1].OpponentInfo.Name, "Dan");
  EXPECT_EQ(got[1].StartTileIndex, 9);
  EXPECT_EQ(got[1].RecordUid, "r2");
}

TEST_F(MailData2Test, DetailAnswersReachOnlyTheirOwnWaitingCallback) {
  LogIn("t-ann", 1);
  auto* slg = Mail().GetChannel<SlgMailChannel>();
  // A report of another record than asked is dropped; the request keeps waiting.
  int battles = 0;
  slg->RequestBattleReport("late", [&](const SlgMailBattleReportInfo&) { ++battles; });
  // Waits long enough for the server's answer, so that a count of 0 means it was dropped and not
  // merely late.
  loop_.Settle(std::chrono::milliseconds(100));
  EXPECT_EQ(battles, 0);
  // Handed directly to the channel with the matching uid, the report runs the callback before the
  // call returns; no frame needs to be stepped.
  slg->OnBattleReportNotify([] {
    pbproto::SlgMailRecordNotify push;
    push.RecordUid = "late";
    return push;
  }());
  EXPECT_EQ(battles, 1);

  // A later request of a kind replaces the waiting callback; a gone holder hears nothing.
  int first = 0, second = 0;
  slg->RequestScoutReport("a", [&](const pbproto::SlgMailScoutNotify&) { ++first; });
  // Adding the tile up, rather than assigning it, makes a repeated delivery show in the total.
  slg->RequestScoutReport("b", [&](const pbproto::SlgMailScoutNotify& p) { second += p.TileIndex; });
  ASSERT_TRUE(loop_.StepUntil([&] { return second == 12; }));
  loop_.Settle(std::chrono::milliseconds(100));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 12);  // the second answer found no callback
  auto screen = std::make_shared<int>(0);
  int heard = 0;
  slg->RequestScoutReport(
      "c", [&](const pbproto::SlgMailScoutNotify&) { ++heard; }, screen);
  // This drops the test's only reference to the holder before the loop is stepped again, so the
  // answer comes when the holder is gone.
  screen.reset();
  loop_.Settle(std::chrono::milliseconds(100));
  EXPECT_EQ(heard, 0);
}

TEST_F(MailData2Test, ChannelsRaiseTheirFlagOnlyAfterTheFirstReset) {
  pbproto::MailNotify push;
  push.isInit = false;
  // The reference stays valid for the second push below, since nothing more is added to the list.
  auto& info = push.infoList.emplace_back();
  info.MailUid = "x";
  Mail().HandleNotify(push);
  // Delivers the pending notifications without running a frame, whose end would lower the very
  // flags under test.
  core::SubjectDispatcher::Instance().Notify();
  EXPECT_TRUE(Mail().MailStore.IsDirty());
  EXPECT_TRUE(Mail().GetChannel(MailChannelKey::Normal)->HasUnread());
  // The store took the mail and the channel finds it unread, but the channel has not been
  // subscribed by a reset yet and so raises no flag.
  EXPECT_FALSE(dynamic_cast<NormalMailChannel*>(Mail().GetChannel(MailChannelKey::Normal))->IsDirty());

  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(Mail().MailStore.Count(), 0);
  info.MailUid = "y";
  Mail().HandleNotify(push);
  core::SubjectDispatcher::Instance().Notify();
  auto* normal = dynamic_cast<NormalMailChannel*>(Mail().GetChannel(MailChannelKey::Normal));
  EXPECT_TRUE(normal->IsDirty());
  // A normal mail must not make the world-map channel look changed.
  EXPECT_FALSE(dynamic_cast<SlgMailChannel*>(Mail().GetChannel(MailChannelKey::Slg))->IsDirty());
  // The end of the frame lowers every flag.
  loop_.StepFrames(1);
  EXPECT_FALSE(Mail().MailStore.IsDirty());
  EXPECT_FALSE(normal->IsDirty());
}

TEST_F(MailData2Test, ASecondAccountSeesNoneOfTheFirstsMailOrWaitingReports) {
  LogIn("t-ann", 1);
  int heard = 0;
  // This request is still waiting when the second account logs in.
  Mail().GetChannel<SlgMailChannel>()->RequestBattleReport("never", [&](const SlgMailBattleReportInfo&) { ++heard; });
  LogIn("t-bob", 2);
  EXPECT_EQ(Mail().MailStore.Count(), 0);
  EXPECT_TRUE(Uids(MailChannelKey::Normal).empty());
  EXPECT_FALSE(Mail().GetChannel(MailChannelKey::Slg)->HasUnread());
  pbproto::SlgMailRecordNotify push;
  // The uid matches the first account's request, so a callback that had survived the reset would
  // run here.
  push.RecordUid = "never";
  Mail().HandleNotify(push);
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace social
