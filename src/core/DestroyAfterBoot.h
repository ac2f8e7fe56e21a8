// A marker without behaviour on the objects of the boot screen: when the boot has
// handed over (the login screen is open, or the boot-end object is active) every
// object that carries it is destroyed.
//
//   platform::GameObject::Create("BootScreen")->AddComponent<core::DestroyAfterBoot>();
//   core::DestroyAfterBoot::DestroyAll();
#pragma once

#include "platform/engine/Component.h"

namespace core {

class DestroyAfterBoot : public platform::Component {
 public:
  // Destroys the object of every marker in the loaded scenes.
  static void DestroyAll();
};

}  // namespace core
