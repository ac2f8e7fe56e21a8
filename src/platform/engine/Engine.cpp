/*
 * Runs the world of one player: it owns the objects, the scenes that list their roots and the
 * services, and steps them frame by frame. RunFrame applies input, app events and scene requests
 * first, then runs starts, fixed updates, updates and late updates, and frees queued objects last.
 * The phases walk behaviours_ by index; a component destroyed during a frame leaves a null there
 * until the list is compacted, so a walk keeps its place. The components' event calls go through
 * Invoke, which logs what they throw and notes who is running, so that DestroyImmediate can put
 * off freeing them. Lists that outlive a callback hold Ref handles where an entry may be destroyed
 * meanwhile.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Transform.h"

namespace platform {

namespace detail_Engine {

// Engines alive, oldest first; the last one is current. A plain list: engines
// are made and used on the main thread only.
std::vector<Engine*>& Stack() {
  static std::vector<Engine*> stack;
  return stack;
}

const char* const kUntitledScene = "Untitled";
const char* const kKeptSceneName = "DontDestroyOnLoad";

// A parent comes before its children. Activation relies on this to call from the top down, and
// destruction walks the list backwards to free from the bottom up.
void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  Transform& t = go.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) CollectSubtree(t.GetChild(i)->GetGameObject(), out);
}

// Handles in a list of their own, because the callbacks made while going through it may add or
// destroy components.
std::vector<Ref<Component>> SnapshotComponents(const GameObject& go) {
  std::vector<Ref<Component>> out;
  for (Component* c : go.GetAllComponents()) out.emplace_back(c);
  return out;
}

// A variable that is set but empty counts as unset. With HOME=/home/u and no XDG_DATA_HOME the
// result is /home/u/.local/share; with neither it is the working directory.
std::string DefaultDataRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
  return ".";
}

}  // namespace detail_Engine

// ---------------------------------------------------------------------------
// Life

Engine::Engine(PlayerOptions options) {
  app.settings = std::move(options.application);
  device = options.device ? std::move(*options.device) : DeviceInfo::ThisMachine();
  screen = options.screen;
  clock_ = options.clock ? std::move(options.clock) : std::make_unique<SystemDeviceClock>();
  store_ = std::move(options.store);
  // Needs clock_, so it comes after the clock is chosen.
  time.startupRealtime = clock_->RealtimeSeconds();
  // The scene objects go to until a registered scene is loaded.
  SceneData& first = NewScene(detail_Engine::kUntitledScene);
  first.loaded = true;
  activeScene_ = first.handle;
  // Listed last: the destructor does not run for a constructor that throws, so an earlier entry
  // would be left pointing at a dead engine.
  detail_Engine::Stack().push_back(this);
}

Engine::~Engine() {
  // Runs while the engine is still listed, so that the destruction calls it makes can reach it
  // through Current when it is the newest engine.
  Shutdown();
  // Removed by value, as engines may end in another order than they were made in.
  std::erase(detail_Engine::Stack(), this);
}

Engine& Engine::Current() {
  Engine* e = CurrentOrNull();
  if (!e) throw std::logic_error("no engine is running: create a platform::Player first");
  return *e;
}

Engine* Engine::CurrentOrNull() {
  auto& stack = detail_Engine::Stack();
  return stack.empty() ? nullptr : stack.back();
}

// Goes from the users to what they use: the quit call, then the objects while the services still
// exist, then the services, and the store last, since the steps before may still write to it.
void Engine::Shutdown() {
  if (shutDown_) return;
  if (!app.quitNotified) NotifyQuit();
  // Every object goes, the kept ones too. Destruction steps may make new
  // objects; a bounded number of passes catches those.
  for (int pass = 0; pass < 16 && !objects_.empty(); ++pass) {
    std::vector<Ref<GameObject>> roots;
    for (const auto& scene : scenes_) {
      for (GameObject* root : scene->roots) roots.emplace_back(root);
    }
    for (auto& root : roots) {
      if (GameObject* go = root.Get()) DestroyGameObjectNow(*go);
    }
  }
  destroyQueue_.clear();
  pendingStart_.clear();
  sceneRequests_.clear();
  // By index and with the size read again each time, as OnShutdown may create another service,
  // which then gets its own call.
  for (std::size_t i = 0; i < services_.size(); ++i) {
    try {
      services_[i]->OnShutdown();
    } catch (...) {
      Debug::LogException(std::current_exception(), "EngineService.OnShutdown");
    }
  }
  // From the back of the list to the front. A service leaves services_ and serviceIndex_ before it
  // is freed, so neither holds a pointer to it while its destructor runs.
  while (!services_.empty()) {
    std::unique_ptr<EngineService> last = std::move(services_.back());
    services_.pop_back();
    for (auto it = serviceIndex_.begin(); it != serviceIndex_.end(); ++it) {
      if (it->second == last.get()) {
        serviceIndex_.erase(it);
        break;
      }
    }
    last.reset();
  }
  objects_.clear();
  behaviours_.clear();
  store_.reset();
  shutDown_ = true;
}

// Opened at the first call unless the options brought a store, so a run that doesn't ask for it
// opens no database file.
KeyValueStore& Engine::Store() {
  if (!store_) store_ = OpenSqliteKeyValueStore(PersistentDataPath() + "/PlayerPrefs.db");
  return *store_;
}

// The directory is created when the path differs from the last one created. A failure is logged
// but not remembered, so the next call tries again; the path is returned either way.
std::string Engine::PersistentDataPath() {
  std::string path = app.settings.persistentDataPath;
  if (path.empty()) path = detail_Engine::DefaultDataRoot() + "/" + app.settings.identifier;
  if (path != createdDataPath_) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
      Debug::LogError("[Engine] cannot create the persistent data path " + path + ": " + ec.message());
    } else {
      createdDataPath_ = path;
    }
  }
  return path;
}

// ---------------------------------------------------------------------------
// The frame

template <class F>
void Engine::Invoke(Component& c, const char* step, F&& call) {
  // A stack, because one call can bring on another: SetActive inside an Update runs OnEnable of
  // other components before the Update returns. IsRunning and DestroyImmediate read it to learn
  // whose code is still in progress.
  running_.push_back(&c);
  try {
    call();
  } catch (...) {
    Debug::LogException(std::current_exception(), c.Name() + " (" + detail::TypeName(typeid(c)) + ")." + step);
  }
  // Reached after a throw as well, since the catch ends it there, so each push has its pop.
  running_.pop_back();
}

// The try is inside the loop, so a service that throws is logged and the ones after it still run.
void Engine::Guard(const char* where, void (EngineService::*hook)()) {
  // By index: a service may create another service while it runs.
  for (std::size_t i = 0; i < services_.size(); ++i) {
    try {
      (services_[i].get()->*hook)();
    } catch (...) {
      Debug::LogException(std::current_exception(), where);
    }
  }
}

void Engine::RunFrame(double unscaledDelta) {
  if (inFrame_) throw std::logic_error("a frame cannot be run from inside a frame");
  if (shutDown_) throw std::logic_error("the engine has been shut down");
  inFrame_ = true;
  // Clears the flag when an exception leaves the frame too; otherwise all later frames would be
  // refused as nested ones.
  struct FrameEnd {
    bool& flag;
    ~FrameEnd() { flag = false; }
  } frameEnd{inFrame_};

  // The order then stands until the end of the frame: Attach appends without sorting while
  // inFrame_ is set, so the indexes used by the phases don't shift under them.
  SortBehaviours();
  BeginFrame(unscaledDelta);
  RunPendingStarts();

  // Scaled time is saved up and spent in fixed steps: with a fixed delta of 0.02, a frame of 0.05
  // runs two steps and keeps 0.01 for the next frame.
  time.accumulator += time.deltaTime;
  // A hair of tolerance, so that a frame of exactly one fixed delta given in
  // another precision still runs its step.
  while (time.fixedDeltaTime > 0.0 && time.accumulator >= time.fixedDeltaTime * (1.0 - 1e-6)) {
    // May go a hair below zero when the tolerance let the step through. The rest is carried on, so
    // the small errors don't add up.
    time.accumulator -= time.fixedDeltaTime;
    time.fixedTime += time.fixedDeltaTime;
    time.inFixedTimeStep = true;
    // Inside the loop, so that a component made in one fixed step has had its Start before the
    // next step.
    RunPendingStarts();
    RunPhase(Phase::FixedUpdate);
    time.inFixedTimeStep = false;
  }

  RunPendingStarts();
  Guard("EngineService.OnUpdate", &EngineService::OnUpdate);
  RunPhase(Phase::Update);

  RunPendingStarts();
  RunPhase(Phase::LateUpdate);
  Guard("EngineService.OnLateUpdate", &EngineService::OnLateUpdate);

  RunPhase(Phase::EndOfFrame);
  Guard("EngineService.OnEndOfFrame", &EngineService::OnEndOfFrame);
  // After the last callbacks of the frame: an object given to Destroy keeps its memory until here,
  // so pointers to it taken earlier in the frame still hold.
  ProcessDestroyQueue();
  CompactBehaviours();
  // A quit asked for during the frame is announced once the frame is complete. Shutdown makes the
  // call if no frame has done so.
  if (app.quitRequested && !app.quitNotified) NotifyQuit();
}

// The times move before any callback runs, so the whole frame sees the same values. A negative or
// NaN delta counts as 0. At a time scale of 0.5, a delta of 0.02 moves time by 0.01 and
// unscaledTime by 0.02.
void Engine::BeginFrame(double unscaledDelta) {
  const double d = unscaledDelta > 0.0 ? unscaledDelta : 0.0;
  ++time.frameCount;
  time.unscaledDeltaTime = d;
  time.deltaTime = d * time.timeScale;
  time.time += time.deltaTime;
  time.unscaledTime += d;
  ApplyInput();
  DeliverAppEvents();
  ProcessSceneRequests();
  Guard("EngineService.OnFrameBegin", &EngineService::OnFrameBegin);
}

// Down and up flags, scroll and touches last for one frame; held flags and the mouse position stay
// until an event changes them. A press and a release queued for the same frame leave both down and
// up set with held false, so a quick tap is still noticed.
void Engine::ApplyInput() {
  InputState& in = input;
  in.buttonDown.fill(false);
  in.buttonUp.fill(false);
  in.keyDown.fill(false);
  in.keyUp.fill(false);
  in.scroll = 0.0f;
  in.touches.clear();
  auto events = std::move(in.queued);
  in.queued.clear();
  for (InputEvent& e : events) {
    // Buttons and keys outside the arrays are passed over, though a pointer event with such a
    // button still moves the mouse position.
    const bool buttonOk = e.button >= 0 && e.button < static_cast<int>(in.buttonHeld.size());
    const auto key = static_cast<std::size_t>(e.key);
    const bool keyOk = e.key != KeyCode::None && key < in.keyHeld.size();
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        in.mousePosition = Vector3(e.position);
        if (buttonOk) {
          in.buttonHeld[e.button] = true;
          in.buttonDown[e.button] = true;
        }
        break;
      case InputEvent::Kind::PointerUp:
        in.mousePosition = Vector3(e.position);
        if (buttonOk) {
          in.buttonHeld[e.button] = false;
          in.buttonUp[e.button] = true;
        }
        break;
      case InputEvent::Kind::PointerMove:
        in.mousePosition = Vector3(e.position);
        break;
      case InputEvent::Kind::Scroll:
        // Scroll events of one frame add up, whereas a later touch list replaces an earlier one.
        in.scroll += e.scroll;
        break;
      case InputEvent::Kind::KeyDown:
        if (keyOk) {
          in.keyHeld[key] = true;
          in.keyDown[key] = true;
        }
        break;
      case InputEvent::Kind::KeyUp:
        if (keyOk) {
          in.keyHeld[key] = false;
          in.keyUp[key] = true;
        }
        break;
      case InputEvent::Kind::Touches:
        in.touches = std::move(e.touches);
        break;
    }
  }
}

// An event that repeats the current state is dropped: when focused, the queue off, off, on makes
// two rounds of calls, not three.
void Engine::DeliverAppEvents() {
  auto events = std::move(appEvents_);
  appEvents_.clear();
  for (const auto& [isFocus, value] : events) {
    if (isFocus) {
      if (app.focused == value) continue;
      app.focused = value;
    } else {
      if (app.paused == value) continue;
      app.paused = value;
    }
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = behaviours_[i];
      // started_ is not asked for here, unlike in RunPhase, so an enabled component hears of focus
      // and pause even before its Start.
      if (!c || !c->enableCalled_ || c->pendingDestroy_) continue;
      if (isFocus) {
        Invoke(*c, "OnApplicationFocus", [c, value] { c->OnApplicationFocus(value); });
      } else {
        Invoke(*c, "OnApplicationPause", [c, value] { c->OnApplicationPause(value); });
      }
    }
  }
}

void Engine::RunPhase(Phase phase) {
  // Components added during the phase wait for the next one.
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    // Looked at just before each call, because an earlier callback of the same phase may have
    // disabled, destroyed or queued this component.
    if (!c || !c->enableCalled_ || !c->started_ || c->pendingDestroy_) continue;
    switch (phase) {
      case Phase::FixedUpdate:
        Invoke(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
        break;
      case Phase::Update:
        Invoke(*c, "Update", [c] { c->Update(); });
        break;
      case Phase::LateUpdate:
        Invoke(*c, "LateUpdate", [c] { c->LateUpdate(); });
        break;
      case Phase::EndOfFrame:
        Invoke(*c, "OnEndOfFrame", [c] { c->OnEndOfFrame(); });
        break;
    }
  }
}

// Called before each group of phases, so that a component gets its Start before its first update
// of any kind. The list is taken out first because a Start may add components to pendingStart_.
void Engine::RunPendingStarts() {
  if (pendingStart_.empty()) return;
  auto list = std::move(pendingStart_);
  pendingStart_.clear();
  std::vector<Ref<Component>> waiting;
  for (auto& ref : list) {
    Component* c = ref.Get();
    // The handle of a destroyed component gives null, and the entry drops out of the list here.
    if (!c || c->started_) continue;
    if (c->enableCalled_ && !c->pendingDestroy_) {
      // Set before the call, so a Start that throws is logged once and not tried again.
      c->started_ = true;
      Invoke(*c, "Start", [c] { c->Start(); });
    } else {
      waiting.push_back(std::move(ref));  // inactive or disabled: starts once it is enabled
    }
  }
  // Those added during the pass start at the next one, after the ones still waiting.
  waiting.insert(waiting.end(), std::make_move_iterator(pendingStart_.begin()), std::make_move_iterator(pendingStart_.end()));
  pendingStart_ = std::move(waiting);
}

void Engine::ProcessDestroyQueue() {
  // Destruction steps may destroy more; those go in the same frame.
  for (int pass = 0; pass < 64 && !destroyQueue_.empty(); ++pass) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : queue) {
      Object* obj = ref.Get();
      // Gone in the meantime, for example a child that was queued before DestroyImmediate took its
      // parent.
      if (!obj) continue;
      if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectNow(*go);
      } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(*c);
      }
    }
  }
}

// Moves the live entries down in place and keeps their order: [A, null, B] becomes [A, B], and the
// index kept in B goes from 2 to 1. Destruction finds a component's slot by that index, so it has
// to follow each move.
void Engine::CompactBehaviours() {
  std::size_t out = 0;
  for (Component* c : behaviours_) {
    if (!c) continue;
    c->behaviourIndex_ = static_cast<int>(out);
    behaviours_[out++] = c;
  }
  behaviours_.resize(out);
  SortBehaviours();
}

void Engine::SortBehaviours() {
  if (!behavioursUnsorted_) return;
  behavioursUnsorted_ = false;
  std::erase(behaviours_, nullptr);
  // Stable, so components of equal order run in the order they were attached.
  std::stable_sort(behaviours_.begin(), behaviours_.end(),
                   [](const Component* a, const Component* b) { return a->executionOrder_ < b->executionOrder_; });
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourIndex_ = static_cast<int>(i);
}

void Engine::NotifyQuit() {
  // Set before the calls, so that a further quit request from a handler doesn't start a second
  // round.
  app.quitNotified = true;
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (!c || !c->enableCalled_ || c->pendingDestroy_) continue;
    Invoke(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  }
}

// ---------------------------------------------------------------------------
// Objects

GameObject* Engine::CreateGameObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
  GameObject& go = *owned;
  // The object's position in objects_, by which RemoveFromRegistry finds it without a search.
  go.registryIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  // While a scene's setup runs, new objects go to that scene although it is not active yet.
  const int scene = loadingScene_ ? loadingScene_ : activeScene_;
  go.sceneHandle_ = scene;
  AddRoot(scene, go);
  // A child starts as a root too, and SetParent then takes it off the roots and gives it the
  // parent's scene and activity. World position is not kept, so its local values count from the
  // parent.
  if (parent) SetParent(go.GetTransform(), &parent->GetTransform(), false);
  return &go;
}

void Engine::Attach(GameObject& go, std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = &go;
  go.components_.push_back(std::move(component));
  c.executionOrder_ = c.ExecutionOrder();
  // Appending at or above the highest order so far leaves the list sorted: after orders 0 and 10,
  // another 10 changes nothing, but a 5 calls for a sort.
  if (c.executionOrder_ < highestExecutionOrder_) behavioursUnsorted_ = true;
  highestExecutionOrder_ = std::max(highestExecutionOrder_, c.executionOrder_);
  c.behaviourIndex_ = static_cast<int>(behaviours_.size());
  behaviours_.push_back(&c);
  // Outside a frame no phase walks the list, so it is put in order at once.
  if (!inFrame_) SortBehaviours();
  // Queued before Activate, so that a component added by this one's Awake starts after it.
  pendingStart_.emplace_back(&c);
  if (go.activeInHierarchy_) Activate(c);
}

// Awake comes once, when the object is first active, even if the component is disabled; OnEnable
// needs enabled_ as well. Both flags are set before their calls, so a callback that leads back
// here doesn't repeat them.
void Engine::Activate(Component& c) {
  GameObject& go = *c.gameObject_;
  if (!go.activeInHierarchy_ || c.destroying_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Invoke(c, "Awake", [&c] { c.Awake(); });
    // Awake may have switched the object off again; OnEnable then waits for the next activation.
    if (!go.activeInHierarchy_ || c.destroying_) return;
  }
  if (c.enabled_ && !c.enableCalled_) {
    c.enableCalled_ = true;
    Invoke(c, "OnEnable", [&c] { c.OnEnable(); });
  }
}

// Does nothing without an earlier OnEnable, which keeps the two in pairs whether the cause is the
// component's flag, its object, a new parent or destruction.
void Engine::Deactivate(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  Invoke(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Engine::SetActive(GameObject& go, bool active) {
  if (go.activeSelf_ == active) return;
  go.activeSelf_ = active;
  RefreshActivity(go);
}

void Engine::SetEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  if (enabled) {
    // On an inactive object this changes nothing yet: the flag is stored, and OnEnable comes when
    // the object is activated.
    Activate(c);
  } else {
    Deactivate(c);
  }
}

namespace detail_Engine {
void UpdateActiveFlags(GameObject& go, bool parentActive, std::vector<Ref<GameObject>>& changed,
                       bool (*setFlag)(GameObject&, bool)) {
  const bool active = parentActive && go.ActiveSelf();
  // A flag that stays the same ends the descent, as those below it depend on it and stay right.
  // When a parent is switched off, a child that was already off keeps its subtree out of changed.
  if (!setFlag(go, active)) return;
  changed.emplace_back(&go);
  Transform& t = go.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    UpdateActiveFlags(t.GetChild(i)->GetGameObject(), active, changed, setFlag);
  }
}
}  // namespace detail_Engine

void Engine::RefreshActivity(GameObject& go) {
  // First every flag of the subtree, then the calls, parents before children,
  // so that a callback sees the whole hierarchy in its new state.
  Transform* parent = go.GetTransform().Parent();
  const bool parentActive = parent ? parent->GetGameObject().activeInHierarchy_ : true;
  std::vector<Ref<GameObject>> changed;
  detail_Engine::UpdateActiveFlags(go, parentActive, changed, [](GameObject& o, bool active) {
    if (o.activeInHierarchy_ == active) return false;
    o.activeInHierarchy_ = active;
    return true;
  });
  for (auto& ref : changed) {
    GameObject* o = ref.Get();
    if (!o) continue;
    for (auto& cref : detail_Engine::SnapshotComponents(*o)) {
      Component* c = cref.Get();
      if (!c) continue;
      // Read again for each component: an earlier callback may have switched the object back, and
      // the calls must follow its present state.
      if (o->activeInHierarchy_) {
        Activate(*c);
      } else {
        Deactivate(*c);
      }
    }
  }
}

void Engine::SetParent(Transform& t, Transform* parent, bool worldPositionStays) {
  if (parent == t.parent_) return;
  GameObject& go = t.gameObject_;
  if (parent && parent->IsChildOf(t)) {
    Debug::LogError("[Engine] " + go.Name() + " cannot be made a child of " + parent->GetGameObject().Name() +
                    ": it would become its own ancestor");
    return;
  }
  // Read before the links change, because the world values are worked out through the parent.
  const Vector3 worldPosition = t.Position();
  const Quaternion worldRotation = t.Rotation();
  const Vector3 worldScale = t.LossyScale();

  if (t.parent_) {
    std::erase(t.parent_->children_, &t);
  } else {
    RemoveRoot(go);
  }
  t.parent_ = parent;
  if (parent) {
    parent->children_.push_back(&t);
    // The whole subtree takes the parent's scene, while a detached object becomes a root of the
    // scene it was already in.
    SetSceneOfSubtree(go, parent->gameObject_.sceneHandle_);
  } else {
    AddRoot(go.sceneHandle_, go);
  }

  if (worldPositionStays) {
    t.SetPosition(worldPosition);
    t.SetRotation(worldRotation);
    const Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    // Local scale is world scale divided by the parent's: 6 under a parent of 3 becomes 2. An axis
    // on which the parent's scale is 0 gets 0 instead of a division by zero.
    t.localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // The new parent may be active where the old one was not, or the reverse.
  RefreshActivity(go);
}

// Frees nothing yet. The whole subtree is marked, so the phases skip it from now on, but the
// object alone is queued because DestroyGameObjectNow takes its subtree along. A second call for a
// marked object does nothing.
void Engine::Destroy(Object* obj) {
  if (!obj || obj->pendingDestroy_) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    std::vector<GameObject*> subtree;
    detail_Engine::CollectSubtree(*go, subtree);
    for (GameObject* o : subtree) {
      o->pendingDestroy_ = true;
      for (const auto& c : o->components_) c->pendingDestroy_ = true;
    }
  } else {
    obj->pendingDestroy_ = true;
  }
  destroyQueue_.emplace_back(obj);
}

bool Engine::IsRunning(const GameObject& subtreeRoot) const {
  for (const Component* c : running_) {
    if (c->gameObject_->GetTransform().IsChildOf(subtreeRoot.GetTransform())) return true;
  }
  return false;
}

void Engine::DestroyImmediate(Object* obj) {
  if (!obj) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    // Freeing an object whose code is on the stack would pull the floor from under it.
    if (IsRunning(*go)) return Destroy(obj);
    DestroyGameObjectNow(*go);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    // For a single component its own calls are what counts; code of its neighbours on the same
    // object can go on without it.
    if (std::find(running_.begin(), running_.end(), c) != running_.end()) return Destroy(obj);
    DestroyComponentNow(*c);
  }
}

// Run before the memory is freed, so that the life_ record is not left pointing at a dead object.
// life_ may be null, and then there is nothing to clear.
void Engine::Kill(Object& obj) {
  obj.pendingDestroy_ = true;
  if (obj.life_) obj.life_->object = nullptr;
}

// Works in passes over the subtree: mark, disable, OnDestroy, cut the handles, unlink, free. The
// component callbacks fall in the middle passes, while the objects are still in memory; a callback
// that destroys one of the marked objects again returns at the first check.
void Engine::DestroyGameObjectNow(GameObject& go) {
  if (go.destroying_) return;
  std::vector<GameObject*> subtree;
  detail_Engine::CollectSubtree(go, subtree);
  std::vector<Ref<GameObject>> refs;
  for (GameObject* o : subtree) {
    o->destroying_ = true;
    o->pendingDestroy_ = true;
    refs.emplace_back(o);
  }
  // All of the subtree is disabled before any of it hears of its destruction.
  for (auto& ref : refs) {
    if (GameObject* o = ref.Get()) {
      for (auto& cref : detail_Engine::SnapshotComponents(*o)) {
        if (Component* c = cref.Get()) {
          c->pendingDestroy_ = true;
          Deactivate(*c);
        }
      }
    }
  }
  for (auto& ref : refs) {
    if (GameObject* o = ref.Get()) {
      for (auto& cref : detail_Engine::SnapshotComponents(*o)) {
        Component* c = cref.Get();
        if (!c || c->destroying_) continue;
        c->destroying_ = true;
        // A component whose object was never active has had no Awake, and so gets no OnDestroy.
        if (c->awoken_) Invoke(*c, "OnDestroy", [c] { c->OnDestroy(); });
      }
    }
  }
  // Again: the steps above may have added children, which go with their parent.
  subtree.clear();
  detail_Engine::CollectSubtree(go, subtree);
  for (GameObject* o : subtree) {
    for (const auto& c : o->components_) {
      if (c->behaviourIndex_ >= 0 && static_cast<std::size_t>(c->behaviourIndex_) < behaviours_.size() &&
          behaviours_[c->behaviourIndex_] == c.get()) {
        // Emptied rather than erased, since a phase may be walking the list by index at this
        // moment.
        behaviours_[c->behaviourIndex_] = nullptr;
      }
      c->behaviourIndex_ = -1;
      Kill(*c);
    }
    Kill(*o);
  }
  // Cutting the top link is enough, as the links further down lie between objects that are all
  // about to be freed.
  if (go.transform_.parent_) {
    std::erase(go.transform_.parent_->children_, &go.transform_);
    go.transform_.parent_ = nullptr;
  } else {
    RemoveRoot(go);
  }
  // Children first, so that no freed object is ever reached through a parent.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) RemoveFromRegistry(**it);
}

void Engine::DestroyComponentNow(Component& c) {
  if (c.destroying_) return;
  c.pendingDestroy_ = true;
  Deactivate(c);
  if (c.destroying_) return;  // destroyed from its own OnDisable
  c.destroying_ = true;
  if (c.awoken_) Invoke(c, "OnDestroy", [&c] { c.OnDestroy(); });
  if (c.behaviourIndex_ >= 0 && static_cast<std::size_t>(c.behaviourIndex_) < behaviours_.size() &&
      behaviours_[c.behaviourIndex_] == &c) {
    behaviours_[c.behaviourIndex_] = nullptr;
  }
  c.behaviourIndex_ = -1;
  Kill(c);
  GameObject& go = *c.gameObject_;
  if (go.destroying_) return;  // the object's own destruction frees it
  auto& list = go.components_;
  auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
  // This frees the component, so c must not be used after it.
  if (it != list.end()) list.erase(it);
}

// The last object fills the gap, so no others have to move: removing A from [A, B, C] gives [C,
// B], and C's index becomes 0. The object is held in owned until the list is whole again, because
// its destructor runs at the end.
void Engine::RemoveFromRegistry(GameObject& go) {
  const std::size_t index = go.registryIndex_;
  if (index >= objects_.size() || objects_[index].get() != &go) return;
  std::unique_ptr<GameObject> owned = std::move(objects_[index]);
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->registryIndex_ = index;
  }
  objects_.pop_back();
  owned.reset();
}

void Engine::DontDestroyOnLoad(Object* obj) {
  if (!obj) return;
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(obj)) go = &c->GetGameObject();
  }
  if (!go) return;
  if (go->GetTransform().Parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  SceneData& kept = KeptScene();
  if (go->sceneHandle_ == kept.handle) return;
  // Must come before the scene handle changes, because RemoveRoot looks for the root list by that
  // handle.
  RemoveRoot(*go);
  SetSceneOfSubtree(*go, kept.handle);
  kept.roots.push_back(go);
}

// A slash makes it a path: "/A/B/C" takes the roots named A and looks for "B/C" below them. A
// plain name is matched at any depth, parents before children, in the order of the scenes and
// their roots.
GameObject* Engine::Find(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  if (isPath) {
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& scene : scenes_) {
      // A scene whose setup is still running is not marked as loaded, so its objects can't be
      // found yet.
      if (!scene->loaded) continue;
      for (GameObject* root : scene->roots) {
        if (root->Name() != rootName) continue;
        GameObject* found = root;
        if (!rest.empty()) {
          Transform* t = root->GetTransform().Find(rest);
          found = t ? &t->GetGameObject() : nullptr;
        }
        // An inactive match doesn't end the search; a later root of the same name may lead to an
        // active one.
        if (found && found->ActiveInHierarchy()) return found;
      }
    }
    return nullptr;
  }
  for (const auto& scene : scenes_) {
    if (!scene->loaded) continue;
    for (GameObject* root : scene->roots) {
      std::vector<GameObject*> subtree;
      detail_Engine::CollectSubtree(*root, subtree);
      for (GameObject* o : subtree) {
        if (o->ActiveInHierarchy() && o->Name() == nameOrPath) return o;
      }
    }
  }
  return nullptr;
}

// Follows execution order, except that components attached during the current frame stand at the
// end. Those merely queued by Destroy are still included.
std::vector<Component*> Engine::AllComponents(bool includeInactive) const {
  std::vector<Component*> out;
  for (Component* c : behaviours_) {
    if (!c || c->destroying_) continue;
    const GameObject& go = *c->gameObject_;
    if (go.destroying_) continue;
    if (!includeInactive && !go.ActiveInHierarchy()) continue;
    out.push_back(c);
  }
  return out;
}

// ---------------------------------------------------------------------------
// Scenes

Engine::SceneData* Engine::SceneByHandle(int handle) {
  // 0 stands for no scene, as in loadingScene_ when no load is running.
  if (handle == 0) return nullptr;
  for (auto& s : scenes_) {
    if (s->handle == handle) return s.get();
  }
  return nullptr;
}

const Engine::SceneData* Engine::FindScene(int handle) const { return const_cast<Engine*>(this)->SceneByHandle(handle); }

Engine::SceneData& Engine::NewScene(std::string name) {
  auto scene = std::make_unique<SceneData>();
  scene->handle = nextSceneHandle_++;
  scene->name = std::move(name);
  // Scenes are held by pointer, so the returned reference survives growth of the list and ends
  // when UnloadNow erases the scene.
  scenes_.push_back(std::move(scene));
  return *scenes_.back();
}

Engine::SceneData& Engine::KeptScene() {
  if (SceneData* s = SceneByHandle(keptScene_)) return *s;
  SceneData& s = NewScene(detail_Engine::kKeptSceneName);
  s.loaded = true;
  s.keptAcrossLoads = true;
  keptScene_ = s.handle;
  return s;
}

void Engine::AddRoot(int sceneHandle, GameObject& go) {
  SceneData* s = SceneByHandle(sceneHandle);
  if (!s) {
    // The object's scene is gone (made while it unloaded): the active one takes it.
    s = SceneByHandle(activeScene_);
    if (!s) s = &KeptScene();
    // The handles must follow the list the object is put in, or a later RemoveRoot would search
    // the wrong scene.
    SetSceneOfSubtree(go, s->handle);
  }
  s->roots.push_back(&go);
}

void Engine::RemoveRoot(GameObject& go) {
  if (SceneData* s = SceneByHandle(go.sceneHandle_)) std::erase(s->roots, &go);
}

void Engine::SetSceneOfSubtree(GameObject& go, int sceneHandle) {
  std::vector<GameObject*> subtree;
  detail_Engine::CollectSubtree(go, subtree);
  for (GameObject* o : subtree) o->sceneHandle_ = sceneHandle;
}

// Leaves out the kept scene, so that it doesn't count when an unload asks whether another scene
// remains.
std::vector<const Engine::SceneData*> Engine::LoadedScenes() const {
  std::vector<const SceneData*> out;
  for (const auto& s : scenes_) {
    if (s->loaded && !s->keptAcrossLoads) out.push_back(s.get());
  }
  return out;
}

bool Engine::SetActiveScene(int handle) {
  const SceneData* s = SceneByHandle(handle);
  if (!s || !s->loaded || s->keptAcrossLoads) return false;
  if (handle == activeScene_) return true;
  const Scene previous(activeScene_);
  // Changed before the event, so a listener that asks for the active scene gets the new one.
  activeScene_ = handle;
  activeSceneChanged.Invoke(previous, Scene(handle));
  return true;
}

// Registering a name again replaces its setup.
void Engine::RegisterScene(std::string name, SceneManager::SceneSetup setup) {
  sceneRegistry_[std::move(name)] = std::move(setup);
}

bool Engine::IsSceneRegistered(std::string_view name) const { return sceneRegistry_.find(name) != sceneRegistry_.end(); }

// Only queues the load, which runs when a frame next begins. An unknown name gives an operation
// that is already complete, so code waiting for it is not held up.
std::shared_ptr<AsyncOperation> Engine::RequestLoad(std::string_view name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!IsSceneRegistered(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the scene list.");
    op->Complete();
    return op;
  }
  sceneRequests_.push_back({false, std::string(name), mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> Engine::RequestUnload(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  // The name is checked when the request runs, since a load queued before it may be what brings
  // the scene in.
  sceneRequests_.push_back({true, std::string(name), LoadSceneMode::Single, op});
  return op;
}

void Engine::ProcessSceneRequests() {
  // Requests made while these run wait for the next frame.
  auto requests = std::move(sceneRequests_);
  sceneRequests_.clear();
  for (const SceneRequest& r : requests) {
    if (r.unload) {
      const SceneData* target = nullptr;
      // Listed anew for each request, because the one before may have loaded or unloaded a scene.
      const auto loaded = LoadedScenes();
      for (const SceneData* s : loaded) {
        if (s->name == r.name) {
          target = s;
          break;
        }
      }
      if (!target) {
        Debug::LogError("[SceneManager] cannot unload '" + r.name + "': no such scene is loaded");
      } else if (loaded.size() == 1) {
        Debug::LogError("[SceneManager] cannot unload '" + r.name + "': it is the last loaded scene");
      } else {
        UnloadNow(target->handle);
      }
    } else {
      LoadNow(r);
    }
    // Refused unloads complete as well, after their error is logged.
    r.op->Complete();
  }
}

void Engine::LoadNow(const SceneRequest& request) {
  auto it = sceneRegistry_.find(request.name);
  if (it == sceneRegistry_.end()) return;
  const SceneManager::SceneSetup setup = it->second;  // a copy: the setup may register scenes
  const int previousActive = activeScene_;
  SceneData& scene = NewScene(request.name);
  const int handle = scene.handle;
  const int outerLoading = loadingScene_;
  // From here new objects (also those made by the old scenes' destruction) belong to the new scene.
  loadingScene_ = handle;
  if (request.mode == LoadSceneMode::Single) {
    time.levelLoadTime = time.time;
    std::vector<int> old;
    for (const SceneData* s : LoadedScenes()) {
      if (s->handle != handle) old.push_back(s->handle);
    }
    // The new scene already exists by now, so each old one can go, the active one included, and
    // leave its late objects a place.
    for (int h : old) UnloadNow(h);
  }
  if (setup) {
    try {
      setup(Scene(handle));
    } catch (...) {
      Debug::LogException(std::current_exception(), "Scene setup '" + request.name + "'");
    }
  }
  loadingScene_ = outerLoading;
  if (SceneData* s = SceneByHandle(handle)) s->loaded = true;
  // An additive load leaves the active scene alone as long as it exists. UnloadNow may already
  // have made the new scene active, so whether to report a change is judged against
  // previousActive.
  if (request.mode == LoadSceneMode::Single || !SceneByHandle(activeScene_) || activeScene_ == handle) {
    activeScene_ = handle;
    if (previousActive != handle) activeSceneChanged.Invoke(Scene(previousActive), Scene(handle));
  }
  sceneLoaded.Invoke(Scene(handle), request.mode);
}

void Engine::UnloadNow(int handle) {
  // OnDestroy may put new objects into the scene, so its roots are gone through again, at most 16
  // times. Each pass copies the list because destruction takes entries out of it.
  for (int pass = 0; pass < 16; ++pass) {
    SceneData* s = SceneByHandle(handle);
    if (!s || s->roots.empty()) break;
    std::vector<Ref<GameObject>> roots(s->roots.begin(), s->roots.end());
    for (auto& r : roots) {
      if (GameObject* go = r.Get()) DestroyGameObjectNow(*go);
    }
  }
  SceneData* s = SceneByHandle(handle);
  if (!s) return;
  s->loaded = false;
  // Sent while the scene's record still exists, so that listeners can look it up by handle.
  sceneUnloaded.Invoke(Scene(handle));
  // Whatever was made in the scene while it went moves to the active scene.
  std::vector<GameObject*> stragglers = std::move(s->roots);
  std::erase_if(scenes_, [handle](const auto& p) { return p->handle == handle; });
  if (activeScene_ == handle) {
    const auto loaded = LoadedScenes();
    // During a load the scene being set up takes over, although it is not marked as loaded yet;
    // otherwise the first loaded one does, or 0 if none is left.
    activeScene_ = loadingScene_ ? loadingScene_ : (loaded.empty() ? 0 : loaded.front()->handle);
  }
  // Handle 0 finds no scene, which makes AddRoot use the active one and rewrite the handles;
  // activeScene_ therefore has to be settled first.
  for (GameObject* go : stragglers) AddRoot(0, *go);
}

}  // namespace platform
