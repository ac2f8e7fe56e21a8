#include "core/Boot.h"

#include "core/AliLogService.h"
#include "core/AssetPackageHelper.h"
#include "core/BootConfigHelper.h"
#include "core/DestroyAfterBoot.h"
#include "core/Log.h"
#include "core/RetryPace.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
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
    // Started again until it has a version, for as long as that takes (the host may come back),
    // a pace apart, each kind of failure logged once.
    RetryPace pace("[Boot] package " + packageName);
    while (true) {
      co_await pace.Next();
      if (pace.Attempts() > 1) init = AssetPackageHelper::InitPackage(packageName, mode, true, host, editorDir);
      if (!init) {
        pace.Failed(std::string("no initialisation in play mode ") + platform::PlayModeName(mode));
        continue;
      }
      co_await platform::WaitFor(init);
      if (init->Status() == platform::EOperationStatus::Succeed && !init->PackageVersion().empty()) break;
      pace.Failed(init->Status() == platform::EOperationStatus::Succeed ? "initialised without a package version"
                                                                        : init->Error());
    }

    remoteLog->SetResVersion(BootConfigHelper::GetResourcesVersion());
    // The data bundle is asked for until the asset package delivers it.
    if (services.loadDataBundle)
      co_await services.loadDataBundle();
    else
      Log::Error("[Boot] no data-bundle service installed");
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
