/*
 * Turns building rows and player records into a resource name and an offset per actor, and keeps
 * the camera's position and extents. The update methods look an entity up by id, choose its model
 * and mark it dirty; the object on screen changes only when RefreshModel runs on that actor. A
 * building must therefore be added before its record is given, and the record before its upgrade
 * state. Background and cloud skip the dirty flag and refresh at once.
 */
#include "camp/scene/SLBWorld.h"

#include "camp/scene/ModelHelper.h"
#include "camp/scene/SLBHelper.h"
#include "config/Building.h"
#include "config/Camp.h"
#include "config/CampSkin.h"
#include "config/CampSkinTable.h"
#include "data/params/CampBase.h"
#include "data/params/CampScene.h"
#include "gridlib/Grid.h"
#include "gridlib/GridFile.h"
#include "net/messages/building.pb.h"
#include "net/messages/camp.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace camp {

namespace ClientParameterFields = data::ClientParameterFields;

// Keeps res, position and offset, which is all RefreshModel needs to build the model again.
void Actor::ResetModel() {
  ModelHelper::Destroy(obj);
  obj.reset();
}

void Actor::Reset() {
  ResetModel();
  position = offset = oriPos = platform::Vector3();
  res.clear();
  closeLoad = false;
}

std::int32_t BuildingEntity::BuildID() const { return Config ? Config->GetID() : 0; }

// A null Config casts to null, so an entity without a row answers false.
bool BuildingEntity::IsBuilding() const { return dynamic_cast<const config::Building*>(Config) != nullptr; }

const pbproto::BuildingInfo* BuildingEntity::BuildingInfo() const {
  return dynamic_cast<const pbproto::BuildingInfo*>(Info.get());
}

const pbproto::CampInfo* BuildingEntity::CampInfo() const { return dynamic_cast<const pbproto::CampInfo*>(Info.get()); }

void BuildingEntity::Reset(BuildingEntity& entity) {
  entity.actor.Reset();
  entity.IsDirty = false;
}

// Without a camera this is 0, which also makes height() and ratio() 0.
float CameraEntity::size() const { return mainCamera ? mainCamera->orthographicSize : 0.0f; }

float CameraEntity::ratio() const {
  const int h = platform::Screen::Height();
  return h > 0 ? height() / static_cast<float>(h) : 0.0f;
}

platform::Vector2 CameraEntity::GetExt() const {
  // Positive when zoomed in, 0 at SLBCameraSize and negative beyond it. With SLBCameraSize 15 and
  // size 12, e is 3 and the result about (1.38, 3).
  const float e = ClientParameterFields::SLBCameraSize - size();
  return {e / 2.167043f, e};
}

void CameraEntity::SyncPosition(bool clampPos) {
  if (clampPos) {
    platform::Vector3 clamped;
    // The stored position changes only when the clamp reports it outside the bounds, and it is
    // corrected even when there is no camera to move.
    if (SLBHelper::ClampPositionToBounds(*this, {position.x, position.y, 0.0f}, GetExt(), clamped)) {
      position = {clamped.x, clamped.y};
    }
  }
  if (mainCamera) {
    mainCamera->GetGameObject().GetTransform().SetPosition({position.x, position.y, ClientParameterFields::SLBCameraZ});
  }
}

SLBWorld::SLBWorld(std::int32_t id) : sceneObjs(500), buildings(10, &BuildingEntity::Reset), worldID(id) {}

SLBWorld::~SLBWorld() = default;

// The member is assigned only after parsing succeeds, so a throw leaves the previous grid in
// place.
void SLBWorld::LoadGrid(const std::vector<std::uint8_t>& bytes) { grid = gridlib::GridHelper::Deserialize<gridlib::Grid>(bytes); }

void SLBWorld::InitSceneObjs() {
  if (!grid) return;
  for (const auto& obj : grid->GetExtraDataList<gridlib::SceneObject>(gridlib::ExtraType(gridlib::ExtraDataType::SceneObj))) {
    if (!obj) continue;
    // Actors are appended without clearing the list, so a second call adds the objects again. One
    // with an empty res still takes a slot, but RefreshModel skips it.
    Actor& actor = sceneObjs.AddRef();
    actor.res = obj->res;
    actor.position = SLBHelper::GetViewPos(obj->position);
  }
}

