// https:// and wss:// against the loopback servers with certificates made at
// test time, and the HTTP client's kept-alive connections over both schemes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/LogStream.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpServer.h"
#include "platform/net/NetService.h"
#include "platform/net/WebSocketClient.h"
#include "platform/net/WebSocketServer.h"
#include "platform/net/testing/TlsTestFiles.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

// Clients and servers share net_ and the test's own thread, so nothing moves except while a test
// polls, and callbacks may write to a test's locals without locks.
class TlsLoopbackTest : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body but not TearDown, so the console output comes back on
  // either way.
  void SetUp() override {
    LogStream::Instance().SetConsoleOutput(false);
    ASSERT_FALSE(TlsTestFiles::Get().caFile.empty());
  }
  void TearDown() override { LogStream::Instance().SetConsoleOutput(true); }

  static std::string Origin(const char* scheme, std::uint16_t port, const char* host = "127.0.0.1") {
    return std::string(scheme) + "://" + host + ":" + std::to_string(port);
  }

  // An HTTP server answering "ok <path>", over TLS with `files` when given.
  std::unique_ptr<HttpServer> Http(const NetTlsServerFiles* files) {
    auto server = std::make_unique<HttpServer>(net_);
    if (files) {
      std::string error;
      // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
      // function that returns one.
      EXPECT_TRUE(server->UseTls(*files, &error)) << error;
    }
    server->SetHandler([this](const HttpServerRequest& r) {
      HttpServerResponse response{
          200, "text/plain", "ok " + r.path + (r.body.empty() ? "" : " " + r.body), {}, HttpServerFault::None};
      // This path lets a test ask for an answer after which the connection must not be reused.
      if (r.path == "/last") response.headers.emplace_back("Connection", "close");
      return response;
    });
    EXPECT_TRUE(server->Listen());
    return server;
  }

  std::unique_ptr<WebSocketServer> Ws(const NetTlsServerFiles* files, WebSocketServerOptions options = {}) {
    auto server = std::make_unique<WebSocketServer>(net_, options);
    if (files) {
      std::string error;
      EXPECT_TRUE(server->UseTls(*files, &error)) << error;
    }
    // The handler takes the plain pointer because the unique_ptr is moved out to the caller; the
    // server itself stays at the same address.
    server->OnMessage([raw = server.get()](WebSocketSessionId id, WebSocketMessage m) { raw->SendBinary(id, m.data); });
    EXPECT_TRUE(server->Listen());
    return server;
  }

  // Turns the callback request into a blocking call. The 10 s wait is longer than the default 5 s
  // request timeout, so a request that times out comes back as the client's own error and not as
  // "<no answer>".
  HttpResponse Fetch(HttpClient& client, const std::string& url, milliseconds timeout = milliseconds(5000)) {
    std::optional<HttpResponse> answer;
    client.Get(
        url, [&](HttpResponse r) { answer = std::move(r); }, timeout);
    EXPECT_TRUE(net_.PollUntil([&] { return answer.has_value(); }, milliseconds(10000)));
    return answer.value_or(HttpResponse{0, {}, {}, "<no answer>"});
  }

  // Connects a socket and waits for its open event; the error text when it failed instead.
  std::string WsConnect(WebSocketClient& socket) {
    bool open = false;
    std::optional<std::string> failed;
    socket.OnOpen([&](WebSocketClient&) { open = true; });
    // Error and close both count as failure, so a refused connection ends the wait at once instead
    // of using up the 10 s.
    socket.OnError([&](WebSocketClient&, const std::string& why) { failed = why; });
    socket.OnClose([&](WebSocketClient&, int, const std::string& why) { failed = "closed: " + why; });
    socket.Connect();
    EXPECT_TRUE(net_.PollUntil([&] { return open || failed.has_value(); }, milliseconds(10000)));
    // The handlers refer to locals of this function, so they must be gone before it returns; a
    // later close event would otherwise write to dead variables.
    socket.ClearHandlers();
    // An empty text means the socket is open. If it opened and failed within the same wait, the
    // failure is reported.
    return failed.value_or(open ? "" : "<no event>");
  }

  // As a fixture member it outlives the servers and clients, which are locals of the tests, as
  // NetService requires.
  NetService net_;
};

