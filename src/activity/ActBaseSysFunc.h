// The entry handlers every activity button rests on. ActBaseSysFunc carries the page argument
// of the page it opens and opens its row's dialog with it (it is also the handler of an activity
// row without a class of its own); ActEnterSysFunc is the main-screen season entry: locked while
// its activity runs no season or the season has closed, dotted by the season's claimable rewards,
// and a tap makes the season current and opens its main page.
//
//   unlock::SysFuncImplAttribute::Register<activity::ActEnterSysFunc>({config::SystemUnlockID::ActivityTemplate1});
//   class QuestSysFunc : public activity::ActBaseSysFunc { ... };   // a page kind's handler
#pragma once

#include <cstdint>

#include "activity/ActParam.h"
#include "unlock/DefaultSysFunc.h"

namespace activity {

class ActBaseSysFunc : public unlock::DefaultSysFunc, public unlock::IActivitySysFunc {
 public:
  // Shared by every button of the same row and season: the last writer wins.
  void SetActParam(std::int32_t seasonId, std::int32_t subId, std::int32_t extraId) override {
    actParam = ActParam(seasonId, subId, extraId);
  }
  // ActParam.seasonID when above 0, else the current season.
  std::int32_t SeasonID() const;
  std::int32_t SubID() const { return actParam.subID; }
  std::int32_t ExtraID() const { return actParam.extraID; }

  // An empty argument becomes this handler's own ActParam; then the unlock test, the row's
  // dialog with it (true) or the row's Desc tip (false).
  bool OnClicked(ui::UIDialog::Args arg) override;
  // Records the page in ActivityTabData, then opens the row's dialog with the argument.
  void OnOpenDialog(ui::UIDialog::Args args) override;
  // The "not yet open" look, except for a DurationTime row of a season past its end.
  bool CheckUnopen() override;

  ActParam actParam;
};

class ActEnterSysFunc : public ActBaseSysFunc {
 public:
  // The running season of the row's activity (Param[0]); 0 when none runs or the row has none.
  std::int32_t FindSeason() const;

  platform::Task<bool> WaitReady() override;
  bool CheckUnlockBase() override;
  bool CheckUnlock() override;
  bool TriggerUnlockCheck() override;
  bool OnClicked(ui::UIDialog::Args args) override;
  void UpdateRedPoint(bool force) override;
  // Asks the season's ranking while it is in its claim window (EndTime < now <= ClosedTime).
  static void CallSerRank(std::int32_t id);
};

// Registers the activity handler classes: ActBaseSysFunc as the handler of activity rows without
// a class of their own, ActEnterSysFunc for the season entry ActivityTemplate1, TradeSysFunc for
// the trade entry. Run at start-up.
void RegisterEntryHandlers();

}  // namespace activity
