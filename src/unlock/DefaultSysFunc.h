// A feature entry handler: the client-side life of one SystemUnlock row. It knows whether
// the feature is unlocked, prepares the feature once (WaitReady) when the row allows it, keeps
// the red-dot values, drives the bound button and opens the feature's screen on a tap. Handlers
// of single features derive from it and override its virtual steps; the registry
// (SysFuncHelper) creates one per key, the home node steps them every frame and
// SysFuncFrameNode ends their frame in every scene.
//
//   class MailSysFunc : public unlock::DefaultSysFunc {
//     void UpdateRedPoint(bool force) override { SetRedDot(HasUnread(), false); }
//   };
//   handler->Update();                 // once per frame, in registry order
//   handler->EndOfFrame();             // IsDirty cleared, red-dot history shifted
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MulticastDelegate.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"
#include "unlock/ISystemFuncBtn.h"

namespace config {
class SystemUnlock;
}

namespace unlock {

enum class CfgLoadState : std::int32_t { None = 0, Loading = 1, Loaded = 2 };

// The interface of handlers.
class ISystemFuncImpl {
 public:
  virtual ~ISystemFuncImpl() = default;
  virtual void Assign(const config::SystemUnlock* config) = 0;
  // The handler keeps the button weakly: a button that goes away counts as unbound.
  virtual void BindButton(std::shared_ptr<ISystemFuncBtn> button) = 0;
};

// Implemented by the activity entry handlers (ActBaseSysFunc): the registry gives them their
// season, and they never count in a button group's red value.
class IActivitySysFunc {
 public:
  virtual ~IActivitySysFunc() = default;
  virtual void SetActParam(std::int32_t seasonId, std::int32_t subId, std::int32_t extraId) = 0;
};

class DefaultSysFunc : public ISystemFuncImpl, public std::enable_shared_from_this<DefaultSysFunc> {
 public:
  // Raised on every change of a handler's unlock state, with the row's SystemChat text.
  static core::MulticastDelegate<void(const std::string&, bool)>& OnSysFuncState();

  DefaultSysFunc() = default;
  ~DefaultSysFunc() override = default;
  DefaultSysFunc(const DefaultSysFunc&) = delete;
  DefaultSysFunc& operator=(const DefaultSysFunc&) = delete;

  // ---- Virtual steps, in the order features override them ----
  // The row itself: kept as given (the registry points it at the new load's row of its name on
  // every reload and unload of the SystemUnlock table); an activity entry row given before is
  // forgotten.
  void Assign(const config::SystemUnlock* config) override {
    config_ = config;
    entrySeason_ = 0;
    entryName_.clear();
  }
  // An activity entry: the entry row of that name in the season's entry table, looked up again on
  // each use, so a reload of the season's entries is read afresh and an entry it took away
  // leaves the handler without a row.
  void AssignEntry(std::int32_t seasonId, std::string name);
  void BindButton(std::shared_ptr<ISystemFuncBtn> button) override;
  virtual bool GetIsUnlock() const { return isUnlock_; }
  virtual void SetIsUnlock(bool value) { isUnlock_ = value; }
  virtual bool GetIsUnopen() const { return isUnopen_; }
  virtual void SetIsUnopen(bool value) { isUnopen_ = value; }
  // Prepares what the feature needs (tables, data), once per configuration load.
  virtual platform::Task<bool> WaitReady();
  // True when the tap was accepted (the button runs its own action only then).
  virtual bool OnClicked(ui::UIDialog::Args arg);
  virtual void OnOpenDialog(ui::UIDialog::Args args);
  // Re-run the full refresh every frame while unlocked (features that can close again).
  virtual bool RecheckLock() const { return false; }
  // A cheap per-frame test asking for a full refresh.
  virtual bool TriggerUnlockCheck() { return false; }
  virtual bool CheckUnlock() { return CheckUnlockBase(); }
  virtual bool CheckUnlockBase();
  virtual bool CheckUnopen() { return true; }
  virtual void UpdateRedPoint(bool force) {}
  // The per-frame step.
  virtual void Update();

  // ---- Fixed steps ----
  void Init();
  void RefreshState();
  // Starts the configuration load when the row allows it and the handler is at its start
  // state, or when forced; never while a load runs.
  void LoadConfig(bool force);
  void RefreshBtn();
  bool CheckTrigger();
  void UpdateNesteds(bool force, bool updateRedPoint);
  void SetRedDot(bool value, bool child);
  void SetSpcRedDot(bool value);
  void SetName(const std::string& name);
  void FireAction();
  std::shared_ptr<ISystemFuncBtn> GetBtn() const { return btn_.lock(); }
  // The end of frame (SysFuncFrameNode's, in every scene): IsDirty cleared, the red-dot history shifted.
  void EndOfFrame() {
    IsDirty = false;
    RedPointDirtyMask <<= 1;
  }

  // The handler's row as it stands now: an activity entry's record as its season's table holds it
  // (none when gone), else the row kept.
  const config::SystemUnlock* Config() const;
  CfgLoadState ConfigLoadState() const { return configLoad_; }
  bool IsConfigLoaded() const { return configLoad_ == CfgLoadState::Loaded; }
  bool IsUnlock() const { return GetIsUnlock(); }
  bool IsUnopen() const { return GetIsUnopen(); }
  bool RedPointValue() const { return RDValueSelf || RDValueChild || RDValueSpc; }
  bool RedPointDirty() const { return (RedPointDirtyMask & 3u) != 0; }
  bool IsHide() const;

  bool bootTryLoadedCfg = false;
  bool trigger = false;
  // The unlock state changed, or the configuration finished loading, this frame (cleared at the
  // end of the frame in every scene).
  bool IsDirty = false;
  std::uint32_t RedPointDirtyMask = 0;
  bool RDValueSelf = false;
  bool RDValueChild = false;
  bool RDValueSpc = false;

 private:
  static platform::Task<> RunLoad(std::shared_ptr<DefaultSysFunc> self);

  const config::SystemUnlock* config_ = nullptr;
  // The season and name of an activity entry row (season 0: none); see AssignEntry.
  std::int32_t entrySeason_ = 0;
  std::string entryName_;
  std::weak_ptr<ISystemFuncBtn> btn_;
  CfgLoadState configLoad_ = CfgLoadState::None;
  bool isUnlock_ = false;
  bool isUnopen_ = false;
};

}  // namespace unlock
