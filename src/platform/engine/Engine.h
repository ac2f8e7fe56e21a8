// The engine instance behind a Player: objects and components with their
// phases, deferred destruction, scenes, time, application and device state,
// input, the key-value store, and the services that other platform parts hang
// on the frame loop. Game code does not use it directly: it reads the static
// facades (Time, Application, SceneManager, ...), which go to Engine::Current().
// Platform code extends the loop with an EngineService:
//
//   class NetPump : public platform::EngineService {
//    public:
//     explicit NetPump(platform::Engine&) {}
//     void OnUpdate() override { PollSockets(); }
//   };
//   platform::Engine::Current().GetService<NetPump>();   // created on first request
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Event.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"

namespace platform {

class Component;
class GameObject;
class KeyValueStore;
class Transform;

// A part of the platform that runs with the frame loop (the task scheduler, a
// network pump). One per type and engine; destroyed with the engine, after
// every object, in reverse order of creation.
class EngineService {
 public:
  virtual ~EngineService() = default;
  // After time and input advanced and scene loads ran, before any component phase.
  virtual void OnFrameBegin() {}
  // In the per-frame phase, before the components' Update.
  virtual void OnUpdate() {}
  // After the components' LateUpdate.
  virtual void OnLateUpdate() {}
  // After the components' end-of-frame step, before deferred destruction.
  virtual void OnEndOfFrame() {}
  // The engine is going away: every object is gone; drop what is still pending.
  virtual void OnShutdown() {}
};

class Engine {
 public:
  explicit Engine(PlayerOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the most recently created Player still alive. Throws
  // std::logic_error when there is none: engine facades need a running Player.
  static Engine& Current();
  static Engine* CurrentOrNull();

  // One frame (Player::Step). Throws std::logic_error when called from inside a frame.
  void RunFrame(double unscaledDelta);
  bool InFrame() const { return inFrame_; }
  // OnApplicationQuit (once), then destroys every object and service. Idempotent.
  void Shutdown();
  bool IsShutDown() const { return shutDown_; }

  template <class T>
  T& GetService() {
    auto it = serviceIndex_.find(std::type_index(typeid(T)));
    if (it != serviceIndex_.end()) return static_cast<T&>(*it->second);
    auto service = std::make_unique<T>(*this);
    T& ref = *service;
    serviceIndex_.emplace(std::type_index(typeid(T)), service.get());
    services_.push_back(std::move(service));
    return ref;
  }
  template <class T>
  T* FindService() {
    auto it = serviceIndex_.find(std::type_index(typeid(T)));
    return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // ---- State read and written by the facades ----
  struct TimeState {
    int frameCount = 0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedDeltaTime = 0.02f;
    double timeScale = 1.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double accumulator = 0.0;
    double maximumDeltaTime = 1.0 / 3.0;
    double startupRealtime = 0.0;
    double levelLoadTime = 0.0;  // game time when the last single scene load ran
    bool inFixedTimeStep = false;
  };
  struct AppState {
    ApplicationSettings settings;
    int targetFrameRate = -1;
    bool focused = true;
    bool paused = false;
    bool runInBackground = false;
    bool quitRequested = false;
    bool quitNotified = false;
  };
  struct InputState {
    Vector3 mousePosition;
    std::array<bool, 3> buttonHeld{}, buttonDown{}, buttonUp{};
    float scroll = 0.0f;
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> keyHeld{}, keyDown{}, keyUp{};
    std::vector<Touch> touches;
    std::vector<InputEvent> queued;
  };
  TimeState time;
  AppState app;
  DeviceInfo device;
  ScreenSettings screen;
  InputState input;

  DeviceClock& Clock() { return *clock_; }
  // Opened on first use (see PlayerPrefs.h).
  KeyValueStore& Store();
  // The persistent data path, created on first request.
  std::string PersistentDataPath();
  void QueueFocus(bool hasFocus) { appEvents_.push_back({true, hasFocus}); }
  void QueuePause(bool paused) { appEvents_.push_back({false, paused}); }

  // ---- Objects (reached through GameObject, Component, Transform, Object) ----
  GameObject* CreateGameObject(std::string name, GameObject* parent);
  void Attach(GameObject& go, std::unique_ptr<Component> component);
  void SetActive(GameObject& go, bool active);
  void SetEnabled(Component& component, bool enabled);
  void SetParent(Transform& transform, Transform* parent, bool worldPositionStays);
  void Destroy(Object* obj);
  void DestroyImmediate(Object* obj);
  void DontDestroyOnLoad(Object* obj);
  GameObject* Find(std::string_view nameOrPath) const;
  std::vector<Component*> AllComponents(bool includeInactive) const;
  std::size_t ObjectCount() const { return objects_.size(); }

  // ---- Scenes (reached through SceneManager and Scene) ----
  struct SceneData {
    int handle = 0;
    std::string name;
    bool loaded = false;
    bool keptAcrossLoads = false;  // the scene of DontDestroyOnLoad objects
    std::vector<GameObject*> roots;
  };
  void RegisterScene(std::string name, SceneManager::SceneSetup setup);
  bool IsSceneRegistered(std::string_view name) const;
  std::shared_ptr<AsyncOperation> RequestLoad(std::string_view name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> RequestUnload(std::string_view name);
  const SceneData* FindScene(int handle) const;
  // Loaded scenes in load order, without the kept-objects scene.
  std::vector<const SceneData*> LoadedScenes() const;
  int ActiveSceneHandle() const { return activeScene_; }
  bool SetActiveScene(int handle);
  Event<Scene, LoadSceneMode> sceneLoaded;
  Event<Scene> sceneUnloaded;
  Event<Scene, Scene> activeSceneChanged;

 private:
  struct SceneRequest {
    bool unload = false;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;
  };
  enum class Phase { FixedUpdate, Update, LateUpdate, EndOfFrame };

  template <class F>
  void Invoke(Component& c, const char* step, F&& call);
  void Guard(const char* where, void (EngineService::*hook)());
  void BeginFrame(double unscaledDelta);
  void ApplyInput();
  void DeliverAppEvents();
  void RunPhase(Phase phase);
  void RunPendingStarts();
  void ProcessDestroyQueue();
  void CompactBehaviours();
  // Puts the phase list in execution order again after an attach broke it;
  // run only between phases, where no walk holds an index into the list.
  void SortBehaviours();
  void NotifyQuit();

  void Activate(Component& c);
  void Deactivate(Component& c);
  void RefreshActivity(GameObject& go);
  void DestroyGameObjectNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void Kill(Object& obj);
  void RemoveFromRegistry(GameObject& go);
  bool IsRunning(const GameObject& subtreeRoot) const;

  SceneData* SceneByHandle(int handle);
  SceneData& NewScene(std::string name);
  SceneData& KeptScene();
  void AddRoot(int sceneHandle, GameObject& go);
  void RemoveRoot(GameObject& go);
  void SetSceneOfSubtree(GameObject& go, int sceneHandle);
  void ProcessSceneRequests();
  void LoadNow(const SceneRequest& request);
  void UnloadNow(int handle);

  std::unique_ptr<DeviceClock> clock_;
  std::unique_ptr<KeyValueStore> store_;
  std::string createdDataPath_;
  std::vector<std::pair<bool, bool>> appEvents_;  // (is focus, value)

  std::vector<std::unique_ptr<GameObject>> objects_;
  // Phase order: execution order, then creation order; null slots compacted at
  // frame end. A component attached mid-frame steps last in that frame.
  std::vector<Component*> behaviours_;
  bool behavioursUnsorted_ = false;
  int highestExecutionOrder_ = 0;  // of every component attached so far
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Component*> running_;  // components whose callback is on the stack

  std::vector<std::unique_ptr<SceneData>> scenes_;
  std::map<std::string, SceneManager::SceneSetup, std::less<>> sceneRegistry_;
  std::vector<SceneRequest> sceneRequests_;
  int activeScene_ = 0;
  int loadingScene_ = 0;
  int keptScene_ = 0;
  int nextSceneHandle_ = 1;

  std::vector<std::unique_ptr<EngineService>> services_;
  std::unordered_map<std::type_index, EngineService*> serviceIndex_;

  bool inFrame_ = false;
  bool shutDown_ = false;
};

}  // namespace platform
