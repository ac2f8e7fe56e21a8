// The base scene's component: it sits on an object of the home scene with the scene camera and
// the world-space UI panel of the building HUDs, and runs the scene's own system list over the
// current world. The base screen and the visit screens hand it their world and switch it on and
// off as they are shown and hidden; showing loads the models, hiding releases them all.
//
//   auto* slb = platform::Object::FindObjectOfType<camp::SLBManager>();
//   slb->SetWorld(world);                 // a new system list for a new world
//   slb->SetEnable(true);                 // factory set, models load over the next frames
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "camp/scene/SLBSystem.h"
#include "platform/engine/Component.h"

namespace platform {
class Camera;
class GComponent;
}  // namespace platform

namespace camp {

class SLBBorderClickableObject;
class SLBWorld;

class SLBManager : public platform::Component {
 public:
  // The camera holder switched together with the scene.
  static constexpr const char* CamMarker = "building";

  platform::Camera* cam = nullptr;
  // The world-space UI panel that hosts the HUD panel.
  std::shared_ptr<platform::GComponent> panel;

  const std::shared_ptr<SLBWorld>& world() const { return world_; }
  SLBSystem* systems() const { return systems_.get(); }
  bool show() const { return show_; }

  // A different world gets a new system list; the same world again changes nothing. On a shown
  // manager the old systems run their destroy steps and the new ones their start steps, so the
  // old models are released and the new world gets its input and models.
  void SetWorld(std::shared_ptr<SLBWorld> world);
  void SetEnable(bool value);

  // The first manager of the loaded scenes, inactive objects included, or null.
  static SLBManager* Find();
  // The home scene's base-scene objects: "SLBManager" with the manager (hidden), its
  // orthographic camera "SLBCamera" registered as the camera holder "building", the world-space
  // UI panel of the HUDs, and the map's four border areas (SLBBorderClickableObject under
  // "SLBBorders"), which answer a tap past the map's edge with a tip while the scene is shown.
  static SLBManager* CreateInScene();

  // The border areas, placed from the current world's camera bounds: past each bound, the outer
  // half of what the camera shows beyond it at its reference size. Empty on a manager that
  // CreateInScene did not make.
  const std::vector<SLBBorderClickableObject*>& borders() const { return borders_; }

 protected:
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnShow();
  void OnHide();
  void PlaceBorders();

  std::shared_ptr<SLBWorld> world_;
  std::unique_ptr<SLBSystem> systems_;
  bool show_ = false;
  std::vector<SLBBorderClickableObject*> borders_;
};

}  // namespace camp
