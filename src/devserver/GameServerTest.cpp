#include "devserver/GameServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/HashHelper.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/battle.pb.h"
#include "net/messages/chat.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/quest.pb.h"
#include "platform/engine/LogStream.h"
#include "platform/net/NetService.h"
#include "platform/net/WebSocketClient.h"

namespace devserver {
namespace {

using std::chrono::milliseconds;

// A bare WebSocket peer that speaks the frame by hand, so that the server is
// tested on its own.
struct GameServerPeer {
  GameServerPeer(platform::NetService& net, const std::string& address) : socket(net, address) {
    socket.OnOpen([this](platform::WebSocketClient&) { open = true; });
    socket.OnMessage([this](platform::WebSocketClient&, platform::WebSocketMessage m) { frames.push_back(std::move(m.data)); });
    socket.OnClose([this](platform::WebSocketClient&, int code, const std::string& reason) {
      ended = true;
      closeCode = code;
      closeReason = reason;
    });
    socket.OnError([this](platform::WebSocketClient&, const std::string& message) {
      ended = true;
      error = message;
    });
    socket.Connect();
  }

  void Send(const pbproto::Message& msg) {
    auto stream = net::PacketHelper::AllocPacketStream();
    pbproto::Encode(msg, stream);
    socket.Send(net::PacketHelper::Encode(msg.GetDescriptor().id, std::move(stream)));
  }

  // The id of frame i, and its body decoded as T.
  std::uint16_t IdAt(std::size_t i) const { return net::PacketHelper::ReadUInt16(frames.at(i), 6); }
  template <class T>
  T At(std::size_t i) const {
    T msg;
    EXPECT_EQ(IdAt(i), T::kDescriptor.id) << "frame " << i;
    const auto packet = net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(frames.at(i)));
    EXPECT_TRUE(pbproto::Decode(packet.Body(), msg));
    return msg;
  }

  // The index of the first frame of class T; frames.size() when none came.
  template <class T>
  std::size_t IndexOf() const {
    std::size_t i = 0;
    while (i < frames.size() && IdAt(i) != T::kDescriptor.id) ++i;
    return i;
  }

  platform::WebSocketClient socket;
  bool open = false;
  bool ended = false;
  int closeCode = 0;
  std::string closeReason;
  std::string error;
  std::vector<std::vector<std::uint8_t>> frames;
};

class GameServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::LogStream::Instance().SetConsoleOutput(false);
    std::string error;
    auto script = GameScript::LoadFile("testdata/server/login.json", &error);
    ASSERT_TRUE(script) << error;
    auto faults = GameScript::LoadFile("testdata/server/gm-faults.json", &error);
    ASSERT_TRUE(faults) << error;
    server_.SetScript(std::move(*script));
    server_.AddScript(*faults);
    server_.SetClock([] { return 1700000000123456789LL; });
    ASSERT_TRUE(server_.Listen());
  }
  void TearDown() override { platform::LogStream::Instance().SetConsoleOutput(true); }

  bool Until(const std::function<bool()>& done) { return net_.PollUntil(done, milliseconds(5000)); }
  void Settle() {
    for (int i = 0; i < 10; ++i) net_.Wait(milliseconds(2));
  }

  std::unique_ptr<GameServerPeer> Connect(const std::string& token) {
    auto peer = std::make_unique<GameServerPeer>(net_, server_.Address(token));
    EXPECT_TRUE(Until([&] { return peer->open; }));
    return peer;
  }

  std::unique_ptr<GameServerPeer> LogIn(const std::string& token, std::size_t pushes = 2) {
    auto peer = Connect(token);
    pbproto::GameLoginRequest login;
    peer->Send(login);
    EXPECT_TRUE(Until([&] { return peer->frames.size() >= pushes; }));
    return peer;
  }

  GameSessionId SessionAt(std::size_t i) const { return server_.Sessions().at(i); }

  // `demo` with the demo account's script (and `more`, when given), listening, with Ann logged
  // in and the login's pushes received; none when a step fails (reported).
  std::unique_ptr<GameServerPeer> LogInToDemo(GameServer& demo, const char* more = nullptr) {
    std::string error;
    auto session = GameScript::LoadFile("testdata/server/session.json", &error);
    if (!session) {
      ADD_FAILURE() << error;
    }
    auto extra = more ? GameScript::LoadFile(more, &error) : std::optional<GameScript>(GameScript());
    if (!extra) {
      ADD_FAILURE() << error;
    }
    if (!session || !extra) return nullptr;
    demo.SetScript(std::move(*session));
    demo.AddScript(*extra);
    demo.SetClock([] { return 1700000000123456789LL; });
    if (!demo.Listen()) return nullptr;
    auto peer = std::make_unique<GameServerPeer>(net_, demo.Address("t-ann"));
    if (!Until([&] { return peer->open; })) return nullptr;
    peer->Send(pbproto::GameLoginRequest());
    if (!Until([&] { return !peer->frames.empty(); })) return nullptr;
    Settle();
    return peer;
  }

  platform::NetService net_;
  GameServer server_{net_, GameServerOptions{milliseconds(150), true}};
};

