#include "net/NetNode.h"

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/NodeIns.h"
#include "core/RealTime.h"
#include "core/testing/LogCapture.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "net/LoginSuccessEvent.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/PacketHelper.h"
#include "net/SessionSettings.h"
#include "net/messages/player.pb.h"
#include "net/testing/SentRequests.h"
#include "net/testing/SessionTestBed.h"
#include "platform/engine/Time.h"

namespace net {
namespace {

class NetNodeTest : public ::testing::Test {
 protected:
  explicit NetNodeTest(bool tls = false)
      : bed_({"testdata/server/session.json"}, "testdata/server/front.json", {std::chrono::milliseconds(200)}, tls) {
    LoginNode& login = bed_.Agent().Get<LoginNode>();
    login.account = "ann";
    login.gameAddress = bed_.Game().Address("t-ann");
    bed_.Scenes().bootScene = false;
    // In the game: main is open and logged in before the keeper starts.
    auto run = LoginHelper::GameLoginReq(false);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return run.IsCompleted(); }));
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Game().IsLoggedIn(bed_.Loop().LastSession()); }));
    node_ = &bed_.Agent().Get<NetNode>();
    bed_.Loop().StepFrames(2);
  }
  ~NetNodeTest() override {
    platform::Time::SetTimeScale(1.0f);
    core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
    core::GameTime::SetTimeZone(core::TimeSpan());
  }

  // Steps frames until `done`, or until `seconds` of the stepped clock passed.
  bool StepFor(
      double seconds, const std::function<bool()>& done = [] { return false; }) {
    const double end = platform::Time::RealtimeSinceStartupAsDouble() + seconds;
    return bed_.Loop().StepUntil([&] { return done() || platform::Time::RealtimeSinceStartupAsDouble() >= end; },
                                 std::chrono::milliseconds(20000)) &&
           done();
  }

  SessionTestBed bed_;
  NetNode* node_ = nullptr;
};

// The message a recorded frame carries.
template <class M>
M NetNodeDecoded(const devserver::ReceivedFrame& frame) {
  M msg;
  DecodeSent(frame, msg);
  return msg;
}

// Counts LoginSuccessEvent while it lives; the subscription ends with it.
class NetNodeLoginSuccessCounter {
 public:
  NetNodeLoginSuccessCounter()
      : handler_(core::EventHandler<LoginSuccessEvent>::Bind(this, [this](const LoginSuccessEvent&) { ++count; })) {
    core::EventManager::Subscribe(handler_);
  }
  ~NetNodeLoginSuccessCounter() { core::EventManager::UnSubscribe(handler_); }
  int count = 0;

 private:
  core::EventHandler<LoginSuccessEvent> handler_;
};

TEST_F(NetNodeTest, HeartbeatsGoEveryFiveSecondsWhileMainIsOpen) {
  bed_.Game().ClearReceived();
  StepFor(10.2);
  EXPECT_EQ(bed_.Game().ReceivedOf("HeartbeatRequest").size(), 2u);
  // In the boot scene none are sent.
  bed_.Scenes().bootScene = true;
  bed_.Game().ClearReceived();
  StepFor(5.5);
  EXPECT_TRUE(bed_.Game().ReceivedOf("HeartbeatRequest").empty());
}

TEST_F(NetNodeTest, HeartbeatsFollowScaledGameTime) {
  // At time scale 2 the 5000 ms of game time pass in 2.5 s of real time.
  platform::Time::SetTimeScale(2.0f);
  bed_.Game().ClearReceived();
  std::vector<double> sentAt;
  StepFor(8.0, [&] {
    if (bed_.Game().ReceivedOf("HeartbeatRequest").size() > sentAt.size()) {
      sentAt.push_back(platform::Time::RealtimeSinceStartupAsDouble());
    }
    return false;
  });
  // The first may still finish a wait begun at scale 1; the later ones are 2.5 s apart.
  ASSERT_GE(sentAt.size(), 3u);
  for (std::size_t i = 2; i < sentAt.size(); ++i) EXPECT_NEAR(sentAt[i] - sentAt[i - 1], 2.5, 0.25) << i;
  // Each heartbeat carries the device clock in whole Unix seconds.
  const auto beat = NetNodeDecoded<pbproto::HeartbeatRequest>(*bed_.Game().ReceivedOf("HeartbeatRequest").back());
  EXPECT_NEAR(static_cast<double>(beat.timestamp), static_cast<double>(core::RealTime::unixTime()), 10.0);
}

