// The UI start-up and the dialog services screens use: configurations from
// UITemplate rows, opening and closing by row name, the package manager's
// start-up, the custom font, the click sound, common packages, and the
// clipboard. Client parameters arrive in UIStartupParams (filled by the
// start-up from the ClientParameter table).
//
//   co_await ui::UIHelper::Init(params, allDialogTypes);
//   co_await ui::UIHelper::LoadCommons(true);
//   auto login = co_await ui::UIHelper::OpenDialog<LoginDialog>("LoginDialog");
//
// Typed access goes by the dialog class, whose simple name is the key of its
// UITemplate row (the class and the row are spelled alike):
//   auto tip = co_await ui::UIHelper::OpenDialog<FightTipDialog>();
//   ui::UIHelper::CloseDialog<FightTipDialog>();
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/EnumTraits.h"
#include "core/TypeName.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Timers.h"

#include "platform/engine/Vector.h"
#include "platform/tasks/Task.h"
#include "ui/ModelRes.h"
#include "ui/UIConfig.h"
#include "ui/UIDialogManager.h"
#include "ui/UIModelSource.h"
#include "ui/UIServiceDialogs.h"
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
  std::string fontName;                        // BootConfig.fontName: path or file name
  std::string packageIndex = "ui_Common_fui";  // the package index asset (a file path here)
  bool InstantClose = false;                   // the typed close steps the dialog manager first
};

// The package address ("ui://Package/Component") a component class declares for
// itself; a class declares one by specialising this for exactly that class, so
// a subclass never takes its base's.
//   template <> struct ui::ComponentUrlOf<UnitItem> { static constexpr const char* value = "ui://Common/Unit_Item"; };
template <class T>
struct ComponentUrlOf {
  static constexpr const char* value = "";
};

class UIHelper {
 public:
  static constexpr float DesignRatio = 2.167043f;
  static constexpr float UIScaleFactor = 52.083336f;

  // What the static constructor connects: the manager's widget configurations.
  static void InstallHooks();

  static UIConfig ToConfig(const UITemplateRow& row);
  // The row's configuration with package replacements applied; an all-empty
  // one, with an Error line, when there is no row. A refused name (below) gives
  // the all-empty one with one Warning line naming the refusal's reason instead.
  static UIConfig GetConfig(std::string_view name);
  // A dialog name that the code opens but no screen of this client answers: every
  // open of it by name is refused (the opener gets no dialog and goes on).
  static void RefuseDialog(std::string name, std::string reason);
  // The reason a name is refused; null when it is not.
  static const std::string* RefusalOf(std::string_view name);

  template <class T>
  static platform::Task<std::shared_ptr<T>> OpenDialog(std::string name, UIDialog::Args args = {}, bool waitResLoaded = false,
                                                       bool allowMultiple = false) {
    UIConfig config = GetConfig(name);
    // A screen opened by its name alone is the class registered for that name, which runs its own
    // code; only a name without one is opened as a plain dialog of its package.
    const DialogType* registered = nullptr;
    if constexpr (std::is_same_v<T, UIDialog>) registered = UIDialogManager::Instance().FindDialogType(config.GetCodeName());
    config.dialogType = registered ? *registered : MakeDialogType<T>(name);
    config.WaitResLoaded = waitResLoaded;
    config.AllowMultiple = allowMultiple;
    if (config.DialogName.empty()) co_return nullptr;
    auto dialog = co_await UIDialogManager::Instance().Open(config, std::move(args));
    co_return std::dynamic_pointer_cast<T>(dialog);
  }
  // Nothing without a row; with instantClose the manager steps first.
  static void CloseDialog(std::string_view name, bool instantClose = false);

