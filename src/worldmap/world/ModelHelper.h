// The world's display-object helper: the factory that makes and destroys the
// world's model objects while the world is initialised.
//
//   worldmap::ModelHelper::SetFactory();          // the world's Initialize
//   worldmap::ModelHelper::Destroy(model.Object); // a null object is allowed
#pragma once

#include <memory>

namespace view {
class IModelObject;
class IModelObjectFactory;
}  // namespace view

namespace worldmap {

class ModelHelper {
 public:
  // The factory the world installs (filled at start-up by the scene layer).
  static view::IModelObjectFactory*& DefaultFactory();
  static view::IModelObjectFactory* Factory() { return s_factory; }
  static void SetFactory() { s_factory = DefaultFactory(); }
  static void UnsetFactory() { s_factory = nullptr; }
  static void Destroy(const std::shared_ptr<view::IModelObject>& object);

 private:
  static inline view::IModelObjectFactory* s_factory = nullptr;
};

}  // namespace worldmap
