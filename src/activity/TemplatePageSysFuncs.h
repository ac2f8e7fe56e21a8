// The entry handlers of a season's own pages (play, rank, shop, daily, quest, clan quest, pass,
// gift, hero gift): each decides, for the season of its entry, whether the entry is unlocked,
// whether its dot shows, what a tap does and which tables must be loaded first.
//
//   unlock::SysFuncImplAttribute::Register<activity::TemplateQuestSysFunc>({config::SystemUnlockID::TemplateQuest});
//   auto h = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::TemplatePlay, seasonId);
#pragma once

#include "activity/ActBaseSysFunc.h"

namespace activity {

// The season's play page. Locked past EndTime for a DurationTime row, else past ClosedTime unless
// the row is OutTimeMain; a tap goes on while the current season plays or the row is OutTimeMain;
// the dot is the season's cost being held.
class TemplatePlaySysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args args) override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class TemplateSubPlaySysFunc : public TemplatePlaySysFunc {};

// The hero-trial play pages: as the play page, without a dot of their own.
class TemplateHeroTestSysFunc : public TemplatePlaySysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// The rank page: dotted while a rank award of the raw ActParam waits.
class TemplateRankSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

// The second rank page: dotted as the rank page is (the award's claim window).
class TemplateRank_2SysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

// The shop pages: no dot of their own.
class TemplateShopSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

// The random shop: locked past EndTime for a DurationTime row, else past ClosedTime; dotted while
// a free refresh is left.
class TemplateShopCrazySysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// The pages that follow the current season: locked and refusing taps once it stops playing.
class TemplateCurrentSeasonSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args args) override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
};

class TemplateDailySysFunc : public TemplateCurrentSeasonSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class TemplateQuestSysFunc : public TemplateCurrentSeasonSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// The clan quest page: while the current season plays, the running loop's IsClanPay alone
// decides; only without a loop the row check does.
class TemplateQuestClanSysFunc : public TemplateCurrentSeasonSysFunc {
 public:
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class TemplatePassSysFunc : public TemplateCurrentSeasonSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class TemplateHeroGiftSysFunc : public TemplateCurrentSeasonSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// The gift pages: follow their own season.
class TemplateGiftSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args args) override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// Registers the page handlers for their entry ids. Run at start-up, with the other entry handlers.
void RegisterTemplatePageHandlers();

}  // namespace activity
