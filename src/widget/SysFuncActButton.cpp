/*
 * Lays a feature's look and taps onto a button that already exists, without owning it. Init
 * collects the button's controllers and loaders and replaces its click listeners; Bind then links
 * a handler both ways, and Assign draws it through Refresh and InitVfx. The raw controller and
 * loader pointers belong to the button, so the methods that use them after Init first ask btn(),
 * which answers null once the button is gone or disposed.
 */
#include "widget/SysFuncActButton.h"

#include "config/SystemUnlock.h"
#include "core/Log.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "unlock/DefaultSysFunc.h"

namespace widget {

namespace detail_SysFuncActButton {
void LoadIfNamed(platform::GLoader3D* loader, const std::string& name) {
  if (loader && !name.empty()) loader->SetUrl(name);
}
}  // namespace detail_SysFuncActButton

std::shared_ptr<SysFuncActButton> SysFuncActButton::Create(platform::GButton* button) {
  if (!button) return nullptr;
  // The shared_ptr must exist before Init runs, because Init takes weak_from_this() for the click
  // listener.
  auto wrapper = std::make_shared<SysFuncActButton>();
  wrapper->Init(button);
  return wrapper;
}

void SysFuncActButton::Init(platform::GButton* button) {
  btn_.reset();
  redDot = spcredDot = unlock = nullptr;
  _icon3D = _iconEffectBack = _iconEffectFront = nullptr;
  if (!button) return;
  btn_ = button->weak_from_this();
  redDot = button->GetController("redDot");
  spcredDot = button->GetController("spcredDot");
  unlock = button->GetController("unlock");
  _icon3D = platform::AsType<platform::GLoader3D>(button->GetChild("icon3D"));
  _iconEffectBack = platform::AsType<platform::GLoader3D>(button->GetChild("iconEffectBack"));
  _iconEffectFront = platform::AsType<platform::GLoader3D>(button->GetChild("iconEffectFront"));
  button->OnClick().Clear();
  // The listener holds the wrapper weakly: the button does not keep it alive, and a tap after the
  // wrapper is gone does nothing.
  std::weak_ptr<SysFuncActButton> weak = weak_from_this();
  if (weak.expired()) {
    core::Log::Error("[Widget] SysFuncActButton: a wrapper that is not shared cannot take taps of " + button->Name());
    return;
  }
  button->OnClick().Add([weak](platform::EventContext&) {
    if (auto self = weak.lock()) self->OnClicked();
  });
}

platform::GButton* SysFuncActButton::btn() const {
  auto held = btn_.lock();
  return held && !held->IsDisposed() ? platform::AsType<platform::GButton>(held.get()) : nullptr;
}

void SysFuncActButton::Bind(std::shared_ptr<unlock::DefaultSysFunc> impl) {
  std::shared_ptr<unlock::ISystemFuncBtn> self = weak_from_this().lock();
  // Releases the old handler only while it still points here; one that has since been bound to
  // another button keeps that button.
  if (impl_ && impl_ != impl && self && impl_->GetBtn() == self) impl_->BindButton(nullptr);
  if (impl) {
    if (auto oldBtn = impl->GetBtn(); oldBtn && oldBtn != self) {
      // Only another SysFuncActButton gives up the handler; any other kind of button keeps it for
      // its own taps.
      if (auto* other = dynamic_cast<SysFuncActButton*>(oldBtn.get()); other && other->impl_ == impl) other->impl_.reset();
    }
    impl->BindButton(self);
    if (const config::SystemUnlock* row = impl->Config()) SysID = row->ID();
  }
  Assign(std::move(impl));
}

void SysFuncActButton::Assign(std::shared_ptr<unlock::DefaultSysFunc> impl) {
  impl_ = std::move(impl);
  SetRedDot(false);
  Refresh();
  InitVfx();
}

void SysFuncActButton::Refresh() {
  platform::GButton* button = btn();
  if (!impl_ || !button) return;
  const config::SystemUnlock* row = impl_->Config();
  if (!row) {
    SetLock(false);
    return;
  }
  if (!row->BtnCode.empty()) button->SetName(row->BtnCode);
  if (!row->BtnIcon.empty()) button->SetIcon(row->BtnIcon);
  if (!row->BtnName.empty()) SetName(row->BtnName);
  // Rows with another LockWay get the unlocked page even while the feature is locked.
  const bool lockLook = row->LockWay == config::LockWay::Lock || row->LockWay == config::LockWay::HideThenLock;
  SetLock(lockLook && !impl_->IsUnlock());
}

void SysFuncActButton::SetLock(bool value) {
  if (btn()) platform::uitk::SelectPage(unlock, value ? 0 : 1);
}

void SysFuncActButton::SetRedDot(bool value) {
  if (btn()) platform::uitk::SelectPage(redDot, value ? 1 : 0);
}

void SysFuncActButton::SetSpcRedDot(bool value) {
  if (btn()) platform::uitk::SelectPage(spcredDot, value ? 1 : 0);
}

void SysFuncActButton::SetName(const std::string& name) {
  if (platform::GButton* button = btn()) button->SetTitle(name);
}

void SysFuncActButton::InitVfx() {
  const config::SystemUnlock* row = impl_ ? impl_->Config() : nullptr;
  if (!row || !btn()) return;
  // An empty name leaves the loader as it was, so effects of the previous handler can stay after a
  // rebind.
  detail_SysFuncActButton::LoadIfNamed(_icon3D, row->BtnSpine);
  if (row->BtnEffect.size() > 0) detail_SysFuncActButton::LoadIfNamed(_iconEffectBack, row->BtnEffect[0]);
  if (row->BtnEffect.size() > 1) detail_SysFuncActButton::LoadIfNamed(_iconEffectFront, row->BtnEffect[1]);
}

void SysFuncActButton::OnClicked() {
  // A handler that answers false ends the tap here; without a handler OnClick runs directly.
  if (impl_ && !impl_->OnClicked({})) return;
  if (OnClick) OnClick(*this);
}

}  // namespace widget
