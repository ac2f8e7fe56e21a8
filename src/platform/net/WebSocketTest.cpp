/*
 * Runs real WebSocket clients against servers over loopback, with both ends on one NetService that
 * the tests pump by hand. The handlers only append to log structs, so a test starts an action,
 * polls through Until until the logs show the result, and then asserts on them. Where an event
 * must not come twice, Settle polls a little longer before the counts are checked. Ids returned by
 * Open tie a client to its server session. Besides plain exchanges, the tests cover closes, drops,
 * size caps, failed openings and sockets destroyed inside their own handlers.
 */
#include "platform/net/WebSocketClient.h"
#include "platform/net/WebSocketServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/LogStream.h"
#include "platform/net/HttpServer.h"
#include "platform/net/NetService.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

// Everything a client socket reported, in order.
struct WsClientLog {
  int opens = 0;
  std::vector<std::pair<int, std::string>> closes;
  std::vector<std::string> errors;
  std::vector<WebSocketMessage> messages;
  // Gets one entry per event of any kind, so its indexes don't match those of messages: after one
  // open and one message it holds two ids.
  std::vector<std::uint64_t> senders;

  // Closes and errors both end a socket, and one socket may report at most one of them. Tests wait
  // for this sum to reach 1 and then check which kind came.
  int Finals() const { return static_cast<int>(closes.size() + errors.size()); }

  // The handlers capture this log by pointer, so it must stay where it is while the socket can
  // still report.
  void Attach(WebSocketClient& socket) {
    socket.OnOpen([this](WebSocketClient& s) {
      ++opens;
      senders.push_back(s.Id());
    });
    socket.OnClose([this](WebSocketClient& s, int code, const std::string& reason) {
      closes.emplace_back(code, reason);
      senders.push_back(s.Id());
    });
    socket.OnError([this](WebSocketClient& s, const std::string& message) {
      errors.push_back(message);
      senders.push_back(s.Id());
    });
    socket.OnMessage([this](WebSocketClient& s, WebSocketMessage m) {
      messages.push_back(std::move(m));
      senders.push_back(s.Id());
    });
  }
};

// One server serves many sessions, so each entry carries its session id; closed holds id, code and
// reason.
struct WsServerLog {
  std::vector<WebSocketSessionId> connected;
  std::vector<std::pair<WebSocketSessionId, WebSocketMessage>> messages;
  std::vector<std::tuple<WebSocketSessionId, int, std::string>> closed;
};

