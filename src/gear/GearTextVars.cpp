/*
 * Fills named placeholders in text fields and remembers, per field address, the template, the text
 * last shown and the values set so far. Apply works out whether the field still shows its own last
 * result, merges the new values and rebuilds the text from the template through Format. Var reads
 * the same shared map, so it answers only after an Apply on that field.
 */
#include "gear/GearTextVars.h"

#include <unordered_map>

#include "platform/uitk/GBasicControls.h"

namespace gear {

namespace detail_GearTextVars {
struct Entry {
  std::string tmpl;
  std::string shown;
  TextVars::Vars vars;
};
std::unordered_map<const platform::GTextField*, Entry>& Entries() {
  static std::unordered_map<const platform::GTextField*, Entry> entries;
  return entries;
}
}  // namespace detail_GearTextVars

void TextVars::Apply(platform::GTextField* txt, const Vars& vars) {
  if (!txt) return;
  // Indexing creates an empty entry on first use; its empty template then forces the branch below,
  // even when the field's text is empty too.
  auto& entry = detail_GearTextVars::Entries()[txt];
  // A text set from outside (or a new field at a reused address) is the new template.
  if (entry.shown != txt->Text() || entry.tmpl.empty()) {
    entry.tmpl = txt->Text();
    // Values set for the old template must not leak into the new one.
    entry.vars.clear();
  }
  for (const auto& [name, value] : vars) entry.vars[name] = value;
  // Formatting starts from the template, not the shown text, whose placeholders are already gone;
  // that is how "Lv.3" can later become "Lv.4".
  entry.shown = Format(entry.tmpl, entry.vars);
  txt->SetText(entry.shown);
}

// The pointer leads into the stored entry: a later Apply can change the string behind it, and a
// template change destroys it.
const std::string* TextVars::Var(const platform::GTextField* txt, const std::string& name) {
  auto& entries = detail_GearTextVars::Entries();
  auto it = entries.find(txt);
  if (it == entries.end()) return nullptr;
  auto v = it->second.vars.find(name);
  return v == it->second.vars.end() ? nullptr : &v->second;
}

// One pass from left to right; inserted values are not scanned again, so braces inside a value
// stay literal.
std::string TextVars::Format(const std::string& tmpl, const Vars& vars) {
  std::string out;
  std::size_t pos = 0;
  while (pos < tmpl.size()) {
    const std::size_t open = tmpl.find('{', pos);
    const std::size_t close = open == std::string::npos ? std::string::npos : tmpl.find('}', open);
    // Without a closing brace the loop ends, and the append after it copies the rest unchanged.
    if (close == std::string::npos) break;
    out.append(tmpl, pos, open - pos);
    const std::string body = tmpl.substr(open + 1, close - open - 1);
    const std::size_t eq = body.find('=');
    // With no '=' the position is npos, so substr takes the whole body as the name.
    auto it = vars.find(body.substr(0, eq));
    if (it != vars.end()) {
      out += it->second;
    } else if (eq != std::string::npos) {
      out += body.substr(eq + 1);
    } else {
      out.append(tmpl, open, close - open + 1);
    }
    pos = close + 1;
  }
  if (pos < tmpl.size()) out.append(tmpl, pos, std::string::npos);
  return out;
}

}  // namespace gear