TEST_F(GameServerTest, LoginAnswersWithTheSessionsPlayerNotTheRequestsFields) {
  auto peer = Connect("t-ann");
  pbproto::GameLoginRequest login;
  login.playerUid = "1002";  // claims to be Bob
  login.accountName = "bob";
  peer->Send(login);
  ASSERT_TRUE(Until([&] { return peer->frames.size() == 2; }));

  const auto answer = peer->At<pbproto::GameLoginNotify>(0);
  EXPECT_TRUE(answer.isSuccess);
  EXPECT_EQ(answer.zoneName(), "Dev 1");
  EXPECT_EQ(answer.timestamp(), 1700000000123456789LL);  // "$now.ns": the login answer carries Unix nanoseconds
  const auto info = peer->At<pbproto::PlayerInfoNotify>(1);
  ASSERT_TRUE(info.playerInfo);
  EXPECT_EQ(info.playerInfo->playerUid, "1001");
  EXPECT_EQ(info.playerInfo->playerName, "Ann");
  EXPECT_EQ(info.playerInfo->level, 12);

  const GameSessionId id = SessionAt(0);
  EXPECT_TRUE(server_.IsLoggedIn(id));
  EXPECT_EQ(server_.SessionOfPlayer("1001"), id);
  EXPECT_EQ(server_.SessionOfPlayer("1002"), 0u);
}

// A feature's own script adds to the login another script answers: its "also" answers follow
// the chosen answer's pushes (ahead of a closing step) and are never chosen in its place.
TEST_F(GameServerTest, AlsoAnswersFollowTheChosenAnswerAndAreNeverChosenThemselves) {
  std::string error;
  auto extra = GameScript::Parse(R"({"answers": [
      {"request": "GameLoginRequest", "also": true,
       "pushes": [{"message": "SystemTipNotify", "fields": {"content": "season on"}}]},
      {"request": "PlayerInfoChangeRequest", "also": true, "when": {"reqType": "PlayerInfoChangeTitle"},
       "pushes": [{"message": "SystemTipNotify", "fields": {"content": "title"}}]},
      {"request": "PlayerInfoChangeRequest", "also": true,
       "pushes": [{"message": "SystemTipNotify", "fields": {"content": "also renamed"}}]}]})",
                                 &error);
  ASSERT_TRUE(extra) << error;
  server_.AddScript(*extra);

  auto peer = LogIn("t-ann", 3);
  ASSERT_EQ(peer->frames.size(), 3u);
  EXPECT_TRUE(peer->At<pbproto::GameLoginNotify>(0).isSuccess);
  EXPECT_EQ(peer->At<pbproto::PlayerInfoNotify>(1).playerInfo->playerName, "Ann");
  EXPECT_EQ(peer->At<pbproto::SystemTipNotify>(2).content, "season on");

  peer->frames.clear();
  pbproto::PlayerInfoChangeRequest rename;  // a name change: the title's "also" answer does not match
  peer->Send(rename);
  ASSERT_TRUE(Until([&] { return peer->frames.size() == 2; }));
  Settle();
  ASSERT_EQ(peer->frames.size(), 2u);
  EXPECT_EQ(peer->At<pbproto::SystemTipNotify>(0).content, "Name changed");
  EXPECT_EQ(peer->At<pbproto::SystemTipNotify>(1).content, "also renamed");

  // Alone, an "also" answer is no answer: a request nothing else answers gets only its pushes.
  auto only = GameScript::Parse(R"({"answers": [
      {"request": "GameLoginRequest", "also": true,
       "pushes": [{"message": "SystemTipNotify", "fields": {"content": "eve"}}]}]})",
                                &error);
  ASSERT_TRUE(only) << error;
  EXPECT_EQ(only->FindAnswer(pbproto::GameLoginRequest::kDescriptor, nlohmann::json::object()), nullptr);
  EXPECT_EQ(only->FindAlso(pbproto::GameLoginRequest::kDescriptor, nlohmann::json::object()).size(), 1u);
}

