#include "core/Boot.h"

#include "core/AliLogService.h"
#include "core/AssetPackageHelper.h"
#include "core/BootConfigHelper.h"
#include "core/DestroyAfterBoot.h"
#include "core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/tasks/Delay.h"

namespace core {

BootServices& Boot::Services() {
  static BootServices services;
  return services;
}

std::string JoinPathParts(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  return a.back() == '/' ? a + b : a + "/" + b;
}

namespace detail_Boot {

// "[Boot] <subject>: try N: " (with " of M" when the tries are bounded).
std::string BootTryLine(const std::string& subject, int attempt, int maxTries) {
  std::string line = "[Boot] " + subject + ": try " + std::to_string(attempt);
  if (maxTries > 0) line += " of " + std::to_string(maxTries);
  return line + ": ";
}

// A failed request to the asset host, named: the address asked, the configuration's field it came
// from, the cause and what to check.
std::string BootRequestFailureLine(const std::string& subject, int attempt, int maxTries, const platform::AssetOperation& failed,
                                   const BootConfig& config) {
  const std::string field = "the boot configuration's assetCDNUri \"" + config.assetCDNUri + "\"";
  std::string line = BootTryLine(subject, attempt, maxTries);
  if (failed.FailedAddress().empty()) {
    return line + failed.Error() + " (asset host from " + field +
           "); check the package on the asset host (tools/publish-package.py) and the configuration's asset address";
  }
  const std::string asked = "GET " + failed.FailedAddress() + " (from " + field + ")";
  if (failed.FailedStatus() == 0) {
    return line + "cannot reach the asset host: " + asked + ": " + failed.Error() +
           "; check the configuration's asset address and that the asset host runs";
  }
  if (failed.FailedStatus() == 404) {
    return line + "the asset host has no such file: " + asked + ": " + failed.Error() +
           "; publish the package there (tools/publish-package.py) or check the configuration's asset address";
  }
  return line + "the asset host refused the request: " + asked + ": " + failed.Error() +
         "; check the asset host and the configuration's asset address";
}

}  // namespace detail_Boot

using detail_Boot::BootRequestFailureLine;
using detail_Boot::BootTryLine;

void Boot::StopRun(const std::string& what, const std::string& lastLine) {
  const bool headless = platform::Player::RunsOnSimulatedTime();
  // Either way the game entry does not start; a headless run also ends, with this reason.
  std::string reason = std::string("[Boot] the boot ") + (headless ? "stops the run" : "ends") + ": " + what;
  // The last try's line without its "[Boot] " tag, so that the reason reads as one sentence.
  if (!lastLine.empty()) reason += "; the last: " + (lastLine.rfind("[Boot] ", 0) == 0 ? lastLine.substr(7) : lastLine);
  StopReasonText() = reason;
  Log::Error(reason);
  if (headless) platform::Application::Quit();
}

void Boot::Start() { InitAync().Forget(); }

platform::Task<> Boot::InitAync() {
  Log::Info("[Boot] Start!");
  // The component may be destroyed while the task waits (the boot scene left):
  // its settings are read into the task first and written back only while it lives.
  platform::Ref<Boot> self(this);
  const std::shared_ptr<BootConfig> config =
      bootConfig ? bootConfig : std::shared_ptr<BootConfig>(std::shared_ptr<BootConfig>{}, &BootConfig::GetInstance());
  BootServices& services = Services();

  if (!_initOnce) {
    _initOnce = true;
    co_await platform::Yield();
    platform::Application::SetTargetFrameRate(120);

    auto remoteLog = AliLogService::GetInstance();
    remoteLog->SetAppVersion(BootConfigHelper::GetAppBuildVersion());
    remoteLog->Init(BootConfigHelper::GetAssetCDN(*config));
    Log::logger().AddTarget(remoteLog);

    AssetPackageHelper::Init();
    const std::string dataDir = self ? self->dataEditorDir : dataEditorDir;
    if (services.initDataFiles)
      services.initDataFiles(dataDir);
    else
      Log::Error("[Boot] no data-file service installed");

    const std::string host = JoinPathParts(BootConfigHelper::GetAssetCDN(*config), "StreamingAssets");
    const std::string editorDir =
        JoinPathParts(BootConfigHelper::GetPathOfPlatform(self ? self->assetEditorDir : assetEditorDir), "StreamingAssets");
    const platform::EPlayMode mode = AssetPackageHelper::GetPlayMode(self ? self->wantAssetMode : wantAssetMode);
    const bool gameCodeIsAsset = self ? self->dllUseRes : dllUseRes;
    if (self) {
      self->assetEditorDir = editorDir;
      self->wantAssetMode = mode;
    }
    const std::string packageName = config->assetPackageNames;
    Log::Info("[Boot] PkgName:" + packageName + " mode:" + platform::PlayModeName(mode) + " host:" + host +
              " editorDir:" + editorDir);

    auto init = AssetPackageHelper::InitPackage(packageName, mode, true, host, editorDir);
    if (!gameCodeIsAsset) {
      if (services.entryInit)
        services.entryInit();
      else
        Log::Error("[Boot] no game entry installed");
    }
    // Started again at once after each failure until it has a version: on a person's client for as
    // long as that takes (the host may come back), on simulated time HeadlessTries times. Each
    // failed try is a named Error line.
    const int maxTries = platform::Player::RunsOnSimulatedTime() ? HeadlessTries : 0;
    const std::string packageSubject = "package " + packageName;
    for (int attempt = 1;; ++attempt) {
      if (attempt > 1) init = AssetPackageHelper::InitPackage(packageName, mode, true, host, editorDir);
      std::string line;
      if (!init) {
        line = BootTryLine(packageSubject, attempt, maxTries) + "no initialisation in play mode " + platform::PlayModeName(mode) +
               "; check the boot scene's asset play mode";
        co_await platform::Yield();  // nothing to wait for: one try a frame
      } else {
        co_await platform::WaitFor(init);
        if (init->Status() == platform::EOperationStatus::Succeed && !init->PackageVersion().empty()) break;
        line = init->Status() == platform::EOperationStatus::Succeed
                   ? BootTryLine(packageSubject, attempt, maxTries) + "the asset host at " + host +
                         " (from the boot configuration's assetCDNUri \"" + config->assetCDNUri +
                         "\") gave the package no version; publish the package there again (tools/publish-package.py)"
                   : BootRequestFailureLine(packageSubject, attempt, maxTries, *init, *config);
      }
      Log::Error(line);
      if (maxTries > 0 && attempt >= maxTries) {
        StopRun(packageSubject + " did not start in " + std::to_string(maxTries) + " tries", line);
        co_return;
      }
    }

    remoteLog->SetResVersion(BootConfigHelper::GetResourcesVersion());
    // The data bundle: asked for again at once after each failed request, as the package start is;
    // one that arrives unreadable ends the boot, since no table can be read without it.
    if (services.loadDataBundle) {
      const std::string bundleSubject = "data bundle data_data";
      std::string lastFailure;
      int failures = 0;
      // Named before the co_await: GCC 12 destroys temporaries of a co_await expression twice.
      BootServices::BundleFailure onFailure = [&](int attempt, const platform::AssetOperation& failed) {
        failures = attempt;
        lastFailure = BootRequestFailureLine(bundleSubject, attempt, maxTries, failed, *config);
        Log::Error(lastFailure);
      };
      platform::Task<bool> load = services.loadDataBundle(maxTries, onFailure);
      const bool loaded = co_await load;
      if (!loaded) {
        if (maxTries > 0 && failures >= maxTries) {
          StopRun(bundleSubject + " did not arrive in " + std::to_string(maxTries) + " requests", lastFailure);
        } else {
          StopRun(bundleSubject + " arrived from the asset host at " + host +
                      " but holds no readable file index (the line before says why); publish the package again "
                      "(tools/publish-package.py)",
                  "");
        }
        co_return;
      }
    } else {
      Log::Error("[Boot] no data-bundle service installed");
    }
  }

  if (!self) co_return;
  if (!self->bootEndPrefab) {
    if (services.entryStart)
      services.entryStart();
    else
      Log::Error("[Boot] no game entry installed");
    co_return;
  }
  co_await self->LoadBootTables();
  if (!self) co_return;
  if (platform::GameObject* bootEnd = self->bootEndPrefab.Get()) bootEnd->SetActive(true);
  DestroyAfterBoot::DestroyAll();
}

platform::Task<> Boot::LoadBootTables() {
  BootServices& services = Services();
  if (!services.loadBootTables) {
    Log::Error("[Boot] no table service installed");
    co_return;
  }
  co_await services.loadBootTables(isLoadAllTables, bootTables);
}

}  // namespace core
