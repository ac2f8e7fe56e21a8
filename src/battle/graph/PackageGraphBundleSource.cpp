#include "battle/graph/PackageGraphBundleSource.h"

#include <string>

#include "core/Log.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetPackageSystem.h"

namespace battle {

std::shared_ptr<platform::AssetPackage> PackageGraphBundleSource::Package() const {
  return package_ ? package_ : platform::AssetPackageSystem::Current().GetDefaultPackage();
}

bool PackageGraphBundleSource::HasAsset(std::string_view assetName) {
  auto package = Package();
  return package && package->CheckLocationValid(assetName);
}

std::optional<std::vector<std::uint8_t>> PackageGraphBundleSource::LoadAsset(std::string_view assetName) {
  auto package = Package();
  if (!package) {
    core::Log::Error("[FSMBundleHelper] no asset package for " + std::string(assetName));
    return std::nullopt;
  }
  auto load = package->LoadRawFileSync(std::string(assetName));
  if (load->Status() != platform::EOperationStatus::Succeed || !load->Handle()) {
    core::Log::Error("[FSMBundleHelper] cannot load " + std::string(assetName) + ": " + load->Error());
    return std::nullopt;
  }
  const auto bytes = load->Handle()->Bytes();
  std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
  // The bundle keeps its own copy: the loaded file may be unloaded from here on.
  load->Handle()->Release();
  return copy;
}

}  // namespace battle