// Takes ints so that call sites can list plain numbers without casts. Only the low 8 bits survive:
// 0xDA stays 218, while 256 would become 0.
std::vector<std::uint8_t> WsBytes(std::initializer_list<int> values) {
  std::vector<std::uint8_t> out;
  for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

class WebSocketLoopbackTest : public ::testing::Test {
 protected:
  // Handlers are set before Listen so that no session can arrive unrecorded. A fatal failure here
  // keeps the test body from running, which matters because Address needs a real port.
  void SetUp() override {
    LogStream::Instance().SetConsoleOutput(false);
    server_.OnConnected([this](WebSocketSessionId id) { serverLog_.connected.push_back(id); });
    server_.OnMessage([this](WebSocketSessionId id, WebSocketMessage m) { serverLog_.messages.emplace_back(id, std::move(m)); });
    server_.OnClosed(
        [this](WebSocketSessionId id, int code, const std::string& reason) { serverLog_.closed.emplace_back(id, code, reason); });
    ASSERT_TRUE(server_.Listen());
    ASSERT_NE(server_.Port(), 0);
  }
  void TearDown() override { LogStream::Instance().SetConsoleOutput(true); }

  std::string Address(const std::string& target = "/") const {
    return "ws://127.0.0.1:" + std::to_string(server_.Port()) + target;
  }

  // The limit turns an event that never comes into a failed assertion instead of a hang, so
  // callers should check the result.
  bool Until(const std::function<bool()>& done, milliseconds limit = milliseconds(5000)) { return net_.PollUntil(done, limit); }

  // Connects `socket` (with `log` attached) and waits until both ends see the session.
  WebSocketSessionId Open(WebSocketClient& socket, WsClientLog& log) {
    log.Attach(socket);
    // The server log is compared with its earlier size because sessions add up over a test: with
    // one already logged, the wait is for two. The client's count is absolute, so a log used for a
    // second socket needs opens set back to 0 first.
    const auto before = serverLog_.connected.size();
    socket.Connect();
    EXPECT_TRUE(Until([&] { return log.opens == 1 && serverLog_.connected.size() == before + 1; }));
    // The newest entry is this client's session only as long as clients are opened one at a time.
    // An EXPECT is used above because a function returning a value can't use ASSERT; 0 stands for
    // no session.
    return serverLog_.connected.empty() ? 0 : serverLog_.connected.back();
  }

  // A few more rounds of polling, so that a wrongly repeated event would show.
  void Settle() {
    for (int i = 0; i < 20; ++i) net_.Wait(milliseconds(2));
  }

  // Must be declared before server_, which is built from it: members are destroyed in reverse
  // order, so the server goes first.
  NetService net_;
  WebSocketServer server_{net_};
  WsServerLog serverLog_;
};

TEST_F(WebSocketLoopbackTest, ExchangesBinaryAndTextBothWaysThenClientCloses) {
  WebSocketClient socket(net_, Address("/game?zone=3"));
  WsClientLog log;
  EXPECT_EQ(socket.ReadyState(), WebSocketState::Connecting);
  // A message sent before the opening completes is refused, not queued; otherwise it would turn up
  // later as an extra entry in the server's messages.
  EXPECT_FALSE(socket.SendText("too early"));
  const auto id = Open(socket, log);
  EXPECT_EQ(socket.ReadyState(), WebSocketState::Open);

  // Fatal on null, since the next lines dereference the result.
  ASSERT_NE(server_.Session(id), nullptr);
  EXPECT_EQ(server_.Session(id)->target, "/game?zone=3");
  EXPECT_EQ(server_.Session(id)->Header("host"), "127.0.0.1:" + std::to_string(server_.Port()));
  EXPECT_EQ(server_.Sessions(), std::vector<WebSocketSessionId>{id});

  // The zero bytes show that the payload travels by length and isn't cut at a terminator.
  EXPECT_TRUE(socket.Send(WsBytes({0xDA, 0x50, 0, 0})));
  EXPECT_TRUE(socket.SendText("hello"));
  ASSERT_TRUE(Until([&] { return serverLog_.messages.size() == 2; }));
  EXPECT_FALSE(serverLog_.messages[0].second.text);
  EXPECT_EQ(serverLog_.messages[0].second.data, WsBytes({0xDA, 0x50, 0, 0}));
  EXPECT_TRUE(serverLog_.messages[1].second.text);
  EXPECT_EQ(serverLog_.messages[1].second.Text(), "hello");

  EXPECT_TRUE(server_.SendBinary(id, WsBytes({1, 2, 3})));
  EXPECT_TRUE(server_.SendText(id, "welcome"));
  ASSERT_TRUE(Until([&] { return log.messages.size() == 2; }));
  EXPECT_FALSE(log.messages[0].text);
  EXPECT_EQ(log.messages[0].data, WsBytes({1, 2, 3}));
  EXPECT_TRUE(log.messages[1].text);
  EXPECT_EQ(log.messages[1].Text(), "welcome");

  // Queued messages still go out before the closing handshake.
  EXPECT_TRUE(socket.SendText("last"));
  // The text sent just before may still be in the outbox. The close handshake starts only once
  // that queue is empty, which is why the server still gets "last" before its closed event.
  socket.Close(1000, "bye");
  EXPECT_EQ(socket.ReadyState(), WebSocketState::Closing);
  EXPECT_FALSE(socket.SendText("after close"));
  ASSERT_TRUE(Until([&] { return serverLog_.closed.size() == 1; }));
  EXPECT_EQ(serverLog_.messages.back().second.Text(), "last");
  EXPECT_EQ(serverLog_.closed[0], std::make_tuple(id, 1000, std::string("bye")));
  ASSERT_TRUE(Until([&] { return socket.ReadyState() == WebSocketState::Closed; }));
  Settle();
  EXPECT_EQ(log.Finals(), 0);  // Close() silences the socket
  EXPECT_TRUE(server_.Sessions().empty());
  EXPECT_EQ(server_.Session(id), nullptr);
}

TEST_F(WebSocketLoopbackTest, ServerCloseGivesTheClientOneCloseEventAfterItsMessages) {
  WebSocketClient socket(net_, Address());
  WsClientLog log;
  const auto id = Open(socket, log);
  server_.SendText(id, "you are kicked");
  server_.Close(id, 4001, "kicked");
  EXPECT_FALSE(server_.SendText(id, "after close"));
  // Waits for both ends, because the client and the server learn of the end in separate steps of
  // the poll.
  ASSERT_TRUE(Until([&] { return log.Finals() == 1 && serverLog_.closed.size() == 1; }));
  Settle();
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0].Text(), "you are kicked");
  ASSERT_EQ(log.closes.size(), 1u);
  EXPECT_EQ(log.closes[0], std::make_pair(4001, std::string("kicked")));
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(socket.ReadyState(), WebSocketState::Closed);
  EXPECT_EQ(std::get<1>(serverLog_.closed[0]), 4001);
}

