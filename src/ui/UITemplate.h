// The UITemplate table row the dialog configuration is made from, and the
// look-up by row name that the table layer installs at start-up (the
// framework sits below the generated tables).
//
//   ui::UITemplateSource::SetLookup([&](std::string_view name) { return table.Find(name); });
//   const ui::UITemplateRow* row = ui::UITemplateSource::Find("BagDialog");
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class DialogLayer { None = 0, Root = 1, Popop = 2, TopMost = 3, Widget = 4 };

struct UITemplateRow {
  std::string Name;
  std::string CodeName;
  std::vector<std::string> Tag;
  std::vector<std::string> Package;
  std::string Component;
  DialogLayer Layer = DialogLayer::None;
  int LayerOffset = 0;
  int MaskType = 0;
  std::vector<std::string> Widgets;
  bool UpdateWhenHide = false;
  std::string HelpKey;
};

class UITemplateSource {
 public:
  using Lookup = std::function<const UITemplateRow*(std::string_view name)>;
  static void SetLookup(Lookup lookup);
  // The row of the name, or null (also before a look-up is installed).
  static const UITemplateRow* Find(std::string_view name);
  // A look-up is installed.
  static bool Installed();
};

}  // namespace ui
