/*
 * Makes the replay's display objects and passes entity state on to them. Creation goes through the
 * factory currently set, and most other calls first cast the object to a unit model view, so a
 * null object or one of another kind is skipped quietly. State flows one way, from the transform
 * to the view. Flips, hits and animations also need a sprite body.
 */
#include "replay/CombatModelHelper.h"

#include "battle/units/ModelHelper.h"
#include "data/params/Replay.h"
#include "replay/CombatEntities.h"
#include "replay/CombatWorld.h"
#include "replay/core/EntityCast.h"
#include "view/model/SortLayerHelper.h"

namespace replay {

std::shared_ptr<battle::IModelObject> ModelHelper::Create(std::string_view rawRes, std::uint32_t skinChannel) {
  if (!s_factory || rawRes.empty()) return nullptr;
  return s_factory->CreateInChannel(rawRes, 0, skinChannel);
}

void ModelHelper::Destroy(const std::shared_ptr<battle::IModelObject>& object) {
  if (!object) return;
  // The object names its own factory, so it can still be returned after s_factory has been unset
  // or changed.
  battle::IModelObjectFactory* owner = object->Factory();
  if (owner) owner->Destroy(object, false);
}

void ModelHelper::Destroy(std::int32_t id) {
  // An id carries no factory, so only the current one can be asked; without it the call does
  // nothing.
  if (id == 0 || !s_factory) return;
  if (std::shared_ptr<battle::IModelObject> object = s_factory->GetOneShotObject(id)) s_factory->Destroy(object, false);
}

void ModelHelper::SetLayer(battle::IModelObject* object, const std::string& layerName) {
  auto* view = dynamic_cast<battle::IUnitModelView*>(object);
  int id = -1;
  // A layer name that does not parse leaves the view's layer unchanged.
  if (view && view::SortLayerHelper::TryParse(layerName, id)) view->SetCustomLayerID(id);
}

platform::Vector2 ModelHelper::WorldCenter() {
  const auto& c = config::ClientParameterTable::CombatWorldCenter;
  return c.size() >= 2 ? platform::Vector2{c[0], c[1]} : platform::Vector2{1000, 0};
}

std::shared_ptr<battle::IModelObject> ModelHelper::SetAttachModel(Model& model, const std::string& rawRes) {
  auto* view = dynamic_cast<battle::IUnitModelView*>(model.Object.get());
  // Checked before the part is created, so that no object is made that nothing could carry.
  if (!view) return nullptr;
  std::shared_ptr<battle::IModelObject> part = Create(rawRes, 0);
  if (!part) return nullptr;
  // Follows position, scale and rotation.
  view->SetPart(part, 2 | 4 | 8);
  return part;
}

void ModelHelper::Sync(Model& model, const Transform& transform) {
  auto* view = dynamic_cast<battle::IUnitModelView*>(model.Object.get());
  if (!view) return;
  view->SetPosition(platform::Vector3(transform.Position.x, transform.Position.y, 0));
  view->SetRotationZ(transform.Rotation);
  // Stretch (2, 1) with scale 0.5 gives (1, 0.5, 0.5): stretch does not affect z.
  view->SetScale(
      platform::Vector3(transform.Stretch.x * transform.Scale, transform.Stretch.y * transform.Scale, transform.Scale));
}

void ModelHelper::Sync(IEntity& entity) {
  auto* model = EntityCast<IModel>(&entity);
  if (!model) return;
  Sync(model->Model(), model->Transform());
  // Runs even when the model has no view, because that check sits inside the other Sync.
  model->Transform().SetDirty();
}

void ModelHelper::SetFacing(Model& model, int facing) {
  // Zero keeps the last facing; -1 flips the sprite and 1 turns it back.
  if (facing == 0) return;
  auto* view = dynamic_cast<battle::IUnitModelView*>(model.Object.get());
  if (view && view->HasSpriteBody()) view->SetFlipX(facing < 0);
}

std::shared_ptr<battle::IModelObject> ModelHelper::CreateFullscreenVfx(ICombatWorld& world, const std::string& rawRes,
                                                                       std::int32_t camp) {
  std::shared_ptr<battle::IModelObject> object = Create(rawRes, CampToSkinChannel(camp));
  if (auto* view = dynamic_cast<battle::IUnitModelView*>(object.get())) {
    platform::Vector2 offset{};
    // Only the first map counts, and without one the offset stays zero. A centre of (1000, 0) and
    // an offset of (3, -2) place the effect at (1003, -2).
    for (MapEntity* map : world.Context().GetGroup<MapEntity>().GetEntities()) {
      offset = map->CameraOffset;
      break;
    }
    const platform::Vector2 center = WorldCenter();
    view->SetPosition(platform::Vector3(center.x + offset.x, center.y + offset.y, 0));
  }
  return object;
}

void ModelHelper::PlayHitVFX(Model& model, std::int32_t style) {
  auto* view = dynamic_cast<battle::IUnitModelView*>(model.Object.get());
  if (view && view->HasSpriteBody()) view->PlayHit(style, battle::AnimDefine::Hit);
}

void ModelHelper::PlayAnim(battle::IModelObject* object, const std::string& anim, bool loop, battle::AniMode aniMode) {
  // Casting a null pointer gives null, so callers may pass an object that was never created.
  auto* view = dynamic_cast<battle::IUnitModelView*>(object);
  if (view && view->HasSpriteBody()) view->PlayAnim(anim, loop, aniMode);
}

void CombatAudio::PlaySound(const std::string& res, float delay) {
  if (s_audio && !res.empty()) s_audio->PlaySound(res, battle::AudioType::Sound, delay);
}

}  // namespace replay
