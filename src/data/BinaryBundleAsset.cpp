// Kept apart from the bundle's readers, which the fuzz programs build without the engine.
#include "data/BinaryBundleAsset.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/RetryPace.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/tasks/Delay.h"

namespace data {

platform::Task<bool> LoadBinByAssetPackage(BinaryBundle& bundle, std::string fileName, bool parseBin, int maxTries,
                                           BundleLoadFailure failed) {
  if (bundle.IsBinLoaded()) co_return true;
  // No pace: a new request follows a failed one at once. Without a handler of its own, each kind
  // of failure is logged once.
  core::RetryPace log("[BundleFiles] " + fileName, 0.0);
  for (int attempt = 1; !bundle.IsBinLoaded(); ++attempt) {
    std::shared_ptr<platform::AssetPackage> package = platform::AssetPackageSystem::Current().GetDefaultPackage();
    std::shared_ptr<platform::RawFileOperation> load = package ? package->LoadRawFileAsync(fileName) : nullptr;
    if (!load) {
      log.Failed("can not be requested: no asset package");
      co_await platform::Yield();  // nothing to wait for: one try a frame
    } else {
      co_await platform::WaitFor(load);
      if (load->Status() == platform::EOperationStatus::Succeed && load->Handle()) {
        if (bundle.IsBinLoaded()) co_return true;  // loaded by another caller meanwhile
        const std::span<const std::uint8_t> bytes = load->Handle()->Bytes();
        std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
        load->Handle()->Release();
        bundle.LoadBin(fileName, std::move(raw), parseBin);
        break;
      }
      if (failed)
        failed(attempt, *load);
      else
        log.Failed("request failed: " + load->Error());
    }
    if (maxTries > 0 && attempt >= maxTries) break;
  }
  co_return bundle.IsBinLoaded();
}

}  // namespace data