TEST_F(WebSocketLoopbackTest, ServerDropMidSessionGivesTheClientOneErrorEvent) {
  WebSocketClient socket(net_, Address());
  WsClientLog log;
  const auto id = Open(socket, log);
  server_.Drop(id);
  // Accepts more than one final event so that a duplicate ends the wait at once and fails the
  // exact check below, rather than running into the time limit.
  ASSERT_TRUE(Until([&] { return log.Finals() >= 1 && serverLog_.closed.size() == 1; }));
  Settle();
  EXPECT_EQ(log.Finals(), 1);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_FALSE(log.errors[0].empty());
  EXPECT_EQ(socket.ReadyState(), WebSocketState::Closed);
  EXPECT_FALSE(socket.SendText("into the void"));
  // Code 0 means that no close frame was involved, so the text is the local reason for the cut.
  EXPECT_EQ(serverLog_.closed[0], std::make_tuple(id, 0, std::string("Dropped by the server")));
}

TEST_F(WebSocketLoopbackTest, ServerStopCutsSessionsWithoutServerEvents) {
  WebSocketClient socket(net_, Address());
  WsClientLog log;
  Open(socket, log);
  server_.Stop();
  ASSERT_TRUE(Until([&] { return log.Finals() == 1; }));
  Settle();
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(serverLog_.closed.empty());

  // A client that arrives after Stop must fail without ever opening.
  WebSocketClient late(net_, Address());
  WsClientLog lateLog;
  lateLog.Attach(late);
  late.Connect();
  ASSERT_TRUE(Until([&] { return lateLog.Finals() == 1; }));
  EXPECT_EQ(lateLog.opens, 0);
}

TEST_F(WebSocketLoopbackTest, EventsNameTheirSocketAndAReplacedSocketFallsSilent) {
  // One owner for two sockets, as a connection that replaces its socket: the
  // shared handlers tell the sockets apart by the sender they are given.
  WsClientLog log;
  WebSocketClient first(net_, Address());
  const auto firstSession = Open(first, log);
  WebSocketClient second(net_, Address());
  // Open waits for exactly one open, and the first socket has already counted one in this shared
  // log.
  log.opens = 0;
  const auto secondSession = Open(second, log);
  ASSERT_NE(first.Id(), second.Id());

  server_.SendText(firstSession, "to first");
  server_.SendText(secondSession, "to second");
  ASSERT_TRUE(Until([&] { return log.messages.size() == 2; }));
  for (std::size_t i = 0; i < log.messages.size(); ++i) {
    const auto expected = log.messages[i].Text() == "to first" ? first.Id() : second.Id();
    // The last two senders belong to the two messages. After two opens and two messages senders
    // has 4 entries, so messages 0 and 1 map to entries 2 and 3. The order between the sockets
    // isn't fixed, hence the choice of the expected id by text.
    EXPECT_EQ(log.senders[log.senders.size() - 2 + i], expected);
  }

  // The first socket is replaced: closed by its owner, it reports nothing more,
  // even for what its server still sends or how the session then ends.
  first.Close();
  server_.SendText(firstSession, "late for first");
  server_.Drop(firstSession);
  server_.SendText(secondSession, "still here");
  // The second socket's message serves as a marker: once it has arrived and the first session has
  // ended, anything the first socket wrongly reported has had its chance to show.
  ASSERT_TRUE(Until([&] { return log.messages.size() == 3 && serverLog_.closed.size() == 1; }));
  Settle();
  EXPECT_EQ(log.messages[2].Text(), "still here");
  EXPECT_EQ(log.senders.back(), second.Id());
  EXPECT_EQ(log.Finals(), 0);
}