TEST_F(TlsLoopbackTest, HttpsGetAndPostReachATrustedServerByAddressAndByName) {
  ScopedTlsTrust trust(net_);
  auto server = Http(&TlsTestFiles::Get().server);
  HttpClient client(net_);
  // The two hosts take the two branches of NetStream::UseTls: the address is compared with the
  // certificate's IP entries, the name with its host names.
  for (const char* host : {"127.0.0.1", "localhost"}) {
    SCOPED_TRACE(host);
    const auto got = Fetch(client, Origin("https", server->Port(), host) + "/svrinfo?id=1");
    EXPECT_TRUE(got.Ok()) << got.error;
    // The handler echoes only the path, so the query is missing from the answer.
    EXPECT_EQ(got.body, "ok /svrinfo");
  }
  std::optional<HttpResponse> posted;
  client.Post(Origin("https", server->Port()) + "/logstores/x/track", "a=1", [&](HttpResponse r) { posted = r; });
  ASSERT_TRUE(net_.PollUntil([&] { return posted.has_value(); }, milliseconds(10000)));
  EXPECT_TRUE(posted->Ok()) << posted->error;
  EXPECT_EQ(posted->body, "ok /logstores/x/track a=1");
}

TEST_F(TlsLoopbackTest, WssCarriesMessagesBothWaysAndClosesWithItsCode) {
  ScopedTlsTrust trust(net_);
  auto server = Ws(&TlsTestFiles::Get().server);
  std::vector<std::pair<int, std::string>> serverClosed;
  server->OnClosed([&](WebSocketSessionId, int code, const std::string& reason) { serverClosed.emplace_back(code, reason); });
  WebSocketClient socket(net_, Origin("wss", server->Port()) + "/game?token=t");
  ASSERT_EQ(WsConnect(socket), "");
  ASSERT_EQ(server->Sessions().size(), 1u);
  EXPECT_EQ(server->Session(server->Sessions()[0])->target, "/game?token=t");

  std::vector<std::vector<std::uint8_t>> echoed;
  socket.OnMessage([&](WebSocketClient&, WebSocketMessage m) { echoed.push_back(std::move(m.data)); });
  // A TLS record carries at most 16384 bytes, so this message needs at least 13 of them and must
  // be put together again on the other side.
  const std::vector<std::uint8_t> big(200000, 0x5a);
  ASSERT_TRUE(socket.Send(std::vector<std::uint8_t>{1, 2, 3}));
  // Sent without waiting for the first echo, so the checks below also cover the order of queued
  // messages.
  ASSERT_TRUE(socket.Send(big));
  ASSERT_TRUE(net_.PollUntil([&] { return echoed.size() == 2; }, milliseconds(10000)));
  EXPECT_EQ(echoed[0], (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(echoed[1], big);

  // Codes from 4000 to 4999 are left to applications, so 4001 cannot be mistaken for one the
  // protocol sets itself.
  socket.Close(4001, "bye");
  // The code is checked where it arrives, so the wait is for the server's event and not the
  // client's.
  ASSERT_TRUE(net_.PollUntil([&] { return !serverClosed.empty(); }, milliseconds(10000)));
  EXPECT_EQ(serverClosed[0], (std::pair<int, std::string>{4001, "bye"}));
}

// Every refusal is an error that names the host and the cause, from both clients.
TEST_F(TlsLoopbackTest, RefusedPeersFailWithTheirCauseAndHostOverHttpsAndWss) {
  const auto& tls = TlsTestFiles::Get();
  // The expected texts are OpenSSL's own words for the verify result. A plain-text peer shows no
  // certificate to judge, so its row expects just the common prefix.
  struct Case {
    const char* what;
    const NetTlsServerFiles* files;  // null: a plain-text server
    bool trustTestCa;
    const char* host;
    const char* expected;
  } cases[] = {
      {"a certificate for another host, by address", &tls.otherHost, true, "127.0.0.1", "IP address mismatch"},
      {"a certificate for another host, by name", &tls.otherHost, true, "localhost", "hostname mismatch"},
      {"an expired certificate", &tls.expired, true, "127.0.0.1", "certificate has expired"},
      {"an unknown authority", &tls.unknownCa, true, "127.0.0.1", "unable to get local issuer certificate"},
      {"the test authority not named", &tls.server, false, "127.0.0.1", "unable to get local issuer certificate"},
      {"a plain-text peer", nullptr, true, "127.0.0.1", "TLS handshake with 127.0.0.1 failed: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty CA file leaves the system's trust store alone, which does not know the test
    // authority.
    ScopedTlsTrust trust(net_, NetTlsSettings{c.trustTestCa ? tls.caFile : "", true});
    const std::string prefix = std::string("TLS handshake with ") + c.host + " failed: ";

    auto http = Http(c.files);
    HttpClient client(net_);
    const auto got = Fetch(client, Origin("https", http->Port(), c.host) + "/");
    EXPECT_EQ(got.status, 0);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // error begins with the prefix.
    EXPECT_EQ(got.error.rfind(prefix, 0), 0u) << got.error;
    EXPECT_NE(got.error.find(c.expected), std::string::npos) << got.error;
    EXPECT_EQ(http->RequestCount(), 0u);  // nothing was sent in plain text instead

    auto ws = Ws(c.files);
    WebSocketClient socket(net_, Origin("wss", ws->Port(), c.host) + "/");
    const std::string failed = WsConnect(socket);
    EXPECT_EQ(failed.rfind(prefix, 0), 0u) << failed;
    EXPECT_NE(failed.find(c.expected), std::string::npos) << failed;
    // The handshake fails before the WebSocket upgrade is sent, so the server must not have a
    // session either.
    EXPECT_TRUE(ws->Sessions().empty());
  }
}

TEST_F(TlsLoopbackTest, WithVerificationOffAnyCertificateIsTaken) {
  ScopedTlsTrust trust(net_, NetTlsSettings{"", false});
  // One certificate fails on its dates and the other on its name, so the setting has to lift both
  // checks.
  for (const auto* files : {&TlsTestFiles::Get().expired, &TlsTestFiles::Get().otherHost}) {
    auto server = Http(files);
    HttpClient client(net_);
    const auto got = Fetch(client, Origin("https", server->Port()) + "/a");
    EXPECT_TRUE(got.Ok()) << got.error;
  }
}

TEST_F(TlsLoopbackTest, AnUnreadableCaFileFailsEverySecureRequestAndLeavesPlainOnesAlone) {
  ScopedTlsTrust trust(net_, NetTlsSettings{TlsTestFiles::Get().dir + "/missing.pem", true});
  auto secure = Http(&TlsTestFiles::Get().server);
  auto plain = Http(nullptr);
  HttpClient client(net_);
  const auto got = Fetch(client, Origin("https", secure->Port()) + "/");
  // ClientTlsContext produces this text and remembers it, so the WebSocket client below meets the
  // same failure.
  EXPECT_NE(got.error.find("cannot load the CA file " + TlsTestFiles::Get().dir + "/missing.pem"), std::string::npos)
      << got.error;
  WebSocketClient socket(net_, Origin("wss", secure->Port()) + "/");
  EXPECT_NE(WsConnect(socket).find("cannot load the CA file"), std::string::npos);
  // Plain http needs no TLS context and so must not be affected by the bad file.
  EXPECT_TRUE(Fetch(client, Origin("http", plain->Port()) + "/").Ok());
}

TEST_F(TlsLoopbackTest, AServerThatStallsTheTlsHandshakeTimesBothClientsOut) {
  ScopedTlsTrust trust(net_);
  auto server = Ws(&TlsTestFiles::Get().server);
  server->SetAcceptMode(WebSocketAcceptMode::Stall);
  WebSocketClientOptions options;
  options.connectTimeout = milliseconds(200);
  WebSocketClient socket(net_, Origin("wss", server->Port()) + "/", options);
  // The connect timeout has to cover the TLS handshake as well as the TCP connection, which does
  // succeed here.
  EXPECT_EQ(WsConnect(socket), "Connection timed out");

  HttpClient client(net_);
  // The HTTP client can use the WebSocket server because the exchange never gets beyond the
  // handshake. Each client has its own wording for a timeout.
  EXPECT_EQ(Fetch(client, Origin("https", server->Port()) + "/", milliseconds(200)).error, "Request timeout");
}

// Requests to one peer share one connection while it stays open, over both schemes.
TEST_F(TlsLoopbackTest, RepeatedRequestsReuseOneKeptConnectionUntilEitherSideEndsIt) {
  ScopedTlsTrust trust(net_);
  for (const bool secure : {false, true}) {
    SCOPED_TRACE(secure ? "https" : "http");
    auto server = Http(secure ? &TlsTestFiles::Get().server : nullptr);
    const std::string origin = Origin(secure ? "https" : "http", server->Port());
    // Server and client are new for each scheme, so the counts below start at 0.
    HttpClient client(net_);

    // One after another, each started from the previous one's callback, as a package download does.
    std::vector<std::string> bodies;
    // The lambda calls itself through a reference to next, which must therefore live until the
    // last callback has run; left is copied because it differs from call to call.
    std::function<void(int)> next = [&](int left) {
      client.Get(origin + "/file" + std::to_string(left), [&, left](HttpResponse r) {
        bodies.push_back(r.Ok() ? r.body : r.error);
        // The next request starts inside the callback, so the connection must be free for reuse by
        // the time the callback runs, or the count of 1 below fails.
        if (left > 1) next(left - 1);
      });
    };
    next(5);
    ASSERT_TRUE(net_.PollUntil([&] { return bodies.size() == 5; }, milliseconds(10000)));
    EXPECT_EQ(bodies.front(), "ok /file5");
    EXPECT_EQ(bodies.back(), "ok /file1");
    EXPECT_EQ(server->RequestCount(), 5u);
    EXPECT_EQ(server->ConnectionCount(), 1u);
    EXPECT_EQ(client.IdleConnectionCount(), 1u);

    // Parallel requests open their own connections, which are all kept afterwards.
    int answered = 0;
    // A failure adds 100, so it ends the wait as well but cannot be mistaken for success: two good
    // answers and a bad one give 102.
    for (int i = 0; i < 3; ++i) client.Get(origin + "/p", [&](HttpResponse r) { answered += r.Ok() ? 1 : 100; });
    ASSERT_TRUE(net_.PollUntil([&] { return answered >= 3; }, milliseconds(10000)));
    EXPECT_EQ(answered, 3);
    // One request takes the idle connection and the other two open their own: 1 + 2 = 3.
    EXPECT_EQ(server->ConnectionCount(), 3u);
    EXPECT_EQ(client.IdleConnectionCount(), 3u);

    // The server ends idle connections: the next request notices and opens a new one.
    server->CloseIdleConnections();
    // The condition is never true, so this just runs handlers for 20 ms, in which the client can
    // notice the closed connections.
    net_.PollUntil([] { return false; }, milliseconds(20));
    EXPECT_EQ(Fetch(client, origin + "/after-close").body, "ok /after-close");
    // None of the three old connections was usable, so the request opened the fourth.
    EXPECT_EQ(server->ConnectionCount(), 4u);

    // An answer with "Connection: close" is not kept.
    EXPECT_EQ(Fetch(client, origin + "/last").body, "ok /last");
    EXPECT_EQ(Fetch(client, origin + "/again").body, "ok /again");
    // "/last" still went over the fourth connection; its answer ended that one, so "/again" needed
    // a fifth.
    EXPECT_EQ(server->ConnectionCount(), 5u);
  }
}

TEST_F(TlsLoopbackTest, AnIdleKeptConnectionIsClosedAfterItsIdleTime) {
  auto server = Http(nullptr);
  HttpClientOptions options;
  options.keepAliveIdle = milliseconds(30);
  HttpClient client(net_, options);
  const std::string origin = Origin("http", server->Port());
  ASSERT_TRUE(Fetch(client, origin + "/1").Ok());
  EXPECT_EQ(client.IdleConnectionCount(), 1u);
  // Idle time is also measured by handlers of the service, so the count drops only while it is
  // polled.
  EXPECT_TRUE(net_.PollUntil([&] { return client.IdleConnectionCount() == 0; }, milliseconds(5000)));
  ASSERT_TRUE(Fetch(client, origin + "/2").Ok());
  // The first connection had expired, so the second request could not reuse it.
  EXPECT_EQ(server->ConnectionCount(), 2u);

  options.keepAliveIdle = milliseconds(0);
  HttpClient unkept(net_, options);
  ASSERT_TRUE(Fetch(unkept, origin + "/3").Ok());
  ASSERT_TRUE(Fetch(unkept, origin + "/4").Ok());
  // With an idle time of 0 nothing is kept, so the two requests add a connection each: 2 + 2 = 4.
  EXPECT_EQ(server->ConnectionCount(), 4u);
}

}  // namespace
}  // namespace platform
