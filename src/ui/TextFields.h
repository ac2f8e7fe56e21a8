// Sets the text of a screen's field where the package may not hold it: a package need not hold
// every text the screen knows, so a missing field (or a child that is not a text field) is skipped.
// The one form every screen uses instead of checking each field itself.
//
//   ui::SetText(_txtName, row->Name);
//   ui::SetText(cell, "count", std::to_string(count));   // the child "count" of a component
#pragma once

#include <string>

namespace platform {
class GObject;
class GTextField;
}  // namespace platform

namespace ui {

// Shows `text` in `field`; nothing when the field is null.
void SetText(platform::GTextField* field, std::string text);
// Shows `text` in the text field named `child` of the component `owner`; nothing when the owner is
// null or no component, or holds no text field of that name.
void SetText(platform::GObject* owner, const char* child, std::string text);

}  // namespace ui
