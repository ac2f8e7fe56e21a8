// Feature entry handlers of the world-map march-team buttons (coach, replenish, gate preset),
// the housekeeper entries, the VIP customer service, the message subscription, the trade
// activity's dot and the seven-day sign-in.
//
//   auto vip = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::VIPService, 0);
//   vip->CheckUnlock();   // the pay total reached VIPServicePayCount, the code award not given
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "unlock/DefaultSysFunc.h"

namespace home {

// The coach camp of the march-team screen's selected team (the first unlocked one while the
// screen is closed); none, logged, when the team index lies past the unlocked camps.
std::optional<std::int32_t> SelectedCoachCamp(const char* who);

class SlbGroupCoachSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  void UpdateRedPoint(bool) override { SetRedDot(false, false); }
};

class SlbGroupReplenishSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
  void UpdateRedPoint(bool) override { SetRedDot(false, false); }
};

class SlbGroupPresetSysFunc : public unlock::DefaultSysFunc {
 public:
  // PlanDefineCampRampartPreset.
  static constexpr std::int32_t PresetPlan = 18;
  bool OnClicked(ui::UIDialog::Args arg) override;
  void UpdateRedPoint(bool) override { SetRedDot(false, false); }
};

// The housekeeper's pay-store entries: the row's dialog always opens on the configured goods id.
class HouseKeeper6SysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
};

class HouseKeeper98SysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
};

// Open once the world map's coach 1 has its camp, and the row allows it.
class HouseKeeperEntranceSysFunc : public unlock::DefaultSysFunc {
 public:
  bool CheckUnlock() override;
};

// The VIP customer service: open for a paying player until the activation-code award is given.
class VIPServiceSysFunc : public unlock::DefaultSysFunc {
 public:
  bool RecheckLock() const override { return true; }
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// The message subscription opens its dialog by itself once per user.
class MessageSubSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// The seven-day sign-in: open while fewer than seven days are claimed.
class Day7SignInSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return true; }
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class HouseKeeperSkinSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

// The game club: dotted for claimable club quests or until the club is visited today.
class GameClubSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
  std::string Key = "GameClub";
};

// The platform's side bar and shortcut: each follows the quests of its sub type and locks once
// all are claimed; dotted for a new player until the first tap.
class TikTokSideSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool RecheckLock() const override { return true; }
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;

 protected:
  virtual std::int32_t SubType() const { return 6; }  // QuestSubTikTokSideBar
};

class TikTokShortcutSysFunc : public TikTokSideSysFunc {
 protected:
  std::int32_t SubType() const override { return 12; }  // QuestSubTikTokShortCut
};

}  // namespace home
