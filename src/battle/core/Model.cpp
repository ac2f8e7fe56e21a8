#include "battle/core/Model.h"

namespace battle {

void Model::SetObj(std::shared_ptr<IModelObject> object) {
  obj = std::move(object);
  if (obj) obj->SetTag(1);
}

void Model::Reset() {
  IModelObjectFactory* factory = obj ? obj->Factory() : nullptr;
  // The hit effect goes back to the factory that made it, also when the unit's own object is
  // gone already (a death without a die action drops it); only while it is still live under its
  // id, and, when the record holds it, while that id is still this effect's.
  IModelObjectFactory* hitFactory = hitObj ? hitObj->Factory() : factory;
  if (hitFactory && hitObjID != 0) {
    std::shared_ptr<IModelObject> hit = hitFactory->GetOneShotObject(hitObjID);
    if (hit && (!hitObj || hit == hitObj)) hitFactory->Destroy(hit, false);
  }
  if (factory) factory->Destroy(obj, false);
  obj.reset();
  hitObj.reset();
  hitObjID = 0;
  playedDieFX = false;
  hide = false;
  InitFlag = ModelInitFlag::None;
}

}  // namespace battle
