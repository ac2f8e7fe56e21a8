// Engine objects (game objects and their components) and the checked handle
// that refers to them. The engine owns every object; code that keeps an object
// across frames keeps a Ref<T>, which reads as null once the engine has
// destroyed the object (destruction happens at the end of the frame in which
// Destroy was called, see docs/platform-engine.md).
//
//   platform::Ref<HeroView> view = go->AddComponent<HeroView>();
//   platform::Object::Destroy(go);      // marked now, destroyed at the end of this frame
//   ...                                 // next frame:
//   if (!view) { /* gone */ }           // view.Get() == nullptr, view-> throws MissingReferenceError
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class Object;

namespace detail {
// Shared between an object and every Ref to it; `object` is cleared when the
// engine destroys the object, before its memory is released.
struct ObjectLife {
  Object* object;
};
[[noreturn]] void ThrowMissingReference(const std::type_info& type);
// The type's name as written in code ("core::GameAgent").
std::string TypeName(const std::type_info& type);
}  // namespace detail

// The engine's hide flags of an object, as bits. Nothing is drawn or edited
// here; the flags are kept so that code that sets them can be checked.
struct HideFlags {
  static constexpr int None = 0;
  static constexpr int HideInHierarchy = 1;
  static constexpr int HideInInspector = 2;
  static constexpr int DontSaveInEditor = 4;
  static constexpr int NotEditable = 8;
  static constexpr int DontSaveInBuild = 16;
  static constexpr int DontUnloadUnusedAsset = 32;
};

// Thrown when code reaches through a Ref whose object has been destroyed.
class MissingReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // A game object's own name; a component answers its game object's name.
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;
  // Unique in the process, never reused.
  int GetInstanceID() const { return instanceId_; }
  // Destroy was called and the end of the frame has not come yet. The object
  // still reads as alive (Ref and pointers stay valid) but gets no more phase calls.
  bool IsPendingDestroy() const { return pendingDestroy_; }
  // HideFlags bits; 0 at creation.
  int GetHideFlags() const { return hideFlags_; }
  void SetHideFlags(int flags) { hideFlags_ = flags; }

  // Destroys a game object (with its children and components) or a single
  // component at the end of the current frame. Null and repeated calls are ignored.
  static void Destroy(Object* obj);
  // Destroys at once. Inside a phase call of the object itself it falls back to Destroy.
  static void DestroyImmediate(Object* obj);
  // Keeps a root game object (or a component's game object) across scene loads.
  static void DontDestroyOnLoad(Object* obj);

  // The first (or every) component of type T on a game object of a loaded
  // scene, in creation order; only active and enabled ones unless includeInactive.
  // Defined in Component.h.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 protected:
  Object();

 private:
  friend class Engine;
  template <class>
  friend class Ref;

  std::shared_ptr<detail::ObjectLife> life_;
  int instanceId_;
  int hideFlags_ = 0;
  bool pendingDestroy_ = false;
};

// A weak, checked handle to an engine object: null from construction with
// nullptr, or once the engine has destroyed the object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object)          // NOLINT(google-explicit-constructor)
      : life_(object ? static_cast<const Object*>(object)->life_ : nullptr), ptr_(object) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : life_(other.life_), ptr_(other.ptr_) {}

  // The object, or null when it never was set or has been destroyed.
  T* Get() const noexcept { return life_ && life_->object ? ptr_ : nullptr; }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    if (!p) detail::ThrowMissingReference(typeid(T));
    return p;
  }
  T& operator*() const { return *operator->(); }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }
  // A handle of another type to the same object, null when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  // A destroyed object compares equal to null, as in the engine.
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return a.Get() == b.Get();
  }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<detail::ObjectLife> life_;
  T* ptr_ = nullptr;
};

}  // namespace platform
