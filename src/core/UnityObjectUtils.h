// Engine-object helpers, above all IsNullPtr: the test for a reference whose
// engine object has already been destroyed. A raw pointer cannot tell, so the
// helpers take the engine's checked handle (platform::Ref), which reads as
// null once the engine has freed the object.
//
//   platform::Ref<platform::GameObject> icon = pool.Take();
//   if (core::UnityObjectUtils::IsNullPtr(icon)) icon = MakeIcon();
//   auto* label = core::UnityObjectUtils::GetOrAddComponent<Label>(icon);
#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"

namespace core {

class UnityObjectUtils {
 public:
  // True when the handle was never set or its engine object has been destroyed.
  template <class T>
  static bool IsNullPtr(const platform::Ref<T>& obj) {
    return obj.Get() == nullptr;
  }

  // The descendant at childPath (child names joined by "/", relative to obj);
  // null when obj is null or destroyed, the path is empty, or nothing is there.
  static platform::GameObject* FindChild(const platform::Ref<platform::GameObject>& obj, std::string_view childPath) {
    platform::GameObject* go = obj.Get();
    if (!go || childPath.empty()) return nullptr;
    platform::Transform* child = go->GetTransform().Find(childPath);
    return child ? &child->GetGameObject() : nullptr;
  }

  // The object's component of type T, added first when it has none; null when
  // obj is null or destroyed.
  template <class T>
  static T* GetOrAddComponent(const platform::Ref<platform::GameObject>& obj) {
    platform::GameObject* go = obj.Get();
    if (!go) return nullptr;
    if (T* existing = go->GetComponent<T>()) return existing;
    return go->AddComponent<T>();
  }
};

}  // namespace core
