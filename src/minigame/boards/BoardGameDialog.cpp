/*
 * Kills a board game's tweens and drops its delayed steps when the dialog goes away. Close,
 * OnClose and the destructor all run KillTweens, which empties the list, so repeated calls find
 * nothing left to kill. Delayed steps wait on the dialog's cancellation scope instead.
 */
#include "minigame/boards/BoardGameDialog.h"

#include <algorithm>
#include <exception>

#include "platform/tasks/Delay.h"

namespace minigame {

BoardGameDialog::~BoardGameDialog() { KillTweens(); }

void BoardGameDialog::Close() {
  KillTweens();
  MiniGameTemplateDialog::Close();
}

void BoardGameDialog::OnClose() {
  KillTweens();
  MiniGameTemplateDialog::OnClose();
}

int BoardGameDialog::RunningTweens() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t && !t->Completed() && !t->Killed(); }));
}

std::shared_ptr<platform::GTweener> BoardGameDialog::Keep(std::shared_ptr<platform::GTweener> tween) {
  std::erase_if(tweens_, [](const auto& t) { return !t || t->Completed() || t->Killed(); });
  // A tween handed over after closing is killed on arrival, since the kill at closing has already
  // run.
  if (IsClosed() && tween) tween->Kill(false);
  tweens_.push_back(tween);
  return tween;
}

void BoardGameDialog::KillTweens() {
  for (auto& t : tweens_) {
    if (t) t->Kill(false);
  }
  tweens_.clear();
}

void BoardGameDialog::Later(double seconds, std::function<void()> then) {
  if (IsClosed()) return;
  LaterTask(seconds, std::move(then)).Forget();
}

platform::Task<> BoardGameDialog::LaterTask(double seconds, std::function<void()> then) {
  const platform::CancellationToken scope = Scope();
  try {
    co_await platform::Delay(seconds, scope);
  } catch (const std::exception&) {
    co_return;  // the dialog closed while waiting
  }
  // The wait can also end without an exception, so the token is asked once more before the
  // callback touches the dialog.
  if (scope.IsCancellationRequested()) co_return;
  then();
}

}  // namespace minigame
