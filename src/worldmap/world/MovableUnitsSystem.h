// Marches and scouts on the map. MovableUnitsSystem scans the movable-unit
// store every frame: a unit is shown from its start second, placed on its
// straight route by the clock, kept as an entity while inside the area of
// interest and as a line while its route touches the area, and dropped from
// the store when it arrives. From the Overview level on nothing of it exists.
// PreviewSkinSystem previews skins: the player's camp is re-applied with the
// previewed camp skin, and a fake march team wanders between random tiles with
// the previewed team skin while the camera follows it. BuildingSystem keeps the
// camp-placement preview (the one BuildingEntity, made by the migration
// screens) on the tile at the centre of the view, snapping from tile to tile
// as the view is dragged.
//
//   slg.PreviewCoachSkinId.SetValue(3);   // a team "CoachPreviewSkin" starts at the camera's tile
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "replay/core/Group.h"
#include "replay/core/Systems.h"
#include "worldmap/model/SlgUnitsStore.h"
#include "worldmap/world/SlgSystems.h"
#include "worldmap/world/TilePosHelper.h"

namespace platform {
struct Vector2;
}

namespace worldmap {

class AoiEntity;
class BuildingEntity;
class CameraEntity;
class ClanEntity;
class ISlgWorld;
class LineEntity;
class MovableUnitEntity;
class SlgData;

struct CoachId {
  static constexpr const char* CoachPreviewSkin = "CoachPreviewSkin";
  static constexpr const char* CoachOperationPreviewLine = "CoachOperationPreviewLine";
};

class MovableUnitsSystem final : public replay::IUpdateSystem, public replay::IInitializeSystem, public replay::IShutdownSystem {
 public:
  explicit MovableUnitsSystem(ISlgWorld& world);
  void Update(float deltaTime) override;
  void Initialize() override;
  void Shutdown() override;

  void RemoveUnit(const std::string& id);
  void RemoveLine(const std::string& id);
  void DestroyAll();

 private:
  using Info = std::shared_ptr<pbproto::ISlgMovableUnitInfo>;
  void OnUnitRemoved(const Info& info);
  void AddOrUpdateUnit(const Info& info, platform::Vector2 worldPos);
  void AddOrUpdateLine(const Info& info, platform::Vector2 start, platform::Vector2 end, bool refreshFaction);

  ISlgWorld& _world;
  replay::Group<ClanEntity>& _clanGroup;
  replay::Group<AoiEntity>& _aoiGroup;
  replay::Group<MovableUnitEntity>& _unitGroup;
  replay::Group<LineEntity>& _lineGroup;
  std::vector<replay::IEntity*> _toDestroyList;
  SlgData* _slgData = nullptr;
  SlgUnitsStore<std::string, pbproto::ISlgMovableUnitInfo>* _unitsStore = nullptr;
  std::vector<std::string> _toRemoveList;
};

class PreviewSkinSystem final : public replay::IInitializeSystem, public replay::IShutdownSystem, public replay::IUpdateSystem {
 public:
  explicit PreviewSkinSystem(ISlgWorld& world);
  void Initialize() override;
  void Shutdown() override;
  void Update(float deltaTime) override;
  void OnSkinChange() { _dirty = true; }

 private:
  void CheckCampSkin(std::int32_t campTileIndex);
  void CheckCoachSkin();
  void CreatePreviewCoach(std::int32_t skinId);
  void DestroyPreviewCoach();

  ISlgWorld& _world;
  SlgData* _slgData = nullptr;
  bool _dirty = false;
};

class BuildingSystem final : public replay::IUpdateSystem, public IExitWorldSystem {
 public:
  explicit BuildingSystem(ISlgWorld& world);
  void Update(float deltaTime) override;
  // The preview goes with the world's screen.
  void OnExitWorld() override;

 private:
  ISlgWorld& _world;
  replay::Group<BuildingEntity>& _buildingGroup;
  replay::Group<CameraEntity>& _cameraGroup;
  // The temporary camp's footprint (parameter SlgTempCampUnitSize, 1 by 1 where it gives none).
  SlgTilePos _size;
};

}  // namespace worldmap