  // ---- Typed access by dialog class ----
  // The class's simple name, the key of its UITemplate row.
  template <class T>
  static std::string DialogClassName() {
    return core::TypeShortName(typeid(T));
  }
  // The row's configuration with the class set (also without a row, after the
  // row look-up's error line).
  template <class T>
  static UIConfig GetConfig() {
    const std::string name = DialogClassName<T>();
    UIConfig config = GetConfig(name);
    config.dialogType = MakeDialogType<T>(name);
    return config;
  }
  // Opens a single instance without waiting for the package assets.
  template <class T>
  static platform::Task<std::shared_ptr<T>> OpenDialog() {
    return OpenDialog<T>(UIDialog::Args{}, false, false);
  }
  template <class T>
  static platform::Task<std::shared_ptr<T>> OpenDialog(UIDialog::Args args, bool waitResLoaded, bool allowMultiple = false) {
    UIConfig config = GetConfig<T>();
    config.WaitResLoaded = waitResLoaded;
    config.AllowMultiple = allowMultiple;
    auto dialog = co_await UIDialogManager::Instance().Open(std::move(config), std::move(args));
    co_return std::dynamic_pointer_cast<T>(dialog);
  }
  // Opens with a configuration as given; one without a class is found by its code name.
  template <class T>
  static platform::Task<std::shared_ptr<T>> OpenDialog(UIConfig config, UIDialog::Args args) {
    auto dialog = co_await UIDialogManager::Instance().Open(std::move(config), std::move(args));
    co_return std::dynamic_pointer_cast<T>(dialog);
  }
  // The open dialog of the class's row, when it is a T; null otherwise.
  template <class T>
  static std::shared_ptr<T> GetDialog() {
    const UITemplateRow* row = UITemplateSource::Find(DialogClassName<T>());
    if (!row) return nullptr;
    return std::dynamic_pointer_cast<T>(UIDialogManager::Instance().GetDialog(row->Name));
  }
  template <class T>
  static void CloseDialog() {
    CloseDialog(DialogClassName<T>(), params_.InstantClose);
  }
  template <class T>
  static bool IsDialogVisible() {
    auto dialog = GetDialog<T>();
    return dialog && dialog->state == State::Visible;
  }
  // A dialog of the class name is in the stack or being opened (no table look-up).
  template <class T>
  static bool IsOpeningOrOpend() {
    return UIDialogManager::Instance().IsOpeningOrOpend(DialogClassName<T>());
  }
  // The active stack's top dialog is exactly a T (not a subclass) and, with
  // needResLoad, every asset of its packages has loaded.
  template <class T>
  static bool IsAcitveStackTopeast(bool needResLoad) {
    auto top = UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
    if (!top) return false;
    const UIDialog& d = *top;
    if (std::type_index(typeid(d)) != std::type_index(typeid(T))) return false;
    return !needResLoad || top->IsAllAssetsLoaded();
  }
  // The package address the class declares (ComponentUrlOf), read once per class.
  template <class T>
  static const std::string& GetComponentUrl() {
    auto& urls = ComponentUrlMaps();
    auto it = urls.find(typeid(T));
    if (it == urls.end()) it = urls.emplace(typeid(T), std::string(ComponentUrlOf<T>::value)).first;
    return it->second;
  }
  // Gives the list, per item, the address checkFunc picks for its data; the
  // list's default item where there is no data or no address. `datas` is read
  // when the list asks, so it must outlive the list's use of the provider.
  template <class T>
  static void SetItemProvider(platform::GList& list, const std::vector<T>* datas,
                              std::function<std::string(const T&)> checkFunc) {
    platform::GList* target = &list;
    list.SetItemProvider([target, datas, checkFunc = std::move(checkFunc)](int index) -> std::string {
      if (datas && index >= 0 && static_cast<std::size_t>(index) < datas->size() && checkFunc) {
        std::string url = checkFunc((*datas)[static_cast<std::size_t>(index)]);
        if (!url.empty()) return url;
      }
      return target->DefaultItem();
    });
  }
  // The component addresses read so far, by class (kept for the process).
  static std::map<std::type_index, std::string>& ComponentUrlMaps();

  // ---- Dialogs by row name ----
  static void CloseALLPopop();
  static bool IsDialogVisible(std::string_view name);
  // False without a row; with onlyShow only a dialog loading, ready or visible counts.
  static bool ContainsDialog(std::string_view name, bool onlyShow = false);
  static bool IsOpeningUI();
  static float GetLastCloseTime();
  static std::string GetActiveTopDialogName();

