/*
 * Takes over a unit's display object and later returns it with its hit effect.
 */
#include "battle/core/Model.h"

namespace battle {

void Model::SetObj(std::shared_ptr<IModelObject> object) {
  obj = std::move(object);
  if (obj) obj->SetTag(1);
}

void Model::Reset() {
  // The factory is reachable only through obj, so fetch it before obj is reset.
  IModelObjectFactory* factory = obj ? obj->Factory() : nullptr;
  if (factory) {
    if (hitObjID != 0) {
      if (auto hit = factory->GetOneShotObject(hitObjID)) factory->Destroy(hit, false);
    }
    factory->Destroy(obj, false);
  }
  obj.reset();
  hitObjID = 0;
  playedDieFX = false;
  hide = false;
  InitFlag = ModelInitFlag::None;
}

}  // namespace battle
