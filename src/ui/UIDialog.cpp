/*
 * Takes a dialog from its finished component to its disposal. SetUIReady, VisibleWhenOpen, Show,
 * Hide and Dispose move `state` on, and several of them do nothing when called from the wrong
 * state. Alongside, the dialog holds use counts on its packages, which under the memory option are
 * given back on hiding and taken again on showing. Close only starts the ending: after the "out"
 * transition and a yield, the manager takes over.
 */
#include "ui/UIDialog.h"

#include <algorithm>

#include "platform/tasks/Delay.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackageManager.h"
#include "ui/UIDialogManager.h"
#include "ui/UIStack.h"

namespace ui {

std::function<void(UIDialog&)> UIDialog::OnOpenDialog;
std::function<void(UIDialog&)> UIDialog::OnCloseDialog;

UIDialog::~UIDialog() = default;

// The default is ready at once, so the manager's open goes on without waiting.
platform::Task<bool> UIDialog::WaitReady() { co_return true; }

void UIDialog::SetConfig(const UIConfig& config) {
  Params = config;
  dialogName = config.DialogName;
}

// The fields must be bound before this call, since InitComponent and RegisterEvent may use them.
// UIReady is set only after both have returned.
void UIDialog::SetUIReady(std::shared_ptr<platform::GComponent> component) {
  Content = std::move(component);
  if (Content) {
    Content->SetName(dialogName);
    Content->SetFairyBatching(true);
  }
  InitComponent();
  RegisterEvent();
  state = State::UIReady;
}

void UIDialog::VisibleWhenOpen() {
  if (state == State::Visible) return;
  state = State::Visible;
  // AddPackage has already counted the packages; this marks the counts as live, so that the first
  // Hide gives them back.
  isLoadAsset_ = true;
  if (Content) Content->SetVisible(true);
  OnOpen();
  if (OnOpenDialog) OnOpenDialog(*this);
  OnShow();
  OpenAni();
}

void UIDialog::OpenAni() {
  if (OverrideAni() || !Content) return;
  if (auto* in = Content->GetTransition("in")) {
    IsAniOpening = true;
    std::weak_ptr<UIDialog> weak = weak_from_this();
    // Held weakly, so a running transition does not keep a closed dialog alive.
    in->Play([weak] {
      if (auto self = weak.lock()) self->IsAniOpening = false;
    });
  }
}

// Only brings back a hidden dialog; the first showing goes through VisibleWhenOpen. Assets are
// asked for again before OnShow runs.
void UIDialog::Show() {
  if (state != State::Hide) return;
  state = State::Visible;
  if (Content) Content->SetVisible(true);
  ReloadAsset();
  OnShow();
}

void UIDialog::Hide() {
  if (state != State::Visible) return;
  state = State::Hide;
  if (Content) Content->SetVisible(false);
  // Runs before the release, so the subclass still has its counted assets here.
  OnHide();
  ReleaseAsset();
}

void UIDialog::AddChild(std::shared_ptr<IUIUpdate> child) {
  if (!child || std::find(children_.begin(), children_.end(), child) != children_.end()) return;
  children_.push_back(std::move(child));
}

void UIDialog::AddWidget(std::shared_ptr<UIDialog> widget) {
  if (!widget || std::find(widgets_.begin(), widgets_.end(), widget) != widgets_.end()) return;
  widgets_.push_back(std::move(widget));
}

void UIDialog::AddPackage(std::shared_ptr<platform::UIPackage> handle) {
  if (!handle) return;
  if (std::find(packages_.begin(), packages_.end(), handle) == packages_.end()) packages_.push_back(handle);
  // With the memory option a screen hidden or closed before this one opened may have let go of the
  // package's assets, the package staying registered: a package counted in use has its assets in
  // memory, so that an open waiting for them ends and the screen shows them.
  if (handle->UseCount() == 0) handle->ReloadAssets();
  handle->AddUse();
  holdsCount_ = true;
}

// True for a dialog without packages.
bool UIDialog::IsAllAssetsLoaded() const {
  return std::all_of(packages_.begin(), packages_.end(), [](const auto& h) { return h->IsAllAssetsLoaded(); });
}

// Two dialogs on one package give a count of 2: the first release leaves 1 and the assets stay,
// the second reaches 0 and unloads them. Common packages are skipped, here and in ReloadAsset.
void UIDialog::CountDown() {
  auto& pm = platform::UIPackageManager::Inst();
  for (auto& h : packages_) {
    if (pm.IsCommon(h->Name())) continue;
    h->ReleaseUse();
    if (h->UseCount() == 0) h->UnloadAssets();
  }
}

void UIDialog::ReleaseAsset() {
  // The flag makes a second release without a reload between them do nothing, so no count is given
  // back twice.
  if (!UIDialogManager::Setting.UseUIMemoryOpt || !isLoadAsset_) return;
  isLoadAsset_ = false;
  holdsCount_ = false;
  CountDown();
}

void UIDialog::ReloadAsset() {
  if (!UIDialogManager::Setting.UseUIMemoryOpt || isLoadAsset_) return;
  isLoadAsset_ = true;
  holdsCount_ = true;
  auto& pm = platform::UIPackageManager::Inst();
  for (auto& h : packages_) {
    if (pm.IsCommon(h->Name())) continue;
    if (h->UseCount() == 0) h->ReloadAssets();
    h->AddUse();
  }
}

void UIDialog::ReleasePackages() {
  ReleaseAsset();
  // A dialog disposed before it was ever shown still holds the count its
  // packages were given when it was built: give it back too.
  if (UIDialogManager::Setting.UseUIMemoryOpt && holdsCount_ && state != State::Visible) {
    holdsCount_ = false;
    CountDown();
  }
  // Must follow the releases above, because only packages with a use count of 0 are let go.
  if (releaseUnusedOnDispose_) ReleaseUnusedPackages(packages_);
  packages_.clear();
}

void UIDialog::ReleaseUnusedPackages(const std::vector<std::shared_ptr<platform::UIPackage>>& handles) {
  auto& pm = platform::UIPackageManager::Inst();
  // With the memory option a hidden dialog counts no use of its packages, yet shows them again:
  // a package a dialog of the stack still holds stays registered.
  const auto held = [](const std::shared_ptr<platform::UIPackage>& h) {
    for (const auto& d : UIDialogManager::Instance().GetUIStack().GetDialogList()) {
      // A dialog being disposed is already in state Close, so it does not hold back its own
      // packages.
      if (!d || d->state == State::Close) continue;
      const auto& own = d->packages();
      if (std::find(own.begin(), own.end(), h) != own.end()) return true;
    }
    return false;
  };
  for (const auto& h : handles) {
    if (!h || pm.IsCommon(h->Name()) || h->UseCount() > 0 || held(h)) continue;
    h->UnloadAssets();
    // Removed only while the name still leads to this very handle; another package registered
    // under the same name stays.
    if (platform::UIPackage::GetByName(h->Name()) == h) platform::UIPackage::RemovePackage(h->Name());
  }
}

void UIDialog::CloseMask() {
  Params.MaskType = 0;
  UIDialogManager::Instance().Refresh();
}

void UIDialog::Close() {
  if (Params.MaskType == 3) UIDialogManager::Instance().GetUIStack().SetBlurTarget(shared_from_this());
  platform::Transition* out = Content && !OverrideAni() ? Content->GetTransition("out") : nullptr;
  std::weak_ptr<UIDialog> weak = weak_from_this();
  auto finish = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->IsAniOpening = false;
    // IsAniOpening also covers the "out" transition and is cleared before the manager's close
    // begins.
    FinishClose(weak).Forget();
  };
  if (out) {
    IsAniOpening = true;
    out->Play(finish);
  } else {
    finish();
  }
}

