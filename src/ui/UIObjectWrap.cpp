/*
 * Strips a control of its listeners, so that a disposed wrapper is no longer called by a control
 * that lives on in the screen's component tree; the events common to controls go first, then those
 * of the special kinds.
 */
#include "ui/UIObjectWrap.h"

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GScrollComponent.h"
#include "platform/uitk/GSlider.h"

namespace ui::detail_UIObjectWrap {

void RemoveAllListeners(platform::GObject* control) {
  if (!control) return;
  control->OnClick().Clear();
  control->OnDragStart().Clear();
  control->OnDragMove().Clear();
  control->OnDragEnd().Clear();
  control->OnDrop().Clear();
  control->OnTouchBegin().Clear();
  control->OnTouchMove().Clear();
  control->OnTouchEnd().Clear();
  control->OnFocusIn().Clear();
  control->OnFocusOut().Clear();
  // The casts are tried one after another without else, so a control matching several types loses
  // the listeners of each.
  if (auto* list = dynamic_cast<platform::GList*>(control)) {
    list->OnClickItem().Clear();
    list->OnScroll().Clear();
  }
  if (auto* scroll = dynamic_cast<platform::GScrollComponent*>(control)) scroll->GetScrollPane()->OnScroll().Clear();
  if (auto* slider = dynamic_cast<platform::GSlider*>(control)) {
    slider->OnChanged().Clear();
    slider->OnGripTouchEnd().Clear();
  }
  if (auto* rich = dynamic_cast<platform::GRichTextField*>(control)) rich->OnClickLink().Clear();
  if (auto* input = dynamic_cast<platform::GTextInput*>(control)) {
    input->OnChanged().Clear();
    input->OnSubmit().Clear();
  }
}

}  // namespace ui::detail_UIObjectWrap
