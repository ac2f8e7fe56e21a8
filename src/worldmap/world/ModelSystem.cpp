/*
 * Keeps what is drawn in step with the world's components. ModelVfxSystem writes the wanted effect
 * string into a Model, which becomes dirty if it changed; ModelSystem collects dirty models and
 * creates, keeps or drops their objects. A change of detail level makes it check all models again,
 * as visibility depends on both. TempCampActionSystem then works on the finished objects, while
 * BackgroundSystem draws the ground independently of them, with buffers it must take off the
 * camera before letting go of it.
 */
#include "worldmap/world/ModelSystem.h"

#include <vector>

#include "core/GameTime.h"
#include "data/params/AppsClient.h"
#include "data/params/WorldmapWorld.h"
#include "net/messages/SlgInfoExtension.h"
#include "net/messages/slgaoi.pb.h"
#include "replay/core/Matcher.h"
#include "view/model/ModelObject.h"
#include "view/scene/BackgroundMapComp.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace worldmap {

namespace detail_ModelSystem {
std::int64_t NowSeconds() { return core::GameTime::UtcNow().ToUnixTimeSeconds(); }

// The defence effect: burning while the defence falls, battle otherwise; none at full defence.
std::string DefenseVfx(const pbproto::ISlgDefenseInfo& info, std::int64_t now) {
  // The empty string means no effect, and LoadOne drops the object for it. With a maximum of 100,
  // a current value of 80 burns at a delta of -5 and shows battle at 0 or +5.
  if (pbproto::SlgInfoExtension::GetCurrentDefenseValue(info, now) >= info.DefenseMax()) return {};
  return info.DefenseDeltaValue() < 0 ? data::ClientParameterFields::SlgCampVfxBurn
                                      : data::ClientParameterFields::SlgCampVfxBattle;
}

bool Shown(const Model& model, const ISlgWorld& world) {
  const AoiEntity* aoi = const_cast<ISlgWorld&>(world).Aoi();
  // Without an area-of-interest entity the level counts as Global, so only models whose
  // DisplayLevel reaches that far are shown. In numbers, a DisplayLevel of 3 is shown at levels 0
  // to 3 and hidden at 4.
  const EnumAoiDetailLevel level = aoi ? const_cast<AoiEntity*>(aoi)->DetailLevel().Value : EnumAoiDetailLevel::Global;
  return static_cast<int>(model.DisplayLevel) >= static_cast<int>(level);
}
}  // namespace detail_ModelSystem

// ---- ModelSystem ----

namespace detail_ModelSystem {
// Every model entity, as a matcher group: a matcher group hears when a component
// changes (a type group only hears arrivals), so a changed Model is collected.
const std::shared_ptr<const replay::Matcher<IModel>>& AllModels() {
  static const auto matcher = replay::Matcher<IModel>::Make([](const IModel&) { return true; });
  return matcher;
}
}  // namespace detail_ModelSystem

// The group must be bound before the collector that listens to it; the members' order in the class
// ensures this, so keep it when adding fields.
ModelSystem::ModelSystem(ISlgWorld& world)
    : _world(world),
      _modelGroup(world.Context().GetGroup(detail_ModelSystem::AllModels())),
      _modelsAddedOrUpdated(std::make_unique<replay::Collector<IModel>>(
          _modelGroup, replay::GroupEventType::Added | replay::GroupEventType::Updated)) {}

ModelSystem::~ModelSystem() { _modelsAddedOrUpdated->Dispose(); }

void ModelSystem::OnEnterWorld(SlgViewReference*) {
  // Walks a copy, so that a change to the group during loading cannot invalidate the iteration.
  std::vector<IModel*> all(_modelGroup.begin(), _modelGroup.end());
  for (IModel* entity : all) CheckToLoadOrUnload(*entity);
}

void ModelSystem::OnExitWorld() {
  std::vector<IModel*> all(_modelGroup.begin(), _modelGroup.end());
  for (IModel* entity : all) entity->Model().Unload();
}

