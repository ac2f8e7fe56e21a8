// The on-screen face of one feature entry handler: name, icon, lock look, red
// dots, effects and a countdown to the nearest end of the feature's activities;
// a tap goes to the handler first. A button is bound to exactly one handler at a
// time: binding it to another unbinds the previous one, so a recycled list cell
// never receives another feature's red dot or name; a handler drives the button
// it was bound to last, and an earlier button of the same feature keeps its taps.
// MoreBtn folds a list.
//
//   widget::SysFuncButton::Register("ui://Common/Btn_Main_1");
//   button->Assign(config::SystemUnlockID::Mail);       // looks up and binds the handler
//   button->SetClickEnable(true, [](widget::SysFuncButton&) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemUnlockID.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "unlock/ISystemFuncBtn.h"
#include "widget/TimeFields.h"

namespace config {
class SystemUnlock;
}
namespace unlock {
class DefaultSysFunc;
}

namespace widget {

// The activity end times a button counts down to, filled by the activity
// libraries; each answers the largest int64 when the activity has no end.
struct ActivityEndTimes {
  static ActivityEndTimes& Get();
  std::function<std::int64_t(std::int32_t activityId)> seasonLoopEnd;
  std::function<std::int64_t(std::int32_t activityId)> recordEnd;
};

namespace detail_SysFuncButton {
// The handler's interface and the dialog's per-frame pass both name their step `Update`; these two
// bases give each step a name of its own, so that the button implements both and a dialog that
// binds the button as a field steps it.
// Neither step runs on a disposed button: a screen or a handler may still hold a button whose
// component (and the children its countdown writes to) is gone.
class HandlerStep : public unlock::ISystemFuncBtn {
 public:
  void Update() final {
    if (StepsLive()) UpdateFromHandler();
  }
  virtual void UpdateFromHandler() = 0;

 protected:
  virtual bool StepsLive() const = 0;
};
class DialogStep : public ui::IUIUpdate {
 public:
  void Update() final {
    if (StepsLive()) UpdateFromDialog();
  }
  virtual void UpdateFromDialog() = 0;

 protected:
  virtual bool StepsLive() const = 0;
};
}  // namespace detail_SysFuncButton

class SysFuncButton : public platform::GButton,
                      public detail_SysFuncButton::HandlerStep,
                      public detail_SysFuncButton::DialogStep {
 public:
  static constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();
  // Makes the class the component class of a package item.
  static void Register(const std::string& url);

  void ConstructFromResource() override;
  const char* TypeName() const override { return "SysFuncButton"; }

  // Binds the handler of the id's row to this button and shows it; a row-less id is logged.
  void Assign(config::SystemUnlockID id);
  // Binds `impl` (unbinding this button's previous handler and the handler's
  // previous button) and shows it; null unbinds.
  void Bind(std::shared_ptr<unlock::DefaultSysFunc> impl);
  // Shows the handler already bound by the caller.
  void Assign(std::shared_ptr<unlock::DefaultSysFunc> impl);

  void Refresh() override;
  void SetLock(bool value);
  void SetRedDot(bool value) override;
  void SetSpcRedDot(bool value) override;
  void SetName(const std::string& name) override;
  void FireAction() override { OnClicked(); }
  void SetClickEnable(bool, std::function<void(SysFuncButton&)> action) { OnClick = std::move(action); }
  void TimeRefresh();
  void SetActivityLastTime(const config::SystemUnlock* cfg);
  void InitVfx();
  // The handler's per-frame step (only while the feature is unlocked): the countdown, then OnUpdate.
  void UpdateFromHandler() override;
  // The owning dialog's per-frame pass (a dialog that binds the button as a field runs it): a
  // lock change redraws the button.
  void UpdateFromDialog() override;
  virtual void OnClicked();
  virtual void OnUpdate() {}

  const std::shared_ptr<unlock::DefaultSysFunc>& Impl() const { return impl_; }

 protected:
  bool StepsLive() const override { return !IsDisposed(); }

 public:
  config::SystemUnlockID SysID{};
  std::function<void(SysFuncButton&)> OnClick;

 private:
  std::shared_ptr<unlock::ISystemFuncBtn> Self();
  void StopCountdown();

  std::shared_ptr<unlock::DefaultSysFunc> impl_;
  platform::Controller* redDot_ = nullptr;
  platform::Controller* spcredDot_ = nullptr;
  platform::Controller* unlock_ = nullptr;
  platform::Controller* unopen_ = nullptr;
  platform::Controller* timeController_ = nullptr;
  platform::GLoader3D* icon3D_ = nullptr;
  platform::GLoader3D* iconEffectBack_ = nullptr;
  platform::GLoader3D* iconEffectFront_ = nullptr;
  std::unique_ptr<TimeFieldCountDown> time_;
  std::vector<std::int64_t> _cacheValidEndTimes;
};

// The button that folds and unfolds a feature list.
class MoreBtn : public platform::GButton {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "MoreBtn"; }
  void SetRedPoint(bool value);
  void SetGoShowAll(bool showAll);
  void SetClickCallback(std::function<void()> callback) { callback_ = std::move(callback); }
  bool RedPoint() const;
  bool GoShowAll() const;

 private:
  platform::Controller* redDot_ = nullptr;
  platform::Controller* showAll_ = nullptr;
  std::function<void()> callback_;
};

}  // namespace widget