TEST_F(WebSocketLoopbackTest, ClientMessageCapClosesTheSocketWithAnError) {
  WebSocketClientOptions options;
  options.maxMessageSize = 1024;
  WebSocketClient socket(net_, Address(), options);
  WsClientLog log;
  const auto id = Open(socket, log);
  // Exactly 1024 bytes is still within the cap; the 1025 sent next is the smallest size that
  // breaks it.
  server_.SendBinary(id, std::vector<std::uint8_t>(1024, 7));
  ASSERT_TRUE(Until([&] { return log.messages.size() == 1; }));
  EXPECT_EQ(log.messages[0].data.size(), 1024u);

  server_.SendBinary(id, std::vector<std::uint8_t>(1025, 7));
  ASSERT_TRUE(Until([&] { return log.Finals() == 1 && serverLog_.closed.size() == 1; }));
  Settle();
  EXPECT_EQ(log.messages.size(), 1u);
  // The side that finds the oversized message reports an error, while its peer sees an ordinary
  // close with code 1009.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "Message larger than 1024 bytes");
  EXPECT_EQ(socket.ReadyState(), WebSocketState::Closed);
  EXPECT_EQ(std::get<1>(serverLog_.closed[0]), 1009);  // the client said: message too big
}

TEST_F(WebSocketLoopbackTest, ServerMessageCapClosesTheSession) {
  WebSocketServerOptions options;
  options.maxMessageSize = 100;
  // Needs a server of its own, because the fixture's server is built with default options.
  WebSocketServer small(net_, options);
  WsServerLog smallLog;
  small.OnClosed(
      [&](WebSocketSessionId id, int code, const std::string& reason) { smallLog.closed.emplace_back(id, code, reason); });
  ASSERT_TRUE(small.Listen());
  WebSocketClient socket(net_, "ws://127.0.0.1:" + std::to_string(small.Port()) + "/");
  WsClientLog log;
  log.Attach(socket);
  socket.Connect();
  ASSERT_TRUE(Until([&] { return log.opens == 1; }));
  socket.Send(std::vector<std::uint8_t>(101, 1));
  ASSERT_TRUE(Until([&] { return log.Finals() == 1 && smallLog.closed.size() == 1; }));
  // The reverse of the client cap: here the server finds the message too large, so the client gets
  // the close and the server log gets the error text.
  ASSERT_EQ(log.closes.size(), 1u);
  EXPECT_EQ(log.closes[0].first, 1009);
  EXPECT_EQ(std::get<2>(smallLog.closed[0]), "Message larger than 100 bytes");
}

TEST_F(WebSocketLoopbackTest, ConnectToAClosedPortFailsWithAnErrorEvent) {
  // Listening and then stopping yields a port number that was free a moment ago and now has no
  // listener.
  WebSocketServer gone(net_);
  ASSERT_TRUE(gone.Listen());
  const auto port = gone.Port();
  gone.Stop();
  WebSocketClient socket(net_, "ws://127.0.0.1:" + std::to_string(port) + "/");
  WsClientLog log;
  log.Attach(socket);
  socket.Connect();
  ASSERT_TRUE(Until([&] { return log.Finals() == 1; }));
  Settle();
  EXPECT_EQ(log.opens, 0);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_FALSE(log.errors[0].empty());
  EXPECT_EQ(socket.ReadyState(), WebSocketState::Closed);
}