TEST_F(NetNodeTest, ALostSocketIsLoggedInAgainSilentlyWithIsReLogin) {
  NetNodeLoginSuccessCounter successes;
  bed_.Game().ClearReceived();
  bed_.Game().Drop(bed_.Loop().LastSession());
  ASSERT_TRUE(StepFor(3.0, [&] { return !bed_.Game().ReceivedOf("GameLoginRequest").empty(); }));
  ASSERT_TRUE(StepFor(2.0, [&] { return node_->silentDuraTime <= 0 && NetNode::IsMainConnected2(); }));
  EXPECT_TRUE(bed_.Game().IsLoggedIn(bed_.Loop().LastSession()));
  EXPECT_TRUE(NetNodeDecoded<pbproto::GameLoginRequest>(*bed_.Game().ReceivedOf("GameLoginRequest")[0]).isReLogin);
  // The features that wait for the login again hear of it once.
  ASSERT_TRUE(StepFor(1.0, [&] { return successes.count > 0; }));
  bed_.Loop().Settle();
  EXPECT_EQ(successes.count, 1);
  EXPECT_TRUE(bed_.Ui().boxes.empty());
  EXPECT_EQ(bed_.Scenes().journal, std::vector<std::string>{});  // no data reset, no scene change
}

// The game server over wss: a dropped socket is logged in again the same way.
class NetNodeOverTlsTest : public NetNodeTest {
 protected:
  NetNodeOverTlsTest() : NetNodeTest(true) {}
};

TEST_F(NetNodeOverTlsTest, ALostSecureSocketIsLoggedInAgainSilently) {
  ASSERT_EQ(bed_.Agent().Get<LoginNode>().gameAddress.rfind("wss://", 0), 0u);
  ASSERT_TRUE(bed_.Game().IsLoggedIn(bed_.Loop().LastSession()));
  NetNodeLoginSuccessCounter successes;
  bed_.Game().ClearReceived();
  const auto dropped = bed_.Loop().LastSession();
  bed_.Game().Drop(dropped);
  ASSERT_TRUE(StepFor(3.0, [&] { return !bed_.Game().ReceivedOf("GameLoginRequest").empty(); }));
  ASSERT_TRUE(StepFor(2.0, [&] { return node_->silentDuraTime <= 0 && NetNode::IsMainConnected2(); }));
  EXPECT_NE(bed_.Loop().LastSession(), dropped);
  EXPECT_TRUE(bed_.Game().IsLoggedIn(bed_.Loop().LastSession()));
  EXPECT_TRUE(NetNodeDecoded<pbproto::GameLoginRequest>(*bed_.Game().ReceivedOf("GameLoginRequest")[0]).isReLogin);
  ASSERT_TRUE(StepFor(1.0, [&] { return successes.count > 0; }));
  EXPECT_TRUE(bed_.Ui().boxes.empty());
  EXPECT_EQ(bed_.Scenes().journal, std::vector<std::string>{});
}

TEST_F(NetNodeTest, AnAttemptThatGetsItsRequestOutClosesTheMaskBeforeTheAnswer) {
  bed_.Game().StallAnswers(true);
  bed_.Game().ClearReceived();
  bed_.Ui().journal.clear();
  bed_.Game().Drop(bed_.Loop().LastSession());
  ASSERT_TRUE(StepFor(3.0, [&] { return !bed_.Game().ReceivedOf("GameLoginRequest").empty(); }));
  bed_.Loop().StepFrames(2);
  ASSERT_FALSE(bed_.Ui().journal.empty());
  EXPECT_EQ(bed_.Ui().journal.back(), "mask:close");
  EXPECT_TRUE(bed_.Ui().boxes.empty());
  // The refusal that comes later shows the server's tip.
  pbproto::GameLoginNotify refused;
  refused.isSuccess = false;
  refused.Settip("Try later");
  ASSERT_TRUE(bed_.Game().Push(bed_.Loop().LastSession(), refused));
  ASSERT_TRUE(StepFor(1.0, [&] { return !bed_.Ui().boxes.empty(); }));
  EXPECT_EQ(bed_.Ui().boxes[0].text, "Try later");
  EXPECT_TRUE(node_->askRelogin);
}