void SLBWorld::SetActorRes(const std::string& res) {
  bgActor.res = res;
  bgActor.position = SLBHelper::GetViewPos({});
  RefreshModel(bgActor, view::InitFlag::None);
}

void SLBWorld::SetCloudActor(const std::string& res) {
  cloudActor.position = SLBHelper::GetViewPos({});
  // An empty name has to remove the model here, because RefreshModel returns early on an empty res
  // and would leave the old cloud showing.
  if (res.empty()) {
    cloudActor.res.clear();
    cloudActor.ResetModel();
    return;
  }
  cloudActor.res = res;
  RefreshModel(cloudActor, view::InitFlag::None);
}

// Returns a copy: changes to it do not reach the world, so use GetBuildingEntityByBuildID to edit
// the entity. The address of config is stored, so the row must outlive its use here.
BuildingEntity SLBWorld::AddBuilding(const config::ISLBConfig& config) {
  BuildingEntity& entity = buildings.AddRef();
  entity.Config = &config;
  const std::vector<float>& lockPos = config.GetLockPos();
  // A position needs three items: LockPos {1, 2} with Pos {3, 4, 5} gives (3, 4, 5).
  const platform::Vector3 pos = lockPos.size() > 2 ? SLBHelper::Pos3(lockPos) : SLBHelper::Pos3(config.GetPos());
  entity.actor.position = entity.actor.oriPos = SLBHelper::GetViewPos(pos);
  entity.actor.offset = platform::Vector3();
  entity.actor.res = config.GetLockModel();
  entity.IsDirty = true;
  return entity;
}

BuildingEntity& SLBWorld::GetBuildingEntityByBuildID(std::int32_t buildingID) {
  for (int i = 0; i < buildings.Count(); ++i) {
    BuildingEntity& entity = buildings.Ref(i);
    if (entity.BuildID() == buildingID) return entity;
  }
  // Rebuilt on each miss, so writes made through an earlier fallback are dropped. Callers test
  // BuildID() to tell a miss from a real entity.
  default_ = BuildingEntity{};
  return default_;
}

const std::vector<std::int32_t>& SLBWorld::GetActiveIDs() {
  // The same vector is refilled on every call, so a reference held from an earlier call shows the
  // new ids.
  activeBuildIDs.clear();
  for (int i = 0; i < buildings.Count(); ++i) {
    const BuildingEntity& entity = buildings.Ref(i);
    if (entity.BuildingInfo()) activeBuildIDs.push_back(entity.BuildID());
  }
  return activeBuildIDs;
}

namespace {
// The row's model. In the player's own base it is the model of the skin the player wears on the
// building when there is one, else the row's own Model, so that a record that names no skin (a
// preview taken back sets 0) shows what the player really wears; a visited base takes the bare
// Model column.
std::string RowModel(const config::ISLBConfig* config, bool ownBase) {
  if (!config) return {};
  if (ownBase) return config->GetModel();
  if (const auto* building = dynamic_cast<const config::Building*>(config)) return building->Model;
  if (const auto* camp = dynamic_cast<const config::Camp*>(config)) return camp->Model;
  return {};
}
std::string RowUpGradeModel(const config::ISLBConfig* config) { return config ? config->GetUpGradeModel() : std::string(); }
// A copy of a building's or a camp's record (the two kinds the map shows).
std::shared_ptr<const pbproto::ISLBInfo> CopyInfo(const pbproto::ISLBInfo& info) {
  // Copying through the concrete type keeps the whole record and lets BuildingInfo() and
  // CampInfo() cast it later. A record of another kind yields null.
  if (const auto* building = dynamic_cast<const pbproto::BuildingInfo*>(&info)) {
    return std::make_shared<const pbproto::BuildingInfo>(*building);
  }
  if (const auto* camp = dynamic_cast<const pbproto::CampInfo*>(&info)) return std::make_shared<const pbproto::CampInfo>(*camp);
  return nullptr;
}
}  // namespace

