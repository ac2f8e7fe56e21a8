// The running engine's assets, by address: templates (engine objects that
// instances are copied from) and text assets. Loads hand out counted handles
// (AssetHandle.h); an asset stays loaded until UnloadUnusedAssets finds it with
// no handle left. This is the in-memory catalogue; asset packages read from a
// folder or an asset host register what they hold here.
//
//   auto& assets = platform::AssetManager::Current();
//   assets.RegisterTemplate("Models/Hero", [](platform::GameObject& root) { root.AddComponent<Body>(); });
//   auto handle = assets.LoadTemplate("Models/Hero");   // builds the template on first load
//   assets.LoadCount("Models/Hero");                    // 1
//
// Typed assets (textures, atlas sprites, audio clips, shader collections) and
// scene assets are registered the same way and loaded by address, at once or
// as a task that ends in a later frame. Every address is checked first: an
// empty one, one with a ".." part, a leading "/" or "\", or a NUL is refused
// with a logged error, so that outside text cannot reach outside the catalogue.
//
//   assets.RegisterAsset("bgm/home", std::make_shared<platform::AudioClip>("home", 60.0f));
//   auto clip = co_await platform::LoadAssetAsync("bgm/home");   // null on failure
//   bool ok = co_await platform::LoadSceneAssetAsync("Home", platform::LoadSceneMode::Single);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Texture.h"
#include "platform/tasks/Task.h"

namespace platform {

class AssetManager : public EngineService {
 public:
  using TemplateSetup = std::function<void(GameObject& root)>;

  explicit AssetManager(Engine& engine);
  ~AssetManager() override;

  // The running engine's asset manager (created on first request).
  static AssetManager& Current();

  // Makes an address loadable. A template is built on its first load: an
  // inactive root object named after the address's last part (without its
  // extension), kept across scene loads, filled by `setup`.
  void RegisterTemplate(std::string address, TemplateSetup setup);
  void RegisterText(std::string address, std::string text);
  // A raw file (bytes read as they are, such as the data bundle). Registering
  // an address again replaces what a later load gives.
  void RegisterRawFile(std::string address, std::string bytes);
  // A typed asset (texture, clip, sprite, shader collection, ...).
  void RegisterAsset(std::string address, std::shared_ptr<const AssetObject> asset);
  // An atlas: its texture and the names of the sprites cut from it. Sprites are
  // loaded by atlas address and sprite name and counted as uses of the atlas.
  void RegisterAtlas(std::string address, std::shared_ptr<const Texture> texture, std::vector<std::string> sprites);
  // A scene asset: registered with the engine's scene list under the same name,
  // loadable through LoadSceneAssetAsync.
  void RegisterScene(std::string name, SceneManager::SceneSetup setup = {});
  bool IsRegistered(std::string_view address) const;
  // A scene asset of that name is registered (a load of it can succeed).
  bool IsScene(std::string_view name) const;

  // False for an address that may not be used (empty, a ".." part, a leading
  // "/" or "\\", a NUL).
  static bool IsSafeAddress(std::string_view address);

  // Test hook: the next `count` loads of the address fail as a missing asset would.
  void FailNextLoads(std::string address, int count);

  // A counted handle; null with a logged error for an unknown address or a load
  // of the wrong kind.
  std::shared_ptr<AssetHandle> LoadTemplate(std::string_view address);
  std::shared_ptr<AssetHandle> LoadText(std::string_view address);
  std::shared_ptr<AssetHandle> LoadRawFile(std::string_view address);
  // Any typed asset; check its kind with AssetHandle::As<T>().
  std::shared_ptr<AssetHandle> LoadAsset(std::string_view address);
  // A typed asset that must be a texture (null, logged, otherwise).
  std::shared_ptr<AssetHandle> LoadTexture(std::string_view address);
  // One sprite of an atlas (a use of the atlas); null for an unknown atlas or sprite.
  std::shared_ptr<AssetHandle> LoadSprite(std::string_view atlasAddress, std::string_view spriteName);
  // Whether the address is a scene asset that can be loaded now (no failure pending);
  // a pending failure is used up by the call.
  bool TakeSceneLoad(std::string_view name);

  // Handles held and not released.
  int LoadCount(std::string_view address) const;
  bool IsLoaded(std::string_view address) const;
  // Frees every loaded asset with no handle left (a template's object is
  // destroyed); returns how many were freed.
  int UnloadUnusedAssets();
  // Loaded assets with no handle left.
  int UnusedCount() const;
  // The asset-bundle form of the unload: frees what no handle holds; `loopCount`
  // is the bundle manager's pass limit, kept for inspection.
  int UnloadUnusedAssets(int loopCount);
  int LastUnloadLoopCount() const { return lastLoopCount_; }
  int UnloadCallCount() const { return unloadCalls_; }
  // The engine's own unload of every unreferenced asset, done in the next frame.
  Task<> UnloadUnreferencedAssetsAsync();
  int EngineUnloadCount() const { return engineUnloads_; }

  void OnShutdown() override;

 private:
  bool CheckAddress(std::string_view address, std::string_view what) const;
  bool TakeFailure(std::string_view address);

  std::shared_ptr<detail::AssetRegistry> registry_;
  int lastLoopCount_ = 0;
  int unloadCalls_ = 0;
  int engineUnloads_ = 0;
};

// Loads a typed asset; ends in a later frame with its handle, or null (logged)
// when it is missing, refused or failed.
Task<std::shared_ptr<AssetHandle>> LoadAssetAsync(std::string address);
// Loads the scene asset `name` through the engine in `mode`; ends once the
// scene is loaded with true, or in the next frame with false when the scene is
// no scene asset or its load failed. `priority` is the bundle manager's load order.
Task<bool> LoadSceneAssetAsync(std::string name, LoadSceneMode mode, int priority = 100);

}  // namespace platform
