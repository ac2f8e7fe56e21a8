/*
 * Keeps a catalogue of assets by address and hands out handles that count how often an entry is in
 * use. Registering fills an entry; a load checks the address, finds an entry of the right kind,
 * raises its `uses` and returns a handle. The manager owns the registry and handles only watch it
 * through a weak pointer, so a handle may outlive the manager. Releasing lowers the count, but the
 * entry stays loaded until UnloadUnusedAssets, which keeps it registered for the next load.
 */
#include "platform/assets/AssetManager.h"

#include <map>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Delay.h"

namespace platform {

namespace detail {
// State shared by the manager and its handles. References to an entry of a std::map stay valid
// while others are added, for example by a template's setup.
struct AssetRegistry {
  struct Entry {
    AssetManager::TemplateSetup setup;                                               // templates
    std::shared_ptr<const std::string> text;                                         // text assets and raw files
    std::shared_ptr<const AssetObject> asset;                                        // typed assets and atlas textures
    std::map<std::string, std::shared_ptr<const AssetObject>, std::less<>> sprites;  // atlases
    bool isTemplate = false;
    bool isRaw = false;
    bool isScene = false;
    int failuresLeft = 0;
    bool loaded = false;
    // Raised by a load, lowered by Release, never below zero. It can be above zero while `loaded`
    // is false, since RegisterText and RegisterRawFile reset the flag but not the count: older
    // handles still have uses to give back.
    int uses = 0;
    Ref<GameObject> object;
  };
  std::map<std::string, Entry, std::less<>> entries;
  std::map<std::string, int, std::less<>> pendingFailures;
};
}  // namespace detail

namespace detail_AssetManager {
// Gives the last path part without its last extension: "Models/Hero.prefab" becomes "Hero" and
// "a.b.c" becomes "a.b". A dot in first place is no extension, so ".hidden" stays whole rather
// than becoming empty.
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

AssetHandle::AssetHandle(std::weak_ptr<detail::AssetRegistry> registry, std::string address,
                         std::shared_ptr<const AssetObject> object)
    : registry_(std::move(registry)), address_(std::move(address)), object_(std::move(object)) {}

AssetHandle::~AssetHandle() { Release(); }

// Returns a reference, so the null case needs an object that outlives the call. Unlike Text, it
// also turns null once the manager is gone.
const std::shared_ptr<const AssetObject>& AssetHandle::Asset() const {
  static const std::shared_ptr<const AssetObject> none;
  return object_ && !released_ && !registry_.expired() ? object_ : none;
}

bool AssetHandle::IsValid() const {
  if (released_ || registry_.expired()) return false;
  return text_ || template_ || object_;
}

const std::string& AssetHandle::Text() const {
  static const std::string empty;
  return text_ && !released_ ? *text_ : empty;
}

// The span views the string this handle shares. Release does not drop that string, so a span taken
// earlier lasts as long as the handle.
std::span<const std::uint8_t> AssetHandle::Bytes() const {
  const std::string& text = Text();
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void AssetHandle::Release() {
  if (released_) return;
  // Set before the count is touched, so an explicit Release followed by the destructor gives back
  // one use, not two.
  released_ = true;
  if (auto registry = registry_.lock()) {
    auto it = registry->entries.find(address_);
    // RegisterAsset, RegisterAtlas and RegisterScene start an entry again at zero uses while older
    // handles may still be out; the check keeps their release from taking the count below zero.
    if (it != registry->entries.end() && it->second.uses > 0) --it->second.uses;
  }
}

AssetManager::AssetManager(Engine&) : registry_(std::make_shared<detail::AssetRegistry>()) {}

AssetManager::~AssetManager() = default;

AssetManager& AssetManager::Current() { return Engine::Current().GetService<AssetManager>(); }

// Looks at each part between slashes of either kind, so "a/../b" and "a\..\b" are refused while
// "a..b" passes.
bool AssetManager::IsSafeAddress(std::string_view address) {
  if (address.empty() || address.front() == '/' || address.front() == '\\') return false;
  if (address.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // The last pass may start at the very end of the text: "a/" has size 2 and an empty second part
  // at 2, after which start is 3 and the loop ends.
  while (start <= address.size()) {
    std::size_t end = address.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = address.size();
    if (address.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool AssetManager::CheckAddress(std::string_view address, std::string_view what) const {
  if (IsSafeAddress(address)) return true;
  std::string shown;
  for (char c : address) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  Debug::LogError("[Assets] refused " + std::string(what) + " address \"" + shown + "\"");
  return false;
}

void AssetManager::FailNextLoads(std::string address, int count) { registry_->pendingFailures[std::move(address)] = count; }

// Uses up one pending failure: a count of 2 goes to 1, then to 0 and is erased, and the third call
// returns false. Callers ask only after finding the entry, so an unknown address uses up none.
bool AssetManager::TakeFailure(std::string_view address) {
  auto it = registry_->pendingFailures.find(address);
  if (it == registry_->pendingFailures.end() || it->second <= 0) return false;
  if (--it->second == 0) registry_->pendingFailures.erase(it);
  Debug::LogError("[Assets] load of " + std::string(address) + " failed");
  return true;
}

void AssetManager::RegisterAsset(std::string address, std::shared_ptr<const AssetObject> asset) {
  if (!CheckAddress(address, "asset")) return;
  auto& e = registry_->entries[std::move(address)];
  // A fresh entry drops whatever kind, content and count the address had before; handles already
  // out keep their own pointer to the old content.
  e = detail::AssetRegistry::Entry{};
  e.asset = std::move(asset);
}

void AssetManager::RegisterAtlas(std::string address, std::shared_ptr<const Texture> texture, std::vector<std::string> sprites) {
  if (!CheckAddress(address, "atlas")) return;
  auto& e = registry_->entries[std::move(address)];
  e = detail::AssetRegistry::Entry{};
  // Each sprite shares the texture, so the move into `asset` has to come after the loop. A name
  // given twice keeps the later sprite; with no names LoadSprite reports no atlas, though
  // LoadAsset still gives the texture.
  for (auto& name : sprites) e.sprites[name] = std::make_shared<Sprite>(name, texture);
  e.asset = std::move(texture);
}

void AssetManager::RegisterScene(std::string name, SceneManager::SceneSetup setup) {
  if (!CheckAddress(name, "scene")) return;
  SceneManager::Register(name, std::move(setup));
  auto& e = registry_->entries[std::move(name)];
  e = detail::AssetRegistry::Entry{};
  e.isScene = true;
}

bool AssetManager::TakeSceneLoad(std::string_view name) {
  if (!CheckAddress(name, "scene")) return false;
  auto it = registry_->entries.find(name);
  if (it == registry_->entries.end() || !it->second.isScene) {
    Debug::LogError("[Assets] no scene asset " + std::string(name));
    return false;
  }
  return !TakeFailure(name);
}

std::shared_ptr<AssetHandle> AssetManager::LoadAsset(std::string_view address) {
  if (!CheckAddress(address, "asset")) return nullptr;
  auto it = registry_->entries.find(address);
  if (it == registry_->entries.end() || !it->second.asset) {
    Debug::LogError("[Assets] no asset at " + std::string(address));
    return nullptr;
  }
  if (TakeFailure(address)) return nullptr;
  auto& e = it->second;
  e.loaded = true;
  ++e.uses;
  return std::make_shared<AssetHandle>(registry_, it->first, e.asset);
}

std::shared_ptr<AssetHandle> AssetManager::LoadTexture(std::string_view address) {
  auto handle = LoadAsset(address);
  // Dropping the handle on return gives the use back, but the entry stays marked loaded until the
  // next unload.
  if (handle && !handle->As<Texture>()) {
    Debug::LogError("[Assets] " + std::string(address) + " is no texture");
    return nullptr;
  }
  return handle;
}

std::shared_ptr<AssetHandle> AssetManager::LoadSprite(std::string_view atlasAddress, std::string_view spriteName) {
  if (!CheckAddress(atlasAddress, "atlas")) return nullptr;
  auto it = registry_->entries.find(atlasAddress);
  if (it == registry_->entries.end() || it->second.sprites.empty()) {
    Debug::LogError("[Assets] no atlas at " + std::string(atlasAddress));
    return nullptr;
  }
  auto sprite = it->second.sprites.find(spriteName);
  if (sprite == it->second.sprites.end()) {
    Debug::LogError("[Assets] atlas " + std::string(atlasAddress) + " has no sprite " + std::string(spriteName));
    return nullptr;
  }
  if (TakeFailure(atlasAddress)) return nullptr;
  it->second.loaded = true;
  ++it->second.uses;
  // Carries the atlas address, not the sprite name, so releasing the sprite lowers the count
  // raised above.
  return std::make_shared<AssetHandle>(registry_, it->first, sprite->second);
}

void AssetManager::RegisterTemplate(std::string address, TemplateSetup setup) {
  if (!CheckAddress(address, "template")) return;
  auto& e = registry_->entries[std::move(address)];
  e.isTemplate = true;
  e.isRaw = false;
  e.setup = std::move(setup);
  e.text.reset();
}

void AssetManager::RegisterText(std::string address, std::string text) {
  if (!CheckAddress(address, "text")) return;
  auto& e = registry_->entries[std::move(address)];
  e.isTemplate = false;
  e.isRaw = false;
  e.setup = nullptr;
  e.text = std::make_shared<const std::string>(std::move(text));
  e.loaded = false;
}

void AssetManager::RegisterRawFile(std::string address, std::string bytes) {
  if (!CheckAddress(address, "raw file")) return;
  auto& e = registry_->entries[std::move(address)];
  e.isTemplate = false;
  e.isRaw = true;
  e.setup = nullptr;
  e.text = std::make_shared<const std::string>(std::move(bytes));
  e.loaded = false;
}

bool AssetManager::IsRegistered(std::string_view address) const {
  return registry_->entries.find(address) != registry_->entries.end();
}

bool AssetManager::IsScene(std::string_view name) const {
  const auto it = registry_->entries.find(name);
  return it != registry_->entries.end() && it->second.isScene;
}

std::shared_ptr<AssetHandle> AssetManager::LoadTemplate(std::string_view address) {
  if (!CheckAddress(address, "template")) return nullptr;
  auto it = registry_->entries.find(address);
  if (it == registry_->entries.end() || !it->second.isTemplate) {
    Debug::LogError("[Assets] no template at " + std::string(address));
    return nullptr;
  }
  auto& e = it->second;
  // Builds on the first load, after an unload, and also when the flag is set but the object no
  // longer exists.
  if (!e.loaded || !e.object) {
    GameObject* root = GameObject::Create(detail_AssetManager::TemplateName(address));
    root->SetActive(false);
    Object::DontDestroyOnLoad(root);
    // Recorded before setup runs, so a setup that throws is not tried again while this object
    // lasts; the load still returns a handle to what was built so far.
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
  if (!CheckAddress(address, "text")) return nullptr;
  auto it = registry_->entries.find(address);
  // Raw files keep their bytes in `text` too, so isRaw is what keeps the two kinds from being
  // loaded as each other.
  if (it == registry_->entries.end() || it->second.isTemplate || it->second.isRaw) {
    Debug::LogError("[Assets] no text asset at " + std::string(address));
    return nullptr;
  }
  auto& e = it->second;
  e.loaded = true;
  ++e.uses;
  return std::make_shared<AssetHandle>(registry_, it->first, nullptr, e.text);
}

std::shared_ptr<AssetHandle> AssetManager::LoadRawFile(std::string_view address) {
  if (!CheckAddress(address, "raw file")) return nullptr;
  auto it = registry_->entries.find(address);
  if (it == registry_->entries.end() || !it->second.isRaw) {
    Debug::LogError("[Assets] no raw file at " + std::string(address));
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

// Clears the flag and destroys a template's object; texts and typed assets stay in the registry.
// Resetting the reference makes the next LoadTemplate build anew.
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

// Makes one pass whatever `loopCount` says, and unlike the overload without arguments it is
// counted in unloadCalls_.
int AssetManager::UnloadUnusedAssets(int loopCount) {
  lastLoopCount_ = loopCount;
  ++unloadCalls_;
  return UnloadUnusedAssets();
}

Task<> AssetManager::UnloadUnreferencedAssetsAsync() {
  ++engineUnloads_;
  co_await Yield();
}

// Tests the same condition as UnloadUnusedAssets, so it tells what that call would return now.
int AssetManager::UnusedCount() const {
  int unused = 0;
  for (const auto& [address, e] : registry_->entries) {
    if (e.loaded && e.uses == 0) ++unused;
  }
  return unused;
}

void AssetManager::OnShutdown() {
  registry_->entries.clear();
  registry_->pendingFailures.clear();
}

// Takes the address by value because the coroutine reads it after suspending, when a caller's view
// could be gone. Yielding first means that even a refused address is answered only after the wait.
Task<std::shared_ptr<AssetHandle>> LoadAssetAsync(std::string address) {
  co_await Yield();
  co_return AssetManager::Current().LoadAsset(address);
}

Task<bool> LoadSceneAssetAsync(std::string name, LoadSceneMode mode, int priority) {
  (void)priority;
  if (!AssetManager::Current().TakeSceneLoad(name)) {
    co_await Yield();
    co_return false;
  }
  co_await WaitFor(SceneManager::LoadSceneAsync(name, mode));
  // The result comes from the scene's own state, not from the wait having ended.
  co_return SceneManager::GetSceneByName(name).IsLoaded();
}

}  // namespace platform
