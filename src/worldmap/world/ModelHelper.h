// The world's display-object helper: the bridge from the world map's Model and
// Transform components to the view layer's display-object factory, which the
// world installs while it is initialised (outside it nothing is made).
//
//   worldmap::ModelHelper::SetFactory();          // the world's Initialize
//   auto obj = worldmap::ModelHelper::Create("slgtempcamp#pivot:(0,-0.1,0)");
//   worldmap::ModelHelper::Sync(obj, entity.Transform());
//   worldmap::ModelHelper::Destroy(model.Object); // a null object is allowed
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace view {
class IModelObject;
class IModelObjectFactory;
}  // namespace view

namespace worldmap {

class IModel;
class Model;
class Transform;
class Line;

class ModelHelper {
 public:
  // The factory the world installs (filled at start-up by the scene layer).
  static view::IModelObjectFactory*& DefaultFactory();
  static view::IModelObjectFactory* Factory() { return s_factory; }
  static void SetFactory() { s_factory = DefaultFactory(); }
  static void UnsetFactory() { s_factory = nullptr; }

  // None without a factory or a resource; its dynamic sorting order is off.
  static std::shared_ptr<view::IModelObject> Create(std::string_view rawRes);
  static void Destroy(const std::shared_ptr<view::IModelObject>& object);
  // A part model following the object; none for a missing object or without a factory.
  static std::shared_ptr<view::IModelObject> SetAttachModel(const std::shared_ptr<view::IModelObject>& object,
                                                            std::string_view rawRes);
  static void SetLayer(view::IModelObject* object, const std::string& layerName);
  // Marks the component dirty only when the string changes.
  static void SetRes(Model& model, const std::string& res);
  static void SetVfx(Model& model, const std::string& vfx);
  static void Sync(IModel& entity);
  // Position (x, y, y) plus the resource's offset, uniform scale, facing.
  static void Sync(view::IModelObject* object, const Transform& transform);
  // A sprite body flips horizontally exactly for a negative facing; 0 keeps its flip.
  static void SetFacing(view::IModelObject* object, int facing);
  // A line object's two ends, each at the depth of its map y.
  static void Sync(view::IModelObject* object, const Line& line);

 private:
  static inline view::IModelObjectFactory* s_factory = nullptr;
};

}  // namespace worldmap
