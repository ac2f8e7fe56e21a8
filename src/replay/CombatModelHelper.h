// The replay's display objects: made, found by id and returned through the fight
// scene's display-object factory (the battle's display interfaces), which the fight world sets while it runs (a
// world without one makes no display objects). A display object is held by
// reference or by its integer id; id 0 means none.
//
//   replay::ModelHelper::SetFactory(&factory);
//   auto object = replay::ModelHelper::Create("SP:hero01", 0);
//   replay::ModelHelper::Destroy(vfxId);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/core/BattleDisplay.h"

namespace replay {

class ModelHelper {
 public:
  static void SetFactory(battle::IModelObjectFactory* factory) { s_factory = factory; }
  static void UnsetFactory() { s_factory = nullptr; }
  static battle::IModelObjectFactory* Factory() { return s_factory; }

  // Null without a factory or for an empty resource. The factory takes the resource as
  // written; the skin channel is not passed on yet.
  static std::shared_ptr<battle::IModelObject> Create(std::string_view rawRes, std::uint32_t skinChannel);
  // Returns the object to its factory.
  static void Destroy(const std::shared_ptr<battle::IModelObject>& object);
  // The live effect of that id, returned to its factory; nothing for 0 or an unknown id.
  static void Destroy(std::int32_t id);
  static void SetLayer(battle::IModelObject* object, const std::string& layerName);

 private:
  static inline battle::IModelObjectFactory* s_factory = nullptr;
};

}  // namespace replay
