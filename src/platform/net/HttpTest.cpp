/*
 * Drives the HTTP client and server against each other over loopback sockets within one process.
 * Both ends share one NetService, so a request makes progress only while a test polls it: the test
 * starts a request, polls until the callback has stored an answer, then checks that answer and
 * what the server recorded. The fixture's handler delegates to a replaceable function, through
 * which a test picks the status, body or fault it needs. Request time-outs in the stalling tests
 * must stay well below the 5000 ms polling limit.
 */
#include "platform/net/HttpClient.h"
#include "platform/net/HttpServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/LogStream.h"
#include "platform/net/NetService.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

class HttpLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is reached through one shared instance, so the setting would outlast this test;
    // TearDown restores it, and GoogleTest runs TearDown even when the assertion below fails.
    LogStream::Instance().SetConsoleOutput(false);
    // respond_ is read anew for each request, so a test can replace it while the server is already
    // listening. The request is copied before respond_ runs and is therefore recorded even when
    // respond_ throws.
    server_.SetHandler([this](const HttpServerRequest& request) {
      lastRequest_ = request;
      return respond_(request);
    });
    // With no port given the server takes a free one, so Url has to ask for it. A failure here
    // makes GoogleTest skip the test body.
    ASSERT_TRUE(server_.Listen());
  }
  void TearDown() override { LogStream::Instance().SetConsoleOutput(true); }

  std::string Url(const std::string& target) const { return "http://127.0.0.1:" + std::to_string(server_.Port()) + target; }

  // Runs one GET to its end and returns its answer (none if it never came).
  std::optional<HttpResponse> Fetch(HttpClient& client, const std::string& url, std::optional<milliseconds> timeout = {}) {
    std::optional<HttpResponse> answer;
    client.Get(
        url, [&](HttpResponse r) { answer = std::move(r); }, timeout);
    EXPECT_FALSE(answer.has_value());  // never from inside Get
    net_.PollUntil([&] { return answer.has_value(); }, milliseconds(5000));
    return answer;
  }

  // Declared before the server and the clients that hold on to it, so it is constructed first and
  // destroyed last.
  NetService net_;
  HttpServer server_{net_};
  HttpClient client_{net_};
  std::optional<HttpServerRequest> lastRequest_;
  std::function<HttpServerResponse(const HttpServerRequest&)> respond_ = [](const HttpServerRequest&) {
    return HttpServerResponse{200, "application/json", R"({"state":1})", {}, HttpServerFault::None};
  };
};

TEST_F(HttpLoopbackTest, GetRoundTripCarriesPathQueryAndAnswer) {
  const auto answer = Fetch(client_, Url("/svrinfo?accountName=a%20b&id=7"));
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->Ok()) << answer->error;
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, R"({"state":1})");
  EXPECT_EQ(answer->Header("content-type"), "application/json");

  ASSERT_TRUE(lastRequest_);
  EXPECT_EQ(lastRequest_->method, "GET");
  // The escape %20 must arrive as sent: neither side decodes the target, and path and query are
  // split at the '?' alone.
  EXPECT_EQ(lastRequest_->target, "/svrinfo?accountName=a%20b&id=7");
  EXPECT_EQ(lastRequest_->path, "/svrinfo");
  EXPECT_EQ(lastRequest_->query, "accountName=a%20b&id=7");
  EXPECT_EQ(lastRequest_->Header("Host"), "127.0.0.1:" + std::to_string(server_.Port()));
  EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(HttpLoopbackTest, PostSendsTheFormBody) {
  // Echoes the body and the Content-Type it received, so the client's answer shows what went over
  // the wire in both directions.
  respond_ = [](const HttpServerRequest& r) {
    return HttpServerResponse{201, "text/plain", "got " + r.body, {{"X-Echo", r.Header("Content-Type")}}, HttpServerFault::None};
  };
  std::optional<HttpResponse> answer;
  client_.Post(Url("/log"), "a=1&b=%26", [&](HttpResponse r) { answer = std::move(r); });
  ASSERT_TRUE(net_.PollUntil([&] { return answer.has_value(); }, milliseconds(5000)));
  EXPECT_TRUE(answer->Ok()) << answer->error;
  EXPECT_EQ(answer->status, 201);
  EXPECT_EQ(answer->body, "got a=1&b=%26");
  EXPECT_EQ(answer->Header("X-Echo"), "application/x-www-form-urlencoded");
  EXPECT_EQ(lastRequest_->method, "POST");
}

TEST_F(HttpLoopbackTest, ErrorStatusesFailWithTheirStatusLineAndKeepTheBody) {
  respond_ = [](const HttpServerRequest& r) {
    // The exception leaves the handler inside the server, which must turn it into a 500 answer
    // instead of letting it escape through the poll.
    if (r.path == "/throw") throw std::runtime_error("handler broke");
    return HttpServerResponse{404, "text/plain", "no such page", {}, HttpServerFault::None};
  };
  const auto missing = Fetch(client_, Url("/missing"));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->error, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(missing->body, "no such page");

  const auto broken = Fetch(client_, Url("/throw"));
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->error, "HTTP/1.1 500 Internal Server Error");

  HttpServer bare(net_);  // no handler at all
  ASSERT_TRUE(bare.Listen());
  const auto none = Fetch(client_, "http://127.0.0.1:" + std::to_string(bare.Port()) + "/");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->status, 404);
}

