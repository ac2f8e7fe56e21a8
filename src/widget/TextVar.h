// Sets one template variable of a text field and shows the text with it at once: the form every
// screen uses for a package text such as "{value=0} left". A missing field (a package need not
// hold every text the screen knows) is skipped.
//
//   widget::SetTextVar(_count, "value", std::to_string(left));
#pragma once

#include <string>

namespace platform {
class GTextField;
}

namespace widget {

void SetTextVar(platform::GTextField* field, const std::string& name, std::string value);

}  // namespace widget
