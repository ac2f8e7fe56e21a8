/*
 * Runs HotResHelper end to end against an asset host started inside the test, with the
 * application's and the host's folders under the player's data path. SetUp publishes the packages,
 * starts the host and brings the default package up at v1; a test then sets faults or publishes
 * more, calls Update and checks the returned error, the host's request log, the cache folder or
 * the package version. Waits are made by stepping frames of the one player up to a limit, so a
 * task that does not finish fails the test instead of hanging it.
 */
#include "core/HotResHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/AssetPackageHelper.h"
#include "core/StreamingAssetsHelper.h"
#include "core/testing/FrameSteps.h"
#include "devserver/AssetHost.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/engine/Application.h"
#include "platform/net/NetService.h"
#include "platform/net/testing/TlsTestFiles.h"

namespace core {
namespace {

namespace fs = std::filesystem;

// Version v1 ships inside the application; the asset host offers v2, in which
// "ui" changed and "music" is new.
class HotResHelperTest : public ::testing::Test {
 protected:
  explicit HotResHelperTest(bool tls = false) : tls_(tls) {}

  // The order matters: TLS is set before the host listens, both package folders are filled before
  // the package starts, and StartPackage comes last because it builds its address from the
  // listening host. A fatal failure in here keeps the test body from running.
  void SetUp() override {
    if (tls_) {
      trust_ = std::make_unique<platform::ScopedTlsTrust>(platform::NetService::Default());
      std::string error;
      ASSERT_TRUE(host.UseTls(platform::TlsTestFiles::Get().server, &error)) << error;
    }
    StreamingAssetsHelper::Reset();
    platform::Application::Settings().streamingAssetsPath = appRoot + "/StreamingAssets";
    const std::vector<devserver::HostedFile> v1 = {
        {"data_data", "data_data_v1.bytes", "bundle v1"}, {"ui", "ui_v1.bytes", "ui v1"}, {"font", "font.bytes", "font"}};
    devserver::AssetHost::PublishPackage(appRoot, "main", "v1", v1);
    platform::AssetManager::Current().RegisterText("BuildinFileManifest",
                                                   R"({"BuildinFiles":["data_data_v1.bytes","ui_v1.bytes","font.bytes"]})");
    devserver::AssetHost::PublishPackage(hostRoot, "main", "v1", v1);
    // data_data and font repeat v1's file names and contents, which is what lets an update to v2
    // leave them out and fetch two files of four.
    devserver::AssetHost::PublishPackage(hostRoot, "main", "v2",
                                         {{"data_data", "data_data_v1.bytes", "bundle v1"},
                                          {"ui", "ui_v2.bytes", "ui v2, larger"},
                                          {"font", "font.bytes", "font"},
                                          {"music", "music.bytes", "music v2"}});
    ASSERT_TRUE(host.Listen());
    AssetPackageHelper::Init();
    StartPackage("v1");
  }
  void TearDown() override { StreamingAssetsHelper::Reset(); }

  // Initialises main and steps frames until that ends, 50 steps of 0.05 s at most. Called again
  // after an update, it shows which version a new start begins from.
  void StartPackage(const std::string& expectedVersion) {
    auto init =
        AssetPackageHelper::InitPackage("main", platform::EPlayMode::HostPlayMode, true, host.Address() + "/StreamingAssets", "");
    ASSERT_NE(init, nullptr);
    ASSERT_TRUE(StepFramesUntil(
        player, [&] { return init->IsDone(); }, 0.05, 50));
    ASSERT_EQ(init->Status(), platform::EOperationStatus::Succeed) << init->Error();
    ASSERT_EQ(init->PackageVersion(), expectedVersion);
  }

  // Runs one update to its end, within 400 frames of 0.05 s (20 s), and returns its error text, or
  // none on success. It uses EXPECT because ASSERT cannot stand in a function that returns a
  // value. progress is not emptied between calls, so a second update would add its pairs after the
  // first's.
  std::optional<std::string> Update(const std::string& version) {
    auto task = HotResHelper::StartUpdate(
        version, [this](int total, int current, std::int64_t, std::int64_t) { progress.emplace_back(total, current); });
    EXPECT_TRUE(StepFramesUntil(
        player, [&] { return task.IsCompleted(); }, 0.05, 400));
    return task.Result();
  }

  // Leaves version and manifest requests out of the host's log, keeping its order and repeats, so
  // a retried file appears once for each try.
  std::vector<std::string> FileRequests() const {
    std::vector<std::string> files;
    for (const std::string& p : host.Requests()) {
      if (!p.ends_with(".version") && !p.ends_with(".manifest")) files.push_back(p);
    }
    return files;
  }

  std::string PackageVersion() const { return platform::AssetPackageSystem::Current().GetDefaultPackage()->GetPackageVersion(); }
  fs::path CacheFile(const std::string& name) const {
    return fs::path(platform::AssetPackageSystem::Current().GetDefaultPackage()->CacheFolder()) / name;
  }