platform::Task<> UIDialog::FinishClose(std::weak_ptr<UIDialog> weak) {
  // The yield lets the caller, perhaps a click handler of this dialog, return before the manager
  // closes it. The dialog may be gone by then, hence the second lock.
  co_await platform::Yield();
  if (auto self = weak.lock()) UIDialogManager::Instance().Close(self);
}

void UIDialog::Update() {
  // By index and with a copied pointer: a child may add children during its Update, which can move
  // the vector. Those added are stepped in the same pass.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (auto child = children_[i]) child->Update();
  }
  OnUpdate();
}

void UIDialog::Dispose() {
  for (auto& child : children_) {
    if (auto wrap = std::dynamic_pointer_cast<IUIObjectWrap>(child)) wrap->Dispose();
  }
  // Turns Visible into Hide, so a shown dialog gets OnHide and then OnClose. One that never got
  // past UIReady gets neither, though OnCloseDialog and OnDispose are still raised.
  Hide();
  if (OnCloseDialog) OnCloseDialog(*this);
  const State was = state;
  state = State::Close;
  if (was == State::Hide) OnClose();
  if (OnDispose) OnDispose(*this);
  // Comes after the callbacks, which can therefore still reach the controls.
  if (Content) Content->Dispose();
  OnDispose = nullptr;
  ReleasePackages();
  widgets_.clear();
}

}  // namespace ui
