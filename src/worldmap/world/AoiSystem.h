// The area of interest. AoiSystem keeps the world's single AoiEntity in step
// with the camera: the detail level follows the zoom in the same frame; the
// rectangle seen plus a margin, and the tiles whose centres lie in it, follow
// the camera at most every SlgAoiInterval seconds of world time (none at the
// Overview and Global levels), with the tiles that entered and left kept for
// the frame. ReportAoiSystem tells the server that rectangle while the camera
// rests or follows a unit (at most every SlgAoiReportInterval), one all-zero
// report when zoomed out or leaving, the snapshot request on first entry and
// after every login while entered, and the main connection's packet budget.
//
//   world.Systems().Add(std::make_shared<worldmap::AoiSystem>(world));
//   world.Systems().Add(std::make_shared<worldmap::ReportAoiSystem>(world));
#pragma once

#include "replay/core/Systems.h"
#include "worldmap/world/SlgComponents.h"
#include "worldmap/world/SlgSystems.h"

namespace net {
struct LoginSuccessEvent;
}

namespace worldmap {

class AoiEntity;
class CameraEntity;
class ISlgWorld;

class AoiSystem final : public replay::IInitializeSystem, public replay::IUpdateSystem, public replay::ICleanupSystem {
 public:
  explicit AoiSystem(ISlgWorld& world);
  void Initialize() override;
  void Update(float deltaTime) override;
  void Cleanup(float deltaTime) override;

 private:
  void UpdateDetailLevel(AoiEntity& aoi, float orthographicSize);
  void CollectInterestedTiles(AoiEntity& aoi, CameraEntity& camera);

  ISlgWorld& _world;
  float _lastTime = 0;
  EnumAoiDetailLevel _lastDetailLevel = EnumAoiDetailLevel::Global;
  bool _posOrSizeDirty = false;
  bool _bufferLogged = false;
};

class ReportAoiSystem final : public replay::IInitializeSystem,
                              public replay::IUpdateSystem,
                              public IEnterWorldSystem,
                              public IExitWorldSystem {
 public:
  explicit ReportAoiSystem(ISlgWorld& world);
  ~ReportAoiSystem() override;
  void Initialize() override;
  void Update(float deltaTime) override;
  void OnEnterWorld(SlgViewReference* viewReference) override;
  void OnExitWorld() override;

 private:
  // The rectangle below the Overview level, else the all-zero report (not twice in a row).
  void Report(AoiEntity* aoi);
  void OnLoginSuccess(const net::LoginSuccessEvent& e);

  ISlgWorld& _world;
  bool _reportDirty = false;
  float _lastReportTime = 0;
  bool _reportedEmpty = false;
  bool _initData = false;
  bool _subscribed = false;
  // Between OnEnterWorld and OnExitWorld.
  bool _entered = false;
};

}  // namespace worldmap
