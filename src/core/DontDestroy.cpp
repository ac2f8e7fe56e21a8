/*
 * Does all its work in Awake, so the component can then go.
 */
#include "core/DontDestroy.h"

namespace core {

void DontDestroy::Awake() {
  platform::Object::DontDestroyOnLoad(&GetGameObject());
  platform::Object::Destroy(this);
}

}  // namespace core
