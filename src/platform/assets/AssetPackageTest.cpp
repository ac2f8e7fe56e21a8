/*
 * Runs asset packages against real folders written below the test player's data path. The usual
 * path is to write the files a play mode needs, create a package through the system, start an
 * operation and step the player until it finishes. Status, error and handle are read only after
 * that, because asynchronous operations advance in the frame loop alone. Files on disk are also
 * changed after their manifest entry was made, to see mismatches refused.
 */
#include "platform/assets/AssetPackage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/testing/TestPlayer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Opening the stream truncates a file that exists, so a second call replaces its content. Binary
// mode keeps the bytes as given, which the size and hash in the manifest depend on, and the
// temporary stream closes at the end of the statement, so the file is complete before anything
// reads it.
void PkgWriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A built-in package folder "<root>/main" with the given files (address = file name).
PackageManifest PkgWriteFolder(const fs::path& root, const std::string& version,
                               const std::vector<std::pair<std::string, std::string>>& files) {
  PackageManifest m;
  m.packageName = "main";
  m.packageVersion = version;
  for (const auto& [name, bytes] : files) {
    PkgWriteFile(root / "main" / name, bytes);
    // Size and hash come from the bytes in memory, not from the file, so a test can overwrite the
    // file later and leave the entry stale.
    m.files.push_back(PackageManifest::Describe(name, name, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
  }
  // For version "v1" this writes "main/main_v1.manifest"; the version file below is what leads an
  // initialisation to that name.
  PkgWriteFile(root / "main" / PackageManifest::ManifestFileName("main", version), m.ToJson());
  // The version file ends in a newline on purpose: the tests expect the version without it, so the
  // reader has to drop it.
  PkgWriteFile(root / "main" / "main.version", version + "\n");
  return m;
}

// Gives up quietly after the given number of frames, by default 20 steps of 0.02 s, so a stuck
// operation ends the loop without failing the test. Callers must therefore check the status
// themselves.
template <class Op>
void PkgStepUntilDone(TestPlayer& player, const std::shared_ptr<Op>& op, int frames = 20) {
  for (int i = 0; i < frames && !op->IsFinished(); ++i) player.Step(0.02);
}

TEST(AssetPackageTest, OfflinePackageLoadsCheckedRawFilesWithCountedHandles) {
  TestPlayer player;
  const fs::path root = fs::path(player.DataPath()) / "StreamingAssets";
  PkgWriteFolder(root, "2024-06-01-3", {{"data_data", "bundle bytes"}, {"notes.txt", "hello"}});
  auto& system = AssetPackageSystem::Current();
  system.Initialize();
  auto package = system.CreatePackage("main");
  ASSERT_NE(package, nullptr);
  EXPECT_EQ(system.CreatePackage("main"), nullptr);  // one package per name
  system.SetDefaultPackage(package);

  auto init = package->InitializeAsync(OfflinePlayModeParameters{root.string()});
  EXPECT_FALSE(init->IsDone());  // stepped by the frame loop only
  PkgStepUntilDone(player, init);
  ASSERT_EQ(init->Status(), EOperationStatus::Succeed) << init->Error();
  EXPECT_EQ(init->PackageVersion(), "2024-06-01-3");
  EXPECT_EQ(system.GetDefaultPackage()->GetPackageVersion(), "2024-06-01-3");
  EXPECT_TRUE(package->CheckLocationValid("notes.txt"));

  auto load = package->LoadRawFileAsync("data_data");
  PkgStepUntilDone(player, load);
  ASSERT_EQ(load->Status(), EOperationStatus::Succeed) << load->Error();
  const auto bytes = load->Handle()->Bytes();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "bundle bytes");
  // The one open handle counts as one load of the address. Releasing it leaves the file loaded but
  // unused, which is why the unload below frees exactly one.
  EXPECT_EQ(AssetManager::Current().LoadCount("data_data"), 1);
  load->Handle()->Release();
  EXPECT_EQ(package->UnloadUnusedAssets(), 1);

  // No frame is stepped between this call and the check: the synchronous load must come back
  // already finished, for success and for the unknown address alike.
  auto now = package->LoadRawFileSync("notes.txt");
  ASSERT_EQ(now->Status(), EOperationStatus::Succeed) << now->Error();
  EXPECT_EQ(now->Handle()->Bytes().size(), 5u);
  now->Handle()->Release();
  EXPECT_EQ(package->LoadRawFileSync("nothing")->Status(), EOperationStatus::Failed);

  auto missing = package->LoadRawFileAsync("nothing");
  PkgStepUntilDone(player, missing);
  EXPECT_EQ(missing->Status(), EOperationStatus::Failed);
  EXPECT_NE(missing->Error().find("has no file at nothing"), std::string::npos);

  // Even with the same valid parameters and a successful first run, a second initialisation has to
  // fail.
  auto again = package->InitializeAsync(OfflinePlayModeParameters{root.string()});
  PkgStepUntilDone(player, again);
  EXPECT_EQ(again->Status(), EOperationStatus::Failed);
}

// A built-in file that differs from its manifest entry is refused, never handed out.
TEST(AssetPackageTest, FilesThatDifferFromTheManifestAreRefused) {
  TestPlayer player;
  const fs::path root = fs::path(player.DataPath()) / "StreamingAssets";
  PkgWriteFolder(root, "v1", {{"same_size", "abcd"}, {"other_size", "abcd"}});
  // "abce" has the four bytes the manifest promises, so only the hash can tell it from "abcd".
  // "abcde" has five bytes and already differs in size. Together the two files cover both checks.
  PkgWriteFile(root / "main" / "same_size", "abce");
  PkgWriteFile(root / "main" / "other_size", "abcde");
  auto package = AssetPackageSystem::Current().CreatePackage("main");
  auto init = package->InitializeAsync(OfflinePlayModeParameters{root.string()});
  PkgStepUntilDone(player, init);
  ASSERT_EQ(init->Status(), EOperationStatus::Succeed);
  for (const char* address : {"same_size", "other_size"}) {
    SCOPED_TRACE(address);
    auto load = package->LoadRawFileAsync(address);
    PkgStepUntilDone(player, load);
    EXPECT_EQ(load->Status(), EOperationStatus::Failed);
    EXPECT_EQ(load->Handle(), nullptr);
  }
  // The refused bytes must not stay behind in the asset manager, where a later load by address
  // would find them.
  EXPECT_FALSE(AssetManager::Current().IsRegistered("same_size"));
}

TEST(AssetPackageTest, InitialisationFailsWithoutAReadableVersionOrManifest) {
  TestPlayer player;
  const fs::path root = fs::path(player.DataPath()) / "StreamingAssets";
  auto& system = AssetPackageSystem::Current();
  // Nothing has been written below the root yet, so there is no version file to read.
  auto none = system.CreatePackage("main");
  auto op = none->InitializeAsync(OfflinePlayModeParameters{root.string()});
  PkgStepUntilDone(player, op);
  EXPECT_EQ(op->Status(), EOperationStatus::Failed);
  EXPECT_FALSE(none->IsInitialized());
  EXPECT_EQ(none->GetPackageVersion(), "");

  // A version that names a folder outside is no version.
  PkgWriteFolder(root, "v1", {{"a", "1"}});
  // Only the version text is replaced; the manifest of "v1" stays in place. The check on the error
  // text below shows that the version itself was refused and not just a manifest that could not be
  // found.
  PkgWriteFile(root / "main" / "main.version", "../v1");
  // The name must be freed first, as CreatePackage returns null while a package called "main"
  // exists.
  system.DestroyPackage("main");
  auto bad = system.CreatePackage("main");
  op = bad->InitializeAsync(OfflinePlayModeParameters{root.string()});
  PkgStepUntilDone(player, op);
  EXPECT_EQ(op->Status(), EOperationStatus::Failed);
  EXPECT_NE(op->Error().find("unreadable version"), std::string::npos) << op->Error();
}

TEST(AssetPackageTest, ADestroyedPackageFailsItsOperationsAndIsNoDefault) {
  TestPlayer player;
  const fs::path root = fs::path(player.DataPath()) / "StreamingAssets";
  PkgWriteFolder(root, "v1", {{"a", "1"}});
  auto& system = AssetPackageSystem::Current();
  auto package = system.CreatePackage("main");
  system.SetDefaultPackage(package);
  auto init = package->InitializeAsync(OfflinePlayModeParameters{root.string()});
  PkgStepUntilDone(player, init);
  // The load is queued but not yet stepped. The system's reference and the test's own are both
  // dropped before its first frame, so the operation meets a package that is already gone.
  auto load = package->LoadRawFileAsync("a");
  system.DestroyPackage("main");
  package.reset();
  // The system keeps its default as a weak pointer and also looks it up among its packages, so
  // destroying the package is enough and the default needs no reset.
  EXPECT_EQ(system.GetDefaultPackage(), nullptr);
  PkgStepUntilDone(player, load);
  EXPECT_EQ(load->Status(), EOperationStatus::Failed);
  EXPECT_EQ(load->Error(), "package destroyed");
}

TEST(AssetPackageTest, SimulatedPackageTakesTheFolderFilesAsTheyAre) {
  TestPlayer player;
  // This mode is given the package folder itself, not a root with "main" below it as in offline
  // mode. No manifest or version file is written.
  const fs::path folder = fs::path(player.DataPath()) / "dev" / "main";
  PkgWriteFile(folder / "ui_Common", "ui");
  PkgWriteFile(folder / "data_data", "data");
  auto package = AssetPackageSystem::Current().CreatePackage("main");
  auto init = package->InitializeAsync(EditorSimulateModeParameters{folder.string()});
  PkgStepUntilDone(player, init);
  ASSERT_EQ(init->Status(), EOperationStatus::Succeed) << init->Error();
  EXPECT_EQ(package->PlayMode(), EPlayMode::EditorSimulateMode);
  // With no version file in the folder, the package reports this fixed text as its version.
  EXPECT_EQ(package->GetPackageVersion(), "Simulate");
  auto load = package->LoadRawFileAsync("ui_Common");
  PkgStepUntilDone(player, load);
  ASSERT_EQ(load->Status(), EOperationStatus::Succeed) << load->Error();
  EXPECT_EQ(load->Handle()->Text(), "ui");
}

}  // namespace
}  // namespace platform
