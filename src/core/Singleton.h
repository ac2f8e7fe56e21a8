// One instance per type, made on first request and kept until Clear. A plain
// type is made by its parameterless constructor; an engine component type
// adopts an active instance already in the scene, or gets an engine object of
// its own named after the type, which survives scene loads.
//
//   auto& loader = core::Singleton::Get<WebLoader>();
//   auto& runner = core::Singleton::Get<CoroutineScheduler::CoroutineRunner>();  // object "CoroutineRunner"
//   core::Singleton::Clear();   // every instance goes; the next Get makes a new one
//
// The typed and the untyped forms share one cache, so Get<T>() and
// Get(typeid(T)) give the same object. An engine component destroyed by other
// means (its scene unloaded, the engine shut down) reads as absent: the next
// request makes a new one instead of handing out a destroyed object.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/Exceptions.h"
#include "core/TypeName.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"

namespace core {

// What a singleton creator returns: a plain object the cache owns, or an
// engine component the engine owns; empty for none.
class SingletonInstance {
 public:
  SingletonInstance() = default;

  template <class T>
  static SingletonInstance Own(std::shared_ptr<T> object) {
    static_assert(!std::is_base_of_v<platform::Component, T>, "engine components are owned by the engine");
    SingletonInstance i;
    if (!object) return i;
    i.ptr_ = object.get();
    i.type_ = typeid(T);
    i.owned_ = std::move(object);
    return i;
  }
  template <class T>
  static SingletonInstance Own(std::unique_ptr<T> object) {
    return Own(std::shared_ptr<T>(std::move(object)));
  }
  template <class T>
  requires std::is_base_of_v<platform::Component, T>
  static SingletonInstance OfComponent(T* component) {
    SingletonInstance i;
    if (!component) return i;
    i.ptr_ = component;
    i.type_ = typeid(T);
    i.component_ = component;
    i.isComponent_ = true;
    return i;
  }

  // Holds an object, or a component that has not been destroyed.
  explicit operator bool() const { return ptr_ != nullptr && !IsGone(); }
  // The type the instance was made as.
  std::type_index Type() const { return type_; }
  bool IsComponent() const { return isComponent_; }
  // The engine component, null for a plain object or a destroyed component.
  platform::Component* Component() const { return component_.Get(); }
  // A component instance whose engine object has been destroyed.
  bool IsGone() const { return isComponent_ && !component_; }

  // The instance as a T; null when empty or gone. Throws InvalidCastException
  // when it was made as another type.
  template <class T>
  T* As() const {
    if (!*this) return nullptr;
    if (type_ != std::type_index(typeid(T))) ThrowCast(typeid(T));
    return static_cast<T*>(ptr_);
  }

 private:
  [[noreturn]] void ThrowCast(const std::type_info& wanted) const;

  std::shared_ptr<void> owned_;
  void* ptr_ = nullptr;
  std::type_index type_ = typeid(void);
  platform::Ref<platform::Component> component_;
  bool isComponent_ = false;
};

class Singleton {
 public:
  // Makes the instance of the given type.
  using CreateFunc = std::function<SingletonInstance(std::type_index)>;

  // Whether component instances made here survive scene loads (default true).
  static bool autoSetDontDestroyOnLoad();
  static void SetAutoSetDontDestroyOnLoad(bool value);

  // The instance of T, made on first request by CreateInstance<T> or by the
  // given creator (used as it is). Throws InvalidCastException when the cached
  // instance was made as another type (only a creator can cause that).
  template <class T>
  static T& Get() {
    return TypeHolder<T>::Get(nullptr);
  }
  template <class T>
  static T& Get(const CreateFunc& createFunc) {
    return TypeHolder<T>::Get(&createFunc);
  }

  // The instance of `type`, made on first request. A given creator is wrapped
  // so that, with autoSetDontDestroyOnLoad, a component it makes survives scene
  // loads; without one, the type must be known (RegisterType, or a typed Get
  // before), else std::invalid_argument, as a type without a parameterless
  // constructor fails.
  static SingletonInstance Get(std::type_index type, CreateFunc createFunc = nullptr);

  // Lets the untyped Get make T without a creator.
  template <class T>
  static void RegisterType() {
    AddFactory(typeid(T), &CreateInstance<T>);
  }

  // The default creator: an active component of T in the loaded scenes, or a
  // new object named after T with a T added (kept across scene loads with
  // autoSetDontDestroyOnLoad while the application plays); a plain T otherwise.
  template <class T>
  static SingletonInstance CreateInstance() {
    if constexpr (std::is_base_of_v<platform::Component, T>) {
      if (T* found = platform::Object::FindObjectOfType<T>()) return SingletonInstance::OfComponent(found);
      platform::GameObject* go = platform::GameObject::Create(TypeShortName(typeid(T)));
      T* component = go->AddComponent<T>();
      if (autoSetDontDestroyOnLoad() && platform::Application::IsPlaying()) platform::Object::DontDestroyOnLoad(go);
      return SingletonInstance::OfComponent(component);
    } else {
      static_assert(std::is_default_constructible_v<T>, "a singleton type needs a parameterless constructor");
      return SingletonInstance::Own(std::make_shared<T>());
    }
  }
  // Nothing for an empty or plain instance; a live component is destroyed at
  // once, then its object (at the end of the frame while the application plays).
  static void DestroyInstance(std::type_index type, const SingletonInstance& instance);

  // Resets every typed holder in the order they were first used, then empties
  // the cache, destroying each instance with DestroyInstance.
  static void Clear();

  // The per-type fast path of Get<T>: the instance once fetched from the cache.
  template <class T>
  class TypeHolder {
   public:
    static T& Get(const CreateFunc* createFunc) {
      std::call_once(registered_, [] {
        AddClearFunc(&TypeHolder::Clear);
        AddFactory(typeid(T), &CreateInstance<T>);
      });
      if constexpr (kIsComponent) {
        if (T* t = component_.Get()) return *t;
      } else {
        if (T* t = instance_.load(std::memory_order_acquire)) return *t;
      }
      SingletonInstance instance = Fetch(typeid(T), createFunc ? *createFunc : CreateFunc(&MakeDefault));
      T* t = instance.As<T>();
      if constexpr (kIsComponent) {
        component_ = t;
      } else {
        instance_.store(t, std::memory_order_release);
      }
      return *t;
    }
    static void Clear() {
      if constexpr (kIsComponent) {
        component_.Reset();
      } else {
        instance_.store(nullptr, std::memory_order_release);
      }
    }

   private:
    static constexpr bool kIsComponent = std::is_base_of_v<platform::Component, T>;
    static SingletonInstance MakeDefault(std::type_index) { return CreateInstance<T>(); }

    static inline std::once_flag registered_;
    static inline std::atomic<T*> instance_{nullptr};  // plain types: owned by the cache
    static inline platform::Ref<T> component_;         // components: main thread only
  };

 private:
  // The cached instance, made by `create` when absent or when the cached
  // component has been destroyed. A creator that gives nothing is an error.
  static SingletonInstance Fetch(std::type_index type, const CreateFunc& create);
  static void AddClearFunc(void (*clear)());
  static void AddFactory(std::type_index type, SingletonInstance (*factory)());
};

}  // namespace core
