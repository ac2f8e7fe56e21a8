#include "replay/CombatModelHelper.h"

#include "battle/units/ModelHelper.h"
#include "view/model/SortLayerHelper.h"

namespace replay {

std::shared_ptr<battle::IModelObject> ModelHelper::Create(std::string_view rawRes, std::uint32_t /*skinChannel*/) {
  if (!s_factory || rawRes.empty()) return nullptr;
  return s_factory->Create(rawRes, 0);
}

void ModelHelper::Destroy(const std::shared_ptr<battle::IModelObject>& object) {
  if (!object) return;
  battle::IModelObjectFactory* owner = object->Factory();
  if (owner) owner->Destroy(object, false);
}

void ModelHelper::Destroy(std::int32_t id) {
  if (id == 0 || !s_factory) return;
  if (std::shared_ptr<battle::IModelObject> object = s_factory->GetOneShotObject(id)) s_factory->Destroy(object, false);
}

void ModelHelper::SetLayer(battle::IModelObject* object, const std::string& layerName) {
  auto* view = dynamic_cast<battle::IUnitModelView*>(object);
  int id = -1;
  if (view && view::SortLayerHelper::TryParse(layerName, id)) view->SetCustomLayerID(id);
}

}  // namespace replay
