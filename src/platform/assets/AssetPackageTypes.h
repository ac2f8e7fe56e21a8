// The play modes of an asset package and the services and parameters that a
// package is initialised with: where its built-in files are, which files ship
// inside the application, which are delivered by other means, and where remote
// files are fetched from.
//
//   platform::HostPlayModeParameters p;
//   p.buildinRootDirectory = platform::Application::StreamingAssetsPath();
//   p.buildinQueryServices = std::make_shared<MyBuiltInFiles>();
//   p.remoteServices = std::make_shared<MyRemote>("main", host, host);
//   auto op = package.InitializeAsync(p);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Integer values as the asset-bundle manager numbers them.
enum class EPlayMode : int {
  EditorSimulateMode = 0,  // a package simulated from the developer's asset folder
  OfflinePlayMode = 1,     // everything from the built-in folder
  HostPlayMode = 2,        // built-in files, a download cache, updates from the asset host
  WebPlayMode = 3,         // everything fetched from the asset host on demand
};

const char* PlayModeName(EPlayMode mode);

// Which package files ship inside the application.
class IBuildinQueryServices {
 public:
  virtual ~IBuildinQueryServices() = default;
  virtual bool QueryStreamingAssets(std::string_view packageName, std::string_view fileName) = 0;
};

// Files delivered by other means than the asset host (none in this client).
class IDeliveryQueryServices {
 public:
  virtual ~IDeliveryQueryServices() = default;
  virtual bool QueryDeliveryFiles(std::string_view packageName, std::string_view fileName) = 0;
  // Asked only after QueryDeliveryFiles answered true.
  virtual std::string GetDeliveryFileInfo(std::string_view packageName, std::string_view fileName) = 0;
};

// Where a remote file is fetched from ("http://host/StreamingAssets/main/<file>").
class IRemoteServices {
 public:
  virtual ~IRemoteServices() = default;
  virtual std::string GetRemoteMainURL(std::string_view fileName) = 0;
  virtual std::string GetRemoteFallbackURL(std::string_view fileName) = 0;
};

struct EditorSimulateModeParameters {
  // The folder the package is simulated from; its files are the package's files,
  // addressed by their path below the folder.
  std::string simulateManifestFolder;
};

struct OfflinePlayModeParameters {
  std::string buildinRootDirectory;  // holds "<package>/<package>.version" and the rest
};

struct HostPlayModeParameters {
  std::string buildinRootDirectory;
  std::shared_ptr<IBuildinQueryServices> buildinQueryServices;
  std::shared_ptr<IDeliveryQueryServices> deliveryQueryServices;
  std::shared_ptr<IRemoteServices> remoteServices;
};

struct WebPlayModeParameters {
  // An http:// address here: the built-in files are served beside the remote ones.
  std::string buildinRootDirectory;
  std::shared_ptr<IBuildinQueryServices> buildinQueryServices;
  std::shared_ptr<IRemoteServices> remoteServices;
};

using InitializeParameters =
    std::variant<EditorSimulateModeParameters, OfflinePlayModeParameters, HostPlayModeParameters, WebPlayModeParameters>;

}  // namespace platform