  // ---- Tips and boxes ----
  // Waits one frame, opens "SystemTipDialog" and adds the text to its list.
  static platform::Task<std::shared_ptr<UIDialog>> ShowTip(std::string text);
  // The SystemTip row's text, or the key itself without a row; not awaited.
  static void ShowTipWithKey(std::string_view key);
  // A SystemTipID (or any named key enumeration): its name's row, as above.
  template <class E>
  requires std::is_enum_v<E>
  static void ShowTipWithKey(E key) {
    const auto name = core::EnumName(key);
    ShowTipWithKey(name ? std::string_view(*name) : std::string_view("UnknownError"));
  }
  static void ShowUnderConstructionTip();
  // Waits one frame, opens "ReportDialog" and queues the message on its rolling list.
  static platform::Task<std::shared_ptr<UIDialog>> ShowRollingTip(const pbproto::SystemTipNotify& message);
  // Nothing without a server list; otherwise "XFSDialog" with the list (empty: no entries).
  static platform::Task<std::shared_ptr<UIDialog>> ShowServerDialog(const std::vector<int>* serverList,
                                                                    std::vector<pbproto::RegionInfo> infoList);
  // Replaces an open reward box (disposed before the new one is built), then hands it the rewards.
  static platform::Task<std::shared_ptr<UIDialog>> OpenGetRewardDialog(std::vector<pbproto::ItemShowInfo> rewards,
                                                                       std::function<void()> onCloseClick);
  // The box that explains a failed artifact contract: to the formation when it is
  // open, else closing `dialog` and jumping to the artifact page (jump 64).
  static void ShowTipArtifactContract(std::shared_ptr<UIDialog> dialog);
  static platform::Task<std::shared_ptr<UIDialog>> ShowMsgDialog(std::string title, std::string content,
                                                                 std::function<void()> onOkAction,
                                                                 std::function<void()> cancelAction = {},
                                                                 std::int64_t silenceTime = 0);
  static platform::Task<std::shared_ptr<UIDialog>> ShowMsgDialogWithHook(
      std::string title, std::string content, std::string hookContent, std::function<void()> onOkAction,
      std::function<void()> cancelAction, std::function<void(bool)> hookAction, std::int64_t silenceTime = 0);
  // The box on the TopMost layer at offset 100 (depth 1100); an open box is reused where it is.
  static platform::Task<std::shared_ptr<UIDialog>> ShowMsgDialogTopLayer(std::string titleBtnStyle, std::string content,
                                                                         std::function<void()> onOkAction,
                                                                         std::function<void()> cancelAction = {});
  static platform::Task<std::shared_ptr<UIDialog>> ShowMsgWithInputDialog(std::string title, std::string tip,
                                                                          std::string defaultText,
                                                                          std::function<void(const std::string&)> leftEvent,
                                                                          std::function<void(const std::string&)> rightEvent);
  static platform::Task<std::shared_ptr<UIDialog>> ShowNoticeDialog(std::string title, std::string content, bool isSelect,
                                                                    std::function<void()> onOkAction,
                                                                    std::function<void()> cancelAction = {},
                                                                    std::function<void(bool)> selectAction = {});
  // A confirm box over a list of item costs (flat item id, count pairs): OK runs
  // okAction when the player can pay, else opens the source box of the first short item.
  static void ShowCostItemsMsgDialog(std::string title, std::string formatKey, std::vector<int> cfgNeedItems,
                                     std::function<void()> okAction);
  // Help of the dialog's row (its HelpKey, else its Name); nothing without a row.
  static void ShowHelp(const UIDialog& dialog);
  static void ShowHelp(std::string_view helpKey);
  static platform::Task<std::shared_ptr<UIDialog>> ShowHelpImpl(std::string helpKey);

