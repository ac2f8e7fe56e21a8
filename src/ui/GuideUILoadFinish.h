// A dialog that fills its content after it becomes visible answers whether the content is there,
// so that the tutorial waits for it before pointing at a control (the world map's tile detail
// answers true once its detail panel exists). A dialog without this view counts as loaded.
//
//   auto* loading = dynamic_cast<ui::IGuideUILoadFinish*>(dialog);
//   bool ready = !loading || loading->IsFinish();
#pragma once

namespace ui {

class IGuideUILoadFinish {
 public:
  virtual ~IGuideUILoadFinish() = default;
  virtual bool IsFinish() = 0;
};

}  // namespace ui
