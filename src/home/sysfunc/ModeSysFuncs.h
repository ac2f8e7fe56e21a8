// Feature entry handlers of the contests reached from home: the glacier expedition (its tap
// may first fetch the season and open the screen half a second after the answer), the mining
// contest (asks for its state once in an open season), the arena, and the hard-chapter preview,
// which shows only while hard chapters are still locked.
//
//   auto glacier = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::Glacier, 0);
//   glacier->OnClicked({});   // no season data: one request, the screen after its answer
#pragma once

#include <cstdint>

#include "unlock/DefaultSysFunc.h"

namespace home {

class GlacierSysFunc : public unlock::DefaultSysFunc {
 public:
  static constexpr std::int32_t StateNone = 0, StateRunning = 1, StateEnd = 2, StateClear = 3;
  static constexpr double OpenDelaySeconds = 0.5;

  platform::Task<bool> WaitReady() override;
  void OnOpenDialog(ui::UIDialog::Args args) override;
  void UpdateRedPoint(bool force) override;
  void Update() override;

  bool _waitingData = false;

 private:
  void RequestData();
  static platform::Task<> OpenLater(std::shared_ptr<DefaultSysFunc> self);
};

class LodeSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;

  bool _callSerInit = false;
};

class ArenaSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void OnOpenDialog(ui::UIDialog::Args args) override;
  void UpdateRedPoint(bool force) override;
  bool HasRedDot();
};

class HardChapterPreviewSysFunc : public unlock::DefaultSysFunc {
 public:
  bool CheckUnlockBase() override;
};

}  // namespace home
