// Connects the UI loaders (ui::UIModelSource) to the scene's model-object
// manager: the UI sees a display object through ui::IUIModelObject, made from
// the same parsed resource, and none while no manager lives.
//
//   view::UIModelBridge::Install();                       // once, at start-up
//   ui::UIHelper::LoadModelObject(loader, "sp:hero01");   // now made by the manager
#pragma once

#include <memory>

#include "ui/UIModelSource.h"
#include "view/model/ModelObject.h"

namespace view {

class UIModelBridge {
 public:
  static void Install();
  // The display object behind a UI one made here, or none.
  static std::shared_ptr<IModelObject> Inner(const ui::IUIModelObject* obj);
};

}  // namespace view
