// How a dialog is built and layered (UIConfig, a value copied wherever it
// goes), the layers of the dialog stack and the framework-wide switches.
//
//   ui::UIConfig c("BagDialog", "", {"Bag"}, {"Bag"}, "BagDialog", ui::UILayer::Popup, 0, 1, {}, false);
//   c.GetCodeName();   // "BagDialog": the key of opening and finding
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class UIDialog;

enum class UILayer { None = 0, Root = 1, Popup = 2, TopMost = 3, Widget = 4 };

// A dialog class: its short class name and how an instance is made.
struct DialogType {
  std::string name;
  std::function<std::shared_ptr<UIDialog>()> create;
  explicit operator bool() const { return static_cast<bool>(create); }
};

struct UIConfig {
  UIConfig() = default;
  // Keeps copies of tag and packageName; sets no class and no scene.
  UIConfig(std::string dialogName, std::string codeName, std::vector<std::string> tag, std::vector<std::string> packageName,
           std::string componentName, UILayer layer, int offset, int maskType, std::vector<std::string> widgets,
           bool updateWhenHide)
      : DialogName(std::move(dialogName)),
        CodeName(std::move(codeName)),
        Tag(std::move(tag)),
        PackageName(std::move(packageName)),
        ComponentName(std::move(componentName)),
        Layer(layer),
        MaskType(maskType),
        UpdateWhenHide(updateWhenHide),
        TopLayerOffset(offset),
        Widgets(std::move(widgets)) {}

  // CodeName when it is not empty, else DialogName.
  const std::string& GetCodeName() const { return CodeName.empty() ? DialogName : CodeName; }

  std::string DialogName;
  std::string CodeName;
  std::vector<std::string> Tag;
  std::vector<std::string> PackageName;
  std::string ComponentName;
  UILayer Layer = UILayer::None;
  int MaskType = 0;
  bool UpdateWhenHide = false;
  int TopLayerOffset = 0;
  DialogType dialogType;
  bool WaitResLoaded = false;
  std::string SceneName;
  bool AllowMultiple = false;
  std::vector<std::string> Widgets;
};

// The framework's switches, handed to the manager at initialisation.
struct UISetting {
  bool UpdateWhenHide = false;  // carried only: the per-dialog flag decides
  bool UseUIMemoryOpt = false;  // unload package assets of hidden dialogs
  bool UseUIBlurMask = false;   // blur masks are used at all
};

}  // namespace ui