void SLBWorld::UptInfo(const pbproto::ISLBInfo& info, bool campFallback) {
  BuildingEntity& entity = GetBuildingEntityByBuildID(info.GetID());
  if (entity.BuildID() < 1) return;
  const platform::Vector3 target = SLBHelper::Pos3(entity.Config->GetPos());
  entity.Info = CopyInfo(info);
  const config::CampSkin* skin = config::CampSkinTable::Instance().Get(info.GetSkin());
  if (!skin) {
    entity.actor.res = RowModel(entity.Config, ownBase);
  } else if (!skin->Model.empty() || campFallback) {
    entity.actor.res = skin->Model;
  } else {
    entity.actor.res = RowModel(entity.Config, ownBase);
  }
  // The actor's position stays where AddBuilding put it, and the move is carried by the offset.
  // From LockPos (1, 2, 3) to Pos (4, 6, 3) the offset is (3, 4, 0).
  entity.actor.offset = SLBHelper::GetViewPos(target) - entity.actor.oriPos;
  entity.IsDirty = true;
}

void SLBWorld::UptBuildingInfo(const pbproto::ISLBInfo* info) {
  if (info) UptInfo(*info, false);
}

void SLBWorld::UptCampInfo(const pbproto::CampInfo* info) {
  if (info) UptInfo(*info, true);
}

void SLBWorld::UptUpGradeState(std::int32_t campID, bool upgrade) {
  BuildingEntity& entity = GetBuildingEntityByBuildID(campID);
  // The skin is read from the stored record, so without one the state change is ignored.
  if (entity.BuildID() <= 0 || !entity.Info) return;
  const platform::Vector3 target = SLBHelper::Pos3(upgrade ? entity.Config->GetUpGradePos() : entity.Config->GetPos());
  const config::CampSkin* skin = config::CampSkinTable::Instance().Get(entity.Info->GetSkin());
  // Unlike UptInfo, a skin marked default counts as no skin here and the row's own models are
  // used.
  if (!skin || skin->IsDefault != 0) {
    entity.actor.res = upgrade ? RowUpGradeModel(entity.Config) : RowModel(entity.Config, ownBase);
  } else {
    entity.actor.res = upgrade ? skin->UpGradeModel : skin->Model;
  }
  entity.actor.offset = SLBHelper::GetViewPos(target) - entity.actor.oriPos;
  entity.IsDirty = true;
}

void SLBWorld::SetCloseLoad(std::int32_t campID, bool closeLoad) {
  BuildingEntity& entity = GetBuildingEntityByBuildID(campID);
  // Returning on an unchanged value avoids a needless refresh. Setting closeLoad does not remove a
  // model already shown; it only stops RefreshModel, and clearing it marks the entity dirty so
  // that a waiting res gets loaded.
  if (entity.BuildID() <= 0 || entity.actor.closeLoad == closeLoad) return;
  entity.actor.closeLoad = closeLoad;
  entity.IsDirty = true;
}

void SLBWorld::SetInfo(const pbproto::BuildingInfo* info) {
  if (!info) return;
  BuildingEntity& entity = GetBuildingEntityByBuildID(info->GetID());
  // Only the record is stored; model, offset and IsDirty stay as they were. This is enough for
  // GetActiveIDs to list the building.
  if (entity.BuildID() > 0) entity.Info = std::make_shared<const pbproto::BuildingInfo>(*info);
}

void SLBWorld::RefreshModel(Actor& actor, view::InitFlag flag) {
  if (actor.closeLoad || actor.res.empty()) return;
  if (actor.obj) {
    const view::ModelResPtr& res = actor.obj->Res();
    // A model of the same resource is neither recreated nor moved, so a new offset or flag alone
    // has no effect on it.
    if (res && res->rawRes == actor.res) return;
    actor.ResetModel();
  }
  actor.obj = ModelHelper::Create(actor.res, flag);
  // Create gives null when there is no factory; the actor then stays without a model.
  if (actor.obj) actor.obj->SetPosition(actor.position + actor.offset);
}

void SLBWorld::SetCamera(platform::Camera* camera, float size, platform::Vector2 pos, bool initPos) {
  cameraEntity.mainCamera = camera;
  // With centre (-1000, 0), pos (1, 2) becomes (-999, 2). When initPos is false pos is ignored,
  // and a new camera takes over the stored position.
  if (initPos) {
    const platform::Vector3 c = SLBHelper::WorldCenter();
    cameraEntity.position = {pos.x + c.x, pos.y + c.y};
  }
  if (camera) {
    cameraEntity.SyncPosition(false);
    camera->orthographicSize = size;
  }
}

}  // namespace camp
