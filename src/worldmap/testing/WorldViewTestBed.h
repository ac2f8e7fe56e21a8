// A test bed for the world-map world through its real start-up: the local
// server with the world-map script and the area feed of a map fixture, a
// logged-in agent, the world's season settings (zoom range and map bounds), a
// display-object manager, the "SlgHud" package, and a test view with its
// camera that enters the world. Frames are stepped with a chosen delta.
//
//   worldmap::WorldViewTestBed bed;                 // entered, camera at the centre, size 10
//   bed.Rest(1.5f);                                 // first report answered
//   worldmap::CameraHelper::SetSize(bed.Camera(), 35);
//   bed.Step(0.02f);
#pragma once

#include <string>
#include <vector>

#include "config/SlgVersion.h"
#include "worldmap/testing/WorldMapTestBed.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace worldmap {

class AoiEntity;
class CameraEntity;
class SlgWorld;
class SlgWorldDriver;
class SlgViewReference;

class WorldViewTestBed {
 public:
  // The map fixture path from the source tree's root; zoom range (10, 15, 20, 30, 40), bounds ±100.
  explicit WorldViewTestBed(std::string mapFixture = "testdata/server/worldmap-area.json");
  ~WorldViewTestBed();

  WorldMapTestBed& Bed() { return bed_; }
  SlgWorldDriver& Driver() { return *driver_; }
  SlgWorld& World();
  CameraEntity& Camera();
  AoiEntity& Aoi();
  platform::Camera& EngineCamera() { return *camera_; }
  platform::GameObject& CameraObject() { return *cameraObject_; }
  config::SlgVersion& Version() { return version_; }
  SlgViewReference& View();

  // One frame of `seconds`.
  void Step(float seconds);
  // Frames of a quarter second for `seconds`, then the loopback traffic lands.
  void Rest(float seconds);

 private:
  config::SlgVersion version_;
  std::vector<float> buffer_, centre_;
  WorldMapTestBed bed_;
  SlgWorldDriver* driver_ = nullptr;
  platform::GameObject* cameraObject_ = nullptr;
  platform::Camera* camera_ = nullptr;
  platform::GameObject* view_ = nullptr;
};

}  // namespace worldmap
