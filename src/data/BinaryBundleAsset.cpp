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
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"

namespace data {

platform::Task<> LoadBinByAssetPackage(BinaryBundle& bundle, std::string fileName, bool parseBin) {
  if (bundle.IsBinLoaded()) co_return;
  double lastStart = -BundleRetryPaceSeconds;
  while (!bundle.IsBinLoaded()) {
    const double wait = lastStart + BundleRetryPaceSeconds - platform::Time::UnscaledTimeAsDouble();
    if (wait > 0) co_await platform::DelayUnscaled(wait);
    lastStart = platform::Time::UnscaledTimeAsDouble();
    std::shared_ptr<platform::AssetPackage> package = platform::AssetPackageSystem::Current().GetDefaultPackage();
    std::shared_ptr<platform::RawFileOperation> load = package ? package->LoadRawFileAsync(fileName) : nullptr;
    if (!load) {
      core::Log::Warn("[BundleFiles] " + fileName + " can not be requested: no asset package; asking again");
      continue;
    }
    co_await platform::WaitFor(load);
    if (load->Status() != platform::EOperationStatus::Succeed || !load->Handle()) {
      core::Log::Warn("[BundleFiles] " + fileName + " request failed: " + load->Error() + "; asking again");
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
