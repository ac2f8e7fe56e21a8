// A text field whose authored text holds template variables written {name}: the screen sets
// the variables and rebuilds the text; a variable never set keeps its placeholder out of the
// text (empty).
//
//   social::MailTemplateText rank;
//   rank.Bind(_mySoldierRank);           // reads the authored pattern once
//   rank.Set("value", "1.2K");
//   rank.Rebuild();
#pragma once

#include <map>
#include <string>

#include "platform/uitk/GBasicControls.h"

namespace social {

class MailTemplateText {
 public:
  void Bind(platform::GTextField* field) {
    field_ = field;
    pattern_ = field ? field->Text() : std::string();
  }
  void Set(const std::string& name, std::string value) { vars_[name] = std::move(value); }
  bool Has(const std::string& name) const { return vars_.count(name) > 0; }
  void Clear() { vars_.clear(); }
  void Rebuild() {
    if (field_) field_->SetText(Build());
  }
  std::string Build() const {
    std::string out;
    for (std::size_t i = 0; i < pattern_.size();) {
      const std::size_t close = pattern_[i] == '{' ? pattern_.find('}', i) : std::string::npos;
      if (close == std::string::npos) {
        out += pattern_[i++];
        continue;
      }
      const auto it = vars_.find(pattern_.substr(i + 1, close - i - 1));
      if (it != vars_.end()) out += it->second;
      i = close + 1;
    }
    return out;
  }

 private:
  platform::GTextField* field_ = nullptr;
  std::string pattern_;
  std::map<std::string, std::string> vars_;
};

}  // namespace social
