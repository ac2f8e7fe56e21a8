// A loaded scene, by handle: its name and its root objects. Scenes are
// registered by name with SceneManager and loaded single or additive.
//
//   platform::Scene scene = platform::SceneManager::GetActiveScene();
//   for (platform::GameObject* root : scene.GetRootGameObjects()) { ... }
#pragma once

#include <string>
#include <vector>

namespace platform {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  Scene() = default;

  // A scene of the running engine that is loading or loaded (not yet unloaded).
  bool IsValid() const;
  // Empty for an invalid scene.
  const std::string& Name() const;
  bool IsLoaded() const;
  int Handle() const { return handle_; }
  int RootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;

  friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }
  friend bool operator!=(const Scene& a, const Scene& b) { return a.handle_ != b.handle_; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class SceneManager;
  explicit Scene(int handle) : handle_(handle) {}

  int handle_ = 0;
};

}  // namespace platform
