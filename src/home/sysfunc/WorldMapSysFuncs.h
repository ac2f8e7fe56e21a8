// Feature entry handlers of the world-map season and the alliance: the season stage (in
// seasons that play by alliance it follows membership every frame), its tasks and
// finalization, the rally list's dot, the central castle's commendation (its dot moves on
// second ticks only) and the alliance entry, whose tap opens the clan screen on the alliance.
//
//   auto stage = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::SlgSeasonStage, 0);
//   stage->CheckUnlock();   // from SlgUnionSeason on: only inside an alliance
#pragma once

#include "unlock/DefaultSysFunc.h"

namespace home {

class SlgSeasonStageSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return _needRecheck; }
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;

  bool _needRecheck = false;
};

class SlgSeasonTaskSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

class SlgSeasonFinalizationSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

class SlgAssembleSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class CommenDationSysFunc : public unlock::DefaultSysFunc {
 public:
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class UnionSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool RecheckLock() const override { return true; }
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

}  // namespace home
