// The single owner of every open dialog: knows every dialog class by name,
// runs the asynchronous open (class, instance, packages, component, binding,
// stack, WaitReady, show, widgets), closes dialogs and steps the dialog stack
// once per frame. Also UIPkgReplaceHelper, which substitutes one UI package
// for another for every dialog opened afterwards.
//
//   auto& m = ui::UIDialogManager::Instance();
//   m.Init({ui::MakeDialogType<BagDialog>("BagDialog")}, setting);
//   std::shared_ptr<ui::UIDialog> d = co_await m.Open(config);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"
#include "ui/UIStack.h"

namespace platform {
class Camera;
}

namespace ui {

template <class T>
DialogType MakeDialogType(std::string shortName) {
  return DialogType{std::move(shortName), [] { return std::static_pointer_cast<UIDialog>(std::make_shared<T>()); }};
}

class UIDialogManager : public platform::Component {
 public:
  // The one instance (an engine object that survives scene loads).
  static UIDialogManager& Instance();

  static UISetting Setting;
  static bool OptionSplitCreateAndVisable;
  static float LastCloseTime;
  static std::function<UIConfig(const std::string&)> GetDialogConfig;
  // The engine's main camera for SetCameraRendering; the start-up gives the view layer's render
  // camera. Empty or answering null: the first camera found stands in.
  static std::function<platform::Camera*()> MainCamera;

  // Switches the main camera's scene drawing: nothing without a camera or when its culling mask
  // holds the layer "UI"; otherwise every layer but "UI" and "Hidden" when enabling, none when not.
  static void SetCameraRendering(bool enable);

  // Once only: the setting, the package replacements cleared, every dialog class.
  void Init(const std::vector<DialogType>& dialogTypes, UISetting setting);
  void RegisterAllDialog(const std::vector<DialogType>& dialogTypes);
  bool Inited() const { return inited_; }
  // The class registered for the dialog `name`; null when none is.
  const DialogType* FindDialogType(std::string_view name) const;

  platform::Task<std::shared_ptr<UIDialog>> Open(UIConfig config, UIDialog::Args args = {});
  void Close(const std::shared_ptr<UIDialog>& dialog);
  void Close(std::string_view name);
  bool CloseByTag(std::string_view tag);
  void CloseAll(UILayer butLayer);
  void CloseAllPop();
  std::shared_ptr<UIDialog> GetDialog(std::string_view name) const { return uistack_.GetDialog(name); }
  UIStack& GetUIStack() { return uistack_; }
  void Refresh() { uistack_.Refresh(); }
  bool IsOpeningOrOpend(std::string_view name) const;
  bool IsOpening() const { return !openingDialogs_->empty(); }

  void Update() override;
  void OnDestroy() override;

 private:
  platform::Task<std::shared_ptr<UIDialog>> CreateDialogAsync(DialogType type, UIConfig config, UIDialog::Args args);
  platform::Task<> LoadWidgets(std::shared_ptr<UIDialog> dialog, UIDialog::Args args);

  UIStack uistack_;
  // The names whose open runs (shared with each open's frame, which takes its name out however it ends).
  std::shared_ptr<std::vector<std::string>> openingDialogs_ = std::make_shared<std::vector<std::string>>();
  std::map<std::string, DialogType, std::less<>> dialogTypes_;
  bool inited_ = false;
};

class UIPkgReplaceHelper {
 public:
  static void ReplacePkg(const std::string& primaryPkgName, const std::string& replacePkgName);
  // The replacement, or the empty text.
  static std::string GetReplacePkgName(std::string_view pkgName);
  static void Clear();
};

}  // namespace ui
