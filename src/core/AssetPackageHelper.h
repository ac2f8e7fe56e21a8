// The program's layer over the asset-bundle manager: starts it, creates and
// initialises the game's asset package in a play mode with the program's own
// services (which files are built in, where remote files come from), and picks
// the play mode a boot may use.
//
//   core::AssetPackageHelper::Init();
//   auto mode = core::AssetPackageHelper::GetPlayMode(platform::EPlayMode::HostPlayMode);   // web
//   auto op = core::AssetPackageHelper::InitPackage("main", mode, true, host + "/StreamingAssets", editorDir);
//   co_await platform::WaitFor(op);
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetOperation.h"
#include "platform/assets/AssetPackageTypes.h"

namespace core {

// Remote files of a package: "<host>/<package>/<file>".
class RemoteServices final : public platform::IRemoteServices {
 public:
  RemoteServices(std::string packageName, std::string defaultHostServer, std::string fallbackHostServer)
      : _defaultHostServer(std::move(defaultHostServer)),
        _fallbackHostServer(std::move(fallbackHostServer)),
        _packageName(std::move(packageName)) {}
  std::string GetRemoteMainURL(std::string_view fileName) override;
  std::string GetRemoteFallbackURL(std::string_view fileName) override;

 private:
  std::string _defaultHostServer;
  std::string _fallbackHostServer;
  std::string _packageName;
};

// Built-in files are those the built-in file manifest lists (StreamingAssetsHelper).
class GameQueryServicesHost final : public platform::IBuildinQueryServices {
 public:
  bool QueryStreamingAssets(std::string_view packageName, std::string_view fileName) override;
};

// No file is delivered by other means.
class DefaultDeliveryQueryServices final : public platform::IDeliveryQueryServices {
 public:
  bool QueryDeliveryFiles(std::string_view, std::string_view) override { return false; }
  // Throws core::NotImplementedException (never asked, as nothing is delivered).
  std::string GetDeliveryFileInfo(std::string_view packageName, std::string_view fileName) override;
};

class AssetPackageHelper {
 public:
  // Starts the manager; its operations get 30 ms per frame.
  static void Init();
  // Replaces any package of that name by a new one (the default one with
  // `isDefault`) and starts its initialisation; null for a mode outside the four.
  // `assetHostUri` is the asset host joined with "StreamingAssets"; `assetEditorDir` is not used.
  static std::shared_ptr<platform::InitializationOperation> InitPackage(std::string_view packageName,
                                                                        platform::EPlayMode playMode, bool isDefault,
                                                                        std::string_view assetHostUri,
                                                                        std::string_view assetEditorDir);
  // Offline stays offline; every other mode becomes web.
  static platform::EPlayMode GetPlayMode(platform::EPlayMode wantPlayMode);
};

}  // namespace core