// A cue's pushes go, when its driver names it, to every logged-in session and to no session still
// outside the login, with the session's own player in its placeholders; a cue no script has sends
// nothing; a script that names a cue twice, or one without pushes, is refused.
TEST_F(GameServerTest, ACueGoesToEveryLoggedInSessionAndAnUnknownOneToNone) {
  std::string error;
  auto cues = GameScript::Parse(R"({"cues": [
      {"cue": "joined", "pushes": [{"message": "SystemTipNotify", "fields": {"content": "$player.name"}},
                                    {"message": "GamePingNotify", "fields": {"regionID": 4}}]}]})",
                                &error);
  ASSERT_TRUE(cues) << error;
  server_.AddScript(*cues);
  auto ann = LogIn("t-ann");
  auto bob = LogIn("t-bob");
  auto outside = Connect("t-ann");  // connected, not logged in
  ann->frames.clear();
  bob->frames.clear();
  EXPECT_EQ(server_.Cue("joined"), 2);
  ASSERT_TRUE(Until([&] { return ann->frames.size() == 2 && bob->frames.size() == 2; }));
  Settle();
  EXPECT_EQ(ann->At<pbproto::SystemTipNotify>(0).content, "Ann");
  EXPECT_EQ(bob->At<pbproto::SystemTipNotify>(0).content, "Bob");
  EXPECT_EQ(bob->At<pbproto::GamePingNotify>(1).regionID, 4);
  EXPECT_TRUE(outside->frames.empty());

  EXPECT_EQ(server_.Cue("left"), 0);
  Settle();
  EXPECT_EQ(ann->frames.size(), 2u);

  for (const char* broken :
       {R"({"cues": [{"cue": "a", "pushes": [{"message": "GamePingNotify"}]},
                                         {"cue": "a", "pushes": [{"message": "GamePingNotify"}]}]})",
        R"({"cues": [{"cue": "a", "pushes": []}]})", R"({"cues": [{"pushes": [{"message": "GamePingNotify"}]}]})",
        R"({"cues": [{"cue": "a", "pushes": [{"message": "NoSuchNotify"}]}]})"}) {
    EXPECT_FALSE(GameScript::Parse(broken, &error)) << broken;
  }
}

// A push marked "overLast" changes the last push of its class the session was sent, field by
// field: a clan join's profile keeps the level, the force and the season the session was last
// told, whichever script told it (a login's, a later answer's); with none sent before it goes as
// it stands. A bad frame cannot be marked so, nor can the mark be anything but a flag.
TEST_F(GameServerTest, APushOverTheLastOneKeepsTheFieldsItDoesNotName) {
  std::string error;
  auto more = GameScript::Parse(R"({"answers": [
      {"request": "GamePingRequest", "pushes": [{"message": "PlayerInfoNotify",
          "fields": {"playerInfo": {"playerUid": "$player.uid", "playerName": "$player.name", "level": 30, "force": 4200}}}]}],
    "cues": [
      {"cue": "joined", "pushes": [{"message": "PlayerInfoNotify", "overLast": true, "fields": {"playerInfo": {"ClanUid": "c-9"}}}]},
      {"cue": "tip", "pushes": [{"message": "SystemTipNotify", "overLast": true, "fields": {"content": "alone"}}]}]})",
                                &error);
  ASSERT_TRUE(more) << error;
  server_.SetScript(*more);  // the ping's answer ahead of login.json's own
  std::string loginError;
  auto login = GameScript::LoadFile("testdata/server/login.json", &loginError);
  ASSERT_TRUE(login) << loginError;
  server_.AddScript(*login);
  auto ann = LogIn("t-ann");
  ASSERT_EQ(ann->frames.size(), 2u);
  EXPECT_EQ(server_.Cue("joined"), 1);
  ASSERT_TRUE(Until([&] { return ann->frames.size() == 3; }));
  auto joined = ann->At<pbproto::PlayerInfoNotify>(2).playerInfo;
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->ClanUid, "c-9");
  EXPECT_EQ(joined->playerName, "Ann");
  EXPECT_EQ(joined->level, 12);  // the login's
  EXPECT_EQ(joined->seasonID, 1);

  ann->Send(pbproto::GamePingRequest());
  ASSERT_TRUE(Until([&] { return ann->frames.size() == 4; }));
  EXPECT_EQ(server_.Cue("joined"), 1);
  ASSERT_TRUE(Until([&] { return ann->frames.size() == 5; }));
  joined = ann->At<pbproto::PlayerInfoNotify>(4).playerInfo;
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->level, 30);  // the later answer's, not the login's
  EXPECT_EQ(joined->force, 4200);
  EXPECT_EQ(joined->ClanUid, "c-9");

  EXPECT_EQ(server_.Cue("tip"), 1);
  ASSERT_TRUE(Until([&] { return ann->frames.size() == 6; }));
  EXPECT_EQ(ann->At<pbproto::SystemTipNotify>(5).content, "alone");

  for (const char* broken : {R"({"cues": [{"cue": "a", "pushes": [{"message": "GamePingNotify", "overLast": 1}]}]})",
                             R"({"cues": [{"cue": "a", "pushes": [{"badFrame": "truncated-body", "overLast": true}]}]})"}) {
    EXPECT_FALSE(GameScript::Parse(broken, &error)) << broken;
  }
}

