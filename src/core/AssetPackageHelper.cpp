/*
 * Starts the asset-bundle manager, sets up a package for a play mode and later updates it from its
 * remote host. InitPackage hands the package the service objects defined here: RemoteServices
 * builds file URLs, and GameQueryServicesHost answers from the set of built-in names kept by
 * StreamingAssetsHelper. That set is shared state, filled on the first query made during play. An
 * update runs ReqWebVersion, CheckVersionToUpdate and StartUpdate in that order, and all three
 * work on the default package, so one must have been made default before.
 */
#include "core/AssetPackageHelper.h"

#include <nlohmann/json.hpp>

#include "core/Exceptions.h"
#include "core/HotResHelper.h"
#include "core/Log.h"
#include "core/StreamingAssetsHelper.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/engine/Application.h"
#include "platform/tasks/Delay.h"

namespace core {

std::string RemoteServices::GetRemoteMainURL(std::string_view fileName) {
  return _defaultHostServer + "/" + _packageName + "/" + std::string(fileName);
}

std::string RemoteServices::GetRemoteFallbackURL(std::string_view fileName) {
  return _fallbackHostServer + "/" + _packageName + "/" + std::string(fileName);
}

bool GameQueryServicesHost::QueryStreamingAssets(std::string_view packageName, std::string_view fileName) {
  return StreamingAssetsHelper::FileExists(packageName, fileName);
}

std::string DefaultDeliveryQueryServices::GetDeliveryFileInfo(std::string_view, std::string_view) {
  throw NotImplementedException();
}

void StreamingAssetsHelper::Init() {
  // Built-in assets exist only while an engine runs; read them once one does.
  if (_isInit || !platform::Application::IsPlaying()) return;
  // Set before the manifest is read, so a missing or malformed manifest is not tried again: it
  // counts as an empty list until Reset, even if the asset is registered later.
  _isInit = true;
  auto& assets = platform::AssetManager::Current();
  if (!assets.IsRegistered("BuildinFileManifest")) return;
  auto handle = assets.LoadText("BuildinFileManifest");
  if (!handle) return;
  // With false as the last argument, bad JSON gives a discarded value instead of an exception.
  // Such a value is not an object, so it ends in the error branch below.
  const nlohmann::json root = nlohmann::json::parse(handle->Text(), nullptr, false);
  auto files = root.is_object() ? root.find("BuildinFiles") : root.end();
  if (root.is_discarded() || !root.is_object() || files == root.end() || !files->is_array()) {
    Log::Error("[StreamingAssetsHelper] BuildinFileManifest is not a list of file names");
    return;
  }
  for (const auto& name : *files) {
    // An entry that is not a string is passed over without a log line, and the others still count.
    if (name.is_string()) _cacheData.insert(name.get<std::string>());
  }
}

// The package name plays no part: a file the manifest lists is built in for every package.
bool StreamingAssetsHelper::FileExists(std::string_view, std::string_view fileName) {
  Init();
  return _cacheData.count(std::string(fileName)) != 0;
}

void StreamingAssetsHelper::Reset() {
  _isInit = false;
  _cacheData.clear();
}

void AssetPackageHelper::Init() {
  auto& system = platform::AssetPackageSystem::Current();
  system.Initialize();
  system.SetOperationSystemMaxTimeSlice(30);
}

std::shared_ptr<platform::InitializationOperation> AssetPackageHelper::InitPackage(std::string_view packageName,
                                                                                   platform::EPlayMode playMode, bool isDefault,
                                                                                   std::string_view assetHostUri,
                                                                                   std::string_view) {
  using platform::EPlayMode;
  auto& system = platform::AssetPackageSystem::Current();
  // The old package goes before the new one is created, so one name never stands for two packages.
  if (system.ContainsPackage(packageName)) system.DestroyPackage(packageName);
  auto package = system.CreatePackage(packageName);
  if (isDefault) system.SetDefaultPackage(package);
  const std::string host(assetHostUri);
  const std::string streamingAssets = platform::Application::StreamingAssetsPath();
  switch (playMode) {
    case EPlayMode::EditorSimulateMode:
      return package->InitializeAsync(platform::EditorSimulateModeParameters{streamingAssets + "/" + std::string(packageName)});
    case EPlayMode::OfflinePlayMode:
      return package->InitializeAsync(platform::OfflinePlayModeParameters{streamingAssets});
    case EPlayMode::HostPlayMode: {
      platform::HostPlayModeParameters p;
      p.buildinRootDirectory = streamingAssets;
      p.buildinQueryServices = std::make_shared<GameQueryServicesHost>();
      p.deliveryQueryServices = std::make_shared<DefaultDeliveryQueryServices>();
      // Main and fallback server are the same host here, so both URLs of a file are equal.
      p.remoteServices = std::make_shared<RemoteServices>(std::string(packageName), host, host);
      return package->InitializeAsync(std::move(p));
    }
    case EPlayMode::WebPlayMode: {
      platform::WebPlayModeParameters p;
      // In web mode even the built-in root is the remote asset host, not the local streaming
      // assets folder, and no delivery service is set.
      p.buildinRootDirectory = host;
      p.buildinQueryServices = std::make_shared<GameQueryServicesHost>();
      p.remoteServices = std::make_shared<RemoteServices>(std::string(packageName), host, host);
      return package->InitializeAsync(std::move(p));
    }
  }
  // Reached only by a value outside the four cases; the package has been created by then but not
  // initialised.
  return nullptr;
}

platform::EPlayMode AssetPackageHelper::GetPlayMode(platform::EPlayMode wantPlayMode) {
  return wantPlayMode == platform::EPlayMode::OfflinePlayMode ? platform::EPlayMode::OfflinePlayMode
                                                              : platform::EPlayMode::WebPlayMode;
}

// A missing default package and a failed request both give no version, which CheckVersionToUpdate
// takes as nothing to update.
platform::Task<std::optional<std::string>> HotResHelper::ReqWebVersion() {
  auto package = platform::AssetPackageSystem::Current().GetDefaultPackage();
  if (!package) co_return std::nullopt;
  auto op = package->RequestPackageVersionAsync(true, TimeoutSeconds);
  co_await platform::WaitFor(op);
  if (op->Status() != platform::EOperationStatus::Succeed) co_return std::nullopt;
  co_return op->PackageVersion();
}

bool HotResHelper::CheckVersionToUpdate(const std::optional<std::string>& version) {
  if (!version || version->empty()) return false;
  auto package = platform::AssetPackageSystem::Current().GetDefaultPackage();
  // Any difference counts, not just a newer version: a package at "2024-06-01-2" is also updated
  // when the host reports "2024-06-01-1".
  return package && *version != package->GetPackageVersion();
}

// No value means success; a text is the error. The arguments are taken by value because the
// coroutine still needs them after it has been suspended and the caller has moved on.
platform::Task<std::optional<std::string>> HotResHelper::StartUpdate(
    std::string newVersion, platform::ResourceDownloaderOperation::ProgressCallback OnProgress) {
  auto package = platform::AssetPackageSystem::Current().GetDefaultPackage();
  if (!package) co_return std::string("[HotResHelper] UpdatePackageManifestAsync error  :no default package");
  auto manifest = package->UpdatePackageManifestAsync(newVersion, true, TimeoutSeconds);
  co_await platform::WaitFor(manifest);
  if (manifest->Status() != platform::EOperationStatus::Succeed) {
    co_return "[HotResHelper] UpdatePackageManifestAsync error  :" + manifest->Error();
  }
  auto downloader = package->CreateResourceDownloader(DownloadingMaxNumber, FailedTryAgain, TimeoutSeconds);
  // Set before BeginDownload, so that no progress report is missed.
  downloader->OnDownloadProgressCallback = std::move(OnProgress);
  downloader->BeginDownload();
  co_await platform::WaitFor(downloader);
  if (downloader->Status() != platform::EOperationStatus::Succeed) {
    co_return "[HotResHelper] Download error  :" + downloader->Error();
  }
  co_return std::nullopt;
}

}  // namespace core
