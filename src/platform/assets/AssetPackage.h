// One asset package of the asset-bundle manager: initialised in a play mode
// (AssetPackageTypes.h), it knows its active manifest and version, asks the asset
// host for a newer version, fetches that version's manifest, downloads the files
// the device lacks into its download cache, and loads raw files by address.
//
//   auto& system = platform::AssetPackageSystem::Current();
//   auto package = system.CreatePackage("main");
//   co_await platform::WaitFor(package->InitializeAsync(platform::OfflinePlayModeParameters{root}));
//   auto load = package->LoadRawFileAsync("data_data");
//   co_await platform::WaitFor(load);
//   std::span<const std::uint8_t> bytes = load->Handle()->Bytes();
//
// Rules for what comes from outside: a manifest naming an unsafe file is refused
// whole (PackageManifest::Parse); every file is checked against its manifest entry
// (size and MD5) before use, and a cache file that no longer matches is fetched
// again; files are only ever read as data: nothing is made executable or run.
// The download cache is "<persistent data path>/AssetCache/<package>".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/AssetOperation.h"
#include "platform/assets/AssetPackageTypes.h"
#include "platform/assets/PackageManifest.h"

namespace platform {

namespace detail_AssetPackage {
struct Access;
}

class AssetPackage : public std::enable_shared_from_this<AssetPackage> {
 public:
  AssetPackage(AssetPackageSystem& system, std::string name);
  ~AssetPackage();
  AssetPackage(const AssetPackage&) = delete;
  AssetPackage& operator=(const AssetPackage&) = delete;

  const std::string& PackageName() const { return name_; }
  EPlayMode PlayMode() const { return playMode_; }
  // The last initialisation succeeded.
  bool IsInitialized() const { return initialized_; }

  // Starts the initialisation in the mode of the parameters' type. A package
  // initialises once: a second call fails at once ("already initialised").
  std::shared_ptr<InitializationOperation> InitializeAsync(InitializeParameters parameters);

  // The version of the active manifest; "" before initialisation.
  std::string GetPackageVersion() const;
  const PackageManifest* ActiveManifest() const { return manifest_ ? &*manifest_ : nullptr; }
  bool CheckLocationValid(std::string_view address) const;

  // The asset host's current version text of the package ("<package>.version"
  // at the remote address); with `appendTimeTicks` the address carries a
  // time parameter so that no cache answers. Host and web modes only.
  std::shared_ptr<RequestPackageVersionOperation> RequestPackageVersionAsync(bool appendTimeTicks = true,
                                                                             int timeoutSeconds = 60);
  // Fetches the manifest of `packageVersion` from the asset host and makes it the
  // active one; with `autoSaveVersion` it is stored in the download cache, so the
  // next start in host mode begins from it. Host and web modes only.
  std::shared_ptr<UpdatePackageManifestOperation> UpdatePackageManifestAsync(std::string packageVersion,
                                                                             bool autoSaveVersion = true,
                                                                             int timeoutSeconds = 60);
  // A downloader for every file of the active manifest that the device lacks.
  std::shared_ptr<ResourceDownloaderOperation> CreateResourceDownloader(int downloadingMaxNumber, int failedTryAgain,
                                                                        int timeoutSeconds = 60);
  std::shared_ptr<RawFileOperation> LoadRawFileAsync(std::string address);
  // The same load finished at once from the device (built-in files, and the
  // download cache in host mode): a file that would have to be fetched fails
  // ("not on the device") instead of waiting for the network.
  std::shared_ptr<RawFileOperation> LoadRawFileSync(std::string address);

  // Loaded files with no handle left are freed (AssetManager::UnloadUnusedAssets).
  int UnloadUnusedAssets();

  std::string CacheFolder() const;

 private:
  friend struct detail_AssetPackage::Access;

  AssetPackageSystem& system_;
  std::string name_;
  EPlayMode playMode_ = EPlayMode::OfflinePlayMode;
  bool initStarted_ = false;
  bool initialized_ = false;
  InitializeParameters parameters_;
  std::optional<PackageManifest> manifest_;
};

}  // namespace platform