// The received frames are kept only when the options ask for them (as tests do): a server of a
// long run (the demo's, the push storm's) answers the same and holds no list of its requests.
TEST_F(GameServerTest, ReceivedFramesAreKeptOnlyWhenTheOptionsAskForThem) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "not kept");
    GameServer demo{net_, GameServerOptions{milliseconds(150), keep}};
    auto peer = LogInToDemo(demo);
    ASSERT_NE(peer, nullptr);
    // The player record comes first, as the client expects of the game server.
    const std::size_t login = peer->IndexOf<pbproto::GameLoginNotify>();
    ASSERT_LT(login, peer->frames.size());
    EXPECT_LT(peer->IndexOf<pbproto::PlayerInfoNotify>(), login);
    EXPECT_TRUE(peer->At<pbproto::GameLoginNotify>(login).isSuccess) << "the login is answered either way";
    EXPECT_EQ(demo.Received().size(), keep ? 1u : 0u);
    EXPECT_EQ(demo.ReceivedOf("GameLoginRequest").size(), keep ? 1u : 0u);
  }
}

TEST_F(GameServerTest, AnUnknownTokenCannotLogInAndNothingElseIsAnswered) {
  for (const std::string token : {"", "t-nobody"}) {
    auto peer = Connect(token);
    peer->Send(pbproto::GamePingRequest());
    pbproto::HeartbeatRequest beat;
    peer->Send(beat);
    peer->Send(pbproto::GameLoginRequest());
    ASSERT_TRUE(Until([&] { return peer->frames.size() == 1; }));
    Settle();
    ASSERT_EQ(peer->frames.size(), 1u);  // the ping and the heartbeat got nothing
    const auto refused = peer->At<pbproto::GameLoginNotify>(0);
    EXPECT_FALSE(refused.isSuccess);
    EXPECT_EQ(refused.tip(), "Unknown session");
    EXPECT_EQ(server_.PlayerOf(server_.Sessions().back()), nullptr);
  }
}

// A server closed for maintenance refuses the logins it was told to, with its tip, whoever logs
// in; the next login after them is answered as before.
TEST_F(GameServerTest, RefusedLoginsAreAnsweredWithTheTipUntilTheirCountIsSpent) {
  server_.RefuseLogins(2, "Server maintenance");
  for (const std::string token : {"t-ann", "t-bob"}) {
    auto peer = Connect(token);
    peer->Send(pbproto::GameLoginRequest());
    ASSERT_TRUE(Until([&] { return peer->frames.size() == 1; }));
    Settle();
    ASSERT_EQ(peer->frames.size(), 1u) << token;
    const auto refused = peer->At<pbproto::GameLoginNotify>(0);
    EXPECT_FALSE(refused.isSuccess) << token;
    EXPECT_EQ(refused.tip(), "Server maintenance") << token;
    EXPECT_FALSE(server_.IsLoggedIn(server_.Sessions().back())) << token;
  }
  auto peer = LogIn("t-ann");
  EXPECT_TRUE(peer->At<pbproto::GameLoginNotify>(0).isSuccess);
  EXPECT_TRUE(server_.IsLoggedIn(server_.Sessions().back()));

  server_.RefuseLogins(1, "Server maintenance");
  server_.RefuseLogins(0, "");  // taken back
  auto again = LogIn("t-bob");
  EXPECT_TRUE(again->At<pbproto::GameLoginNotify>(0).isSuccess);
}

TEST_F(GameServerTest, HeartbeatAndScriptedRequestsAreAnsweredAfterLogin) {
  auto peer = LogIn("t-bob");
  peer->frames.clear();
  pbproto::HeartbeatRequest beat;
  beat.timestamp = 5;
  peer->Send(beat);
  peer->Send(pbproto::GamePingRequest());
  pbproto::PlayerInfoChangeRequest rename;  // reqType starts at PlayerInfoChangeName
  peer->Send(rename);
  pbproto::PlayerInfoChangeRequest title;
  title.reqType = pbproto::PlayerInfoChangeRequestType::PlayerInfoChangeTitle;  // not scripted
  peer->Send(title);
  ASSERT_TRUE(Until([&] { return peer->frames.size() == 3; }));
  Settle();
  ASSERT_EQ(peer->frames.size(), 3u);
  EXPECT_EQ(peer->At<pbproto::HeartbeatNotify>(0).timestamp, 1700000000123456789LL);
  EXPECT_EQ(peer->At<pbproto::GamePingNotify>(1).regionID, 1);
  EXPECT_EQ(peer->At<pbproto::SystemTipNotify>(2).content, "Name changed");
}

