// The asset-bundle manager of the running engine: keeps the asset packages by
// name and the default one, and steps their operations once per frame, in the
// per-frame phase, for at most the time slice it is given (operations left over
// go on in the next frame). Its network requests go through one HTTP client on
// the program's network service, which the frame loop polls.
//
//   auto& assets = platform::AssetPackageSystem::Current();
//   assets.Initialize();
//   assets.SetOperationSystemMaxTimeSlice(30);
//   auto package = assets.CreatePackage("main");
//   assets.SetDefaultPackage(package);
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetOperation.h"
#include "platform/assets/AssetPackage.h"
#include "platform/engine/Engine.h"

namespace platform {

class HttpClient;

class AssetPackageSystem : public EngineService {
 public:
  explicit AssetPackageSystem(Engine& engine);
  ~AssetPackageSystem() override;

  // The running engine's manager (created on first request).
  static AssetPackageSystem& Current();

  void Initialize();
  bool IsInitialized() const { return initialized_; }
  // Milliseconds of operation steps per frame (at least 1).
  void SetOperationSystemMaxTimeSlice(int milliseconds);
  int OperationSystemMaxTimeSlice() const { return timeSliceMs_; }

  // A new package; null (logged) when one of that name exists.
  std::shared_ptr<AssetPackage> CreatePackage(std::string_view name);
  std::shared_ptr<AssetPackage> TryGetPackage(std::string_view name) const;
  bool ContainsPackage(std::string_view name) const { return TryGetPackage(name) != nullptr; }
  // Forgets the package; its running operations fail.
  void DestroyPackage(std::string_view name);
  void SetDefaultPackage(const std::shared_ptr<AssetPackage>& package);
  std::shared_ptr<AssetPackage> GetDefaultPackage() const;

  // Hands an operation to the frame loop (it is first stepped in the next per-frame phase).
  void StartOperation(std::shared_ptr<AssetOperation> operation);
  std::size_t RunningOperationCount() const { return operations_.size(); }

  HttpClient& Http();

  void OnUpdate() override;
  void OnShutdown() override;

 private:
  bool initialized_ = false;
  int timeSliceMs_ = 30;
  std::vector<std::shared_ptr<AssetPackage>> packages_;
  std::weak_ptr<AssetPackage> default_;
  std::vector<std::shared_ptr<AssetOperation>> operations_;
  std::size_t next_ = 0;
  std::unique_ptr<HttpClient> http_;
};

}  // namespace platform
