#include "devserver/AssetHost.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devserver/LogEndpoint.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetService.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;

platform::HttpResponse HostGet(platform::NetService& net, platform::HttpClient& http, const std::string& url) {
  platform::HttpResponse out;
  bool done = false;
  http.Get(url, [&](platform::HttpResponse r) {
    out = std::move(r);
    done = true;
  });
  net.PollUntil([&] { return done; }, std::chrono::milliseconds(5000));
  return out;
}

class AssetHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = (fs::temp_directory_path() / ("asset-host-" + std::to_string(::getpid()))).string();
    fs::remove_all(root);
    manifest = AssetHost::PublishPackage(root, "main", "v1", {{"data_data", "data.bytes", "12345678"}});
    std::ofstream(fs::path(root) / "secret.txt") << "outside";
  }
  void TearDown() override { fs::remove_all(root); }

  platform::NetService& net = platform::NetService::Default();
  std::string root;
  platform::HttpClient http{net};
  platform::PackageManifest manifest;
};

TEST_F(AssetHostTest, PublishesAPackageAndServesItsFolder) {
  AssetHost served(net, root);
  ASSERT_TRUE(served.Listen());
  const std::string base = served.Address() + "/StreamingAssets/main/";
  EXPECT_EQ(HostGet(net, http, base + "main.version").body, "v1");
  EXPECT_EQ(HostGet(net, http, base + "main_v1.manifest").body, manifest.ToJson());
  EXPECT_EQ(HostGet(net, http, base + "data.bytes?t=123").body, "12345678");
  EXPECT_EQ(manifest.files[0].hash, "25d55ad283aa400af464c76d713c07ad");
  for (const char* bad : {"/StreamingAssets/main/../../secret.txt", "/StreamingAssets/%2e%2e/secret.txt",
                          "/StreamingAssets//main/data.bytes", "/StreamingAssets/main/none.bytes"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(HostGet(net, http, served.Address() + bad).status, 404);
  }
  EXPECT_EQ(served.RequestCount("/StreamingAssets/main/data.bytes"), 1);
}

TEST_F(AssetHostTest, InjectsFaultsByPath) {
  AssetHost served(net, root);
  ASSERT_TRUE(served.Listen());
  const std::string path = "/StreamingAssets/main/data.bytes";
  served.FailTimes(path, 2, 503);
  EXPECT_EQ(HostGet(net, http, served.Address() + path).status, 503);
  EXPECT_EQ(HostGet(net, http, served.Address() + path).status, 503);
  EXPECT_EQ(HostGet(net, http, served.Address() + path).body, "12345678");
  served.SetTruncate(path, true);
  EXPECT_EQ(HostGet(net, http, served.Address() + path).body, "1234");
  served.SetTruncate(path, false);
  served.SetCorrupt(path, true);
  const std::string corrupt = HostGet(net, http, served.Address() + path).body;
  EXPECT_EQ(corrupt.size(), 8u);
  EXPECT_NE(corrupt, "12345678");
  served.ClearFaults();
  served.SetStall(path, true);
  bool answered = false;
  http.Get(
      served.Address() + path, [&](platform::HttpResponse) { answered = true; }, std::chrono::milliseconds(5000));
  net.PollUntil([&] { return answered || served.RequestCount(path) == 6; }, std::chrono::milliseconds(2000));
  EXPECT_EQ(served.RequestCount(path), 6);
  net.PollUntil([&] { return answered; }, std::chrono::milliseconds(200));
  EXPECT_FALSE(answered);
}

TEST(LogEndpointTest, RecordsTheTrackPathsQueries) {
  platform::NetService& net = platform::NetService::Default();
  LogEndpoint endpoint(net);
  ASSERT_TRUE(endpoint.Listen());
  platform::HttpClient http(net);
  EXPECT_EQ(HostGet(net, http, endpoint.Address() + "/logstores/client/track?desc=x").status, 200);
  EXPECT_EQ(HostGet(net, http, endpoint.Address() + "/elsewhere?desc=y").status, 404);
  ASSERT_EQ(endpoint.Records().size(), 1u);
  EXPECT_EQ(endpoint.Records()[0].store, "client");
  EXPECT_EQ(endpoint.Records()[0].Field("desc"), "x");
}

// A client that runs for hours asks the host for its packages again and again: the record of the
// requests keeps the newest paths, and the counts read from it count those.
TEST_F(AssetHostTest, KeepsThePathsOfItsLastRequests) {
  AssetHost served(net, root);
  ASSERT_TRUE(served.Listen());
  const std::string path = "/StreamingAssets/main/main.version";
  const std::size_t sent = AssetHost::kKeptRequests + 40;
  for (std::size_t i = 0; i < sent; ++i) ASSERT_EQ(HostGet(net, http, served.Address() + path).status, 200);
  ASSERT_EQ(HostGet(net, http, served.Address() + "/StreamingAssets/main/data.bytes").status, 200);
  const std::vector<std::string> kept = served.Requests();
  ASSERT_EQ(kept.size(), AssetHost::kKeptRequests);
  EXPECT_EQ(kept.back(), "/StreamingAssets/main/data.bytes");
  EXPECT_EQ(served.RequestCount(path), static_cast<int>(AssetHost::kKeptRequests) - 1);
  EXPECT_EQ(served.RequestCount("/StreamingAssets/main/data.bytes"), 1);
}

// A client that errs for hours sends the endpoint records without end: it keeps the newest.
TEST(LogEndpointTest, KeepsTheLastRecordsAndCountsTheDropped) {
  platform::NetService& net = platform::NetService::Default();
  LogEndpoint endpoint(net);
  ASSERT_TRUE(endpoint.Listen());
  platform::HttpClient http(net);
  const std::size_t sent = LogEndpoint::kKeptRecords + 40;
  for (std::size_t i = 0; i < sent; ++i)
    ASSERT_EQ(HostGet(net, http, endpoint.Address() + "/logstores/client/track?desc=" + std::to_string(i)).status, 200);
  ASSERT_EQ(endpoint.Records().size(), LogEndpoint::kKeptRecords);
  EXPECT_EQ(endpoint.Dropped(), 40u);
  EXPECT_EQ(endpoint.Records().front().Field("desc"), "40");
  EXPECT_EQ(endpoint.Records().back().Field("desc"), std::to_string(sent - 1));
}

}  // namespace
}  // namespace devserver
