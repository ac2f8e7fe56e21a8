/*
 * Keeps the process-wide table from type to instance and serves both forms of Get through Fetch,
 * which returns the cached instance or runs a creator to make one. Per-type code in the header
 * registers a reset function and a factory here, and the untyped Get relies on that factory when
 * it is given no creator. Clear has to reset the typed holders before it empties the cache,
 * because holders of plain types keep raw pointers to objects the cache owns.
 */
#include "core/Singleton.h"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SyncCache.h"

namespace core {

namespace detail_Singleton {

struct Registry {
  SyncCache<std::type_index, SingletonInstance> cache;
  std::mutex mutex;  // guards clearFuncs and factories
  std::vector<void (*)()> clearFuncs;
  std::unordered_map<std::type_index, SingletonInstance (*)()> factories;
  std::atomic<bool> autoSetDontDestroyOnLoad{true};
};

// Never destroyed: singletons live for the process, and instances must not go
// in an order of static destruction nobody chose.
Registry& TheRegistry() {
  static Registry* registry = new Registry();
  return *registry;
}

}  // namespace detail_Singleton

void SingletonInstance::ThrowCast(const std::type_info& wanted) const {
  throw InvalidCastException("Unable to cast object of type '" + TypeFullName(type_) + "' to type '" + TypeFullName(wanted) +
                             "'.");
}

bool Singleton::autoSetDontDestroyOnLoad() {
  // Relaxed order is enough: the flag stands alone and publishes no other data.
  return detail_Singleton::TheRegistry().autoSetDontDestroyOnLoad.load(std::memory_order_relaxed);
}

void Singleton::SetAutoSetDontDestroyOnLoad(bool value) {
  detail_Singleton::TheRegistry().autoSetDontDestroyOnLoad.store(value, std::memory_order_relaxed);
}

SingletonInstance Singleton::Fetch(std::type_index type, const CreateFunc& create) {
  auto& registry = detail_Singleton::TheRegistry();
  for (;;) {
    SingletonInstance instance = registry.cache.GetOrAdd(type, [&create](std::type_index key) {
      SingletonInstance made = create(key);
      // A component that is already destroyed also tests false, so it is refused here like an
      // empty result.
      if (!made) throw std::logic_error("The singleton creator of '" + TypeFullName(key) + "' made no instance.");
      return made;
    });
    // A plain instance is never gone, so it leaves on the first pass. Only a destroyed component
    // goes round again, and the predicate below asks the entry itself, so that a live replacement
    // is not dropped.
    if (!instance.IsGone()) return instance;
    // The engine destroyed the component (a scene unload, the engine's end):
    // forget it and make a new one rather than hand out a destroyed object.
    registry.cache.RemoveIf(type, [](const SingletonInstance& cached) { return cached.IsGone(); });
  }
}

SingletonInstance Singleton::Get(std::type_index type, CreateFunc createFunc) {
  if (createFunc) {
    return Fetch(type, [&createFunc](std::type_index key) {
      SingletonInstance made = createFunc(key);
      if (autoSetDontDestroyOnLoad()) {
        if (platform::Component* component = made.Component()) platform::Object::DontDestroyOnLoad(component);
      }
      return made;
    });
  }
  return Fetch(type, [](std::type_index key) {
    auto& registry = detail_Singleton::TheRegistry();
    SingletonInstance (*factory)() = nullptr;
    {
      // The lock ends before the factory runs. A constructor that calls a typed Get of another
      // type reaches AddFactory, which takes this same non-recursive mutex and would deadlock.
      std::lock_guard lock(registry.mutex);
      if (const auto it = registry.factories.find(key); it != registry.factories.end()) factory = it->second;
    }
    if (!factory) {
      throw std::invalid_argument("No parameterless constructor defined for type '" + TypeFullName(key) + "'.");
    }
    return factory();
  });
}

void Singleton::DestroyInstance(std::type_index type, const SingletonInstance& instance) {
  platform::Component* component = instance.Component();
  if (!component) return;
  // Taken before the component is destroyed, since the object is reached through it. An adopted
  // component loses its object in the same way, although that object was not made here.
  platform::Ref<platform::GameObject> go(&component->GetGameObject());
  platform::Object::DestroyImmediate(component);
  if (platform::Application::IsPlaying()) {
    platform::Object::Destroy(go.Get());
  } else {
    platform::Object::DestroyImmediate(go.Get());
  }
}

void Singleton::Clear() {
  auto& registry = detail_Singleton::TheRegistry();
  std::vector<void (*)()> clearFuncs;
  {
    std::lock_guard lock(registry.mutex);
    // Copied so that the functions run without the lock held.
    clearFuncs = registry.clearFuncs;
  }
  for (void (*clear)() : clearFuncs) clear();
  registry.cache.Clear([](const std::type_index& type, const SingletonInstance& instance) { DestroyInstance(type, instance); });
}

void Singleton::AddClearFunc(void (*clear)()) {
  auto& registry = detail_Singleton::TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.clearFuncs.push_back(clear);
}

void Singleton::AddFactory(std::type_index type, SingletonInstance (*factory)()) {
  auto& registry = detail_Singleton::TheRegistry();
  std::lock_guard lock(registry.mutex);
  // emplace keeps the first factory of a type, so RegisterType and a typed Get may come in either
  // order; both pass the same default creator.
  registry.factories.emplace(type, factory);
}

}  // namespace core
