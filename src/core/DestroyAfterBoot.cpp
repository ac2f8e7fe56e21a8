/*
 * Collects the markers, then destroys each one's whole object, not just the component.
 */
#include "core/DestroyAfterBoot.h"

namespace core {

void DestroyAfterBoot::DestroyAll() {
  for (DestroyAfterBoot* marker : platform::Object::FindObjectsOfType<DestroyAfterBoot>(true))
    platform::Object::Destroy(&marker->GetGameObject());
}

}  // namespace core
