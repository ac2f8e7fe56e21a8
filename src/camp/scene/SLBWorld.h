// The base scene's world: the camera state, the decorative scene objects of the grid, one
// BuildingEntity per home (Building row) or camp (Camp row) building, the background and cloud
// actors and the loaded grid. It holds no game rules: the base screen fills it from the player's
// records, the scene systems load the models of dirty entities and move the camera.
//
//   camp::SLBWorld world(0);
//   world.LoadGrid(bytes);  world.InitSceneObjs();
//   world.AddBuilding(*config::CampTable::Instance().Get(101));
//   world.UptCampInfo(&campInfo);                          // model from the record's skin
//   camp::SLBWorld::RefreshModel(world.GetBuildingEntityByBuildID(101).actor, view::InitFlag::None);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/RefStructList.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "view/model/ModelObject.h"

namespace platform {
class Camera;
}
namespace config {
class ISLBConfig;
}
namespace pbproto {
class ISLBInfo;
class BuildingInfo;
class CampInfo;
}  // namespace pbproto
namespace gridlib {
class Grid;
}

namespace camp {

// One display object on the map.
struct Actor {
  platform::Vector3 position;
  std::shared_ptr<view::IModelObject> obj;
  std::string res;
  bool closeLoad = false;
  platform::Vector3 offset;
  platform::Vector3 oriPos;

  // Destroys the model and clears every field.
  void Reset();
  void ResetModel();
};

struct Box {
  platform::Vector2 center;
  platform::Vector2 size;
};

// One building on the map. Info is a copy of the record last given (a push replaces the camp and
// home data's lists, and only the changed records are given again); Config is not owned: the rows
// live in their tables.
struct BuildingEntity {
  std::shared_ptr<const pbproto::ISLBInfo> Info;
  const config::ISLBConfig* Config = nullptr;
  bool IsDirty = false;
  Box box;
  Actor actor;

  std::int32_t BuildID() const;
  bool IsBuilding() const;
  const pbproto::BuildingInfo* BuildingInfo() const;
  const pbproto::CampInfo* CampInfo() const;
  // Resets the actor and clears IsDirty; Info and Config stay.
  static void Reset(BuildingEntity& entity);
};

struct CameraEntity {
  // Checked: the scene may destroy its camera before the screens that hold the world.
  platform::Ref<platform::Camera> mainCamera;
  platform::Vector2 position;
  platform::Vector2 velocity;
  platform::Vector2 boundMin;
  platform::Vector2 boundMax;

  float size() const;
  float height() const { return size() * 2.0f; }
  // World units per screen pixel.
  float ratio() const;
  // (e / 2.167043, e) with e = SLBCameraSize minus the orthographic size.
  platform::Vector2 GetExt() const;
  void SyncPosition(bool clampPos);
};

class SLBWorld {
 public:
  explicit SLBWorld(std::int32_t id);
  ~SLBWorld();
  SLBWorld(const SLBWorld&) = delete;
  SLBWorld& operator=(const SLBWorld&) = delete;

  CameraEntity cameraEntity;
  core::RefStructList<Actor> sceneObjs;
  core::RefStructList<BuildingEntity> buildings;
  Actor bgActor;
  Actor cloudActor;
  std::vector<std::int32_t> activeBuildIDs;
  std::int32_t worldID = 0;
  std::unique_ptr<gridlib::Grid> grid;
  // Whether the world shows the player's own base: there a record that names no skin model
  // shows the row's model property, which is the skin the player wears; a visited base shows
  // the row's bare model instead, never the visitor's skins.
  bool ownBase = true;

  // Throws on bytes that are not a grid file.
  void LoadGrid(const std::vector<std::uint8_t>& bytes);
  void InitSceneObjs();
  void SetActorRes(const std::string& res);
  void SetCloudActor(const std::string& res);
  BuildingEntity AddBuilding(const config::ISLBConfig& config);
  // The default entity (BuildID 0) when no entity has the id.
  BuildingEntity& GetBuildingEntityByBuildID(std::int32_t buildingID);
  const std::vector<std::int32_t>& GetActiveIDs();
  void UptBuildingInfo(const pbproto::ISLBInfo* info);
  void UptCampInfo(const pbproto::CampInfo* info);
  void UptUpGradeState(std::int32_t campID, bool upgrade);
  void SetCloseLoad(std::int32_t campID, bool closeLoad);
  void SetInfo(const pbproto::BuildingInfo* info);
  static void RefreshModel(Actor& actor, view::InitFlag flag);
  void SetCamera(platform::Camera* camera, float size, platform::Vector2 pos, bool initPos);

 private:
  void UptInfo(const pbproto::ISLBInfo& info, bool campFallback);
  BuildingEntity default_;
};

}  // namespace camp
