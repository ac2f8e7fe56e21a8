/*
 * Brings up the UI and turns UITemplate rows into the configurations that dialogs are opened with.
 * Init runs first: it connects the dialog manager to GetConfig, keeps the start-up parameters in
 * static storage, then prepares the package manager and the dialog manager. LoadCommons and the
 * font and sound registration read those stored parameters afterwards. State lives in class
 * statics and in function-local statics, so all callers share it.
 */
#include "ui/UIHelper.h"

#include "ui/UIClickSound.h"
#include "ui/UIControlBinding.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "core/Log.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/WhenAll.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackageManager.h"

namespace ui {

std::function<platform::Task<bool>(std::string)> UIHelper::FontLoader;
std::function<platform::Task<bool>(std::string)> UIHelper::SoundLoader;
std::string UIHelper::font_;
UIStartupParams UIHelper::params_;

namespace detail_UIHelper {
std::string& Clipboard() {
  static std::string text;
  return text;
}
}  // namespace detail_UIHelper

void UIHelper::InstallHooks() {
  UIDialogManager::GetDialogConfig = [](const std::string& name) { return GetConfig(name); };
  // Effects that designers put into loaders load after every binding (once per process).
  static const int autoLoadVFX = UIControlBinding::AddCustomDataHandle(&UIHelper::AutoLoadVFX);
  (void)autoLoadVFX;
}

namespace detail_UIHelper {
std::string& ClickSoundName() {
  static std::string name;
  return name;
}
}  // namespace detail_UIHelper

const std::string& UIClickSound::Name() { return detail_UIHelper::ClickSoundName(); }

// A click sound already set on the stage is unaffected, because RegisterUISound returns early once
// one exists.
void UIClickSound::SetName(std::string name) { detail_UIHelper::ClickSoundName() = std::move(name); }

// Refusals, cached component addresses and the clipboard text survive this. The pending input
// callback is dropped here, not called.
void UIHelper::Reset() {
  font_.clear();
  params_ = {};
  detail_UIHelper::ClickSoundName().clear();
  FontLoader = nullptr;
  SoundLoader = nullptr;
  if (disableInputTimer_) disableInputTimer_->Cancel();
  disableInputTimer_.reset();
  disableInputCallback_ = nullptr;
  // The cancelled recovery would have given input back: a reset must not leave every tap dead.
  platform::Stage::Inst().SetTouchable(true);
}

// Layer is cast unchecked, so the row must hold a valid UILayer number.
UIConfig UIHelper::ToConfig(const UITemplateRow& row) {
  return UIConfig(row.Name, row.CodeName, row.Tag, row.Package, row.Component, static_cast<UILayer>(row.Layer), row.LayerOffset,
                  row.MaskType, row.Widgets, row.UpdateWhenHide);
}

namespace detail_UIHelper {
// The transparent comparator lets RefusalOf search by string_view without building a string.
std::map<std::string, std::string, std::less<>>& Refusals() {
  static std::map<std::string, std::string, std::less<>> refusals;
  return refusals;
}
}  // namespace detail_UIHelper

// Refusing the same name again replaces the earlier reason.
void UIHelper::RefuseDialog(std::string name, std::string reason) {
  detail_UIHelper::Refusals().insert_or_assign(std::move(name), std::move(reason));
}

// The pointer refers into the map, so a later refusal of the same name changes the text behind it.
const std::string* UIHelper::RefusalOf(std::string_view name) {
  const auto& refusals = detail_UIHelper::Refusals();
  auto it = refusals.find(name);
  return it == refusals.end() ? nullptr : &it->second;
}

// The refusal check comes first, so a refused name is turned away even when it has a row. Opening
// by name sees the empty DialogName and returns null before reaching the manager.
UIConfig UIHelper::GetConfig(std::string_view name) {
  if (const std::string* reason = RefusalOf(name)) {
    core::Log::Warn("[UIHelper] " + std::string(name) + " is not opened: " + *reason);
    return UIConfig();
  }
  const UITemplateRow* row = UITemplateSource::Find(name);
  if (!row) {
    core::Log::Error("[UIHelper] 未能在UITemplate对应的配置 " + std::string(name));
    return UIConfig();
  }
  UIConfig config = ToConfig(*row);
  // Iterating by reference writes the replacement into this configuration. With packages {A, B}
  // and only B replaced by C, the result is {A, C}; an empty answer keeps the name.
  for (auto& pkg : config.PackageName) {
    auto replacement = UIPkgReplaceHelper::GetReplacePkgName(pkg);
    if (!replacement.empty()) pkg = replacement;
  }
  return config;
}

// GetComponentUrl hands out references into this map; they stay valid as other classes are added,
// since map nodes do not move.
std::map<std::type_index, std::string>& UIHelper::ComponentUrlMaps() {
  static std::map<std::type_index, std::string> urls;
  return urls;
}

void UIHelper::CloseDialog(std::string_view name, bool instantClose) {
  if (!UITemplateSource::Find(name)) return;
  auto& m = UIDialogManager::Instance();
  // Stepping must precede Close. Without a row the method has already returned, so the manager is
  // not stepped either.
  if (instantClose) m.Update();
  m.Close(name);
}

platform::Task<> UIHelper::Init(UIStartupParams params, std::vector<DialogType> dialogTypes) {
  InstallHooks();
  // Copied, not moved, because params is still read below, even after the await.
  params_ = params;
  auto& pm = platform::UIPackageManager::Inst();
  pm.Settings().tickUnloadInterval = params.UIPkgTickUnloadInterval;
  pm.Settings().unloadCountPerTick = params.UIPkgUnloadCountPerTick;
  pm.Settings().retainTime = params.UIPkgRetainTime;
  pm.Settings().branchName = params.BranchName;
  pm.SetCommonPackages(params.CommonAtlas);
  // Settings and common packages are in place before the index loads, and the dialog manager
  // starts only once this await completes.
  co_await pm.InitAsync(params.packageIndex);
  UISetting setting{params.UiDialogUpdateWhenHide, params.UseUIMemoryOpt, params.UseUIBlurMask};
  UIDialogManager::Instance().Init(dialogTypes, setting);
}

platform::Task<> UIHelper::LoadCommons(bool isBootStage) {
  if (isBootStage) {
    co_await RegisterFont();
  } else {
    // Both tasks are created before either is awaited, and the method finishes only after both
    // have.
    auto atlas = LoadCommonAtlas();
    auto sound = RegisterUISound();
    co_await atlas;
    co_await sound;
  }
}

platform::Task<> UIHelper::LoadCommonAtlas() { co_await platform::UIPackageManager::Inst().LoadAllCommon(); }

platform::Task<> UIHelper::LoadPackageUntilSucceed(std::string pkgName) {
  platform::UIPackageManager::Inst().GetHandle(pkgName);
  co_return;
}

// The result is true or an exception, never false. With a null dialog this only checks that the
// package is known.
platform::Task<bool> UIHelper::LoadPackage(std::string pkgName, std::shared_ptr<UIDialog> dialog) {
  auto handle = platform::UIPackageManager::Inst().GetHandle(pkgName);
  if (!handle) throw std::runtime_error("[UIHelper] unknown UI package " + pkgName);
  if (dialog) dialog->AddPackage(handle);
  co_return true;
}

platform::Task<> UIHelper::RegisterFont() {
  if (!font_.empty()) co_return;
  const auto start = std::chrono::steady_clock::now();
  co_await platform::Yield();
  // Another caller may have set the font during the yield, so the earlier check has to be
  // repeated.
  if (!font_.empty()) co_return;  // another registration finished meanwhile
  // Keeps the file name without folder or extension: "Fonts/Main.ttf" gives "Main".
  const std::string name = std::filesystem::path(params_.fontName).stem().string();
  // Set before the loader is awaited, so a second call during the load returns at once, without
  // waiting for the asset.
  font_ = name;  // the dynamic font exists even when its asset fails to load
  if (FontLoader) co_await FontLoader(name);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  core::Log::Info("RegisterFont CustomFont, Cost Time: " + std::to_string(seconds));
}

platform::Task<> UIHelper::RegisterUISound() {
  auto& stage = platform::Stage::Inst();
  if (stage.ClickSound()) co_return;
  // The name the boot tables give, read now: the start-up parameters were copied before them.
  const std::string name = UIClickSound::Name().empty() ? params_.SoundClick : UIClickSound::Name();
  // A missing loader counts as a failed load. No clip is set then, so a later call tries again.
  const bool ok = SoundLoader ? co_await SoundLoader(name) : false;
  if (!ok) co_return;
  auto clip = std::make_shared<platform::NAudioClip>(name);
  clip->neverDestroy = true;
  stage.SetClickSound(std::move(clip));
}

void UIHelper::OnAudioChange(float uiVolume, bool muted) { platform::Stage::Inst().SetSoundVolume(muted ? 0 : uiVolume); }

void ClipboardHelper::GetBuffer(const std::function<void(const std::string&)>& func) {
  // The callback runs before this returns and receives the stored string itself, so calling
  // SetBuffer inside it changes the text it is reading.
  if (func) func(detail_UIHelper::Clipboard());
}

void ClipboardHelper::SetBuffer(std::string text) { detail_UIHelper::Clipboard() = std::move(text); }

}  // namespace ui
