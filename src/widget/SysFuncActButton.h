// A feature button behaviour laid onto an existing toolkit button (the activity
// hub's button lists): lock look, red dots, name, icon and effects of the bound
// handler, and taps that go to the handler first. The wrapper takes the button's
// taps over (its earlier tap listeners are dropped) and serves one handler at a
// time: binding another unbinds the previous one.
//
//   auto act = widget::SysFuncActButton::Create(button);
//   act->Bind(handler);
//   act->OnClick = [](widget::SysFuncActButton&) { ... };
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/SystemUnlockID.h"
#include "platform/uitk/GBasicControls.h"
#include "unlock/DefaultSysFunc.h"

namespace widget {

class SysFuncActButton : public unlock::ISystemFuncBtn, public std::enable_shared_from_this<SysFuncActButton> {
 public:
  // A wrapper already initialised on the button (none for no button).
  static std::shared_ptr<SysFuncActButton> Create(platform::GButton* button);

  // Takes the button: its controllers and effect loaders, and its taps. The
  // wrapper must be shared (Create) for the taps to reach it.
  void Init(platform::GButton* button);
  // Binds `impl` to this wrapper (unbinding the previous handler and the
  // handler's previous wrapper) and shows it; null unbinds.
  void Bind(std::shared_ptr<unlock::DefaultSysFunc> impl);
  // Shows the handler the caller bound: red dot off, look, effects.
  void Assign(std::shared_ptr<unlock::DefaultSysFunc> impl);

  void Refresh() override;
  void SetLock(bool value);
  void SetRedDot(bool value) override;
  void SetSpcRedDot(bool value) override;
  void SetName(const std::string& name) override;
  void FireAction() override { OnClicked(); }
  void Update() override {}
  void OnClicked();
  // Loads the row's animation and effects into the loaders the row names; never hides one.
  void InitVfx();

  // The wrapped button while it exists and is not disposed.
  platform::GButton* btn() const;
  const std::shared_ptr<unlock::DefaultSysFunc>& Impl() const { return impl_; }

  config::SystemUnlockID SysID{};
  std::function<void(SysFuncActButton&)> OnClick;
  platform::Controller* redDot = nullptr;
  platform::Controller* spcredDot = nullptr;
  platform::Controller* unlock = nullptr;

 private:
  std::shared_ptr<unlock::DefaultSysFunc> impl_;
  std::weak_ptr<platform::GObject> btn_;
  platform::GLoader3D* _icon3D = nullptr;
  platform::GLoader3D* _iconEffectBack = nullptr;
  platform::GLoader3D* _iconEffectFront = nullptr;
};

}  // namespace widget
