// Feature entry handlers of the welfare hub's timed entries: the pop-up gift with its live
// countdown, the thousand-draw track, the building time reward and the building pass. Each
// re-tests its lock every frame while open (RecheckLock), so it locks in the frame its
// test fails.
//
//   home::RegisterEntrySysFuncs();   // start-up: these classes join the registry's class table
//   auto gift = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::PopGift, 0);   // a PopGiftSysFunc
#pragma once

#include <cstdint>
#include <string>

#include "unlock/DefaultSysFunc.h"

namespace home {

// The pop-up gift: open while a gift with a purchase left has not ended; its button names
// the time left of the gift that ends first.
class PopGiftSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return true; }
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;

  // The time left as the button shows it: FormatTimeHourMinuteSecond below a day; from a
  // day on the hours count on past 24 ("25:00:00").
  static std::string FormatRemaining(std::int64_t seconds);

  std::int64_t _endTime = 0;
};

// The thousand-draw track: open before season 2 until the last reward of the first
// thousand-draw pass is claimed.
class KiloRakedSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return true; }
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;

 private:
  bool loggedNoPass_ = false;
};

// The building time reward: open exactly while the research building exists; a tap opens
// TrainingDialog on its Building page.
class BuildingTimeRewardSysFunc : public unlock::DefaultSysFunc {
 public:
  static constexpr std::int32_t ShowTypeBuilding = 1;

  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool RecheckLock() const override { return true; }
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// The building pass: a tap opens BattlePassComponent on the building pass.
class BuildingPassCardSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool RecheckLock() const override { return true; }
  void UpdateRedPoint(bool force) override;
};

}  // namespace home