  const bool tls_;
  std::unique_ptr<platform::ScopedTlsTrust> trust_;
  // Members are built in the order written: the two roots need player's data path, and host needs
  // hostRoot. Destruction runs the other way, so host goes before player and trust_.
  platform::TestPlayer player;
  std::string appRoot = player.DataPath() + "/app";
  std::string hostRoot = player.DataPath() + "/host";
  devserver::AssetHost host{platform::NetService::Default(), hostRoot};
  std::vector<std::pair<int, int>> progress;
};

TEST_F(HotResHelperTest, FetchesOnlyTheChangedFilesAndStartsFromThemNextTime) {
  auto version = HotResHelper::ReqWebVersion();
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return version.IsCompleted(); }, 0.05, 100));
  ASSERT_EQ(version.Result(), std::optional<std::string>("v2"));
  EXPECT_TRUE(HotResHelper::CheckVersionToUpdate(version.Result()));
  EXPECT_FALSE(HotResHelper::CheckVersionToUpdate(std::string("v1")));
  EXPECT_FALSE(HotResHelper::CheckVersionToUpdate(std::string("")));
  EXPECT_FALSE(HotResHelper::CheckVersionToUpdate(std::nullopt));

  EXPECT_EQ(Update("v2"), std::nullopt);
  EXPECT_EQ(FileRequests(), (std::vector<std::string>{"/StreamingAssets/main/ui_v2.bytes", "/StreamingAssets/main/music.bytes"}));
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}));
  EXPECT_EQ(PackageVersion(), "v2");
  // Downloaded files are plain data: nothing in the cache can be executed.
  for (const char* name : {"ui_v2.bytes", "music.bytes"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(CacheFile(name)));
    const fs::perms p = fs::status(CacheFile(name)).permissions();
    EXPECT_EQ(p & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec), fs::perms::none);
  }

  // The changed file now loads from the cache, an unchanged one from the built-in folder.
  auto package = platform::AssetPackageSystem::Current().GetDefaultPackage();
  auto ui = package->LoadRawFileAsync("ui");
  auto data = package->LoadRawFileAsync("data_data");
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return ui->IsDone() && data->IsDone(); }, 0.05, 50));
  ASSERT_EQ(ui->Status(), platform::EOperationStatus::Succeed) << ui->Error();
  EXPECT_EQ(ui->Handle()->Text(), "ui v2, larger");
  EXPECT_EQ(data->Handle()->Text(), "bundle v1");
  EXPECT_EQ(FileRequests().size(), 2u);

  // Nothing left to fetch for the same version; a new start begins from v2.
  host.ClearRequests();
  EXPECT_EQ(Update("v2"), std::nullopt);
  EXPECT_TRUE(FileRequests().empty());
  StartPackage("v2");
}

// The asset host over https: the manifests and files of later updates come over
// the connections the first one opened, kept alive between requests.
class HotResHelperOverTlsTest : public HotResHelperTest {
 protected:
  HotResHelperOverTlsTest() : HotResHelperTest(true) {}
};

TEST_F(HotResHelperOverTlsTest, UpdatesOverHttpsShareTheirKeptConnections) {
  ASSERT_EQ(host.Address().rfind("https://", 0), 0u);
  devserver::AssetHost::PublishPackage(hostRoot, "main", "v3",
                                       {{"data_data", "data_data_v1.bytes", "bundle v1"},
                                        {"ui", "ui_v3.bytes", "ui v3"},
                                        {"font", "font.bytes", "font"},
                                        {"music", "music_v3.bytes", "music v3"}});
  EXPECT_EQ(Update("v2"), std::nullopt);
  EXPECT_EQ(PackageVersion(), "v2");
  // The manifest and the two files, the files fetched side by side: two connections.
  const std::size_t afterFirst = host.ConnectionCount();
  // Three requests in all also shows that the package start in SetUp asked the host for nothing,
  // and that StartUpdate, given its version, does not query main.version.
  EXPECT_EQ(host.Requests().size(), 3u);
  EXPECT_LE(afterFirst, 2u);
  EXPECT_EQ(Update("v3"), std::nullopt);
  EXPECT_EQ(PackageVersion(), "v3");
  // Two files of v2 and two of v3; data_data and font keep their names through all versions and
  // are not asked for.
  EXPECT_EQ(FileRequests().size(), 4u);
  // Three more requests, no more connections.
  EXPECT_EQ(host.Requests().size(), 6u);
  EXPECT_EQ(host.ConnectionCount(), afterFirst);
}

TEST_F(HotResHelperTest, AFailingFileIsTriedThreeTimesMore) {
  // The first try and FailedTryAgain = 3 retries make four requests, so three failures are just
  // survived. Retries count for each file: ui_v2.bytes, which succeeds at once, is asked for once.
  host.FailTimes("/StreamingAssets/main/music.bytes", 3);
  EXPECT_EQ(Update("v2"), std::nullopt);
  EXPECT_EQ(host.RequestCount("/StreamingAssets/main/music.bytes"), 4);
  EXPECT_EQ(host.RequestCount("/StreamingAssets/main/ui_v2.bytes"), 1);
}

