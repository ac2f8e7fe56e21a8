/*
 * Stores the value under its name before flushing, so the redrawn text already contains it.
 */
#include "widget/TextVar.h"

#include <utility>

#include "platform/uitk/GBasicControls.h"

namespace widget {

void SetTextVar(platform::GTextField* field, const std::string& name, std::string value) {
  if (!field) return;
  field->SetVar(name, std::move(value));
  field->FlushVars();
}

}  // namespace widget
