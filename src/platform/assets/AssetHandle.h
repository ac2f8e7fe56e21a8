// A load of one asset. While a handle is held and not released the asset
// counts as used; releasing (or dropping) the handle gives the use back, and
// AssetManager::UnloadUnusedAssets then frees assets nobody uses.
//
//   std::shared_ptr<platform::AssetHandle> h = platform::AssetManager::Current().LoadTemplate("Models/Hero");
//   if (h->IsValid()) platform::GameObject::Instantiate(*h->Template());
//   h->Release();   // idempotent; also done by the destructor
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Object.h"

namespace platform {

class GameObject;

namespace detail {
struct AssetRegistry;
}

class AssetHandle {
 public:
  AssetHandle(std::weak_ptr<detail::AssetRegistry> registry, std::string address, Ref<GameObject> asset,
              std::shared_ptr<const std::string> text);
  virtual ~AssetHandle();
  AssetHandle(const AssetHandle&) = delete;
  AssetHandle& operator=(const AssetHandle&) = delete;

  const std::string& Address() const { return address_; }
  // Not yet released (and, for a template, its object still exists).
  bool IsValid() const;
  // The template object of a template load, or null.
  GameObject* Template() const { return released_ ? nullptr : template_.Get(); }
  // The text of a text load (empty otherwise).
  const std::string& Text() const;

  // Gives the use back once; later calls do nothing.
  void Release();
  void Dispose() { Release(); }

 private:
  std::weak_ptr<detail::AssetRegistry> registry_;
  std::string address_;
  Ref<GameObject> template_;
  std::shared_ptr<const std::string> text_;
  bool released_ = false;
};

}  // namespace platform
