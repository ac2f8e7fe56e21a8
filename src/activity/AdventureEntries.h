// The entries of a season's two adventures. The team adventure's entries follow its phase (None 0,
// Team 1, Explore 2, Show 3, End 4), read through ActivityServices::teamAdventure: the enter button
// opens in phases 1 to 3, the gift shelf in phases 1 and 2, the rank dots light in phases 0 to 2.
// The node-path adventure asks a player who has not signed up, inside its daily play window,
// whether to enter, and then leads to its hero selection.
//
//   unlock::SysFuncImplAttribute::Register<activity::BambooSwordEnterSysFunc>({config::SystemUnlockID::ActivityBambooSwordEnter});
#pragma once

#include <string>

#include "activity/ActBaseSysFunc.h"

namespace activity {

class BambooSwordSysFunc : public ActBaseSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// The team adventure's enter button. On a main-screen row (which names the adventure's activity
// in Param[0] and carries no season) the season is that activity's running season, pushed after
// the entry was made: its tables are loaded when it arrives and the lock re-checked once they
// are; a tap jumps to the season's main page.
class BambooSwordEnterSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
  // The adventure's season: the ActParam's, a main-screen row's activity's, else the current one.
  std::int32_t AdventureSeason() const;

  std::string Key = "ActivityBambooSwordEnter";

 private:
  bool MainScreenRow() const;
  // Starts loading the season's tables once; true once they are loaded.
  bool SeasonTablesReady(std::int32_t season);

  std::int32_t loadingSeason_ = 0;
  std::int32_t readySeason_ = 0;
};

class BambooSwordGiftSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class BambooSwordRankSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

// The node-path adventure: unlocked while its ActParam carries a season.
class ActivitySaveAQiuSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class ActivitySaveAQiu2SysFunc : public ActivitySaveAQiuSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

void RegisterAdventureEntries();

}  // namespace activity
