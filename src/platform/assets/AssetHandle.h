// A load of one asset. While a handle is held and not released the asset
// counts as used; releasing (or dropping) the handle gives the use back, and
// AssetManager::UnloadUnusedAssets then frees assets nobody uses.
//
//   std::shared_ptr<platform::AssetHandle> h = platform::AssetManager::Current().LoadTemplate("Models/Hero");
//   if (h->IsValid()) platform::GameObject::Instantiate(*h->Template());
//   h->Release();   // idempotent; also done by the destructor
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"

namespace platform {

class GameObject;

namespace detail {
struct AssetRegistry;
}

class AssetHandle {
 public:
  AssetHandle(std::weak_ptr<detail::AssetRegistry> registry, std::string address, Ref<GameObject> asset,
              std::shared_ptr<const std::string> text);
  // A load of a typed asset (texture, sprite, clip, shader collection).
  AssetHandle(std::weak_ptr<detail::AssetRegistry> registry, std::string address, std::shared_ptr<const AssetObject> object);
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
  // The bytes of a raw-file load (the text of a text load; empty otherwise).
  std::span<const std::uint8_t> Bytes() const;

  // The typed asset of a typed load, or null.
  const std::shared_ptr<const AssetObject>& Asset() const;
  // The typed asset as T, or null when it is no T (or released).
  template <class T>
  std::shared_ptr<const T> As() const {
    return std::dynamic_pointer_cast<const T>(Asset());
  }

  // Gives the use back once; later calls do nothing.
  void Release();
  void Dispose() { Release(); }

 private:
  std::weak_ptr<detail::AssetRegistry> registry_;
  std::string address_;
  Ref<GameObject> template_;
  std::shared_ptr<const std::string> text_;
  std::shared_ptr<const AssetObject> object_;
  bool released_ = false;
};

}  // namespace platform
