// Feature entry handlers of the daily, social and growth entries that only decide a dot (or
// little more): quests, invitations, the shop, mail, region red packets, friends, research help,
// travel, the season card, the camp-level master, pets and the wall; and of the modes reached
// from home: the trial tower, the babel tower, the temples and the daily dungeons.
//
//   auto quests = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::Quest, 0);
//   quests->UpdateRedPoint(true);   // a daily, weekly or achievement reward waits
#pragma once

#include <cstdint>

#include "unlock/DefaultSysFunc.h"

namespace home {

class QuestSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

class FriendInviteSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

class ShopSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
};

class MailSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// Opens the falling red-packet screen by itself for a packet that can be grabbed.
class RegionRedPacketSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

class FriendsSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class HeroFriendFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class TravelFunc : public unlock::DefaultSysFunc {
 public:
  static constexpr std::int32_t StaminaItem = 8714;  // ItemDefineTravelStamina
  void UpdateRedPoint(bool force) override;
};

class SeasonCardSysFunc : public unlock::DefaultSysFunc {
 public:
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class MasterSlgCampLevelSysFunc : public unlock::DefaultSysFunc {
 public:
  static constexpr std::int32_t MasterSlgCampLevel = 4;
  bool OnClicked(ui::UIDialog::Args arg) override;
  void UpdateRedPoint(bool force) override;
};

class PetSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

class WallSkinSysFunc : public unlock::DefaultSysFunc {};

class WallLevelUpSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

class WallStarUpSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
  // The star-up screen draws only the skin it is assigned: the entry (the wall tab strip's tab)
  // assigns it the skin the wall wears.
  void OnOpenDialog(ui::UIDialog::Args args) override;
};

class TowerSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class BabelTowerSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void OnOpenDialog(ui::UIDialog::Args args) override;
  void UpdateRedPoint(bool force) override;
};

class TempleSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

// The five element temples wait for the temple table; the hub alone has the dot.
class TempleElementSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
};
class TempleFireSysFunc : public TempleElementSysFunc {};
class TempleWaterSysFunc : public TempleElementSysFunc {};
class TempleWoodSysFunc : public TempleElementSysFunc {};
class TempleLightSysFunc : public TempleElementSysFunc {};
class TempleDarkSysFunc : public TempleElementSysFunc {};

class DailyDungeonSysFunc : public unlock::DefaultSysFunc {
 public:
  static constexpr std::int32_t GuideGroup = 2002;
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

}  // namespace home
