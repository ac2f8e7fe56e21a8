/*
 * Reads raw graph bundle files from the package given at construction or, without one, from the
 * current default package. The blocking and the coroutine load both resolve the package first and
 * end in Take, which turns a finished operation into an owned byte vector, or logs the failure and
 * gives nullopt.
 */
#include "battle/graph/PackageGraphBundleSource.h"

#include <string>

#include "core/Log.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/tasks/Delay.h"

namespace battle {

// May be null when there is no default package, so callers test the result before using it.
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
  return Take(*package->LoadRawFileSync(std::string(assetName)), assetName);
}

// The name is taken by value because the coroutine frame must own it across the suspension; a view
// could dangle by the time Take logs it.
platform::Task<std::optional<std::vector<std::uint8_t>>> PackageGraphBundleSource::LoadAssetAsync(std::string assetName) {
  auto package = Package();
  if (!package) {
    core::Log::Error("[FSMBundleHelper] no asset package for " + assetName);
    co_return std::nullopt;
  }
  std::shared_ptr<platform::RawFileOperation> load = package->LoadRawFileAsync(assetName);
  co_await platform::WaitFor(load);
  co_return Take(*load, assetName);
}

std::optional<std::vector<std::uint8_t>> PackageGraphBundleSource::Take(platform::RawFileOperation& load,
                                                                        std::string_view assetName) {
  // Success alone is not enough: the handle is dereferenced below, so a null one counts as a
  // failure too.
  if (load.Status() != platform::EOperationStatus::Succeed || !load.Handle()) {
    core::Log::Error("[FSMBundleHelper] cannot load " + std::string(assetName) + ": " + load.Error());
    return std::nullopt;
  }
  const auto bytes = load.Handle()->Bytes();
  std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
  // The bundle keeps its own copy: the loaded file may be unloaded from here on.
  load.Handle()->Release();
  return copy;
}

}  // namespace battle