TEST_F(WebSocketLoopbackTest, BadAddressesFailWithAnErrorEventFromThePoll) {
  // Each address is paired with a fragment of the expected error; the check is a substring search,
  // so the full text may say more. Port 99999 fails because ports end at 65535. The wss case
  // parses correctly and fails only on connecting, so it relies on nothing listening on port 1.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Malformed URL"},
      {"ws://", "Malformed URL"},
      {"ws://127.0.0.1:99999/", "Malformed URL"},
      {"ws://127.0.0.1:1/a b", "Malformed URL"},
      {"http://127.0.0.1:1/", "Not a WebSocket address"},
      {"wss://127.0.0.1:1/", "Connection refused"},
  };
  for (const auto& [address, expected] : cases) {
    SCOPED_TRACE(address);
    WebSocketClient socket(net_, address);
    WsClientLog log;
    log.Attach(socket);
    socket.Connect();
    EXPECT_EQ(log.Finals(), 0);  // never from inside Connect
    ASSERT_TRUE(Until([&] { return log.Finals() == 1; }));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(expected), std::string::npos) << log.errors[0];
    EXPECT_EQ(socket.ReadyState(), WebSocketState::Closed);
  }
}

TEST_F(WebSocketLoopbackTest, RefusedConnectionsFailUntilAcceptedAgain) {
  server_.RefuseNewConnections(true);
  WebSocketClient refused(net_, Address());
  WsClientLog log;
  log.Attach(refused);
  refused.Connect();
  ASSERT_TRUE(Until([&] { return log.Finals() == 1; }));
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.opens, 0);
  EXPECT_TRUE(serverLog_.connected.empty());

  server_.RefuseNewConnections(false);
  WebSocketClient accepted(net_, Address());
  WsClientLog acceptedLog;
  Open(accepted, acceptedLog);
  // Counts one session in total, so the refused attempt left no trace and the same listener
  // accepts again without a restart.
  EXPECT_EQ(serverLog_.connected.size(), 1u);
}

TEST_F(WebSocketLoopbackTest, StalledAndCutHandshakesFailTheClientWithoutServerEvents) {
  WebSocketServerOptions options;
  options.handshakeTimeout = milliseconds(150);
  WebSocketServer server(net_, options);
  // One counter for both kinds of event, so a stray connected or closed call from either mode
  // breaks the zero check.
  int serverEvents = 0;
  server.OnConnected([&](WebSocketSessionId) { ++serverEvents; });
  server.OnClosed([&](WebSocketSessionId, int, const std::string&) { ++serverEvents; });
  ASSERT_TRUE(server.Listen());
  const std::string address = "ws://127.0.0.1:" + std::to_string(server.Port()) + "/";

  for (WebSocketAcceptMode mode : {WebSocketAcceptMode::Stall, WebSocketAcceptMode::Cut}) {
    server.SetAcceptMode(mode);
    EXPECT_EQ(server.AcceptMode(), mode);
    WebSocketClient socket(net_, address);
    WsClientLog log;
    log.Attach(socket);
    socket.Connect();
    // The 50 ms of polling with a condition that is never true must stay well below the 150 ms
    // handshake limit, or the stalled client could already have failed.
    if (mode == WebSocketAcceptMode::Stall) {
      // Still connecting well after the request went out.
      net_.PollUntil([] { return false; }, milliseconds(50));
      EXPECT_EQ(log.Finals(), 0);
      EXPECT_EQ(socket.ReadyState(), WebSocketState::Connecting);
    }
    ASSERT_TRUE(Until([&] { return log.Finals() == 1; }));
    EXPECT_EQ(log.opens, 0);
    EXPECT_EQ(log.errors.size(), 1u);
  }
  EXPECT_EQ(serverEvents, 0);

  server.SetAcceptMode(WebSocketAcceptMode::Accept);
  WebSocketClient accepted(net_, address);
  WsClientLog acceptedLog;
  acceptedLog.Attach(accepted);
  accepted.Connect();
  // The counter was still 0 after both failed modes, so 1 here is the connected event of this
  // client alone.
  ASSERT_TRUE(Until([&] { return acceptedLog.opens == 1 && serverEvents == 1; }));
}

