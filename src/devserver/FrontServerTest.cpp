/*
 * Runs a front server and an HTTP client on one network service inside the test process and checks
 * the answers to signed GET queries. The fixture class loads the served data and starts listening;
 * its helper signs a query, sends it and polls the shared service until the answer is in, and
 * client and server both make their progress in that poll. A last test parses broken fixture texts
 * with no server.
 */
#include "devserver/FrontServer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/net/HttpClient.h"
#include "platform/net/NetService.h"

namespace devserver {
namespace {

using std::chrono::milliseconds;

class FrontServerTest : public ::testing::Test {
 protected:
  FrontServerTest() {
    front_.KeepReceived(true);
    std::string error;
    auto fixture = FrontFixture::LoadFile("testdata/server/front.json", &error);
    EXPECT_TRUE(fixture) << error;
    // The EXPECT above records a failure without leaving the constructor, so an empty optional
    // still gets here and must not be dereferenced.
    if (fixture) front_.SetFixture(*fixture);
    EXPECT_TRUE(front_.Listen());
  }

  // A GET of path + query with the signature of the query appended.
  platform::HttpResponse Get(const std::string& path, const std::string& query, std::string key = "") {
    if (key.empty()) key = net::SessionSettings::DefaultFrontSignKey;
    std::optional<platform::HttpResponse> answer;
    // The client's limit of 500 ms is well under the poll's 3000 ms, so a server that stalls
    // yields a failed response, not a poll that runs out. The callback writes to a local by
    // reference, which is why this call waits for it.
    http_.Get(
        front_.BaseUrl() + path + "?" + query + "&sign=" + FrontServer::Sign(query, key),
        [&](platform::HttpResponse r) { answer = std::move(r); }, milliseconds(500));
    EXPECT_TRUE(net_.PollUntil([&] { return answer.has_value(); }, milliseconds(3000)));
    return answer.value_or(platform::HttpResponse{});
  }

  // Declared first: the server and the client are built on it, and members are destroyed in
  // reverse order, so it outlives both.
  platform::NetService net_;
  FrontServer front_{net_};
  platform::HttpClient http_{net_};
};

// A server not asked to keep its queries (the demo's, the storm's) answers them the same and
// keeps none.
TEST_F(FrontServerTest, QueriesAreKeptOnlyWhenAskedFor) {
  front_.KeepReceived(false);
  const platform::HttpResponse answer = Get("/svrinfo", "accountName=ann&devicePlatform=3&id=0&ts=1&ver=1.0.0");
  EXPECT_EQ(answer.status, 200);
  EXPECT_TRUE(front_.Received().empty());
}

TEST_F(FrontServerTest, ServerInfoNamesTheServerTheAccountsCharacterAndATokenAddress) {
  auto r = Get("/svrinfo", "accountName=ann&devicePlatform=3&id=0&ts=1&ver=1.0.0");
  ASSERT_TRUE(r.Ok()) << r.error;
  auto json = nlohmann::json::parse(r.body);
  EXPECT_EQ(json["id"], 1);
  EXPECT_EQ(json["state"], 1);
  EXPECT_EQ(json["playerUid"], "1001");
  EXPECT_EQ(json["addr"], "ws://127.0.0.1:9100/game?token=t-ann");

  auto other = nlohmann::json::parse(Get("/svrinfo", "accountName=nobody&devicePlatform=3&id=2&ts=1&ver=1.0.0").body);
  EXPECT_EQ(other["id"], 2);
  EXPECT_EQ(other["playerUid"], "");
}

TEST_F(FrontServerTest, ServerListHasEveryServerAndCharacter) {
  auto r = Get("/svrlist", "accountName=ann&devicePlatform=3&ts=1&ver=1.0.0");
  ASSERT_TRUE(r.Ok()) << r.error;
  auto json = nlohmann::json::parse(r.body);
  ASSERT_EQ(json["svrlist"].size(), 3u);
  EXPECT_EQ(json["svrlist"][2]["state"], 2);
  ASSERT_EQ(json["playerlist"].size(), 2u);
  EXPECT_EQ(json["playerlist"][1]["region"], 3);
}

TEST_F(FrontServerTest, BadSignaturesMissingParametersAndUnknownPathsAreRefused) {
  EXPECT_EQ(Get("/svrinfo", "accountName=ann&devicePlatform=3&id=0&ts=1&ver=1.0.0", "OtherKey").status, 403);
  EXPECT_EQ(Get("/svrinfo", "accountName=ann&devicePlatform=3&ts=1&ver=1.0.0").status, 400);
  EXPECT_EQ(Get("/svrlist", "accountName=ann&ts=1&ver=1.0.0").status, 400);
  EXPECT_EQ(Get("/other", "accountName=ann").status, 404);
  // Refused queries are kept too, in the order sent: entry 0 is the one signed with the other key,
  // entry 1 lacks only its id and so still carries a right signature.
  ASSERT_EQ(front_.Received().size(), 4u);
  EXPECT_FALSE(front_.Received()[0].signatureOk);
  EXPECT_TRUE(front_.Received()[1].signatureOk);
}

TEST_F(FrontServerTest, FaultsAnswerAsAsked) {
  const std::string q = "accountName=ann&devicePlatform=3&id=0&ts=1&ver=1.0.0";
  front_.SetFault(FrontFault::Status500);
  EXPECT_EQ(Get("/svrinfo", q).status, 500);
  front_.SetFault(FrontFault::NotJson);
  EXPECT_FALSE(nlohmann::json::accept(Get("/svrinfo", q).body));
  front_.SetFault(FrontFault::MissingKeys);
  EXPECT_EQ(Get("/svrinfo", q).body, "{}");
  front_.SetFault(FrontFault::Stall);
  auto r = Get("/svrinfo", q);
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(r.status, 0);
}

TEST(FrontFixtureTest, BrokenFixturesNameTheirPlace) {
  struct Case {
    const char* json;
    const char* place;
  } cases[] = {{R"({"servers":[{"id":1,"state":"Busy"}]})", "servers[0]"},
               {R"({"servers":[],"accounts":[{"token":"x"}]})", "accounts[0]"},
               {R"({"accounts":[]})", "front fixture"},
               {"not json", "front fixture"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(FrontFixture::Parse(c.json, &error)) << c.json;
    // A search with rfind from position 0 can match only at the start, so the error has to begin
    // with the place.
    EXPECT_EQ(error.rfind(c.place, 0), 0u) << error;
  }
}

}  // namespace
}  // namespace devserver
