// Kept apart from the bundle's readers, which the fuzz programs build without the engine.
#include "data/BinaryBundleAsset.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/tasks/Delay.h"

namespace data {

platform::Task<> LoadBinByAssetPackage(BinaryBundle& bundle, std::string fileName, bool parseBin) {
  if (bundle.IsBinLoaded()) co_return;
  core::RetryPace pace("[BundleFiles] " + fileName, BundleRetryPaceSeconds);
  while (!bundle.IsBinLoaded()) {
    co_await pace.Next();
    std::shared_ptr<platform::AssetPackage> package = platform::AssetPackageSystem::Current().GetDefaultPackage();
    std::shared_ptr<platform::RawFileOperation> load = package ? package->LoadRawFileAsync(fileName) : nullptr;
    if (!load) {
      pace.Failed("can not be requested: no asset package");
      continue;
    }
    co_await platform::WaitFor(load);
    if (load->Status() != platform::EOperationStatus::Succeed || !load->Handle()) {
      pace.Failed("request failed: " + load->Error());
      continue;
    }
    if (bundle.IsBinLoaded()) co_return;  // loaded by another caller meanwhile
    const std::span<const std::uint8_t> bytes = load->Handle()->Bytes();
    std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
    load->Handle()->Release();
    bundle.LoadBin(fileName, std::move(raw), parseBin);
  }
}

}  // namespace data
