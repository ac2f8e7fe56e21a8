/*
 * Writes text to a field that may be missing: a null owner, or a child that is absent or no text
 * field, makes the call do nothing.
 */
#include "ui/TextFields.h"

#include <utility>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"

namespace ui {

void SetText(platform::GTextField* field, std::string text) {
  if (field) field->SetText(std::move(text));
}

void SetText(platform::GObject* owner, const char* child, std::string text) {
  platform::GComponent* component = owner ? owner->AsCom() : nullptr;
  if (!component) return;
  SetText(dynamic_cast<platform::GTextField*>(component->GetChild(child)), std::move(text));
}

}  // namespace ui