TEST_F(NetNodeTest, FailedAttemptsKeepTheirIntervalThenTheRetryOfferComes) {
  bed_.Game().SetConnectFault(devserver::ConnectFault::Refuse);
  bed_.Game().Drop(bed_.Loop().LastSession());
  const double dropped = platform::Time::RealtimeSinceStartupAsDouble();
  // Extra triggers during the window start no second chain.
  double lastTrigger = dropped;
  ASSERT_TRUE(StepFor(25.0, [&] {
    const double now = platform::Time::RealtimeSinceStartupAsDouble();
    if (node_->IsRetrying() && now - dropped < 3.0) {
      node_->TriggerSilentRelogin("focus");
      lastTrigger = now;
    }
    return !bed_.Ui().boxes.empty();
  }));
  const double shownAfter = platform::Time::RealtimeSinceStartupAsDouble() - dropped;
  // Each accepted trigger restarts the one window: the offer comes about 12 s after the last.
  EXPECT_GE(platform::Time::RealtimeSinceStartupAsDouble() - lastTrigger, 11.0);
  EXPECT_LE(platform::Time::RealtimeSinceStartupAsDouble() - lastTrigger, 13.5);
  const int attempts = bed_.Ui().Count("mask:open");
  EXPECT_LE(attempts, static_cast<int>(shownAfter / SessionSettings::Current().silentMinInterval) + 1);
  ASSERT_EQ(bed_.Ui().boxes.size(), 1u);
  EXPECT_EQ(bed_.Ui().boxes[0].text, "<ReloginGameError>");
  EXPECT_EQ(bed_.Ui().boxes[0].titleStyle, "<NetRetryMsgStyle>");
  EXPECT_TRUE(node_->askRelogin);

  // OK: a new window behind the mask, which now gets through.
  bed_.Game().SetConnectFault(devserver::ConnectFault::None);
  bed_.Ui().boxes[0].onOk();
  EXPECT_FALSE(node_->askRelogin);
  ASSERT_TRUE(StepFor(3.0, [&] { return bed_.Game().IsLoggedIn(bed_.Loop().LastSession()); }));
}

TEST_F(NetNodeTest, WithoutExtraTriggersTheOfferComesAfterTheSilentWindow) {
  SessionSettings::Current().silentLoopTime = 4.0;
  bed_.Game().SetConnectFault(devserver::ConnectFault::Refuse);
  bed_.Game().Drop(bed_.Loop().LastSession());
  const double dropped = platform::Time::RealtimeSinceStartupAsDouble();
  ASSERT_TRUE(StepFor(10.0, [&] { return !bed_.Ui().boxes.empty(); }));
  const double shownAfter = platform::Time::RealtimeSinceStartupAsDouble() - dropped;
  EXPECT_GE(shownAfter, 3.9);
  EXPECT_LE(shownAfter, 5.5);
  // Attempts about a second apart: three failures with the window left, then the last.
  EXPECT_GE(bed_.Ui().Count("mask:open"), 3);
  EXPECT_LE(bed_.Ui().Count("mask:open"), 4);
  // Cancel goes back to the boot scene.
  bed_.Ui().boxes[0].onCancel();
  EXPECT_EQ(bed_.Scenes().journal.back(), "boot");
}

TEST_F(NetNodeTest, EachKickShowsItsTextAndLeadsToTheBootScene) {
  using K = pbproto::PlayerLoginKickType;
  for (K kind : {K::PlayerLoginKickReplace, K::PlayerLoginKickBan, K::PlayerLoginKickMaintain, K::PlayerLoginKickDelete}) {
    bed_.Ui().boxes.clear();
    pbproto::GameLoginKickNotify kick;
    kick.kickType = kind;
    node_->OnGameLoginReplaceNotify(kick);
    ASSERT_EQ(bed_.Ui().boxes.size(), 1u);
    EXPECT_EQ(bed_.Ui().boxes[0].text, "<" + std::string(pbproto::EnumName(kind)) + ">");
    EXPECT_FALSE(bed_.Ui().boxes[0].onCancel);
    bed_.Ui().journal.clear();
    bed_.Ui().boxes[0].onOk();
    EXPECT_EQ(bed_.Scenes().journal.back(), "boot");
    EXPECT_EQ(bed_.Ui().Count("input:on"), 1) << "the login screens take taps";
    EXPECT_FALSE(node_->askRelogin);
    bed_.Scenes().bootScene = false;
  }
  // From the server, over the wire; in the boot scene kicks show nothing.
  bed_.Ui().boxes.clear();
  bed_.Game().Kick(bed_.Loop().LastSession(), K::PlayerLoginKickBan);
  ASSERT_TRUE(StepFor(1.0, [&] { return !bed_.Ui().boxes.empty(); }));
  EXPECT_EQ(bed_.Ui().boxes[0].text, "<PlayerLoginKickBan>");
  bed_.Scenes().bootScene = true;
  node_->OnGameLoginReplaceNotify(pbproto::GameLoginKickNotify());
  EXPECT_EQ(bed_.Ui().boxes.size(), 1u);
}

TEST_F(NetNodeTest, ARefusedReloginShowsTheTipAndLeadsToTheBootScene) {
  NetNodeLoginSuccessCounter successes;
  pbproto::GameLoginNotify refused;
  refused.isSuccess = false;
  refused.Settip("Banned");
  node_->OnLoginNotify(refused);
  ASSERT_EQ(bed_.Ui().boxes.size(), 1u);
  EXPECT_EQ(bed_.Ui().boxes[0].text, "Banned");
  EXPECT_TRUE(node_->askRelogin);
  node_->TriggerSilentRelogin("focus");
  EXPECT_FALSE(node_->triggerSilentRelogin);
  bed_.Ui().boxes[0].onOk();
  EXPECT_EQ(bed_.Scenes().journal.back(), "boot");
  EXPECT_FALSE(node_->askRelogin);
  EXPECT_EQ(successes.count, 0);
}

