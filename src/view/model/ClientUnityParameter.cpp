/*
 * Keeps one process-wide holder with the asset's handle and the typed pointer taken from it.
 * GetInstance answers from the holder while the handle is valid and otherwise loads again.
 */
#include "view/model/ClientUnityParameter.h"

#include <memory>

#include "core/Log.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetManager.h"

namespace view {

namespace detail_ClientUnityParameter {
struct Held {
  std::shared_ptr<platform::AssetHandle> handle;
  std::shared_ptr<const ClientUnityParameter> asset;
};

Held& TheHeld() {
  static Held held;
  return held;
}
}  // namespace detail_ClientUnityParameter

const ClientUnityParameter* ClientUnityParameter::GetInstance() {
  auto& held = detail_ClientUnityParameter::TheHeld();
  if (held.asset && held.handle && held.handle->IsValid()) return held.asset.get();
  // Emptied before the load and filled only after the cast succeeds, so a failure leaves nothing
  // held and the next call tries again.
  held = {};
  auto handle = platform::AssetManager::Current().LoadAsset(kResourceName);  // logs a missing asset
  if (!handle) return nullptr;
  auto asset = handle->As<ClientUnityParameter>();
  if (!asset) {
    core::Log::Error(std::string("[View] the resource ") + kResourceName + " is not the client settings asset");
    return nullptr;
  }
  held.handle = std::move(handle);
  held.asset = std::move(asset);
  return held.asset.get();
}

void ClientUnityParameter::Reset() { detail_ClientUnityParameter::TheHeld() = {}; }

}  // namespace view