TEST_F(HotResHelperTest, AFileThatFailsEveryTryFailsTheUpdateWithTheDownloadError) {
  host.FailTimes("/StreamingAssets/main/music.bytes", 4);
  EXPECT_EQ(Update("v2"), std::optional<std::string>("[HotResHelper] Download error  :Failed to download music.bytes : "
                                                     "HTTP/1.1 500 Internal Server Error"));
  EXPECT_EQ(host.RequestCount("/StreamingAssets/main/music.bytes"), 4);
  EXPECT_FALSE(fs::exists(CacheFile("music.bytes")));
}

// Bytes that differ from the manifest never enter the cache, however often they come.
TEST_F(HotResHelperTest, ADownloadWhoseSizeOrHashDiffersIsRefused) {
  // fault points to the host's setter for the case, as both take a path and a flag; why is a part
  // of the error that tells which check refused the bytes.
  struct Case {
    const char* name;
    void (devserver::AssetHost::*fault)(std::string, bool);
    const char* why;
  };
  const Case cases[] = {
      {"corrupt bytes", &devserver::AssetHost::SetCorrupt, "hash "},
      {"short body", &devserver::AssetHost::SetTruncate, "size 4 of music.bytes differs from the manifest's 8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The faults and log of the case before must go, or the corrupt bytes would stay on in the
    // second case and its count would be 8 instead of 4.
    host.ClearFaults();
    host.ClearRequests();
    (host.*c.fault)("/StreamingAssets/main/music.bytes", true);
    const std::optional<std::string> error = Update("v2");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->rfind("[HotResHelper] Download error  :Failed to download music.bytes : ", 0), 0u) << *error;
    EXPECT_NE(error->find(c.why), std::string::npos) << *error;
    EXPECT_EQ(host.RequestCount("/StreamingAssets/main/music.bytes"), 4);
    EXPECT_FALSE(fs::exists(CacheFile("music.bytes")));
  }
}

TEST_F(HotResHelperTest, AManifestNamingAPathOutsideThePackageIsRefusedBeforeAnyDownload) {
  const fs::path folder = fs::path(hostRoot) / "StreamingAssets" / "main";
  // The doubled escapes leave two backslashes in the JSON text, which a JSON parser reads as one:
  // sub\evil.bytes.
  for (const std::string name : {"../../evil.sh", "/etc/passwd", "sub\\\\evil.bytes", ".."}) {
    SCOPED_TRACE(name);
    host.ClearRequests();
    // The stream is a temporary that closes at the end of this statement, so the manifest is
    // complete on disk before Update asks for it. Size and hash are well formed (3 bytes, the MD5
    // of abc), leaving the file name as the reason for refusal.
    std::ofstream(folder / "main_v3.manifest") << R"({"package":"main","version":"v3","files":[{"address":"evil","file":")" +
                                                      name + R"(","size":3,"hash":"900150983cd24fb0d6963f7d28e17f72"}]})";
    const std::optional<std::string> error = Update("v3");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->rfind("[HotResHelper] UpdatePackageManifestAsync error  :manifest refused: manifest names an "
                           "unsafe file",
                           0),
              0u)
        << *error;
    EXPECT_TRUE(FileRequests().empty());
    EXPECT_EQ(PackageVersion(), "v1");
  }
}

TEST_F(HotResHelperTest, AManifestThatCannotBeFetchedStartsNoDownload) {
  EXPECT_EQ(Update("v9"), std::optional<std::string>("[HotResHelper] UpdatePackageManifestAsync error  :manifest "
                                                     "request failed: HTTP/1.1 404 Not Found"));
  // One request only: a manifest that fails is not tried again, unlike a file.
  EXPECT_EQ(host.Requests(), (std::vector<std::string>{"/StreamingAssets/main/main_v9.manifest"}));
  EXPECT_EQ(PackageVersion(), "v1");
  // A version text that could leave the folder is not even asked for.
  EXPECT_EQ(Update("../v2"), std::optional<std::string>("[HotResHelper] UpdatePackageManifestAsync error  :unreadable "
                                                        "package version \"../v2\""));
  EXPECT_EQ(host.Requests().size(), 1u);
}

TEST_F(HotResHelperTest, ASilentAssetHostMeansNoUpdate) {
  host.SetStall("/StreamingAssets/main/main.version", true);
  auto version = HotResHelper::ReqWebVersion();
  // 59 steps of 1 s stay below TimeoutSeconds = 60, so this wait is expected to run out and its
  // result is ignored; up to 5 more steps then carry the query past the limit.
  StepFramesUntil(
      player, [&] { return version.IsCompleted(); }, 1.0, 59);
  EXPECT_FALSE(version.IsCompleted());  // the 60 s have not passed yet
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return version.IsCompleted(); }, 1.0, 5));
  EXPECT_EQ(version.Result(), std::nullopt);
  EXPECT_FALSE(HotResHelper::CheckVersionToUpdate(version.Result()));
}

}  // namespace
}  // namespace core
