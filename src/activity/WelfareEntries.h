// The entries of a season's welfare pages: the recharge page with its once-a-day reminder, the
// season sign-in, the diamond rebate, the season target (season quests and pass, found from the
// row's activity id) and the linked gift chain (reachable after the close time when its row is
// OutTimeMain).
//
//   unlock::SysFuncImplAttribute::Register<activity::TemplateRechargeSysFunc>({config::SystemUnlockID::TemplateRecharge});
#pragma once

#include "activity/ActBaseSysFunc.h"

namespace activity {

// The recharge page: dotted by a claimable day, or until the first tap of the day.
class TemplateRechargeSysFunc : public ActBaseSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class TemplateSignInSysFunc : public ActBaseSysFunc {
 public:
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class TemplateDiamondReturnSysFunc : public ActBaseSysFunc {
 public:
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// The season target of the main screen: the season entry's lock and tap, dotted by the season
// quests and pass of the row's activity.
class ActivityTemplateSeasonTargetSysFunc : public ActEnterSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// The gift chain: no dot of its own (its nested entries give it).
class TemplateGiftChainSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
};

void RegisterWelfareEntries();

}  // namespace activity
