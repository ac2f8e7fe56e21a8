#include "ui/UIObjectWrap.h"

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace ui::detail_UIObjectWrap {

void RemoveAllListeners(platform::GObject* control) {
  if (!control) return;
  control->OnClick().Clear();
  control->OnDragMove().Clear();
  control->OnDragEnd().Clear();
  control->OnDrop().Clear();
  if (auto* list = dynamic_cast<platform::GList*>(control)) list->OnClickItem().Clear();
  if (auto* input = dynamic_cast<platform::GTextInput*>(control)) {
    input->OnChanged().Clear();
    input->OnSubmit().Clear();
  }
}

}  // namespace ui::detail_UIObjectWrap
