// What the native SDK module wrappers share: the persistent callback object that the
// native side addresses its messages to, and the routing of one message to a handler
// method by name.
//
//   platform::Ref<platform::GameObject> obj;
//   platform::EnsureNativeCallbackObject<QZCombineBridgeCallback>(obj, "QZCombineBridgeCallback");
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/native/NativeMessages.h"

namespace platform {

// Makes the module's callback object when the running engine has none: a game object
// named `objectName`, kept across scene loads, carrying the component C. A module
// instance lives for the process while engines come and go (tests make one each), so
// the object is made again for each engine. Without a running engine nothing is made.
template <class C>
void EnsureNativeCallbackObject(Ref<GameObject>& object, const char* objectName) {
  if (object || !Application::IsPlaying()) return;
  GameObject* go = GameObject::Create(objectName);
  Object::DontDestroyOnLoad(go);
  go->AddComponent<C>();
  object = go;
}

// Copies a handler record's action and runs it when it is set. The copy keeps the
// action alive when it replaces its own slot while it runs.
template <class F, class... Args>
void InvokeNativeAction(const F& action, Args&&... args) {
  if (!action) return;
  F copy = action;
  copy(std::forward<Args>(args)...);
}

}  // namespace platform
