/*
 * Checks the choice of play mode, the URLs and built-in answers given to a package, and a full web
 * start against a local asset host. The built-in names are shared by the whole process, so the
 * tests that query them reset StreamingAssetsHelper before and after. In the web test, frames are
 * stepped until an operation is done, and only then is its status read.
 */
#include "core/AssetPackageHelper.h"

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "core/StreamingAssetsHelper.h"
#include "core/testing/FrameSteps.h"
#include "devserver/AssetHost.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/engine/Application.h"
#include "platform/net/NetService.h"

namespace core {
namespace {

using platform::EPlayMode;

TEST(AssetPackageHelperTest, EveryModeButOfflineStartsAsWeb) {
  EXPECT_EQ(AssetPackageHelper::GetPlayMode(EPlayMode::OfflinePlayMode), EPlayMode::OfflinePlayMode);
  EXPECT_EQ(AssetPackageHelper::GetPlayMode(EPlayMode::HostPlayMode), EPlayMode::WebPlayMode);
  EXPECT_EQ(AssetPackageHelper::GetPlayMode(EPlayMode::WebPlayMode), EPlayMode::WebPlayMode);
  EXPECT_EQ(AssetPackageHelper::GetPlayMode(EPlayMode::EditorSimulateMode), EPlayMode::WebPlayMode);

  // Two different hosts show which one each URL takes; InitPackage itself passes the same host for
  // both.
  RemoteServices remote("main", "http://h/StreamingAssets", "http://f/StreamingAssets");
  EXPECT_EQ(remote.GetRemoteMainURL("a.bytes"), "http://h/StreamingAssets/main/a.bytes");
  EXPECT_EQ(remote.GetRemoteFallbackURL("a.bytes"), "http://f/StreamingAssets/main/a.bytes");
  DefaultDeliveryQueryServices delivery;
  EXPECT_FALSE(delivery.QueryDeliveryFiles("main", "a.bytes"));
  EXPECT_THROW(delivery.GetDeliveryFileInfo("main", "a.bytes"), NotImplementedException);
}

TEST(AssetPackageHelperTest, BuiltInFilesAreThoseOfTheBuiltInManifestWhateverThePackage) {
  // Built-in names are read only while the application is playing, so the player must exist before
  // the first query.
  platform::TestPlayer player;
  StreamingAssetsHelper::Reset();
  EXPECT_FALSE(StreamingAssetsHelper::FileExists("main", "a.bytes"));  // no manifest asset: none
  // The query above used up the single read. Without this reset the manifest registered next would
  // not be looked at, and "a.bytes" would stay unknown.
  StreamingAssetsHelper::Reset();
  platform::AssetManager::Current().RegisterText("BuildinFileManifest", R"({"BuildinFiles":["a.bytes","b.bytes"]})");
  EXPECT_TRUE(StreamingAssetsHelper::FileExists("main", "a.bytes"));
  EXPECT_TRUE(StreamingAssetsHelper::FileExists("other", "b.bytes"));
  EXPECT_FALSE(StreamingAssetsHelper::FileExists("main", "c.bytes"));
  GameQueryServicesHost query;
  EXPECT_TRUE(query.QueryStreamingAssets("x", "a.bytes"));
  StreamingAssetsHelper::Reset();
}

// Web mode: the package starts from the asset host and fetches files on demand,
// each checked against the manifest.
TEST(AssetPackageHelperTest, AWebPackageStartsFromTheAssetHostAndChecksWhatItFetches) {
  platform::TestPlayer player;
  StreamingAssetsHelper::Reset();
  const std::string root = player.DataPath() + "/host";
  // The version published here is the one the started package must report further down.
  devserver::AssetHost::PublishPackage(root, "main", "2024-06-01-2",
                                       {{"data_data", "data.bytes", "bundle"}, {"ui", "ui.bytes", "ui"}});
  devserver::AssetHost host(platform::NetService::Default(), root);
  ASSERT_TRUE(host.Listen());
  AssetPackageHelper::Init();
  EXPECT_EQ(platform::AssetPackageSystem::Current().OperationSystemMaxTimeSlice(), 30);

  // The address ends at "/StreamingAssets"; RemoteServices adds "/main/" and the file name, which
  // gives the path that is corrupted below.
  auto first = AssetPackageHelper::InitPackage("main", EPlayMode::WebPlayMode, true, host.Address() + "/StreamingAssets", "");
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return first->IsDone(); }, 0.05, 100));
  ASSERT_EQ(first->Status(), platform::EOperationStatus::Succeed) << first->Error();
  auto package = platform::AssetPackageSystem::Current().GetDefaultPackage();
  EXPECT_EQ(package->PlayMode(), EPlayMode::WebPlayMode);

  // Starting again replaces the package.
  auto second = AssetPackageHelper::InitPackage("main", EPlayMode::WebPlayMode, true, host.Address() + "/StreamingAssets", "");
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return second->IsDone(); }, 0.05, 100));
  // Asking for the default package again shows that the second start also moved the default to the
  // new package.
  auto replaced = platform::AssetPackageSystem::Current().GetDefaultPackage();
  EXPECT_NE(replaced, package);
  EXPECT_EQ(replaced->GetPackageVersion(), "2024-06-01-2");

  auto data = replaced->LoadRawFileAsync("data_data");
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return data->IsDone(); }, 0.05, 100));
  ASSERT_EQ(data->Status(), platform::EOperationStatus::Succeed) << data->Error();
  EXPECT_EQ(data->Handle()->Text(), "bundle");

  // "ui" has not been loaded yet, so its first fetch already gets the corrupted bytes.
  host.SetCorrupt("/StreamingAssets/main/ui.bytes", true);
  auto ui = replaced->LoadRawFileAsync("ui");
  ASSERT_TRUE(StepFramesUntil(
      player, [&] { return ui->IsDone(); }, 0.05, 100));
  EXPECT_EQ(ui->Status(), platform::EOperationStatus::Failed);
  EXPECT_NE(ui->Error().find("hash"), std::string::npos) << ui->Error();
  // A file that fails its check must not be registered, or a later load by name would find it.
  EXPECT_FALSE(platform::AssetManager::Current().IsRegistered("ui"));
  StreamingAssetsHelper::Reset();
}

}  // namespace
}  // namespace core
