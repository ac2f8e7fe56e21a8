// The owner a 3D-content loader holds for a display object placed in it: when
// the loader's content is replaced or cleared it takes the engine object out
// of the UI (unparented, scale 1, layer 0, inactive) and hands the display
// object back to the manager, which may drop its instance unless it was cached.
//
//   loader->SetWrapTarget(go, std::make_unique<ui::VFXHandle>(go, obj, cache), !cache, cache);
//   loader->Clear();   // disposes the handle
#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIModelSource.h"

namespace ui {

class VFXHandle final : public platform::ILoader3DOwner {
 public:
  VFXHandle(platform::GameObject* go, std::shared_ptr<IUIModelObject> obj, bool cache);
  ~VFXHandle() override;
  // Runs once; later calls do nothing.
  void Dispose() override;

  platform::Ref<platform::GameObject> go;
  std::shared_ptr<IUIModelObject> obj;
  bool cache = false;

 private:
  bool disposed_ = false;
};

}  // namespace ui