TEST_F(GameServerTest, AnUnscriptedChatLineGoesToEverySessionAndAPrivateOneToBothPartners) {
  server_.AddPlayer({"t-cid", "1003", "Cid"});
  auto ann = LogIn("t-ann");
  auto bob = LogIn("t-bob");
  auto cid = LogIn("t-cid");
  for (auto* p : {ann.get(), bob.get(), cid.get()}) p->frames.clear();
  pbproto::ChatRequest lobby;
  lobby.channel = pbproto::ChatChannelType::ChatChannelLobby;
  lobby.data = "<b>hi</b>";
  bob->Send(lobby);
  ASSERT_TRUE(Until([&] { return ann->frames.size() == 1 && bob->frames.size() == 1 && cid->frames.size() == 1; }));
  const auto seen = ann->At<pbproto::ChatNotify>(0);
  ASSERT_TRUE(seen.info && seen.sender);
  EXPECT_EQ(seen.info->channel, pbproto::ChatChannelType::ChatChannelLobby);
  EXPECT_EQ(seen.info->data, "<b>hi</b>");
  EXPECT_EQ(seen.info->time, 1700000000);
  EXPECT_EQ(seen.sender->playerUid, "1002");
  EXPECT_EQ(seen.sender->playerName, "Bob");

  for (auto* p : {ann.get(), bob.get(), cid.get()}) p->frames.clear();
  pbproto::ChatRequest whisper;
  whisper.channel = pbproto::ChatChannelType::ChatChannelPrivate;
  whisper.data = "psst";
  whisper.Settarget("1001");
  bob->Send(whisper);
  ASSERT_TRUE(Until([&] { return ann->frames.size() == 1 && bob->frames.size() == 1; }));
  Settle();
  EXPECT_TRUE(cid->frames.empty());
  EXPECT_EQ(ann->At<pbproto::ChatNotify>(0).target(), "1002");
  EXPECT_EQ(bob->At<pbproto::ChatNotify>(0).target(), "1001");
  EXPECT_EQ(ann->At<pbproto::ChatNotify>(0).sender->playerUid, "1002");
}

TEST_F(GameServerTest, EveryReceivedFrameIsRecordedByteForByte) {
  auto peer = LogIn("t-ann");
  pbproto::GmCommandRequest gm;
  gm.param = "nothing scripted";
  peer->Send(gm);
  const std::vector<std::uint8_t> broken = MakeBadFrame(BadFrame::TruncatedBody, pbproto::GmCommandRequest::kDescriptor.id);
  peer->socket.Send(broken);
  peer->socket.Send(MakeBadFrame(BadFrame::WrongMark));
  peer->socket.Send(MakeBadFrame(BadFrame::Short));
  peer->socket.SendText("hello");
  ASSERT_TRUE(Until([&] { return server_.Received().size() == 6; }));

  const auto& got = server_.Received();
  EXPECT_EQ(got[0].messageName, "GameLoginRequest");
  EXPECT_EQ(got[1].messageName, "GmCommandRequest");
  EXPECT_TRUE(got[1].error.empty());
  auto stream = net::PacketHelper::AllocPacketStream();
  pbproto::Encode(gm, stream);
  EXPECT_EQ(got[1].bytes, net::PacketHelper::Encode(gm.GetDescriptor().id, std::move(stream)));
  EXPECT_EQ(got[2].bytes, broken);
  EXPECT_EQ(got[2].messageName, "GmCommandRequest");
  EXPECT_NE(got[2].error.find("broken frame"), std::string::npos) << got[2].error;
  EXPECT_EQ(got[3].error, "broken frame");
  EXPECT_NE(got[4].error.find("broken frame"), std::string::npos);
  EXPECT_TRUE(got[5].text);
  EXPECT_EQ(std::string(got[5].bytes.begin(), got[5].bytes.end()), "hello");
  for (const auto& frame : got) EXPECT_EQ(frame.session, SessionAt(0));
  EXPECT_EQ(server_.ReceivedOf("GmCommandRequest").size(), 2u);
  EXPECT_TRUE(peer->open && !peer->ended);  // bad frames from the client are dropped, not fatal
}

TEST_F(GameServerTest, ASecondLoginOfOnePlayerKicksTheFirstSession) {
  auto first = LogIn("t-ann");
  auto second = LogIn("t-ann");
  ASSERT_TRUE(Until([&] { return first->ended; }));
  ASSERT_EQ(first->frames.size(), 3u);
  EXPECT_EQ(first->At<pbproto::GameLoginKickNotify>(2).kickType, pbproto::PlayerLoginKickType::PlayerLoginKickReplace);
  EXPECT_EQ(first->closeCode, 1000);
  EXPECT_EQ(first->closeReason, "Kicked");
  ASSERT_EQ(server_.Sessions().size(), 1u);
  EXPECT_EQ(server_.SessionOfPlayer("1001"), server_.Sessions()[0]);
  EXPECT_FALSE(second->ended);
}