TEST_F(NetNodeTest, SystemTipsShowByType) {
  using T = pbproto::SystemTipType;
  struct Case {
    T type;
    const char* shown;
  } cases[] = {{T::SystemTipHint, "tip:c1"},
               {T::SystemTipRollingNotice, "rolling:c2"},
               {T::SystemTipLordLoginRollingNotice, "rolling:c3"},
               {T::SystemTipTravelDelay, nullptr},
               {T::SystemTipServerNaming, "rolling:c5"},
               {T::SystemTipTeamAdvDefeat, nullptr}};
  for (const Case& c : cases) {
    bed_.Ui().journal.clear();
    pbproto::SystemTipNotify tip;
    tip.type = c.type;
    tip.content = "c" + std::to_string(static_cast<int>(c.type));
    node_->OnSystemTipNotify(tip);
    if (c.shown) {
      EXPECT_EQ(bed_.Ui().journal, std::vector<std::string>{c.shown});
    } else {
      EXPECT_TRUE(bed_.Ui().journal.empty()) << static_cast<int>(c.type);
    }
  }
  bed_.Ui().openDialogs.push_back("BambooSwordDialog");
  bed_.Ui().journal.clear();
  bed_.Game().Tip(bed_.Loop().LastSession(), T::SystemTipTeamAdvDefeat, "lost");
  ASSERT_TRUE(StepFor(1.0, [&] { return !bed_.Ui().journal.empty(); }));
  EXPECT_EQ(bed_.Ui().journal, std::vector<std::string>{"rolling:lost"});
}

TEST_F(NetNodeTest, FocusWhileConnectedEndsTheWindowAndSendsNothing) {
  bed_.Game().ClearReceived();
  node_->TriggerSilentRelogin("focus");
  EXPECT_GT(node_->silentDuraTime, 0);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(node_->silentDuraTime, 0);
  EXPECT_TRUE(bed_.Game().ReceivedOf("GameLoginRequest").empty());
}

TEST_F(NetNodeTest, DisconnectNetClosesMainAndDropsTheKeeper) {
  LoginHelper::DisconnectNet();
  EXPECT_FALSE(NetNode::IsMainConnected());
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(core::NodeIns<NetNode>::node.Get(), nullptr);
}

// The keeper starts (and checks every 30 frames) while the first connect of main is still under
// way: a slow connect is waited for, not raced by a relogin; once it fails, the relogin follows.
TEST(NetNodeFirstConnectTest, ASlowFirstConnectIsNotRacedByARelogin) {
  SessionTestBed bed({"testdata/server/session.json"}, "testdata/server/front.json", {std::chrono::milliseconds(60000)});
  const bool timeOut = SessionSettings::Current().socketTimeOut;
  SessionSettings::Current().socketTimeOut = true;  // the first login gives its connect six seconds
  LoginNode& login = bed.Agent().Get<LoginNode>();
  login.account = "ann";
  login.gameAddress = bed.Game().Address("t-ann");
  bed.Scenes().bootScene = false;
  bed.Game().SetConnectFault(devserver::ConnectFault::Stall);
  core::LogCapture log;
  auto first = LoginHelper::GameLoginReq(false);
  bed.Loop().StepFrames(2);
  bed.Agent().Get<NetNode>();
  // Four of the keeper's checks while the upgrade hangs: the first connect goes on alone.
  bed.Loop().StepFrames(120);
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_TRUE(bed.Agent().Get<NetClientNode>().mainConn.IsConnecting());
  EXPECT_EQ(log.Count("ReloginIfDisconnection"), 0u);
  EXPECT_EQ(log.Count("isRelogin: True"), 0u);
  // The six seconds run out: the connect failed, and the keeper's next check logs in again.
  bed.Game().SetConnectFault(devserver::ConnectFault::None);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return first.IsCompleted(); }, std::chrono::milliseconds(7000)));
  EXPECT_EQ(first.Result(), "[Login] Connect Main(Game) failed");
  ASSERT_TRUE(
      bed.Loop().StepUntil([&] { return !bed.Game().ReceivedOf("GameLoginRequest").empty(); }, std::chrono::milliseconds(5000)));
  EXPECT_TRUE(NetNodeDecoded<pbproto::GameLoginRequest>(*bed.Game().ReceivedOf("GameLoginRequest")[0]).isReLogin);
  EXPECT_GE(log.Count("ReloginIfDisconnection"), 1u);
  SessionSettings::Current().socketTimeOut = timeOut;
}
}  // namespace
}  // namespace net
