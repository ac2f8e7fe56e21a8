// The entries of a season's play activities: the draw wheel, balloon and plain draws, character
// collection, digit-flip lottery, card flip, New Year monster hunt, wealth-god board and the
// cooking game with its contest. Each locks by the season window (DurationTime: at EndTime, else at
// ClosedTime), then by its own rule; its dot comes from its activity and is recomputed only in a
// forced pass or when a node it watches changed (the cooking entry on every pass).
//
//   unlock::SysFuncImplAttribute::Register<activity::TemplateCuisineSysFunc>({config::SystemUnlockID::TemplateCuisine});
#pragma once

#include <optional>
#include <string>

#include "activity/TemplatePageSysFuncs.h"

namespace activity {

class ActivityTemplateDrawWheelSysFunc : public ActBaseSysFunc {
 public:
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
  // Binds the wheel to the season of the first red-dot pass; later passes keep that season.
  void TryInit();

 private:
  std::optional<std::int32_t> _wrapSeason;
};

class TemplateBalloonSysFunc : public ActBaseSysFunc {
 public:
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class TemplateDrawSysFunc : public ActBaseSysFunc {
 public:
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class TemplateCollCharSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class ActFlipDigitLotterySysFunc : public ActEnterSysFunc {
 public:
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
  // Binds the lottery to the running season of the row's activity, once.
  void TryInit();

 private:
  std::optional<std::int32_t> _wrapSeason;
};

// The card-flip season entry: the season entry's tap.
class ActFlipCardSysFunc : public ActEnterSysFunc {
 public:
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
};

class TemplateFlipCardSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// The card-flip play entry: the play page's rules unchanged.
class TemplateFlipCardEnterSysFunc : public TemplatePlaySysFunc {};

// The New Year monster hunt on the world map.
class TemplatePlay2SysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// The wealth-god board: open only inside its own push's window.
class TemplateChoiSanDauDauSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// The cooking game: open only inside its push's window; a tap before its start tips Desc1.
class TemplateCuisineSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;

  std::string Key = "TemplateCuisine";
};

// The cooking contest: a tap always passes the handler's own page argument.
class TemplateCuisineMatchSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;

  std::string Key = "TemplateCuisineMatch";
};

void RegisterPlayActivityEntries();

}  // namespace activity
