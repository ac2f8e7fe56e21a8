// The graph bundles as the asset layer holds them: raw files "data_<bundle>"
// of an asset package (by default the engine's default package, looked up at
// each call, so the source serves whatever package the start-up made default).
//
// The battle loads them asynchronously: in the web play mode a file the device
// lacks is fetched from the asset host, which the synchronous load refuses.
//
//   battle::PackageGraphBundleSource assets;
//   co_await battle::FSMBundleHelper::LoadFSMs(init, tables, data::BundleFilesManager::Instance(), assets);
#pragma once

#include <memory>

#include "battle/graph/FSMBundleHelper.h"

namespace platform {
class AssetPackage;
class RawFileOperation;
}  // namespace platform

namespace battle {

class PackageGraphBundleSource final : public IGraphBundleSource {
 public:
  // Reads the default package of the running asset system.
  PackageGraphBundleSource() = default;
  explicit PackageGraphBundleSource(std::shared_ptr<platform::AssetPackage> package) : package_(std::move(package)) {}

  bool HasAsset(std::string_view assetName) override;
  // The file's bytes read from the device; a failure is logged with its reason.
  std::optional<std::vector<std::uint8_t>> LoadAsset(std::string_view assetName) override;
  // The package's asynchronous load (from the device or the asset host); a failure is logged.
  platform::Task<std::optional<std::vector<std::uint8_t>>> LoadAssetAsync(std::string assetName) override;

 private:
  std::shared_ptr<platform::AssetPackage> Package() const;
  static std::optional<std::vector<std::uint8_t>> Take(platform::RawFileOperation& load, std::string_view assetName);

  std::shared_ptr<platform::AssetPackage> package_;
};

}  // namespace battle
