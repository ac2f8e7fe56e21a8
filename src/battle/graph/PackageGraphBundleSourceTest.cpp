// Graph bundles read from an asset package on the device: a known bundle
// loads and its graphs are found by blueprint, an unknown one is skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/graph/FSMHelper.h"
#include "battle/graph/PackageGraphBundleSource.h"
#include "battle/graph/testing/GraphDocs.h"
#include "core/testing/LogCapture.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/assets/PackageManifest.h"
#include "platform/engine/testing/TestPlayer.h"

namespace battle {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes untranslated, and the temporary stream closes at the end of the
// statement, so the file is complete when the next step reads it.
void GraphPkgWrite(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Lays out a small package on disk, initialises it in offline mode and loads bundles through a
// source that was given no package, so the lookup has to go through the default one.
TEST(PackageGraphBundleSourceTest, BundlesComeFromTheDefaultPackageOnTheDevice) {
  platform::TestPlayer player;
  testkit::GraphBundles made;
  made.Add("Common", "G", testkit::GraphDoc({testkit::ActionState("A", {})}, {}, {}, {{1, "A"}}), false);
  // The in-memory helper serves here to produce valid bundle bytes, which are then written out as
  // a package file.
  const std::vector<std::uint8_t> bundle = *made.LoadAsset("data_Common");

  const fs::path root = fs::path(player.DataPath()) / "StreamingAssets";
  platform::PackageManifest manifest;
  manifest.packageName = "main";
  manifest.packageVersion = "1";
  GraphPkgWrite(root / "main" / "data_Common", bundle);
  // The manifest entry is described from the same bytes that were written, so the two agree.
  manifest.files.push_back(platform::PackageManifest::Describe("data_Common", "data_Common", bundle));
  const std::string json = manifest.ToJson();
  GraphPkgWrite(root / "main" / platform::PackageManifest::ManifestFileName("main", "1"),
                std::vector<std::uint8_t>(json.begin(), json.end()));
  GraphPkgWrite(root / "main" / "main.version", {'1'});

  auto& system = platform::AssetPackageSystem::Current();
  system.Initialize();
  auto package = system.CreatePackage("main");
  ASSERT_NE(package, nullptr);
  system.SetDefaultPackage(package);
  auto init = package->InitializeAsync(platform::OfflinePlayModeParameters{root.string()});
  // Initialisation advances with the player's steps. The bound of 20 steps of 0.02, 0.4 seconds in
  // all, makes a stalled start fail at the assertion below instead of hanging the test.
  for (int i = 0; i < 20 && !init->IsFinished(); ++i) player.Step(0.02);
  ASSERT_EQ(init->Status(), platform::EOperationStatus::Succeed) << init->Error();

  testkit::GraphBundles empty;  // only for its bundle manager, which reads bundles
  data::BundleFilesManager& files = empty.files();
  PackageGraphBundleSource assets;
  core::LogCapture log;
  EXPECT_TRUE(FSMBundleHelper::LoadBundle("Common", files, assets));
  // Wall1 is neither written to disk nor listed in the manifest, so the load must report false
  // with a warning.
  EXPECT_FALSE(FSMBundleHelper::LoadBundle("Wall1", files, assets));
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "no graph bundle data_Wall1"));
  // One preload should leave exactly one pooled graph under the bundle/graph name.
  FSMHelper::PreloadGraphToPool("Common/G", true);
  EXPECT_EQ(FSMHelper::PoolCount("Common/G"), 1u) << "the graph is read from the loaded bundle";
  system.DestroyPackage("main");
}

}  // namespace
}  // namespace battle
