// The entries of the two activities played at set hours: the board game opens within its day
// window and starts no new game from 22:00 (server zone) to midnight; the rescue asks for a
// confirmation in its daily play window and then leads to its hero selection.
//
//   unlock::SysFuncImplAttribute::Register<activity::Activity2048SysFun>({config::SystemUnlockID::Activity2048});
#pragma once

#include "activity/CombinedSeasonEntries.h"

namespace activity {

class Activity2048SysFun : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  // A locked entry ignores the tap silently; in the evening block the refusal box, false.
  bool OnClicked(ui::UIDialog::Args arg) override;
  // The row check, and the board window reached and not passed (both ends inclusive).
  bool CheckUnlock() override;
  bool CheckUnopen() override;
  // The stamina money at the recovery's third value; off in the evening block.
  void UpdateRedPoint(bool force) override;
  // As the default step, without the button's own step, the nested dots only outside the block.
  void Update() override;
};

class Activity2048D2SysFun : public Activity2048SysFun {};

class ActivitySaveAQiuEnterSysFunc : public ActivityABO2SysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args args) override;
  void UpdateRedPoint(bool force) override;
  // The confirmed way in: the season current, its main (or after-play) page's argument, the
  // hero selection opened.
  void OpenHeroSelect();
};

void RegisterBoardAndRescueEntries();

}  // namespace activity
