// The win-or-lose panel every mini-game shows at its end: one icon of the two, its "in"
// transition played, and a full-panel background whose tap leaves the game. Shown at most once:
// a shown result is never replaced.
//
//   _resultPanel->Show(true);   // the win icon; a later Show(false) changes nothing
//
// The result step of a decided level, the one every mini-game that shows its result after a
// pause uses (the template dialog's ResultAfter fills it from the dialog):
//
//   minigame::ShowResultAfter({.isWin = true, .waits = {1.0}, .scope = Scope, .panel = ResultPanel,
//                              .award = MiniGameAward, .level = CurLevel});
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tasks/Cancellation.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace minigame {

class MiniGameResult : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // Nothing when the panel is already visible; otherwise the panel and exactly one icon shown
  // and that icon's "in" restarted.
  void Show(bool isWin);

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MiniGameResult"; }

  platform::GComponent* _iconLose = nullptr;
  platform::GComponent* _iconWin = nullptr;
  platform::GButton* _btnBg = nullptr;
};

// A decided level's result: after the waits (seconds of game time, awaited one after the other
// on the scope) the panel shows the win or lose icon and a win is reported, `level` under
// `award` (a level of 0 or below is not reported). When the scope ends during the waits, or
// `current` (when set) answers false at their end, nothing is shown or reported.
struct ResultStep {
  bool isWin = false;
  std::vector<double> waits{};
  platform::CancellationToken scope{};
  std::weak_ptr<MiniGameResult> panel{};
  std::int32_t award = 0;
  std::int32_t level = 0;
  std::function<bool()> current{};
  // A game that can be part of a mixed row gives its id and change effect: a win while a mixed
  // row runs (MiniGameHelper::MixedGameId) changes to the row's next game instead, or at the
  // row's last game shows the win panel and reports the row (MiniGameHelper::JumpToNextMiniGame).
  std::int32_t mixedGame = 0;
  platform::GLoader3D* changeVfx = nullptr;
  // When set, the step's end in place of the panel and the report, called with the decision: a
  // game whose result shows or reports more than the panel and the pass.
  std::function<void(bool isWin)> show{};
};
// Runs the step (fire and forget); without waits the result is shown before it returns.
void ShowResultAfter(ResultStep step);

}  // namespace minigame