  // ---- Skeletons in 3D-content loaders ----
  // Awaited before a skeleton loads, when the display-object layer sets it.
  static std::function<platform::Task<>()> ShaderWarmUp;
  // Loads the skeleton of a model resource string into the loader: its data
  // asset (the path + "_SkeletonData"), then the resource's own actions or
  // `actions`, then onLoadCompleted. The same resource twice loads once; a
  // loaded one replays the actions and calls back at once. A loader disposed
  // while loading gets nothing and the asset is released.
  static platform::Task<> LoadSpineModel(platform::GLoader3D* loader, std::string spineRes, float scale,
                                         std::function<void()> onLoadCompleted = {}, std::vector<std::string> actions = {});
  // No actions: "idle" looping; otherwise every non-empty action in order, the last one looping.
  static void PlayAction(platform::GLoader3D* loader, const std::vector<std::string>& actions);

  // ---- Display objects and effects in 3D-content loaders ----
  // Makes the display object of a model resource string through the scene's
  // manager and shows it in the loader once it has loaded; onLoadCompleted
  // gets the object. An empty string clears the loader; the same string twice
  // loads once; scale (when above 0 and not 1) multiplies the resource's own.
  // An object that arrives after the loader was disposed or given another
  // resource goes back to the manager.
  static void LoadModelObject(platform::GLoader3D* loader, const std::string& rawRes, float scale = 1,
                              std::function<void(const std::shared_ptr<IUIModelObject>&)> onLoadCompleted = {},
                              std::vector<std::string> actions = {});
  // The same for effects, at the resource's own scale; with cache the manager
  // keeps the effect's instance when the loader lets it go.
  static void LoadVFX(platform::GLoader3D* loader, const std::string& rawRes, bool cache = true, float scale = 1,
                      std::function<void()> onLoadCompleted = {});
  // A display object made outside any loader, yielded at (0, 0, 0) once its
  // loading has ended (also when it failed); none without a manager or for a
  // string that does not parse. The caller owns it.
  static platform::Task<std::shared_ptr<IUIModelObject>> WaitLoadModel(std::string rawRes, float scale = 1);
  // Puts a loaded engine object into the loader, owned there by a VFXHandle.
  static void SetLoader(platform::GLoader3D* loader, platform::GameObject* go, std::shared_ptr<IUIModelObject> obj, bool cache,
                        float scale, platform::Vector2 posOffset);

  // ---- Effects from the designers' custom data ----
  // Each live 3D-content loader with a custom data text loads it (bound controls).
  static void AutoLoadVFX(const std::vector<platform::GObject*>& controls);
  // Empty rawRes hides the loader; otherwise shows it and loads rawRes at the next update.
  static void StartLoadVFX(platform::GLoader3D* loader, const std::string& rawRes);
  static void StartLoadAllVFXs(platform::GComponent* component);
  // The loader's effect-load function: its raw resource (else its custom data)
  // as a skeleton or an effect; nothing for a hidden loader or one that holds it.
  static void InternalLoad(platform::GLoader3D* loader);

  // ---- Geometry ----
  static platform::Vector2 GetLocalCenter(const platform::GObject& obj);
  static platform::Vector2 GetLocalPos(const platform::GObject& obj, platform::Vector2 pivot);
  // Bounds included; an object whose pivot is its anchor is refused (logged, false).
  static bool ContainsPos(const platform::GObject& obj, platform::Vector2 pos);

  // ---- Input ----
  // Sets the stage-wide input switch (true blocks touches on UI). With value
  // true and delayRecover > 0 a new recovery timer replaces the pending one;
  // the replaced timer's callback runs at once, so that no caller's work is
  // lost, while input stays blocked until the new timer ends.
  static void SetDisableInput(bool value, float delayRecover = 0, std::function<void()> callback = {});
  static bool CheckCharValidity(const platform::GTextInput& textField);
  static bool CheckCharValidityWithTip(const platform::GTextInput& textField);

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
  static std::shared_ptr<platform::TimerHandle> disableInputTimer_;
  static std::function<void()> disableInputCallback_;
};

// The system clipboard (headless: kept in memory).
class ClipboardHelper {
 public:
  static void GetBuffer(const std::function<void(const std::string&)>& func);
  static void SetBuffer(std::string text);
};

}  // namespace ui
