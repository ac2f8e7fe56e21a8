#include "worldmap/world/ModelHelper.h"

#include "view/model/ModelObject.h"

namespace worldmap {

view::IModelObjectFactory*& ModelHelper::DefaultFactory() {
  static view::IModelObjectFactory* factory = nullptr;
  return factory;
}

void ModelHelper::Destroy(const std::shared_ptr<view::IModelObject>& object) {
  if (!object) return;
  if (s_factory) {
    s_factory->Destroy(object, false);
  } else {
    object->Destroy();
  }
}

}  // namespace worldmap
