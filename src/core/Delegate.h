// A callback with an identity, as observers, event handlers and element
// handlers need: two delegates are the same when they call the same method on
// the same target, so subscribing again finds the existing subscription and
// unsubscribing needs no token. A delegate also watches its target's life: once
// an engine object target has been destroyed, or a WeakReferenceable or
// shared_ptr target is gone, Invoke skips the call instead of reaching freed memory.
//
//   auto d = core::Delegate<void()>::Bind<&HeroPanel::Refresh>(panel);  // identity (panel, Refresh)
//   auto e = core::Delegate<void(const LoginSuccessEvent&)>::Bind(this, [this](const auto& ev) { OnLogin(ev); });
//   d == core::Delegate<void()>::Bind<&HeroPanel::Refresh>(panel);       // true
//   d.Invoke();                                                           // false when the panel is gone
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/WeakRef.h"
#include "platform/engine/Object.h"

namespace core {

namespace detail_Delegate {
// One distinct address per method or callable type: the "method" half of a
// delegate's identity. Writable, so that no linker folds two of them together.
template <auto Method>
struct MethodTag {
  static inline char id = 0;
};
template <class F>
struct TypeTag {
  static inline char id = 0;
};
}  // namespace detail_Delegate

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
 public:
  // The missing delegate: operator bool is false; subscriptions refuse it.
  Delegate() = default;

  // A member function of a target. The target's life is watched when it is an
  // engine object or a WeakReferenceable; otherwise its owner must unsubscribe.
  template <auto Method, class T>
  static Delegate Bind(T* target) {
    Delegate d;
    if (!target) return d;
    d.target_ = const_cast<void*>(static_cast<const void*>(target));
    d.method_ = &detail_Delegate::MethodTag<Method>::id;
    d.invoke_ = [](const Delegate& self, Args... args) { (static_cast<T*>(self.target_)->*Method)(std::forward<Args>(args)...); };
    d.WatchTarget(target);
    return d;
  }
  // A member function of a shared object, watched through a weak pointer.
  template <auto Method, class T>
  static Delegate Bind(const std::shared_ptr<T>& target) {
    Delegate d = Bind<Method>(target.get());
    if (target && d.guard_ == Guard::None) {
      d.guard_ = Guard::Weak;
      d.weakOwner_ = std::weak_ptr<const void>(target);
    }
    return d;
  }
  // A free function (no target).
  template <auto Function>
  static Delegate Bind() {
    Delegate d;
    d.method_ = &detail_Delegate::MethodTag<Function>::id;
    d.invoke_ = [](const Delegate&, Args... args) { Function(std::forward<Args>(args)...); };
    return d;
  }
  // A callable acting for a target (a lambda capturing `this`): identity is the
  // target and the callable's type, so the same lambda expression bound to the
  // same target again is the same delegate. The target's life is watched as above.
  template <class T, class F>
  requires std::is_invocable_v < std::decay_t<F>
  &, Args... > static Delegate Bind(T* target, F&& fn) {
    using Fn = std::decay_t<F>;
    Delegate d;
    if (!target) return d;
    d.target_ = const_cast<void*>(static_cast<const void*>(target));
    d.method_ = &detail_Delegate::TypeTag<Fn>::id;
    d.callable_ = std::make_shared<Fn>(std::forward<F>(fn));
    d.invoke_ = [](const Delegate& self, Args... args) {
      (*static_cast<Fn*>(self.callable_.get()))(std::forward<Args>(args)...);
    };
    d.WatchTarget(target);
    return d;
  }
  // A callable of its own. One without captures is identified by its type (as
  // a static method would be); one with captures by this binding, which copies
  // of the delegate share, so each Bind makes a new identity.
  template <class F>
  requires(std::is_invocable_v<std::decay_t<F>&, Args...> && !std::is_pointer_v<std::decay_t<F>>) static Delegate Bind(F&& fn) {
    using Fn = std::decay_t<F>;
    Delegate d;
    d.callable_ = std::make_shared<Fn>(std::forward<F>(fn));
    d.method_ = std::is_empty_v<Fn> ? static_cast<const void*>(&detail_Delegate::TypeTag<Fn>::id)
                                    : static_cast<const void*>(d.callable_.get());
    d.invoke_ = [](const Delegate& self, Args... args) {
      (*static_cast<Fn*>(self.callable_.get()))(std::forward<Args>(args)...);
    };
    return d;
  }

  // False for the missing delegate.
  explicit operator bool() const noexcept { return invoke_ != nullptr; }
  // Present and its target still exists.
  bool IsAlive() const noexcept {
    switch (guard_) {
      case Guard::Engine:
        return static_cast<bool>(engineOwner_);
      case Guard::Weak:
        return !weakOwner_.expired();
      default:
        return invoke_ != nullptr;
    }
  }
  // Calls the delegate when it is alive; returns whether it was called.
  // Exceptions from the call pass through.
  bool Invoke(Args... args) const {
    if (!IsAlive()) return false;
    invoke_(*this, std::forward<Args>(args)...);
    return true;
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  // The identity: target and method.
  friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
    return a.target_ == b.target_ && a.method_ == b.method_;
  }
  std::size_t Hash() const noexcept {
    const auto t = reinterpret_cast<std::uintptr_t>(target_);
    const auto m = reinterpret_cast<std::uintptr_t>(method_);
    return std::hash<std::uintptr_t>{}(t * 0x9E3779B97F4A7C15ull ^ m);
  }
  // The two halves of the identity.
  const void* Target() const noexcept { return target_; }
  const void* Method() const noexcept { return method_; }

 private:
  enum class Guard : std::uint8_t { None, Engine, Weak };
  using Invoker = void (*)(const Delegate&, Args...);

  template <class T>
  void WatchTarget(T* target) {
    if constexpr (std::is_convertible_v<T*, const platform::Object*>) {
      guard_ = Guard::Engine;
      engineOwner_ = platform::Ref<platform::Object>(const_cast<platform::Object*>(static_cast<const platform::Object*>(target)));
    } else if constexpr (std::is_convertible_v<T*, const WeakReferenceable*>) {
      guard_ = Guard::Weak;
      weakOwner_ = static_cast<const WeakReferenceable*>(target)->LifeToken();
    }
  }

  void* target_ = nullptr;
  const void* method_ = nullptr;
  Invoker invoke_ = nullptr;
  std::shared_ptr<void> callable_;
  platform::Ref<platform::Object> engineOwner_;
  std::weak_ptr<const void> weakOwner_;
  Guard guard_ = Guard::None;
};

template <class Signature>
struct DelegateHash {
  std::size_t operator()(const Delegate<Signature>& d) const noexcept { return d.Hash(); }
};

}  // namespace core
