#include "platform/assets/AssetPackageSystem.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetPump.h"
#include "platform/net/NetService.h"

namespace platform {

AssetPackageSystem::AssetPackageSystem(Engine&) {}

AssetPackageSystem::~AssetPackageSystem() = default;

AssetPackageSystem& AssetPackageSystem::Current() { return Engine::Current().GetService<AssetPackageSystem>(); }

void AssetPackageSystem::Initialize() {
  initialized_ = true;
  NetPump::Ensure();
}

void AssetPackageSystem::SetOperationSystemMaxTimeSlice(int milliseconds) { timeSliceMs_ = std::max(1, milliseconds); }

std::shared_ptr<AssetPackage> AssetPackageSystem::CreatePackage(std::string_view name) {
  if (ContainsPackage(name)) {
    Debug::LogError("[Assets] package " + std::string(name) + " exists already");
    return nullptr;
  }
  auto package = std::make_shared<AssetPackage>(*this, std::string(name));
  packages_.push_back(package);
  return package;
}

std::shared_ptr<AssetPackage> AssetPackageSystem::TryGetPackage(std::string_view name) const {
  for (const auto& p : packages_) {
    if (p->PackageName() == name) return p;
  }
  return nullptr;
}

void AssetPackageSystem::DestroyPackage(std::string_view name) {
  std::erase_if(packages_, [&](const std::shared_ptr<AssetPackage>& p) { return p->PackageName() == name; });
}

void AssetPackageSystem::SetDefaultPackage(const std::shared_ptr<AssetPackage>& package) { default_ = package; }

std::shared_ptr<AssetPackage> AssetPackageSystem::GetDefaultPackage() const {
  auto package = default_.lock();
  // A destroyed package is no default any more, even while an operation still holds it.
  if (package && std::find(packages_.begin(), packages_.end(), package) == packages_.end()) return nullptr;
  return package;
}

void AssetPackageSystem::StartOperation(std::shared_ptr<AssetOperation> operation) {
  if (!operation) return;
  NetPump::Ensure();
  operations_.push_back(std::move(operation));
}

HttpClient& AssetPackageSystem::Http() {
  if (!http_) http_ = std::make_unique<HttpClient>(NetService::Default());
  return *http_;
}

void AssetPackageSystem::OnUpdate() {
  if (operations_.empty()) return;
  const auto start = std::chrono::steady_clock::now();
  const auto slice = std::chrono::milliseconds(timeSliceMs_);
  const bool simulated = Time::Clock().Simulated();
  // Operations started during this pass wait for the next frame.
  const std::size_t count = operations_.size();
  if (next_ >= count) next_ = 0;
  std::size_t stepped = 0;
  while (stepped < count) {
    // Held for the step: the operation may drop the last outside reference.
    std::shared_ptr<AssetOperation> op = operations_[(next_ + stepped) % count];
    ++stepped;
    if (!op->IsFinished()) {
      try {
        op->Update();
      } catch (...) {
        Debug::LogException(std::current_exception(), "[Assets] operation step");
        op->Fail("operation step failed");
      }
    }
    // On a simulated clock every operation steps each frame: a slice of real time would make what
    // a frame loads depend on the machine's speed and load.
    if (!simulated && std::chrono::steady_clock::now() - start >= slice) break;
  }
  // The next pass begins where this one stopped, so that no operation starves.
  next_ = (next_ + stepped) % count;
  const std::size_t before = operations_.size();
  std::size_t removedBeforeNext = 0;
  for (std::size_t i = 0; i < next_ && i < before; ++i) {
    if (operations_[i]->IsFinished()) ++removedBeforeNext;
  }
  std::erase_if(operations_, [](const std::shared_ptr<AssetOperation>& op) { return op->IsFinished(); });
  next_ -= removedBeforeNext;
}

void AssetPackageSystem::OnShutdown() {
  for (auto& op : operations_) op->Abort();
  operations_.clear();
  packages_.clear();
  http_.reset();
}

}  // namespace platform