void ModelSystem::Update(float) {
  _modelsAddedOrUpdated->ForEach([this](IModel* entity) {
    // An entity may have died between being collected and this update, so Alive is asked before
    // its Model is touched.
    if (entity->Alive() && entity->Model().isDirty()) CheckToLoadOrUnload(*entity);
  });
  // Without this the same entities would be visited again on the next update.
  _modelsAddedOrUpdated->Clear();
  AoiEntity* aoi = _world.Aoi();
  // A new level can show or hide models that did not change themselves and so were never
  // collected.
  if (aoi && aoi->DetailLevel().isDirty()) {
    std::vector<IModel*> all(_modelGroup.begin(), _modelGroup.end());
    for (IModel* entity : all) CheckToLoadOrUnload(*entity);
  }
}

void ModelSystem::CheckToLoadOrUnload(IModel& entity) {
  // A hidden entity loses its objects instead of having them made invisible; coming back into view
  // creates them anew.
  if (!detail_ModelSystem::Shown(entity.Model(), _world)) {
    entity.Model().Unload();
    return;
  }
  Load(entity);
  LoadVfx(entity);
}

namespace detail_ModelSystem {
// An object is kept while its resource is the wanted one (one without a resource is not).
void LoadOne(IModel& entity, const std::string& res, std::shared_ptr<view::IModelObject>& object) {
  Model& model = entity.Model();
  if (res.empty()) {
    if (object) object->Destroy();
    object = nullptr;
    return;
  }
  // Compares the raw string the object was made from with the wanted one, so a Model dirtied for
  // another reason does not rebuild its object.
  if (object && object->Res() && object->Res()->rawRes == res) return;
  ModelHelper::Destroy(object);
  // Creation may fail and leave null. The sync accepts that, and the next check of this entity
  // tries again because there is no object to keep.
  object = ModelHelper::Create(res);
  ModelHelper::Sync(object.get(), entity.Transform());
  if (object && !model.LayerName.empty()) ModelHelper::SetLayer(object.get(), model.LayerName);
}
}  // namespace detail_ModelSystem

// Load and LoadVfx hand over the Model's own pointer by reference, so LoadOne replaces the object
// in place and one routine serves both the body and the effect.
void ModelSystem::Load(IModel& entity) { detail_ModelSystem::LoadOne(entity, entity.Model().Res, entity.Model().Object); }

void ModelSystem::LoadVfx(IModel& entity) { detail_ModelSystem::LoadOne(entity, entity.Model().Vfx, entity.Model().VfxObject); }

// ---- ModelVfxSystem ----

ModelVfxSystem::ModelVfxSystem(ISlgWorld& world) : _world(world) {}

void ModelVfxSystem::Update(float) {
  const std::int64_t now = detail_ModelSystem::NowSeconds();
  replay::Context& context = _world.Context();
  for (CastleEntity* castle : context.GetGroup<CastleEntity>()) {
    // A castle whose info is of another type is skipped and keeps the effect it had.
    if (const auto* model = dynamic_cast<const SlgCastleModel*>(castle->Unit().Info.get())) {
      ModelHelper::SetVfx(castle->Model(), model->GetCurrentModelVfx());
    }
  }
  for (AoiUnitEntity* camp : context.GetGroup(AoiUnitMatcher::Camp())) {
    const auto* info = dynamic_cast<const pbproto::SlgAoiCampUnitInfoNotify*>(camp->Unit().Info.get());
    if (!info) continue;
    // A shield takes precedence over any defence effect. The end time is exclusive: with an end of
    // 100, the camp is shielded at second 99 and no longer at 100.
    const bool shielded = info->BornInvincible() || now < static_cast<std::int64_t>(info->InvincibleEndTime());
    ModelHelper::SetVfx(camp->Model(),
                        shielded ? data::ClientParameterFields::SlgCampVfxShielded : detail_ModelSystem::DefenseVfx(*info, now));
  }
  for (AoiUnitEntity* camp : context.GetGroup(AoiUnitMatcher::TempCamp())) {
    const auto* info = dynamic_cast<const pbproto::SlgAoiTempCampUnitInfoNotify*>(camp->Unit().Info.get());
    // Temporary camps have no shield case here; their effect follows from the defence alone.
    if (info) ModelHelper::SetVfx(camp->Model(), detail_ModelSystem::DefenseVfx(*info, now));
  }
}

// ---- TempCampActionSystem ----

TempCampActionSystem::TempCampActionSystem(ISlgWorld& world) : _world(world) {}

