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
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Engine.h"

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
  bool IsRegistered(std::string_view address) const;

  // A counted handle; null with a logged error for an unknown address or a load
  // of the wrong kind.
  std::shared_ptr<AssetHandle> LoadTemplate(std::string_view address);
  std::shared_ptr<AssetHandle> LoadText(std::string_view address);

  // Handles held and not released.
  int LoadCount(std::string_view address) const;
  bool IsLoaded(std::string_view address) const;
  // Frees every loaded asset with no handle left (a template's object is
  // destroyed); returns how many were freed.
  int UnloadUnusedAssets();
  // Loaded assets with no handle left.
  int UnusedCount() const;

  void OnShutdown() override;

 private:
  std::shared_ptr<detail::AssetRegistry> registry_;
};

}  // namespace platform
