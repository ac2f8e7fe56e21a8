/*
 * Creates, destroys and positions display objects on behalf of the world's components. Creation
 * depends on the installed factory, and failures come back as null, which the other helpers
 * accept. The string setters only mark a Model dirty; ModelSystem later swaps the actual objects.
 */
#include "worldmap/world/ModelHelper.h"

#include "platform/engine/SortingLayer.h"
#include "view/model/LineObject.h"
#include "view/model/ModelObject.h"
#include "view/model/ModelRes.h"
#include "worldmap/world/SlgEntities.h"

namespace worldmap {

// Returned by reference so that start-up code can assign it. SetFactory copies the value, so a
// later assignment has no effect until SetFactory runs again.
view::IModelObjectFactory*& ModelHelper::DefaultFactory() {
  static view::IModelObjectFactory* factory = nullptr;
  return factory;
}

std::shared_ptr<view::IModelObject> ModelHelper::Create(std::string_view rawRes) {
  if (!s_factory || rawRes.empty()) return nullptr;
  view::ModelResPtr res = view::ModelResHelper::ParseRes(rawRes, 1);
  if (!res) return nullptr;
  std::shared_ptr<view::IModelObject> object = s_factory->Create(res, view::InitFlag::None);
  if (object) object->SetDynamicSortOrderEnable(false);
  return object;
}

void ModelHelper::Destroy(const std::shared_ptr<view::IModelObject>& object) {
  if (!object) return;
  if (s_factory) {
    s_factory->Destroy(object, false);
  } else {
    object->Destroy();  // made before the factory went: it still goes
  }
}

std::shared_ptr<view::IModelObject> ModelHelper::SetAttachModel(const std::shared_ptr<view::IModelObject>& object,
                                                                std::string_view rawRes) {
  if (!object) return nullptr;
  object->SetDynamicSortOrderEnable(false);
  std::shared_ptr<view::IModelObject> part = Create(rawRes);
  if (!part) return nullptr;
  // A mask of 0, or a part without a resource, means no restriction, so the part is attached for
  // ALL.
  const std::int32_t mask = part->Res() ? part->Res()->partUpMask : 0;
  object->SetPart(part, mask != 0 ? static_cast<view::PartUpMask>(mask) : view::PartUpMask::ALL);
  return part;
}

void ModelHelper::SetLayer(view::IModelObject* object, const std::string& layerName) {
  if (object) object->SetCustomLayerID(platform::SortingLayer::NameToID(layerName));
}

void ModelHelper::SetRes(Model& model, const std::string& res) {
  // ModelVfxSystem calls these setters every frame; without the comparison each call would dirty
  // the Model and make ModelSystem check it again.
  if (model.Res == res) return;
  model.Res = res;
  model.SetDirty();
}

void ModelHelper::SetVfx(Model& model, const std::string& vfx) {
  if (model.Vfx == vfx) return;
  model.Vfx = vfx;
  model.SetDirty();
}

void ModelHelper::Sync(IModel& entity) {
  Sync(entity.Model().Object.get(), entity.Transform());
  Sync(entity.Model().VfxObject.get(), entity.Transform());
}

void ModelHelper::Sync(view::IModelObject* object, const Transform& transform) {
  if (!object) return;
  platform::Vector3 offset;
  if (const view::ModelResPtr& res = object->Res(); res && res->offset) offset = *res->offset;
  const platform::Vector2 p = transform.WorldPos;
  // Map y serves as both height and depth. At (3, 2) with offset (0, -0.1, 0) the object stands at
  // (3, 1.9, 2): the offset's y shifts the picture but not its depth, which only the offset's z
  // changes.
  object->SetPosition(platform::Vector3(p.x + offset.x, p.y + offset.y, p.y + offset.z));
  object->SetScale(platform::Vector3(transform.Scale, transform.Scale, transform.Scale));
  SetFacing(object, transform.Facing);
}

void ModelHelper::SetFacing(view::IModelObject* object, int facing) {
  if (!object || facing == 0) return;
  // Bodies that are not sprites keep their look, as the cast yields null for them.
  if (auto* body = dynamic_cast<view::ISpriteBody*>(object->Body())) body->SetFlipX(facing < 0);
}

void ModelHelper::Sync(view::IModelObject* object, const Line& line) {
  // The cast also yields null for a null object, so one test covers both cases.
  auto* lineObject = dynamic_cast<view::LineObject*>(object);
  if (!lineObject) return;
  lineObject->SetStartPos(platform::Vector3(line.Start.x, line.Start.y, line.Start.y));
  lineObject->SetEndPos(platform::Vector3(line.End.x, line.End.y, line.End.y));
}

}  // namespace worldmap