TEST_F(WebSocketLoopbackTest, APeerThatNeverAnswersTheUpgradeTimesOut) {
  HttpServer silent(net_);
  silent.SetHandler([](const HttpServerRequest&) {
    HttpServerResponse response;
    response.fault = HttpServerFault::Stall;
    return response;
  });
  ASSERT_TRUE(silent.Listen());
  WebSocketClientOptions options;
  options.connectTimeout = milliseconds(200);
  WebSocketClient socket(net_, "ws://localhost:" + std::to_string(silent.Port()) + "/", options);
  WsClientLog log;
  log.Attach(socket);
  socket.Connect();
  ASSERT_TRUE(Until([&] { return log.Finals() == 1; }));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "Connection timed out");
  // The request did reach the peer, so the time limit ran out while waiting for the upgrade answer
  // and not while connecting.
  EXPECT_EQ(silent.RequestCount(), 1u);
}

TEST_F(WebSocketLoopbackTest, DestroyingTheSocketInsideItsOwnHandlersIsSafe) {
  // In the open handler: the session still ends with a closing handshake.
  {
    auto socket = std::make_unique<WebSocketClient>(net_, Address());
    // Destroys the client while its own callback is running. The connection beneath is kept alive
    // by its pending operations and can still finish the close handshake, which the server sees as
    // code 1000.
    socket->OnOpen([&](WebSocketClient&) { socket.reset(); });
    socket->Connect();
    ASSERT_TRUE(Until([&] { return socket == nullptr && serverLog_.closed.size() == 1; }));
    EXPECT_EQ(std::get<1>(serverLog_.closed[0]), 1000);
  }
  // In the message handler, with more messages behind the first.
  {
    auto socket = std::make_unique<WebSocketClient>(net_, Address());
    int messages = 0;
    socket->OnMessage([&](WebSocketClient&, WebSocketMessage) {
      // Counted before the reset, since the handler may be destroyed together with the socket.
      ++messages;
      socket.reset();
    });
    socket->Connect();
    // The server log runs through all the blocks: the first one left one connected and one closed
    // entry, so this block waits for two of each.
    ASSERT_TRUE(Until([&] { return serverLog_.connected.size() == 2; }));
    const auto id = serverLog_.connected.back();
    for (int i = 0; i < 3; ++i) server_.SendText(id, "burst");
    ASSERT_TRUE(Until([&] { return socket == nullptr && serverLog_.closed.size() == 2; }));
    Settle();
    // The other two messages find no owner and must not be delivered.
    EXPECT_EQ(messages, 1);
  }
  // In the close and the error handlers.
  {
    auto socket = std::make_unique<WebSocketClient>(net_, Address());
    socket->OnClose([&](WebSocketClient&, int, const std::string&) { socket.reset(); });
    socket->Connect();
    ASSERT_TRUE(Until([&] { return serverLog_.connected.size() == 3; }));
    server_.Close(serverLog_.connected.back(), 1000, "go");
    ASSERT_TRUE(Until([&] { return socket == nullptr; }));
  }
  {
    auto socket = std::make_unique<WebSocketClient>(net_, "ws://127.0.0.1:1/");
    socket->OnError([&](WebSocketClient&, const std::string&) { socket.reset(); });
    socket->Connect();
    ASSERT_TRUE(Until([&] { return socket == nullptr; }));
  }
  // Destroyed while connecting, outside any handler: nothing fires, nothing leaks.
  {
    auto socket = std::make_unique<WebSocketClient>(net_, Address());
    WsClientLog log;
    log.Attach(*socket);
    socket->Connect();
    socket.reset();
    Settle();
    // Adds up opens, closes and errors, so a single late event of those kinds fails the check.
    EXPECT_EQ(log.opens + log.Finals(), 0);
  }
}

}  // namespace
}  // namespace platform
