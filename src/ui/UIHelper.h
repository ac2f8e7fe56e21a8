// The UI start-up and the dialog services screens use: configurations from
// UITemplate rows, opening and closing by row name, the package manager's
// start-up, the custom font, the click sound, common packages, and the
// clipboard. Client parameters arrive in UIStartupParams (filled by the
// start-up from the ClientParameter table).
//
//   co_await ui::UIHelper::Init(params, allDialogTypes);
//   co_await ui::UIHelper::LoadCommons(true);
//   auto login = co_await ui::UIHelper::OpenDialog<LoginDialog>("LoginDialog");
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tasks/Task.h"
#include "ui/UIConfig.h"
#include "ui/UIDialogManager.h"
#include "ui/UITemplate.h"

namespace ui {

struct UIStartupParams {
  float UIPkgTickUnloadInterval = 0;
  int UIPkgUnloadCountPerTick = 0;
  float UIPkgRetainTime = 0;
  std::string BranchName;
  std::set<std::string, std::less<>> CommonAtlas;
  bool UiDialogUpdateWhenHide = false;
  bool UseUIMemoryOpt = false;
  bool UseUIBlurMask = false;
  std::string SoundClick;
  std::string fontName;                      // BootConfig.fontName: path or file name
  std::string packageIndex = "ui_Common_fui";  // the package index asset (a file path here)
};

class UIHelper {
 public:
  static constexpr float DesignRatio = 2.167043f;
  static constexpr float UIScaleFactor = 52.083336f;

  // What the static constructor connects: the manager's widget configurations.
  static void InstallHooks();

  static UIConfig ToConfig(const UITemplateRow& row);
  // The row's configuration with package replacements applied; an all-empty
  // one, with an Error line, when there is no row.
  static UIConfig GetConfig(std::string_view name);

  template <class T>
  static platform::Task<std::shared_ptr<T>> OpenDialog(std::string name, UIDialog::Args args = {},
                                                       bool waitResLoaded = false, bool allowMultiple = false) {
    UIConfig config = GetConfig(name);
    config.dialogType = MakeDialogType<T>(name);
    config.WaitResLoaded = waitResLoaded;
    config.AllowMultiple = allowMultiple;
    if (config.DialogName.empty()) co_return nullptr;
    auto dialog = co_await UIDialogManager::Instance().Open(config, std::move(args));
    co_return std::dynamic_pointer_cast<T>(dialog);
  }
  // Nothing without a row; with instantClose the manager steps first.
  static void CloseDialog(std::string_view name, bool instantClose = false);

  static platform::Task<> Init(UIStartupParams params, std::vector<DialogType> dialogTypes);
  static platform::Task<> LoadCommons(bool isBootStage);
  static platform::Task<> LoadCommonAtlas();
  static platform::Task<> LoadPackageUntilSucceed(std::string pkgName);
  // Adds the package's handle to the dialog; an unknown name fails the task.
  static platform::Task<bool> LoadPackage(std::string pkgName, std::shared_ptr<UIDialog> dialog);
  static platform::Task<> RegisterFont();
  static platform::Task<> RegisterUISound();
  // The stage's sound volume from the UI volume (muted counts as 0).
  static void OnAudioChange(float uiVolume, bool muted);

  // Asset loads the font and click sound use: true when the asset loaded.
  static std::function<platform::Task<bool>(std::string name)> FontLoader;
  static std::function<platform::Task<bool>(std::string name)> SoundLoader;
  static const std::string& Font() { return font_; }
  static const UIStartupParams& Params() { return params_; }
  // Forgets the font, the parameters and the loaders (tests).
  static void Reset();

 private:
  static std::string font_;
  static UIStartupParams params_;
};

// The system clipboard (headless: kept in memory).
class ClipboardHelper {
 public:
  static void GetBuffer(const std::function<void(const std::string&)>& func);
  static void SetBuffer(std::string text);
};

}  // namespace ui