TEST_F(HttpLoopbackTest, StalledServerTimesOutAndDroppedConnectionFails) {
  respond_ = [](const HttpServerRequest& r) {
    HttpServerResponse response;
    response.fault = r.path == "/stall" ? HttpServerFault::Stall : HttpServerFault::Drop;
    return response;
  };
  // The explicit 200 ms matters: the client's default of 10000 ms is longer than the 5000 ms Fetch
  // polls for, so no answer would arrive in time.
  const auto stalled = Fetch(client_, Url("/stall"), milliseconds(200));
  ASSERT_TRUE(stalled);
  EXPECT_EQ(stalled->error, "Request timeout");
  EXPECT_EQ(stalled->status, 0);

  const auto dropped = Fetch(client_, Url("/drop"));
  ASSERT_TRUE(dropped);
  EXPECT_FALSE(dropped->Ok());
  EXPECT_EQ(dropped->status, 0);
  // One stalled and one dropped request make 2; a client that silently repeated the dropped one
  // would raise the count.
  EXPECT_EQ(server_.RequestCount(), 2u);
}

TEST_F(HttpLoopbackTest, BadAddressesAndClosedPortsFailCleanly) {
  // Listening and stopping again yields a port number that was free a moment ago and now has no
  // listener, so connecting to it must fail.
  HttpServer gone(net_);
  ASSERT_TRUE(gone.Listen());
  const std::string closedPort = "http://127.0.0.1:" + std::to_string(gone.Port()) + "/";
  gone.Stop();
  // Port 70000 is above the 16-bit maximum of 65535. The address with a line break must be refused
  // as a whole, since its second line would otherwise read as a header field of the request.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Malformed URL"},
      {"127.0.0.1/svrinfo", "Malformed URL"},
      {"http://127.0.0.1:70000/", "Malformed URL"},
      {"http://127.0.0.1/a\r\nX-Evil: 1", "Malformed URL"},
      {"ws://127.0.0.1/", "Not an HTTP address"},
      {closedPort, ""},
  };
  for (const auto& [url, expected] : cases) {
    SCOPED_TRACE(url);
    // Fetch also checks that nothing arrives from inside Get, so even an address rejected at once
    // has to report through a later poll.
    const auto answer = Fetch(client_, url);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Ok());
    EXPECT_NE(answer->error.find(expected), std::string::npos) << answer->error;
  }
}

TEST_F(HttpLoopbackTest, OversizedAnswerFails) {
  respond_ = [](const HttpServerRequest&) {
    return HttpServerResponse{200, "application/octet-stream", std::string(2000, 'x'), {}, HttpServerFault::None};
  };
  HttpClientOptions options;
  // The answer of 2000 bytes is twice this limit. Only this client is restricted; the fixture's
  // client_ keeps the default.
  options.maxBodySize = 1000;
  HttpClient small(net_, options);
  const auto answer = Fetch(small, Url("/big"));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, "Answer larger than 1000 bytes");
}

TEST_F(HttpLoopbackTest, CancelledAndDestroyedRequestsNeverCallBack) {
  respond_ = [](const HttpServerRequest&) {
    HttpServerResponse response;
    response.fault = HttpServerFault::Stall;
    return response;
  };
  int calls = 0;
  const auto id = client_.Get(Url("/a"), [&](HttpResponse) { ++calls; });
  EXPECT_EQ(client_.PendingCount(), 1u);
  // Cancelled before the service was polled, so /a never gets as far as the handler, and the
  // request counted further down is /b.
  client_.Cancel(id);
  client_.Cancel(id + 100);  // unknown: ignored
  EXPECT_EQ(client_.PendingCount(), 0u);

  auto owned = std::make_unique<HttpClient>(net_);
  owned->Get(
      Url("/b"), [&](HttpResponse) { ++calls; }, milliseconds(50));
  // Waits until the server has the request, so that the client is destroyed with an exchange
  // really under way.
  ASSERT_TRUE(net_.PollUntil([&] { return server_.RequestCount() == 1; }, milliseconds(5000)));
  owned.reset();
  // Outlast the destroyed request's time-out: still nothing.
  std::optional<HttpResponse> probe;
  // The probe starts after /b and runs for 150 ms against the 50 ms of /b, so when it times out
  // the deadline of /b has passed and a leftover timer would have raised calls.
  client_.Get(
      Url("/c"), [&](HttpResponse r) { probe = std::move(r); }, milliseconds(150));
  ASSERT_TRUE(net_.PollUntil([&] { return probe.has_value(); }, milliseconds(5000)));
  EXPECT_EQ(probe->error, "Request timeout");
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpLoopbackTest, DestroyingTheClientInsideACallbackIsSafe) {
  respond_ = [](const HttpServerRequest& r) {
    HttpServerResponse response;
    if (r.path == "/slow") response.fault = HttpServerFault::Stall;
    return response;
  };
  auto client = std::make_unique<HttpClient>(net_);
  int slowCalls = 0;
  bool fastDone = false;
  // Started first and never answered, so it is still pending when the callback of /fast destroys
  // the client.
  client->Get(Url("/slow"), [&](HttpResponse) { ++slowCalls; });
  client->Get(Url("/fast"), [&](HttpResponse r) {
    // Stored before the reset, which destroys the client while its own callback is still running.
    fastDone = r.Ok();
    client.reset();
  });
  ASSERT_TRUE(net_.PollUntil([&] { return client == nullptr; }, milliseconds(5000)));
  EXPECT_TRUE(fastDone);
  // Keeps the service running a little longer, so that a handler left over from the destroyed
  // client would get its chance to run and be noticed.
  for (int i = 0; i < 10; ++i) net_.Wait(milliseconds(2));
  EXPECT_EQ(slowCalls, 0);
}

}  // namespace
}  // namespace platform
