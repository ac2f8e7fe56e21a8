// Display objects of the base scene: creation and release through the model factory the scene
// installs while it is shown, and one-shot effects at logic map positions. Without a factory
// nothing is made and the effect calls do nothing.
//
//   camp::ModelHelper::SetFactory();                         // the scene is shown
//   auto obj = camp::ModelHelper::Create("SP:slb_house#pivot:(0,-0.5,0)", view::InitFlag::None);
//   camp::ModelHelper::PlayOneShot("M:vfx_ui_camp_burn_b#time:2", {1, 2, 0});
//   camp::ModelHelper::Destroy(obj);
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Vector.h"
#include "view/model/ModelObject.h"

namespace camp {

class ModelHelper {
 public:
  // Takes the display-object manager's instance as the factory and returns it.
  static view::IModelObjectFactory* SetFactory();
  static void UnsetFactory() { s_factory = nullptr; }
  // The factory taken, while the manager that is it lives: a scene unload destroys the manager
  // before the scene's own teardown releases its objects, and those releases then do nothing
  // (the manager released every object it made as it went).
  static view::IModelObjectFactory* Factory();

  // None without a factory or with an empty resource.
  static std::shared_ptr<view::IModelObject> Create(std::string_view rawRes, view::InitFlag flag);
  static void Destroy(const std::shared_ptr<view::IModelObject>& obj);
  static void SetLayer(view::IModelObject* obj, const std::string& layerName);
  // A timed effect at a logic position; an effect already running from the same resource is
  // left alone while it has played no more than `replayPct` of its duration.
  static void PlayOneShot(const std::string& res, platform::Vector3 pos, float duranTime = 0.0f, const std::string& action = {},
                          bool loop = false, float replayPct = 0.0f);
  static void StopOneShot(const std::string& res);

 private:
  static inline view::IModelObjectFactory* s_factory = nullptr;
};

}  // namespace camp