void TempCampActionSystem::Update(float) {
  const std::int64_t now = detail_ModelSystem::NowSeconds();
  for (AoiUnitEntity* camp : _world.Context().GetGroup(AoiUnitMatcher::TempCamp())) {
    // The object is missing while the camp is hidden or its model could not be created, hence the
    // test before asking for a body.
    auto* body = camp->Model().Object ? dynamic_cast<view::ISpriteBody*>(camp->Model().Object->Body()) : nullptr;
    const auto* info = dynamic_cast<const pbproto::SlgAoiTempCampUnitInfoNotify*>(camp->Unit().Info.get());
    if (!body || !info) return;  // the remaining camps wait for the next frame
    const std::string action = pbproto::SlgInfoExtension::IsBuilding(*info, now) ? "building" : "idle";
    // Played only on a change, as starting the same action each frame would keep the animation at
    // its beginning.
    if (body->Acton() != action) body->Play(action, view::AniMode::Force, true);
  }
}

// ---- BackgroundSystem ----

BackgroundSystem::BackgroundSystem(ISlgWorld& world) : _world(world) {}
BackgroundSystem::~BackgroundSystem() { Shutdown(); }

namespace detail_ModelSystem {
// Each axis falls back on its own: with a fallback of 5, a list holding just 8 gives (8, 5) and an
// empty list gives (5, 5).
platform::Vector2 Size(const std::vector<float>& size, float fallback) {
  return platform::Vector2(size.size() > 0 ? size[0] : fallback, size.size() > 1 ? size[1] : fallback);
}
}  // namespace detail_ModelSystem

void BackgroundSystem::Initialize() {
  namespace ClientParameterFields = data::ClientParameterFields;
  // Both grounds are built up front and live until Shutdown, so crossing the zoom threshold or
  // re-entering the world only changes which one is rendered.
  _detailMap = std::make_unique<view::BackgroundMapComp>(
      detail_ModelSystem::Size(ClientParameterFields::SlgDetailBackgroundSize, 5), platform::Vector3(0, 0, 0),
      ClientParameterFields::SlgDetailBackgroundRes, view::MapType::Endless, platform::Vector2(0, 0));
  _overviewMap = std::make_unique<view::BackgroundMapComp>(
      detail_ModelSystem::Size(ClientParameterFields::SlgOverviewBackgroundSize, 50), platform::Vector3(0, 0, 0),
      ClientParameterFields::SlgOverviewBackgroundRes, view::MapType::Endless, platform::Vector2(0, 0));
  _detailMap->MapParamInit();
  _overviewMap->MapParamInit();
}

void BackgroundSystem::Update(float) {
  AoiEntity* aoi = _world.Aoi();
  if (!aoi || !_detailMap || !_overviewMap) return;
  const bool overview = static_cast<int>(aoi->DetailLevel().Value) > static_cast<int>(EnumAoiDetailLevel::LowDetail);
  view::BackgroundMapComp& shown = overview ? *_overviewMap : *_detailMap;
  view::BackgroundMapComp& hidden = overview ? *_detailMap : *_overviewMap;
  // The ground not wanted is taken off the camera each frame, so after a switch of level the
  // previous one does not go on being drawn beneath or over the new one.
  hidden.ClearCmdBuffer(_camera);
  shown.RenderMap(_camera);
}

// The buffers leave the camera while the maps still exist, since ClearCmdBuffer needs them.
// Resetting the pointers lets the destructor run this again after an explicit Shutdown without
// effect.
void BackgroundSystem::Shutdown() {
  DetachFromCamera();
  if (_detailMap) _detailMap->Dispose();
  if (_overviewMap) _overviewMap->Dispose();
  _detailMap.reset();
  _overviewMap.reset();
}

void BackgroundSystem::OnEnterWorld(SlgViewReference* viewReference) {
  _camera = viewReference ? viewReference->mainCamera : nullptr;
}

// The grounds' buffers leave the camera with the world: the camera outlives it and would keep
// drawing (or holding) a ground that is no longer shown.
void BackgroundSystem::DetachFromCamera() {
  if (!_camera) return;
  if (_detailMap) _detailMap->ClearCmdBuffer(_camera);
  if (_overviewMap) _overviewMap->ClearCmdBuffer(_camera);
}

void BackgroundSystem::OnExitWorld() {
  // Must come before the pointer is cleared, as detaching without a camera does nothing and the
  // buffers would stay on it.
  DetachFromCamera();
  _camera = nullptr;
}

}  // namespace worldmap
