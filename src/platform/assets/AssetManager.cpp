#include "platform/assets/AssetManager.h"

#include <map>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace platform {

namespace detail {
struct AssetRegistry {
  struct Entry {
    AssetManager::TemplateSetup setup;        // templates
    std::shared_ptr<const std::string> text;  // text assets
    bool isTemplate = false;
    bool loaded = false;
    int uses = 0;
    Ref<GameObject> object;
  };
  std::map<std::string, Entry, std::less<>> entries;
};
}  // namespace detail

namespace detail_AssetManager {
std::string TemplateName(std::string_view address) {
  const auto slash = address.find_last_of('/');
  if (slash != std::string_view::npos) address.remove_prefix(slash + 1);
  const auto dot = address.find_last_of('.');
  if (dot != std::string_view::npos && dot > 0) address = address.substr(0, dot);
  return std::string(address);
}
}  // namespace detail_AssetManager

AssetHandle::AssetHandle(std::weak_ptr<detail::AssetRegistry> registry, std::string address, Ref<GameObject> asset,
                         std::shared_ptr<const std::string> text)
    : registry_(std::move(registry)), address_(std::move(address)), template_(asset), text_(std::move(text)) {}

AssetHandle::~AssetHandle() { Release(); }

bool AssetHandle::IsValid() const {
  if (released_ || registry_.expired()) return false;
  return text_ || template_;
}

const std::string& AssetHandle::Text() const {
  static const std::string empty;
  return text_ && !released_ ? *text_ : empty;
}

void AssetHandle::Release() {
  if (released_) return;
  released_ = true;
  if (auto registry = registry_.lock()) {
    auto it = registry->entries.find(address_);
    if (it != registry->entries.end() && it->second.uses > 0) --it->second.uses;
  }
}

AssetManager::AssetManager(Engine&) : registry_(std::make_shared<detail::AssetRegistry>()) {}

AssetManager::~AssetManager() = default;

AssetManager& AssetManager::Current() { return Engine::Current().GetService<AssetManager>(); }

void AssetManager::RegisterTemplate(std::string address, TemplateSetup setup) {
  auto& e = registry_->entries[std::move(address)];
  e.isTemplate = true;
  e.setup = std::move(setup);
  e.text.reset();
}

void AssetManager::RegisterText(std::string address, std::string text) {
  auto& e = registry_->entries[std::move(address)];
  e.isTemplate = false;
  e.setup = nullptr;
  e.text = std::make_shared<const std::string>(std::move(text));
  e.loaded = false;
}

bool AssetManager::IsRegistered(std::string_view address) const {
  return registry_->entries.find(address) != registry_->entries.end();
}

std::shared_ptr<AssetHandle> AssetManager::LoadTemplate(std::string_view address) {
  auto it = registry_->entries.find(address);
  if (it == registry_->entries.end() || !it->second.isTemplate) {
    Debug::LogError("[Assets] no template at " + std::string(address));
    return nullptr;
  }
  auto& e = it->second;
  if (!e.loaded || !e.object) {
    GameObject* root = GameObject::Create(detail_AssetManager::TemplateName(address));
    root->SetActive(false);
    Object::DontDestroyOnLoad(root);
    e.object = root;
    e.loaded = true;
    if (e.setup) {
      try {
        e.setup(*root);
      } catch (...) {
        Debug::LogException(std::current_exception(), "[Assets] template setup of " + std::string(address));
      }
    }
  }
  ++e.uses;
  return std::make_shared<AssetHandle>(registry_, it->first, e.object, nullptr);
}

std::shared_ptr<AssetHandle> AssetManager::LoadText(std::string_view address) {
  auto it = registry_->entries.find(address);
  if (it == registry_->entries.end() || it->second.isTemplate) {
    Debug::LogError("[Assets] no text asset at " + std::string(address));
    return nullptr;
  }
  auto& e = it->second;
  e.loaded = true;
  ++e.uses;
  return std::make_shared<AssetHandle>(registry_, it->first, nullptr, e.text);
}

int AssetManager::LoadCount(std::string_view address) const {
  auto it = registry_->entries.find(address);
  return it == registry_->entries.end() ? 0 : it->second.uses;
}

bool AssetManager::IsLoaded(std::string_view address) const {
  auto it = registry_->entries.find(address);
  return it != registry_->entries.end() && it->second.loaded;
}

int AssetManager::UnloadUnusedAssets() {
  int freed = 0;
  for (auto& [address, e] : registry_->entries) {
    if (!e.loaded || e.uses > 0) continue;
    e.loaded = false;
    if (GameObject* obj = e.object.Get()) Object::Destroy(obj);
    e.object.Reset();
    ++freed;
  }
  return freed;
}

int AssetManager::UnusedCount() const {
  int unused = 0;
  for (const auto& [address, e] : registry_->entries) {
    if (e.loaded && e.uses == 0) ++unused;
  }
  return unused;
}

void AssetManager::OnShutdown() { registry_->entries.clear(); }

}  // namespace platform
