/*
 * Carries out the end of a decided level. A coroutine owns the step by value, sits out its waits,
 * and then takes one of three ends: the step's own callback, the mixed row's move, or the icon
 * panel with the pass report. The panel is held weakly, so a pending step doesn't keep it alive.
 */
#include "minigame/framework/MiniGameResult.h"

#include <exception>

#include "minigame/framework/MiniGameHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/Transition.h"

namespace minigame {

namespace {

platform::Task<> RunResultStep(ResultStep step) {
  try {
    for (double seconds : step.waits) co_await platform::Delay(seconds, step.scope);
  } catch (const std::exception&) {
    co_return;  // the game closed while waiting: no panel, no report
  }
  // The scope is asked first because current may point into a dialog that dies with it. With empty
  // waits this is the only cancellation check.
  if (step.scope.IsCancellationRequested() || (step.current && !step.current())) co_return;
  if (step.show) {
    step.show(step.isWin);
    co_return;
  }
  // A loss inside a mixed row skips this block and gets the ordinary lose panel below, unreported.
  if (step.isWin && step.mixedGame > 0 && MiniGameHelper::MixedGameId > 0) {
    if (!MiniGameHelper::IsMixedLastGame(step.mixedGame)) {
      MiniGameHelper::ChangeToOtherGame(step.changeVfx, step.mixedGame, step.level, step.scope).Forget();
      co_return;
    }
    if (auto panel = step.panel.lock()) panel->Show(true);
    MiniGameHelper::JumpToNextMiniGame(step.mixedGame, step.level);
    co_return;
  }
  if (auto panel = step.panel.lock()) panel->Show(step.isWin);
  if (step.isWin && step.level > 0) {
    MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, step.award, step.level);
  }
}

}  // namespace

void ShowResultAfter(ResultStep step) { RunResultStep(std::move(step)).Forget(); }

void MiniGameResult::DescribeFields(ui::BindFieldList& f) {
  f.Control("_iconLose", _iconLose, "GComponent");
  f.Control("_iconWin", _iconWin, "GComponent");
  f.Control("_btnBg", _btnBg, "GButton");
}

void MiniGameResult::Show(bool isWin) {
  if (!Content() || Content()->Visible()) return;
  SetVisible(true);
  if (_iconWin) _iconWin->SetVisible(isWin);
  if (_iconLose) _iconLose->SetVisible(!isWin);
  platform::GComponent* icon = isWin ? _iconWin : _iconLose;
  if (!icon) return;
  if (platform::Transition* in = icon->GetTransition("in")) {
    // Stopped first so that the transition plays from its start.
    in->Stop(false);
    in->Play();
  }
}

}  // namespace minigame
