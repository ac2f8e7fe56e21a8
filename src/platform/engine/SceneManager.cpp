/*
 * Answers scene queries and forwards load and unload requests to the running engine, which holds
 * the scene data. A Scene carries just a handle, and its methods look the data up afresh on each
 * call, so a stale handle gives empty answers. AsyncOperation keeps callbacks until Complete runs
 * them, once.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Engine.h"

namespace platform {

namespace detail_SceneManager {
const Engine::SceneData* Data(int handle) {
  // Scene queries tolerate having no engine, whereas the SceneManager calls below go through
  // Engine::Current().
  Engine* e = Engine::CurrentOrNull();
  return e ? e->FindScene(handle) : nullptr;
}
}  // namespace detail_SceneManager

bool Scene::IsValid() const { return detail_SceneManager::Data(handle_) != nullptr; }

const std::string& Scene::Name() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string empty;
  const auto* s = detail_SceneManager::Data(handle_);
  return s ? s->name : empty;
}

bool Scene::IsLoaded() const {
  const auto* s = detail_SceneManager::Data(handle_);
  return s && s->loaded;
}

int Scene::RootCount() const {
  const auto* s = detail_SceneManager::Data(handle_);
  return s ? static_cast<int>(s->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  const auto* s = detail_SceneManager::Data(handle_);
  return s ? s->roots : std::vector<GameObject*>{};
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  // A callback added after completion runs at once, since Complete will not go through the list
  // again.
  if (done_) {
    callback(*this);
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  // The list is moved out before the loop, so a callback may call OnCompleted without disturbing
  // the iteration; done_ is already set, so the new one runs immediately.
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& callback : callbacks) {
    // Each callback has its own try, so one that throws is logged and the rest still run.
    try {
      callback(*this);
    } catch (...) {
      Debug::LogException(std::current_exception(), "AsyncOperation completion");
    }
  }
}

void SceneManager::Register(std::string name, SceneSetup setup) {
  Engine::Current().RegisterScene(std::move(name), std::move(setup));
}

bool SceneManager::IsRegistered(std::string_view name) { return Engine::Current().IsSceneRegistered(name); }

// Makes the same request as LoadSceneAsync but drops the returned operation, so the caller gets
// nothing to wait on.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { Engine::Current().RequestLoad(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return Engine::Current().RequestLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return Engine::Current().RequestUnload(name);
}

Scene SceneManager::GetActiveScene() { return Scene(Engine::Current().ActiveSceneHandle()); }

bool SceneManager::SetActiveScene(Scene scene) { return Engine::Current().SetActiveScene(scene.Handle()); }

int SceneManager::SceneCount() { return static_cast<int>(Engine::Current().LoadedScenes().size()); }

Scene SceneManager::GetSceneAt(int index) {
  const auto loaded = Engine::Current().LoadedScenes();
  // The index counts loaded scenes only; outside that list the result is a default Scene with
  // handle 0.
  if (index < 0 || static_cast<std::size_t>(index) >= loaded.size()) return Scene();
  return Scene(loaded[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  for (const auto* s : Engine::Current().LoadedScenes()) {
    // The first match wins when several loaded scenes share a name.
    if (s->name == name) return Scene(s->handle);
  }
  return Scene();
}

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() { return Engine::Current().sceneLoaded; }

Event<Scene>& SceneManager::SceneUnloaded() { return Engine::Current().sceneUnloaded; }

}  // namespace platform
