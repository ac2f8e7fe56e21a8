// Weak references to plain objects: a class derives from WeakReferenceable, and
// a WeakRef to one of its objects reads as null once the object is destroyed.
// Observers, event handlers and pool holders use this so that a call never
// reaches an object that is gone. (Engine objects use platform::Ref instead.)
//
//   class HeroPanel : public core::WeakReferenceable { ... };
//   core::WeakRef<HeroPanel> ref(panel.get());
//   panel.reset();
//   ref.Get();   // nullptr
#pragma once

#include <memory>
#include <type_traits>

namespace core {

class WeakReferenceable {
 public:
  WeakReferenceable() = default;
  // A copy is another object: it gets its own life, not the original's.
  WeakReferenceable(const WeakReferenceable&) noexcept {}
  WeakReferenceable& operator=(const WeakReferenceable&) noexcept { return *this; }

  // A token that weak readers hold; it expires when this object is destroyed.
  std::weak_ptr<const void> LifeToken() const {
    if (!life_) life_ = std::make_shared<char>(0);
    return life_;
  }

 protected:
  ~WeakReferenceable() = default;
  // Makes every weak reference read as null from now on; for a destructor that
  // must cut references before it tears the object down.
  void ExpireWeakReferences() { life_.reset(); }

 private:
  mutable std::shared_ptr<const char> life_;
};

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  explicit WeakRef(T* object) : ptr_(object) {
    static_assert(std::is_convertible_v<T*, const WeakReferenceable*>, "T derives from core::WeakReferenceable");
    if (object) life_ = static_cast<const WeakReferenceable*>(object)->LifeToken();
  }

  // The object, or null when none was set or it has been destroyed.
  T* Get() const noexcept { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  T* operator->() const noexcept { return Get(); }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  // The address it was made with, alive or not (for identity only).
  const T* Address() const noexcept { return ptr_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace core