TEST_F(GameServerTest, KicksTipsPushesAndBursts) {
  auto peer = LogIn("t-ann");
  peer->frames.clear();
  const GameSessionId id = SessionAt(0);
  EXPECT_TRUE(server_.Tip(id, pbproto::SystemTipType::SystemTipRollingNotice, "Maintenance at noon"));
  EXPECT_TRUE(server_.PushJson(id, "PlayerInfoNotify", R"({"playerInfo": {"playerUid": "$player.uid"}})"));
  EXPECT_FALSE(server_.PushJson(id, "PlayerInfoNotify", R"({"playerInfo": {"uid": 1}})"));
  EXPECT_FALSE(server_.PushJson(id, "PlayerInfoNotify", "{broken"));
  pbproto::GamePingNotify ping;
  ping.regionID = 3;
  EXPECT_EQ(server_.Burst(id, ping, 20), 20);
  server_.Kick(id, pbproto::PlayerLoginKickType::PlayerLoginKickMaintain);
  ASSERT_TRUE(Until([&] { return peer->ended; }));
  ASSERT_EQ(peer->frames.size(), 23u);
  const auto tip = peer->At<pbproto::SystemTipNotify>(0);
  EXPECT_EQ(tip.type, pbproto::SystemTipType::SystemTipRollingNotice);
  EXPECT_EQ(tip.content, "Maintenance at noon");
  EXPECT_EQ(peer->At<pbproto::PlayerInfoNotify>(1).playerInfo->playerUid, "1001");
  for (std::size_t i = 2; i < 22; ++i) EXPECT_EQ(peer->At<pbproto::GamePingNotify>(i).regionID, 3);
  EXPECT_EQ(peer->At<pbproto::GameLoginKickNotify>(22).kickType, pbproto::PlayerLoginKickType::PlayerLoginKickMaintain);
  ASSERT_EQ(server_.Closed().size(), 1u);
  EXPECT_EQ(server_.Closed()[0].id, id);
}

TEST_F(GameServerTest, ScriptedBurstsBadFramesCloseAndDrop) {
  auto peer = LogIn("t-ann");
  peer->frames.clear();
  pbproto::GmCommandRequest gm;
  gm.param = "burst";
  peer->Send(gm);
  gm.param = "bad-body";
  peer->Send(gm);
  ASSERT_TRUE(Until([&] { return peer->frames.size() == 7; }));
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(peer->At<pbproto::SystemTipNotify>(i).content, "burst");
  EXPECT_EQ(peer->frames[5], MakeBadFrame(BadFrame::UndecodableBody, pbproto::SystemTipNotify::kDescriptor.id));
  EXPECT_EQ(peer->At<pbproto::SystemTipNotify>(6).content, "after");

  gm.param = "close";
  peer->Send(gm);
  ASSERT_TRUE(Until([&] { return peer->ended; }));
  EXPECT_EQ(peer->At<pbproto::SystemTipNotify>(7).content, "bye");
  EXPECT_EQ(peer->closeCode, 1000);

  auto dropped = LogIn("t-bob");
  gm.param = "drop";
  dropped->Send(gm);
  ASSERT_TRUE(Until([&] { return dropped->ended; }));
  EXPECT_FALSE(dropped->error.empty());  // no closing handshake: an error, not a close
}

TEST_F(GameServerTest, StalledAnswersWaitAndThenGoOutInOrder) {
  auto peer = LogIn("t-ann");
  peer->frames.clear();
  server_.StallAnswers(true);
  peer->Send(pbproto::GamePingRequest());
  pbproto::HeartbeatRequest beat;
  peer->Send(beat);
  ASSERT_TRUE(Until([&] { return server_.Received().size() == 3; }));
  Settle();
  EXPECT_TRUE(peer->frames.empty());
  server_.StallAnswers(false);
  ASSERT_TRUE(Until([&] { return peer->frames.size() == 2; }));
  EXPECT_EQ(peer->IdAt(0), pbproto::GamePingNotify::kDescriptor.id);
  EXPECT_EQ(peer->IdAt(1), pbproto::HeartbeatNotify::kDescriptor.id);
}

TEST_F(GameServerTest, ConnectFaultsRefuseStallAndCutNewConnections) {
  for (ConnectFault fault : {ConnectFault::Refuse, ConnectFault::Stall, ConnectFault::Cut}) {
    server_.SetConnectFault(fault);
    GameServerPeer peer(net_, server_.Address("t-ann"));
    if (fault == ConnectFault::Stall) {
      net_.PollUntil([] { return false; }, milliseconds(50));
      EXPECT_FALSE(peer.ended);
    }
    ASSERT_TRUE(Until([&] { return peer.ended; }));
    EXPECT_FALSE(peer.open);
    EXPECT_FALSE(peer.error.empty());
  }
  EXPECT_EQ(server_.ConnectionCount(), 0);
  server_.SetConnectFault(ConnectFault::None);
  auto peer = Connect("t-ann");
  EXPECT_EQ(server_.ConnectionCount(), 1);
}

