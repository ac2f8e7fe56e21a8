/*
 * Fetches the map's bytes in a coroutine loop where one attempt may try two sources. The package
 * is asked only while the address is unregistered, and if it yields nothing the same attempt falls
 * through to the catalogue. An empty file counts as a failure in both places. Callers receive
 * their own copy of the bytes, independent of any asset handle.
 */
#include "minigame/gridroom/EvilGridAsset.h"

#include <exception>
#include <string>

#include "core/Log.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/tasks/Delay.h"
#include "ui/UIHelper.h"

namespace minigame {

platform::Task<std::optional<std::vector<std::uint8_t>>> EvilGridAsset::Load(platform::CancellationToken token) {
  double wait = kFirstWait;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    if (token.IsCancellationRequested()) co_return std::nullopt;
    // Not yet in the catalogue: the game's asset package has it (its load registers it there).
    if (!platform::AssetManager::Current().IsRegistered(kAddress)) {
      if (auto package = platform::AssetPackageSystem::Current().GetDefaultPackage()) {
        auto load = package->LoadRawFileAsync(kAddress);
        if (load) co_await platform::WaitFor(load);
        // Tested again because the token may have been cancelled while the load was suspended.
        if (token.IsCancellationRequested()) co_return std::nullopt;
        if (load && load->Status() == platform::EOperationStatus::Succeed && load->Handle()) {
          const auto bytes = load->Handle()->Bytes();
          // The copy has to come before Release, since the bytes belong to the handle.
          std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
          load->Handle()->Release();
          if (!out.empty()) co_return out;
        }
      }
    }
    {
      std::shared_ptr<platform::AssetHandle> handle = platform::AssetManager::Current().LoadRawFile(kAddress);
      if (handle && !handle->Bytes().empty()) {
        const auto bytes = handle->Bytes();
        co_return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
      }
    }  // a failed handle is given back before the next try
    // No wait follows the last attempt, so five attempts wait 0.5 + 1 + 2 + 4 = 7.5 s in total.
    if (attempt == kAttempts) break;
    core::Log::Warn("[Evil] the map file " + std::string(kAddress) + " did not load (attempt " + std::to_string(attempt) +
                    " of " + std::to_string(kAttempts) + "); trying again in " + std::to_string(wait) + " s");
    try {
      co_await platform::Delay(wait, token);
    } catch (const std::exception&) {
      // An exception out of the wait ends the load quietly, skipping the error log and the tip.
      co_return std::nullopt;
    }
    wait *= 2;
  }
  core::Log::Error("[Evil] the map file " + std::string(kAddress) + " did not load after " + std::to_string(kAttempts) +
                   " attempts");
  ui::UIHelper::ShowTipWithKey(kFailTip);
  co_return std::nullopt;
}

}  // namespace minigame
