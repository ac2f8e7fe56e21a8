// The display objects as the UI loaders see them: a factory (the scene's
// model-object manager, which sits above the dialog framework and is installed
// at start-up) that makes objects from parsed model resources and takes them
// back, and the few things the loaders do with an object.
//
//   ui::UIModelSource::SetFactory([] { return view::UIModelBridge::Factory(); });
//   if (ui::IUIModelFactory* f = ui::UIModelSource::Factory()) auto obj = f->Create(res, ui::UIModelFlag::None);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Vector.h"
#include "ui/ModelRes.h"

namespace platform {
class GameObject;
}

namespace ui {

// The display-object creation flags the loaders pass (the manager's values).
enum class UIModelFlag : std::int32_t { None = 0, CreateRoot = 1024 };
// How far an object's loading got (the manager's values).
enum class UIModelLoadStatus : std::int32_t { None = 0, Loading = 1, Fail = 2, Success = 3, Instead = 4 };

class IUIModelObject {
 public:
  virtual ~IUIModelObject() = default;
  virtual platform::Vector3 Position() const = 0;
  virtual void SetPosition(platform::Vector3 position) = 0;
  // The sorting layer's id.
  virtual void SetCustomLayerID(std::int32_t id) = 0;
  // Sets the pivot of the sprite body; false when the object has none.
  virtual bool SetBodyPivot(platform::Vector3 pivot) = 0;
  // Called with the shown engine object once the object has loaded.
  virtual void SetLoadedCallBack(std::function<void(platform::GameObject*)> callback) = 0;
  virtual UIModelLoadStatus LoadedStatus() const = 0;
};

class IUIModelFactory {
 public:
  virtual ~IUIModelFactory() = default;
  virtual std::shared_ptr<IUIModelObject> Create(const ModelRes& res, UIModelFlag flag) = 0;
  // Hands the object back; tryClear lets the manager drop its pooled instance.
  virtual void Destroy(const std::shared_ptr<IUIModelObject>& obj, bool tryClear) = 0;
};

class UIModelSource {
 public:
  // The live factory, or null (no manager in the scene).
  using Lookup = std::function<IUIModelFactory*()>;
  static void SetFactory(Lookup lookup);
  static IUIModelFactory* Factory();
};

}  // namespace ui
