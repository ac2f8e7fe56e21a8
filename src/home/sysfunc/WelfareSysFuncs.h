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

// The welfare hub: the pass, sign-in and recharge dots.
class BonusSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

// Daily offers: open while some offer can still be bought; the dot looks at the first offer.
class DailyOfferSysFunc : public unlock::DefaultSysFunc {
 public:
  bool RecheckLock() const override { return true; }
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// Online rewards: open while an online award of group 1 is unclaimed.
class OnlineRewardsSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return true; }
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// Seven-day quests: open until the notification's ExpireTime.
class SevenQuestSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return true; }
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class ChatSysFunc : public unlock::DefaultSysFunc {
 public:
  bool RecheckLock() const override { return true; }
  void UpdateRedPoint(bool force) override;
};

// The four privilege cards: dotted while the card of their goods id has today's reward waiting.
class TowerVipSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return true; }
  void UpdateRedPoint(bool force) override;
};

class TemplePrivilegeSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return true; }
  void UpdateRedPoint(bool force) override;
};

class BuildingVIPCardSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return true; }
  void UpdateRedPoint(bool force) override;
};

class BattleVIPCardSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return true; }
  void UpdateRedPoint(bool force) override;
};

}  // namespace home