TEST(GameServerBadFrameTest, EachBadFrameBreaksTheFrameAsNamed) {
  for (BadFrame kind : AllBadFrames()) {
    EXPECT_EQ(BadFrameByName(BadFrameName(kind)), kind);
    const auto bytes = std::make_shared<const net::ByteBuffer>(MakeBadFrame(kind, 19797));
    net::Packet packet;
    std::string thrown;
    try {
      packet = net::PacketHelper::Decode(bytes);
    } catch (const std::exception& e) {
      thrown = e.what();
    }
    switch (kind) {
      case BadFrame::WrongMark:
      case BadFrame::WrongSecondMark:
      case BadFrame::NegativeSize:
      case BadFrame::ZeroId:
        EXPECT_TRUE(thrown.empty()) << BadFrameName(kind);
        EXPECT_FALSE(packet.IsValid()) << BadFrameName(kind);
        break;
      case BadFrame::Empty:
      case BadFrame::Short:
      case BadFrame::HeaderCut:
      case BadFrame::OversizedLength:
      case BadFrame::OversizedFrame:
        EXPECT_FALSE(thrown.empty()) << BadFrameName(kind);
        break;
      case BadFrame::TruncatedBody:
        ASSERT_TRUE(packet.IsValid());
        EXPECT_EQ(packet.size, 100);
        EXPECT_THROW(packet.Body(), std::out_of_range);
        break;
      case BadFrame::UndecodableBody: {
        ASSERT_TRUE(packet.IsValid());
        pbproto::SystemTipNotify tip;
        EXPECT_FALSE(pbproto::Decode(packet.Body(), tip));
        break;
      }
    }
  }
  EXPECT_FALSE(BadFrameByName("fine"));
}

