#include "ui/UIDialogManager.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/Log.h"
#include "core/Singleton.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackageManager.h"

namespace ui {

UISetting UIDialogManager::Setting;
bool UIDialogManager::OptionSplitCreateAndVisable = true;
float UIDialogManager::LastCloseTime = 0;
std::function<UIConfig(const std::string&)> UIDialogManager::GetDialogConfig;
std::function<platform::Camera*()> UIDialogManager::MainCamera;

namespace detail_UIDialogManager {
std::string JoinNames(const std::vector<std::string>& names) {
  std::string out = "[";
  for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
  return out + "]";
}
}  // namespace detail_UIDialogManager

UIDialogManager& UIDialogManager::Instance() { return core::Singleton::Get<UIDialogManager>(); }

void UIDialogManager::SetCameraRendering(bool enable) {
  platform::Camera* camera = MainCamera ? MainCamera() : nullptr;
  if (camera == nullptr) camera = platform::Object::FindObjectOfType<platform::Camera>();
  if (camera == nullptr) return;
  // One bit per named layer; a layer without a name has no bit.
  const auto bit = [](std::string_view name) {
    const int layer = platform::LayerMask::NameToLayer(name);
    return layer < 0 ? 0u : 1u << layer;
  };
  const std::uint32_t mask = static_cast<std::uint32_t>(camera->cullingMask);
  if ((mask & bit("UI")) != 0) return;
  camera->cullingMask = enable ? static_cast<std::int32_t>(~(bit("UI") | bit("Hidden"))) : 0;
}

void UIDialogManager::Init(const std::vector<DialogType>& dialogTypes, UISetting setting) {
  if (inited_) return;
  inited_ = true;
  Setting = setting;
  UIPkgReplaceHelper::Clear();
  RegisterAllDialog(dialogTypes);
}

void UIDialogManager::RegisterAllDialog(const std::vector<DialogType>& dialogTypes) {
  for (const auto& t : dialogTypes) {
    if (t) dialogTypes_.insert_or_assign(t.name, t);
  }
}

const DialogType* UIDialogManager::FindDialogType(std::string_view name) const {
  auto it = dialogTypes_.find(name);
  return it == dialogTypes_.end() ? nullptr : &it->second;
}

platform::Task<std::shared_ptr<UIDialog>> UIDialogManager::Open(UIConfig config, UIDialog::Args args) {
  const std::string key = config.GetCodeName();
  // The all-empty configuration of a name without a row, or of a refused name: its line is out already.
  if (!config.dialogType && key.empty()) co_return nullptr;
  if (!config.dialogType) {
    auto it = dialogTypes_.find(key);
    if (it == dialogTypes_.end()) {
      core::Log::Error("[UIDialogManager] Open Error : " + key + " type not found !");
      co_return nullptr;
    }
    config.dialogType = it->second;
  }
  config.SceneName = platform::SceneManager::GetActiveScene().Name();
  std::shared_ptr<UIDialog> instance = config.AllowMultiple ? nullptr : uistack_.GetDialog(key);
  while (!instance && std::find(openingDialogs_->begin(), openingDialogs_->end(), key) != openingDialogs_->end()) {
    co_await platform::Yield();
    instance = uistack_.GetDialog(key);
  }
  if (instance) {
    co_await platform::Yield();
    while (instance->state == State::LoadingPkg) co_await platform::Yield();
    // A dialog whose close took it off the stack meanwhile is not opened again: the next sort
    // disposes it and its controls, and whoever it was handed to would hold a dead view. A new one
    // is made instead.
    if (instance->state != State::Close && !instance->IsShouldRemove) {
      uistack_.Push(instance);
      instance->ReOpen(args);
      for (const auto& w : instance->widgets()) w->ReOpen(args);
      co_return instance;
    }
  }
  // The name counts as opening until this open ends, however it ends: also when the task that
  // awaits it is destroyed mid-way (a battle scene left while its screens open destroys its start),
  // which destroys this frame where it waits. A name left behind would make every later open of it
  // wait for ever and the manager read "opening" from then on. The list is held weakly: at the
  // engine's teardown the manager may go before the tasks still pending.
  struct OpeningMark {
    std::weak_ptr<std::vector<std::string>> opening;
    std::string key;
    ~OpeningMark() {
      if (auto list = opening.lock()) {
        if (auto it = std::find(list->begin(), list->end(), key); it != list->end()) list->erase(it);
      }
    }
  };
  openingDialogs_->push_back(key);
  OpeningMark mark{openingDialogs_, key};
  std::shared_ptr<UIDialog> dialog;
  try {
    dialog = co_await CreateDialogAsync(config.dialogType, config, args);
    if (dialog) LoadWidgets(dialog, args).Forget();
  } catch (const std::exception& e) {
    core::Log::Error("[UIDialogManager] Open : " + config.dialogType.name + " Error : " + e.what());
    dialog = nullptr;
  }
  co_return dialog;
}

platform::Task<std::shared_ptr<UIDialog>> UIDialogManager::CreateDialogAsync(DialogType type, UIConfig config,
                                                                             UIDialog::Args args) {
  std::shared_ptr<UIDialog> dialog = type.create ? type.create() : nullptr;
  if (!dialog) {
    core::Log::Error("[UIDialogManager] Open Error : " + type.name + " CreateInstance null!");
    co_return nullptr;
  }
  if (args.has_value()) {
    dialog->OpenArgumentGiven();
    dialog->OnCreate(args);
  }
  dialog->SetConfig(config);
  auto ready = std::make_shared<platform::Task<bool>>(dialog->WaitReady());
  std::vector<std::shared_ptr<platform::UIPackage>> handles;
  for (const auto& name : config.PackageName) handles.push_back(platform::UIPackageManager::Inst().GetHandle(name));
  if (handles.empty() || !handles.front()) {
    core::Log::Error("[UIDialogManager] Open Error : " + type.name + " LoadPkgCell fail! " +
                     detail_UIDialogManager::JoinNames(config.PackageName) + " ");
    UIDialog::ReleaseUnusedPackages(handles);
    co_return nullptr;
  }
  auto component = std::dynamic_pointer_cast<platform::GComponent>(handles.front()->CreateObject(config.ComponentName));
  if (!component) {
    core::Log::Error("[UIDialogManager] Open Error : " + type.name + " CreateDialog's Component fail!");
    UIDialog::ReleaseUnusedPackages(handles);
    co_return nullptr;
  }
  component->SetVisible(false);
  for (const auto& h : handles) dialog->AddPackage(h);
  if (OptionSplitCreateAndVisable) co_await platform::Yield();
  if (config.WaitResLoaded) {
    co_await platform::WaitUntil([&handles] {
      return std::all_of(handles.begin(), handles.end(), [](const auto& h) { return !h || h->IsAllAssetsLoaded(); });
    });
  }
  UIControlBinding::BindFields(dialog.get(), component.get());
  dialog->SetUIReady(component);
  uistack_.Push(dialog);
  const auto closed = [&dialog, &component] { return dialog->state == State::Close || component->IsDisposed(); };
  if (!ready->IsCompleted()) {
    // A dialog closed while it still waits (for a scene, a server answer) ends its open there: its
    // wait is dropped with the dialog, and the name no longer counts as opening.
    co_await platform::WaitUntil([&ready, &closed] { return ready->IsCompleted() || closed(); });
    if (!ready->IsCompleted()) {
      ready.reset();
      co_return nullptr;
    }
  }
  const bool ok = co_await *ready;
  if (ok && closed()) {
    // Closed while it waited (a scene switch closes every dialog): its controls went with it, so
    // it is not shown.
    co_return nullptr;
  }
  if (!ok) {
    // The dialog gives its packages back when it is disposed at the next sort,
    // and those nobody else counts are let go then.
    dialog->SetReleaseUnusedOnDispose();
    Close(dialog);
    co_return nullptr;
  }
  try {
    dialog->VisibleWhenOpen();
  } catch (const std::exception& e) {
    // A dialog that failed to show is closed, not left on the stack half open.
    platform::Debug::LogException(e, "[UIDialogManager] VisibleWhenOpen " + type.name);
    dialog->SetReleaseUnusedOnDispose();
    Close(dialog);
    co_return nullptr;
  }
  co_return dialog;
}

platform::Task<> UIDialogManager::LoadWidgets(std::shared_ptr<UIDialog> dialog, UIDialog::Args args) {
  if (dialog->Params.Widgets.empty()) co_return;
  for (const auto& name : dialog->Params.Widgets) {
    auto widget = uistack_.GetDialog(name);
    if (!widget && GetDialogConfig) widget = co_await Open(GetDialogConfig(name), args);
    if (widget) dialog->AddWidget(widget);
  }
  uistack_.Refresh();
}

void UIDialogManager::Close(const std::shared_ptr<UIDialog>& dialog) {
  if (!dialog) return;
  uistack_.Pop(dialog);
  uistack_.Refresh();
  LastCloseTime = platform::Time::CurrentTime();
}

void UIDialogManager::Close(std::string_view name) {
  if (auto d = uistack_.GetDialog(name)) Close(d);
}

bool UIDialogManager::CloseByTag(std::string_view tag) { return uistack_.PopAllTag(tag); }
void UIDialogManager::CloseAll(UILayer butLayer) { uistack_.PopExcept(butLayer); }
void UIDialogManager::CloseAllPop() { uistack_.PopAllLayer(UILayer::Popup); }

bool UIDialogManager::IsOpeningOrOpend(std::string_view name) const {
  return uistack_.GetDialog(name) || std::find(openingDialogs_->begin(), openingDialogs_->end(), name) != openingDialogs_->end();
}

void UIDialogManager::Update() { uistack_.Update(); }

void UIDialogManager::OnDestroy() { uistack_.OnAppExit(); }

namespace detail_UIPkgReplaceHelper {
struct Maps {
  std::map<std::string, std::string, std::less<>> primaryToReplacer, replacerToPrimary;
  std::set<std::string, std::less<>> registeredPkgs;
};
Maps& TheMaps() {
  static Maps maps;
  return maps;
}
}  // namespace detail_UIPkgReplaceHelper

void UIPkgReplaceHelper::ReplacePkg(const std::string& primary, const std::string& replacement) {
  if (primary.empty() || replacement.empty()) return;
  auto& m = detail_UIPkgReplaceHelper::TheMaps();
  m.primaryToReplacer[primary] = replacement;
  m.replacerToPrimary[replacement] = primary;
  if (!m.registeredPkgs.insert(replacement).second) return;
  std::vector<std::pair<std::string, platform::UIObjectFactory::Creator>> toRegister;
  for (const auto& [url, creator] : platform::UIObjectFactory::Extensions()) {
    if (url.find(primary) == 5) toRegister.emplace_back(url.substr(0, 5) + replacement + url.substr(5 + primary.size()), creator);
  }
  for (auto& [url, creator] : toRegister) platform::UIObjectFactory::SetPackageItemExtension(url, creator);
}

std::string UIPkgReplaceHelper::GetReplacePkgName(std::string_view pkgName) {
  auto& m = detail_UIPkgReplaceHelper::TheMaps();
  auto it = m.primaryToReplacer.find(pkgName);
  return it == m.primaryToReplacer.end() ? std::string() : it->second;
}

void UIPkgReplaceHelper::Clear() {
  auto& m = detail_UIPkgReplaceHelper::TheMaps();
  m.primaryToReplacer.clear();
  m.replacerToPrimary.clear();
  m.registeredPkgs.clear();
}

}  // namespace ui
