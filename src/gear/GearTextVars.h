// Template variables of the gear screens' text fields: "{name}" (or "{name=default}") in a
// field's template stands for the value set under that name. The template is the field's text
// when variables are first applied to it, and again whenever its text was changed from outside
// since; the field then shows the template with the values in place.
//
//   gear::TextVars::Apply(txtLevel, {{"level", "5"}});   // "Lv.{level}" shows "Lv.5"
#pragma once

#include <map>
#include <string>

namespace platform {
class GTextField;
}

namespace gear {

class TextVars {
 public:
  using Vars = std::map<std::string, std::string>;
  // Sets the variables (kept with those applied before) and shows the result. Null: nothing.
  static void Apply(platform::GTextField* txt, const Vars& vars);
  // The value last applied to the field under that name; none when never applied.
  static const std::string* Var(const platform::GTextField* txt, const std::string& name);
  // The template with the values in place: a name without value keeps its default, else it
  // stays as written.
  static std::string Format(const std::string& tmpl, const Vars& vars);
};

}  // namespace gear
