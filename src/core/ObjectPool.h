// A pool driven by functions: a required create function and optional release
// and destroy actions.
//
//   core::ObjectPool<std::unique_ptr<HitText>> pool("HitText", [] { return std::make_unique<HitText>(); },
//                                                  [](auto& t) { t->Hide(); }, nullptr);
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/ObjectPoolBase.h"

namespace core {

template <class T>
using ObjectPoolCreateFunc = std::function<T()>;
template <class T>
using ObjectPoolAction = std::function<void(T& obj)>;

template <class T>
class ObjectPool : public ObjectPoolBase<T> {
 public:
  // A missing create function throws ArgumentNullException ("createFunc").
  ObjectPool(std::string name, ObjectPoolCreateFunc<T> createFunc, ObjectPoolAction<T> actionOnRelease = nullptr,
             ObjectPoolAction<T> actionOnDestroy = nullptr)
      : ObjectPoolBase<T>(std::move(name)),
        createFunc_(std::move(createFunc)),
        actionOnDestroy_(std::move(actionOnDestroy)),
        actionOnRelease_(std::move(actionOnRelease)) {
    if (!createFunc_) throw ArgumentNullException("createFunc");
  }
  ~ObjectPool() override { ObjectPoolBase<T>::Clear(); }

 protected:
  T OnCreate() override { return createFunc_(); }
  void OnRelease(T& obj) override {
    if (actionOnRelease_) actionOnRelease_(obj);
  }
  void OnDestroy(T obj) override {
    if (actionOnDestroy_) actionOnDestroy_(obj);
  }
  // Null (and, for an engine handle, a destroyed object) may not be handed out.
  bool Verify(const T& obj) override { return !(obj == nullptr); }

 private:
  ObjectPoolCreateFunc<T> createFunc_;
  ObjectPoolAction<T> actionOnDestroy_;
  ObjectPoolAction<T> actionOnRelease_;
};

}  // namespace core