// The demo's quest claim against the demo account's scripts: the claim of the complete daily quest
// is answered with the push that marks it claimed; a claim of anything else gets no answer.
TEST_F(GameServerTest, TheDemoQuestClaimIsAnsweredWithTheClaimedQuest) {
  GameServer demo{net_, GameServerOptions{milliseconds(150), true}};
  auto peer = LogInToDemo(demo, "testdata/server/quest-run.json");
  ASSERT_TRUE(peer);
  // The login pushes the quest as complete.
  bool pushedComplete = false;
  for (std::size_t i = 0; i < peer->frames.size(); ++i) {
    if (peer->IdAt(i) != pbproto::QuestNotify::kDescriptor.id) continue;
    for (const pbproto::QuestInfo& info : peer->At<pbproto::QuestNotify>(i).infoList)
      pushedComplete = pushedComplete || (info.QuestID == 2001 && info.State == pbproto::QuestStateType::QuestStateComplete);
  }
  EXPECT_TRUE(pushedComplete);

  struct Case {
    const char* what;
    pbproto::QuestRequestType type;
    std::vector<std::int32_t> ids;
    bool answered;
  };
  const Case cases[] = {
      {"the complete daily quest", pbproto::QuestRequestType::QuestRequestAward, {2001}, true},
      {"a quest still running", pbproto::QuestRequestType::QuestRequestAward, {2002}, false},
      {"a share of the complete quest", pbproto::QuestRequestType::QuestRequestShare, {2001}, false},
  };
  for (const Case& c : cases) {
    peer->frames.clear();
    pbproto::QuestRequest claim;
    claim.reqType = c.type;
    claim.questIDList = c.ids;
    peer->Send(claim);
    if (c.answered) {
      ASSERT_TRUE(Until([&] { return !peer->frames.empty(); })) << c.what;
    }
    Settle();
    if (!c.answered) {
      EXPECT_TRUE(peer->frames.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(peer->frames.size(), 1u) << c.what;
    const auto push = peer->At<pbproto::QuestNotify>(0);
    EXPECT_FALSE(push.isInit) << c.what;
    // The claimed quest is taken, and the claim completes the next daily quest.
    ASSERT_EQ(push.infoList.size(), 2u) << c.what;
    EXPECT_EQ(push.infoList[0].QuestID, 2001) << c.what;
    EXPECT_EQ(push.infoList[0].State, pbproto::QuestStateType::QuestStateAward) << c.what;
    EXPECT_EQ(push.infoList[1].QuestID, 2002) << c.what;
    EXPECT_EQ(push.infoList[1].State, pbproto::QuestStateType::QuestStateComplete) << c.what;
  }
}

// The demo's battle end against the demo account's script: the answer follows the result the
// client sent, and an end whose check code does not cover it is refused with the check flag.
TEST_F(GameServerTest, TheDemoBattleEndIsAnsweredByItsResultAndAWrongCodeIsRefused) {
  GameServer demo{net_, GameServerOptions{milliseconds(150), true}};
  auto peer = LogInToDemo(demo);
  ASSERT_TRUE(peer);

  // The codes are spelt out in the layout the client's end flow uses, over Ann's creation time.
  struct Case {
    const char* what;
    bool passed;
    std::uint32_t time;
    bool codePassed;  // the result and time the check code was made over
    std::uint32_t codeTime;
    bool accepted;
    std::size_t awards;
    bool movesOn;   // the won chapter battle moves the player's section on
    bool fifthWin;  // the session's first win completes the seven-day ranking's five-win quest
  };
  const Case cases[] = {
      {"a won end", true, 95, true, 95, true, 1, true, true},
      {"a lost end", false, 40, false, 40, true, 0, false, false},
      {"a won end whose time was changed after the code", true, 20, true, 95, false, 0, false, false},
      {"a lost end sent as won", true, 40, false, 40, false, 0, false, false},
      {"a second won end", true, 95, true, 95, true, 1, true, false},
  };
  for (const Case& c : cases) {
    peer->frames.clear();
    pbproto::BattleEndRequest end;
    end.battleType = pbproto::BattleType::BattleSection;
    end.battleUid = "demo-101";
    end.Setparam1(101);
    end.Setparam2(0);
    end.passed = c.passed;
    end.time = c.time;
    end.SetcheckCode(core::HashHelper::MD5("demo-101_0_" + std::string(c.codePassed ? "1" : "0") + "_" +
                                           std::to_string(c.codeTime) + "__1700001234"));
    peer->Send(end);
    ASSERT_TRUE(Until([&] { return !peer->frames.empty(); })) << c.what;
    Settle();
    ASSERT_EQ(peer->frames.size(), 1 + c.awards + (c.movesOn ? 1 : 0) + (c.fifthWin ? 1 : 0)) << c.what;
    const auto notify = peer->At<pbproto::BattleEndNotify>(0);
    EXPECT_EQ(notify.IsSuccess, c.accepted) << c.what;
    EXPECT_EQ(notify.endType(),
              c.accepted ? pbproto::BattleEndNotifyType::BattleEndTimeDefault : pbproto::BattleEndNotifyType::BattleEndTimeCheck)
        << c.what;
    if (c.accepted) {
      EXPECT_EQ(notify.param1(), 101) << c.what;
    }
    if (c.awards == 0) continue;
    const auto award = peer->At<pbproto::ItemShowNotify>(1);
    EXPECT_EQ(award.showType, pbproto::ItemShowType::ItemShowBattleEnd) << c.what;
    ASSERT_EQ(award.infoList.size(), 1u) << c.what;
    EXPECT_EQ(award.infoList[0].ItemID, 1001) << c.what;
    if (!c.movesOn) continue;
    const auto progress = peer->At<pbproto::PlayerInfoNotify>(2);
    ASSERT_TRUE(progress.playerInfo) << c.what;
    EXPECT_EQ(progress.playerInfo->sectionID, 103) << c.what;
    if (!c.fifthWin) continue;
    const auto quests = peer->At<pbproto::QuestNotify>(3);
    ASSERT_EQ(quests.infoList.size(), 1u) << c.what;
    EXPECT_EQ(quests.infoList[0].QuestID, 7012) << c.what;
    EXPECT_EQ(quests.infoList[0].State, pbproto::QuestStateType::QuestStateComplete) << c.what;
  }
}

// An answer for every battle end, whatever its result, is refused when the script loads.
TEST(GameScriptBattleEndTest, AnEndAnswerNamesTheResultItAnswers) {
  std::string error;
  EXPECT_FALSE(GameScript::Parse(R"({"answers": [{"request": "BattleEndRequest", "pushes": []}]})", &error));
  EXPECT_NE(error.find("passed"), std::string::npos) << error;
  EXPECT_FALSE(GameScript::Parse(R"({"answers": [{"request": "BattleEndRequest", "when": {"battleUid": "b"}}]})", &error));
  EXPECT_TRUE(GameScript::Parse(R"({"answers": [{"request": "BattleEndRequest", "when": {"passed": false}}]})", &error)) << error;
  EXPECT_TRUE(GameScript::Parse(R"({"answers": [{"request": "BattleEndRequest", "also": true}]})", &error)) << error;
}

// The start hour: the offset puts the clock at that hour of the server-zone (UTC+8) day of the given
// time, which begins at 16:00 UTC of the day before.
TEST(GameServerClockTest, TheStartHourIsOfTheServerZonesDay) {
  struct Case {
    std::int64_t unixSeconds;
    int hour;
    std::int64_t offset;
  };
  const Case cases[] = {
      {1798901220, 20, -(2 * 3600 + 47 * 60)},       // 2027-01-02 14:47 UTC = 22:47 in the zone
      {1798905599, 20, -(3 * 3600 + 59 * 60 + 59)},  // 23:59:59 in the zone: still that day
      {1798905600, 20, 20 * 3600},                   // midnight in the zone: the next day
      {1798905600, 0, 0},
      {0, 8, 0},      // 1970-01-01 00:00 UTC = 08:00 in the zone
      {-3600, 7, 0},  // 1969-12-31 23:00 UTC = 07:00 in the zone
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameServer::StartHourOffset(c.unixSeconds, c.hour), c.offset) << c.unixSeconds << " at " << c.hour;
  }
  platform::NetService net;
  GameServer server(net);
  server.StartAtHour(20);
  const std::int64_t zoned = server.Now() / 1000000000 + 8 * 3600;
  EXPECT_EQ((zoned % 86400) / 3600, 20);
}

}  // namespace
}  // namespace devserver
